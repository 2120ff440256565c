/*
 * Collects what clips want of a scene and writes the result once. `Mix` adds weighted values to
 * slots, one for each thing that can be driven; `EndLayer` blends those sums over what the layers
 * before it gave; `Apply` writes the slots and sets them back to rest for the next round. Calls
 * therefore go layer by layer, the mixes of a layer before its `EndLayer`, and `Apply` at the end.
 * Clips are bound to slots on first use, and the binding is kept.
 */
#include "engine/animation/Rig.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"

namespace varuk {
namespace {

using Kind = Channel::Kind;

Vec4 AsVector(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// What a track gives at that time, as a slot of that kind mixes it: rotations as quaternions.
Vec4 MixedValue(const Track& track, Kind kind, float time) {
    const Vec4 value = track.Sample(time);
    return kind == Kind::Rotation ? AsVector(FromEuler(value)) : value;
}

/// Of the two spellings of a rotation, the one that mixes with `other` the short way round.
Vec4 Nearest(Vec4 rotation, Vec4 other) {
    // A quaternion and its negative are the same rotation, but a mix of numbers between the wrong
    // two goes the long way round.
    return glm::dot(rotation, other) < 0 ? -rotation : rotation;
}

bool IsInMask(const Object& object, const Object& root, const JointMask& mask) {
    // An object is in the mask if it or an ancestor up to and including the root is named there.
    // An empty mask lets everything in.
    for (const Object* link = &object; link; link = link == &root ? nullptr : link->Parent().Get()) {
        if (std::ranges::find(mask, link->Name()) != mask.end()) return true;
    }
    return mask.empty();
}

/// A field "alpha" is written through the operation "SetAlpha" where there is one, so that its owner notices.
Member<OperationInfo> FindSetter(Component& component, const FieldInfo& field) {
    std::string name = "Set" + std::string(field.name);
    name[3] = static_cast<char>(std::toupper(name[3]));
    // The cast gives the address of the complete object, whatever base the pointer is typed as.
    const auto setter = component.GetType().FindOperation(name, dynamic_cast<void*>(&component));
    // Exactly one parameter of the field's own type is needed, because `Slot::Set` fills the
    // argument through the field's access.
    const bool fits = setter && setter.info->parameters.size() == 1 &&
                      setter.info->parameters[0].type->id == field.type->id;
    return fits ? setter : Member<OperationInfo>{};
}

}  // namespace

std::optional<Rig::Slot> Rig::Slot::Find(Object& root, const Channel& channel) {
    const Handle<Object> object = channel.path == "." ? Handle(root) : root.Find(channel.path);
    if (!object) return std::nullopt;
    // Offsets share the slot of the position, so that clips using either blend with each other.
    // `Mix` turns the offset into a position.
    Slot slot{.kind = channel.kind == Kind::Offset ? Kind::Position : channel.kind,
              .object = object,
              .name = channel.name};
    if (channel.kind == Kind::Morph) {
        slot.component = object->Get<MeshRenderer>();
        if (!slot.component) return std::nullopt;
    } else if (channel.kind == Kind::Field) {
        // Takes the first component that is of the channel's type or derived from it.
        const auto found = std::ranges::find_if(object->Components(), [&](const Component* each) {
            return each->GetType().IsA(*channel.component);
        });
        if (found == object->Components().end()) return std::nullopt;
        const auto field = (*found)->GetType().FindField(channel.name, dynamic_cast<void*>(*found));
        slot.component = *found;
        slot.access = FieldAccess::For(*field.info);
        slot.field = AddressOf(field);
        slot.setter = FindSetter(**found, *field.info);
    }
    return slot;
}

Vec4 Rig::Slot::Get() const {
    switch (kind) {
        case Kind::Position:
        case Kind::Offset:
            return {object->LocalPosition(), 0};
        case Kind::Rotation:
            return AsVector(object->LocalRotation());
        case Kind::Scale:
            return {object->LocalScale(), 0};
        case Kind::Active:
            return Vec4(object->IsActiveSelf());
        case Kind::Morph:
            return Vec4(static_cast<MeshRenderer&>(*component).MorphWeight(name));
        case Kind::Field:
            break;
    }
    return access->get(field);
}

void Rig::Slot::Set(Vec4 newValue) const {
    Object* target = object;
    // Slots outlive the frame they were bound in, so their object or component may be gone by now.
    // Then nothing is written.
    if (!target || component.IsStale()) return;
    switch (kind) {
        case Kind::Position:
        case Kind::Offset:
            return target->SetLocalPosition(newValue);
        case Kind::Rotation:
            // Mixing number by number shortens a quaternion: halfway between two at right angles
            // it is only about 0.71 long. The constructor takes w first, while the vector holds it
            // last.
            return target->SetLocalRotation(
                glm::normalize(Quat(newValue.w, newValue.x, newValue.y, newValue.z)));
        case Kind::Scale:
            return target->SetLocalScale(newValue);
        case Kind::Active:
            // A flag mixes like a number and flips past the middle: 0.6 is active, 0.5 is not.
            return target->SetActive(newValue.x > 0.5f);
        case Kind::Morph:
            return static_cast<MeshRenderer&>(*component).SetMorphWeight(name, newValue.x);
        case Kind::Field:
            break;
    }
    if (!setter) return access->set(field, newValue);
    // The setter takes its argument by address, so a value of the parameter's type is made, filled
    // and kept alive until the call returns.
    const std::shared_ptr<void> argument = setter.info->parameters[0].make();
    void* const arguments[] = {argument.get()};
    access->set(argument.get(), newValue);
    setter.info->invoke(setter.info->method, setter.instance, arguments);
}

void Rig::Validate(Object& root, const Clip& clip, Validation& validation) {
    for (const Track& track : clip.Tracks()) {
        const Channel& channel = track.GetChannel();
        // Goes through all tracks, so that each one that finds nothing is reported.
        if (Slot::Find(root, channel)) continue;
        validation.Reject(fmt::format("the clip \"{}\" finds no \"{}\"{}{} to drive", clip.Id(), channel.path,
                                      channel.name.empty() ? "" : " with ", channel.name));
    }
}

int Rig::SlotFor(const Channel& channel, const JointMask* mask) {
    std::optional<Slot> wanted = Slot::Find(*root, channel);
    if (!wanted || (mask && !IsInMask(*wanted->object, *root, *mask))) return kUnbound;
    // Channels that drive the same thing get the same slot, which is what lets different clips
    // blend. Fields are told apart by their address, morphs by their name.
    const auto found = std::ranges::find_if(slots, [&](const Slot& slot) {
        return slot.kind == wanted->kind && slot.object.Get() == wanted->object.Get() &&
               slot.field == wanted->field && slot.name == wanted->name;
    });
    const int index = static_cast<int>(found - slots.begin());
    if (found == slots.end()) {
        // What the object holds when first bound becomes the rest, from which layers start and to
        // which it returns.
        wanted->value = wanted->rest = wanted->Get();
        slots.push_back(std::move(*wanted));
    }
    return index;
}

const std::vector<Rig::Bound>& Rig::Bind(const Clip& clip, const JointMask* mask) {
    // Keyed by the addresses of clip and mask, so a later change to the mask's names or to the
    // scene's objects does not bind the pair again.
    const auto [binding, isNew] = bindings.try_emplace({&clip, mask});
    if (isNew) {
        for (const Track& track : clip.Tracks()) {
            // Unbound tracks get an entry too, since `Mix` uses one index for bounds and tracks.
            Bound& bound = binding->second.emplace_back(SlotFor(track.GetChannel(), mask));
            if (bound.slot == kUnbound || !track.IsConstant()) continue;
            bound.constant = MixedValue(track, slots[bound.slot].kind, 0);
        }
    }
    return binding->second;
}

void Rig::Mix(const Clip& clip, double phase, float weight, const JointMask* mask) {
    // Comes before any reference into `slots` is taken, because binding can make that vector grow.
    const std::vector<Bound>& bounds = Bind(clip, mask);
    const float time = clip.TimeAt(phase);
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const Bound& bound = bounds[i];
        if (bound.slot == kUnbound) continue;
        Slot& slot = slots[bound.slot];
        const Track& track = clip.Tracks()[i];
        Vec4 value = bound.constant ? *bound.constant : MixedValue(track, slot.kind, time);
        if (slot.kind == Kind::Rotation) value = Nearest(value, slot.layerSum);
        // With a rest of (0, 1, 0), an offset of (0, 0.2, 0) asks for (0, 1.2, 0).
        if (track.GetChannel().kind == Kind::Offset) value += slot.rest;
        slot.layerSum += value * weight;
        slot.layerWeight += weight;
    }
}

void Rig::EndLayer(float weight) {
    for (Slot& slot : slots) {
        // Slots that this layer did not touch keep what earlier layers gave them.
        if (slot.layerWeight <= 0) continue;
        Vec4 mixed = slot.layerSum / slot.layerWeight;
        if (slot.kind == Kind::Rotation) mixed = Nearest(mixed, slot.value);
        // Weights that add up to 0.4 in a layer of weight 0.5 move the slot 0.2 of the way to
        // their average. A sum above 1 counts as 1, so that it cannot overshoot.
        slot.value = Lerp(slot.value, mixed, std::min(slot.layerWeight, 1.0f) * weight);
        slot.isDriven = true;
        slot.layerSum = Vec4(0);
        slot.layerWeight = 0;
    }
}

void Rig::Apply() {
    for (Slot& slot : slots) {
        // A slot that was driven last time but not now is written once more, with its rest value,
        // and then left alone for others to change.
        if (slot.isDriven || slot.wasDriven) slot.Set(slot.value);
        slot.wasDriven = std::exchange(slot.isDriven, false);
        slot.value = slot.rest;
    }
}

}  // namespace varuk
