/*
 * Holds an item either on the palm of the hand model or on a separate parent in front of the
 * camera. `TakeIn` chooses the parent, attaches the item and works out its local pose; `Carry`
 * applies that pose at once, and `Catch` flies the item there while `Raise` brings up the hand or
 * the holder. `Lower` and `Raise` share `Move`, which animates both heights together. `SetModel`
 * swaps the hand model without losing what hangs on it.
 */
#include "player/hands/FirstPersonHand.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "player/rig/Player.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

float Largest(Vec3 value) {
    return std::max({value.x, value.y, value.z});
}

void SetHeight(Object& object, float y) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({position.x, y, position.z});
}

/// The box around the item's meshes, about its origin, as if it stood unturned at its rest scale.
Bounds RestBounds(PickablesScript& pickable) {
    Object& object = pickable.GetObject();
    const Quat rotation = object.LocalRotation();
    // Turned upright for the measurement, as the box of a tilted item would come out too large.
    // The local rotation is put back right after.
    object.SetRotation(Quat(1, 0, 0, 0));
    const Bounds bounds = MeshBounds(object);
    object.SetLocalRotation(rotation);
    // An item without meshes becomes a point at its origin, so its size is zero and it is not
    // shrunk.
    if (bounds.IsEmpty()) return Bounds::Around(Vec3(0), Vec3(0));

    // Undoes the present scale: at scale 2 with rest scale 1 the factor is 0.5, and a measured
    // width of 0.4 becomes 0.2.
    const Vec3 toRest = pickable.RestScale() / object.Scale();
    return {(bounds.min - object.Position()) * toRest, (bounds.max - object.Position()) * toRest};
}

}  // namespace

void FirstPersonHand::Fit::Describe(Type<Fit>& type) {
    type.Field("position", &Fit::position);
    type.Field("rotation", &Fit::rotation);
    type.Field("room", &Fit::room);
}

void FirstPersonHand::Describe(Type<FirstPersonHand>& type) {
    type.Field("handObject", &FirstPersonHand::handObject).Required();
    type.Field("handAnimator", &FirstPersonHand::handAnimator).Required();
    type.Field("objectParent", &FirstPersonHand::objectParent).Required();
    type.Field("objectParentOnHandModel", &FirstPersonHand::objectParentOnHandModel).Required();
    type.Field("palm", &FirstPersonHand::palm).Required();
    type.Field("inFront", &FirstPersonHand::inFront);
    type.Field("onPalm", &FirstPersonHand::onPalm);
    type.Field("largestOnPalm", &FirstPersonHand::largestOnPalm);
    type.Field("handMoveDur", &FirstPersonHand::handMoveDur);
    type.Field("handDownY", &FirstPersonHand::handDownY);
    type.Field("heldItemMoveY", &FirstPersonHand::heldItemMoveY);
    type.Field("pickupObjAnimDur", &FirstPersonHand::pickupObjAnimDur);
}
VARUK_REGISTER(FirstPersonHand);

void FirstPersonHand::OnCreate() {
    // This is the height that `Raise` returns to, so it must be read before the first `Move`.
    initialHandsYPosition = handObject->LocalPosition().y;
    objectParentOnHandModel->SetParent(Model().Find(palm), Keep::LocalPose);
}

Object& FirstPersonHand::Model() const {
    return handAnimator->GetObject();
}

void FirstPersonHand::SetModel(Animator& animator) {
    for (const char* grip : {"isHolding", "isGripping"}) animator.SetBool(grip, handAnimator->GetBool(grip));
    animator.GetObject().SetName(Model().Name());
    animator.GetObject().SetActive(Model().IsActiveSelf());
    // The holder has to leave the old model before that is destroyed, together with any item on
    // it. `handAnimator` is replaced only afterwards, because `Model()` reads it and would
    // otherwise name the new model for destruction.
    objectParentOnHandModel->SetParent(animator.GetObject().Find(palm), Keep::LocalPose);
    Model().Destroy();
    handAnimator = animator;
    if (const auto body = GetInParent<Player>()) body->handAnimator = animator;
}

void FirstPersonHand::SetVisible(bool visible) {
    Model().SetActive(visible);
    // This parent is switched separately, since it is not the palm's holder, which hangs on the
    // model.
    objectParent->SetActive(visible);
}

bool FirstPersonHand::IsInHandModel(const PickablesScript& pickable) const {
    return pickable.GetObject().IsWithin(*objectParentOnHandModel);
}

FirstPersonHand::Pose FirstPersonHand::TakeIn(PickablesScript& pickable) {
    pickable.SetListLayers();
    pickable.SetFrozen(true);

    const Bounds bounds = RestBounds(pickable);
    // The item's own setting wins over its size. An item exactly as large as the limit still goes
    // on the palm.
    const bool isOnPalm = pickable.isHeldOnHandModel.value_or(Largest(bounds.Size()) <= largestOnPalm);
    pickable.GetObject().SetParent(isOnPalm ? objectParentOnHandModel : objectParent);

    const Fit& fit = isOnPalm ? onPalm : inFront;
    // The tightest side decides: a size of (0.4, 0.2, 0.1) in a room of 0.2 each way gives 2, 1
    // and 0.5, so the item is halved. The lower limit of 1 keeps small items from being enlarged.
    const Vec3 shrunk = pickable.RestScale() / std::max(1.0f, Largest(bounds.Size() / fit.room));
    const Vec3 scale = pickable.globalScaleOnCam.value_or(shrunk);
    const Quat rotation = FromEuler(pickable.rotationOnCam.value_or(fit.rotation));
    // The middle of the item's underside, at its new scale. Subtracting it, turned, sets that
    // point on `fit.position`: with the underside 0.1 below the origin and half scale, the
    // unturned item's origin lies 0.05 above. A `positionOnCam` is used for the origin as it is.
    const Vec3 base = Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z) * scale / pickable.RestScale();
    return {pickable.positionOnCam.value_or(fit.position - rotation * base), rotation, scale};
}

void FirstPersonHand::Carry(PickablesScript& pickable) {
    const Pose pose = TakeIn(pickable);
    Object& object = pickable.GetObject();
    object.SetLocalPosition(pose.position);
    object.SetLocalRotation(pose.rotation);
    object.SetLocalScale(pose.scale);
}

void FirstPersonHand::Catch(PickablesScript& pickable, std::function<void()> done) {
    const Pose to = TakeIn(pickable);
    Object* object = &pickable.GetObject();
    // Read after `TakeIn` has changed the parent, so that both ends of the flight are in the same
    // local space.
    const Pose from{object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
    const auto fly = [=](float t) {
        object->SetLocalPosition(Lerp(from.position, to.position, t));
        object->SetLocalRotation(Slerp(from.rotation, to.rotation, t));
        object->SetLocalScale(Lerp(from.scale, to.scale, t));
    };
    flight = Tween::Progress(object, pickupObjAnimDur, fly).Easing(Ease::OutCubic).RealTime();
    // `done` follows the motion of the hand, which lasts `handMoveDur`, and not the item's flight
    // of `pickupObjAnimDur`.
    Raise(&pickable, std::move(done));
}

void FirstPersonHand::Lower(std::function<void()> done) {
    Move(handDownY, heldItemMoveY, std::move(done));
}

void FirstPersonHand::Raise(const PickablesScript* held, std::function<void()> done) {
    const bool isInFront = held && !IsInHandModel(*held);
    ShowGrip(isInFront ? nullptr : held);
    // For an item in front the hand itself goes down and only the holder comes up. With an item on
    // the palm, or none, the hand returns to its first height.
    Move(isInFront ? handDownY : initialHandsYPosition, 0, std::move(done));
}

void FirstPersonHand::ShowGrip(const PickablesScript* held) {
    handAnimator->SetBool("isHolding", held != nullptr);
    handAnimator->SetBool("isGripping",
                          held && held->handIdleAnimType != PickableHandHeldIdleAnimTypeEnum::None);
}

void FirstPersonHand::Move(float handY, float holderY, std::function<void()> done) {
    // Starts from the present heights, x for the hand and y for the holder, so that a motion cut
    // short by the next one goes on without a jump.
    const Vec2 from(handObject->LocalPosition().y, objectParent->LocalPosition().y);
    const auto apply = [this](Vec2 heights) {
        SetHeight(*handObject, heights.x);
        SetHeight(*objectParent, heights.y);
    };
    // Two motions at once would both write these heights each frame.
    motion.Cancel();
    motion = Tween::Value(this, from, Vec2(handY, holderY), handMoveDur, apply)
                 .Easing(Ease::InOutSine)
                 .RealTime()
                 .OnComplete(std::move(done));
}

}  // namespace varuk
