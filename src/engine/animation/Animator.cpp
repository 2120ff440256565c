/*
 * Turns a frame's time first into events and then into a pose. Animate steps the graph's layers
 * and calls the events they pass, then those of the lone clip and the overlays, and only
 * afterwards mixes all of these into the rig. The layers and parameter values are built from the
 * graph by Prepare, which has to run before either is used. An event's operation may disable the
 * animator or swap its graph, so running state is checked again between events and before posing.
 */
#include "engine/animation/Animator.h"

#include <numbers>

#include "engine/Engine.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Rig.h"
#include "engine/render/Sight.h"

namespace varuk {
namespace {

/// A long frame is played in steps of at most this, so that what an event sets off can cut off later ones.
constexpr float kLongestStep = 1.0f / 30;

/// Calls the operation if the component has it, and tells whether it has.
bool Deliver(const Clip::Occurrence& occurrence, Component& receiver) {
    const ClipEvent& event = *occurrence.event;
    // The cast to `void*` gives the address of the most derived object, which may differ from that
    // of its `Component` part.
    const auto operation = receiver.GetType().FindOperation(event.call, dynamic_cast<void*>(&receiver));
    if (!operation) return false;

    const auto& wanted = operation.info->parameters;
    AnimationEvent details{occurrence.clip->Id(), occurrence.weight};
    std::vector<void*> arguments;
    // Owns the values that `arguments` points to, so it has to last until the operation has been
    // invoked.
    std::optional<std::vector<std::shared_ptr<void>>> constants;
    if (wanted.size() == 1 && wanted[0].type->id == typeid(AnimationEvent)) {
        arguments.push_back(&details);
    } else if (!wanted.empty()) {
        Reader reader(receiver.GetWorld().GetContent(), &receiver.GetObject());
        constants = ReadArguments(*operation.info, event.with, reader);
        // The component does have the operation, so an event with unreadable arguments still
        // counts as delivered and does not climb to the parent object.
        if (!constants) return true;
        for (const auto& constant : *constants) arguments.push_back(constant.get());
    }
    Guarded(&receiver,
            [&] { operation.info->invoke(operation.info->method, operation.instance, arguments.data()); });
    return true;
}

}  // namespace

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("clip", &AnimationEvent::clip);
    type.Field("weight", &AnimationEvent::weight);
}

void Animator::Describe(Type<Animator>& type) {
    type.Order(kEngineOrder);
    type.Field("graph", &Animator::graph);
    type.Field("clip", &Animator::clip);
    type.Field("root", &Animator::root);
    type.Field("parameters", &Animator::parameters);
    type.Field("overrides", &Animator::overrides);
    type.Field("speed", &Animator::speed);
    type.Field("staggered", &Animator::staggered);
    type.Field("realTime", &Animator::realTime);
    type.Field("posesOnlyWhenSeen", &Animator::posesOnlyWhenSeen);
    type.Operation("SetFloat", &Animator::SetFloat);
    type.Operation("SetInt", &Animator::SetInt);
    type.Operation("SetBool", &Animator::SetBool);
    type.Operation("SetTrigger", &Animator::SetTrigger);
    type.Operation("ResetTrigger", &Animator::ResetTrigger);
    type.Operation("Play", &Animator::Play);
    type.Operation("CrossFade", &Animator::CrossFade);
    type.Operation("SetLayerWeight", &Animator::SetLayerWeight);
    type.Operation("SetSpeed", &Animator::SetSpeed);
}
VARUK_REGISTER(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    GetWorld().Get<AnimationSystem>().animators.Add(*this);
}

void Animator::OnDisable() {
    GetWorld().Get<AnimationSystem>().animators.Remove(*this);
    if (GetObject().IsActive()) return;
    // With no phase stored, the next Animate starts the clip over, and an event at its very
    // beginning is called again.
    clipPhase.reset();
    for (LayerPlayer& layer : layers) layer.Restart(StartPhase());
    // Without a prepared graph there are no values, so this loop never reaches through a null
    // `graph`.
    for (std::size_t i = 0; i < inputs.values.size(); ++i) {
        if (graph->Parameters()[i].isTrigger) inputs.Set(static_cast<int>(i), 0);
    }
}

void Animator::Validate(Validation& validation) const {
    for (const auto& [name, value] : parameters) {
        validation.Require(HasParameter(name), fmt::format("its graph has no parameter \"{}\"", name));
    }
    for (const auto& [id, replacement] : overrides) {
        validation.Require(graph && std::ranges::count(graph->Clips(), id, &Clip::Id) > 0,
                           fmt::format("its graph plays no clip \"{}\" to override", id));
    }
    // Gives `inputs` the overrides, so that the clips checked against the root are the chosen
    // ones.
    Prepare();
    for (const Clip* played : AllClips()) Rig::Validate(Root(), inputs.Chosen(*played), validation);
}

void Animator::Prepare() const {
    // The flag is set before the work, and only SetGraph clears it, so later calls cost next to
    // nothing.
    if (std::exchange(isPrepared, true)) return;
    // `inputs` points at the map itself, so OverrideClip takes effect without preparing again.
    inputs = {.values = {}, .overrides = &overrides};
    layers.clear();
    if (!graph) return;
    // Values are pushed in the order of the graph's parameters, because the index from
    // FindParameter is also used for `inputs.values`.
    for (const AnimationGraph::Parameter& parameter : graph->Parameters()) {
        const auto given = parameters.find(parameter.name);
        // A value given on the component wins over the graph's initial one. What SetFloat stores
        // goes into `inputs` alone and is lost when this runs again.
        inputs.values.push_back(given == parameters.end() ? parameter.initial : given->second);
    }
    for (const AnimationGraph::Layer& layer : graph->Layers())
        layers.emplace_back(layer).Restart(StartPhase());
}

// When staggered, the result depends on the ID alone, so a restart begins at the same point: IDs
// 1, 2 and 3 give about 0.618, 0.236 and 0.854.
double Animator::StartPhase() const {
    // Multiples of the golden ratio spread evenly, and take nothing from the world's random numbers.
    return staggered ? std::fmod(Id() * std::numbers::phi, 1.0) : 0;
}

void Animator::SetGraph(const AnimationGraph* value) {
    graph = value;
    isPrepared = false;
    Prepare();
}

void Animator::OverrideClip(std::string_view original, const Clip* replacement) {
    overrides[std::string(original)] = replacement;
}

// False without a graph, which is why GetFloat and SetFloat may use `graph` once this has returned
// true.
bool Animator::HasParameter(std::string_view name) const {
    return graph && graph->FindParameter(name) != AnimationGraph::kNone;
}

float Animator::GetFloat(std::string_view name) const {
    Prepare();
    return HasParameter(name) ? inputs.values[graph->FindParameter(name)] : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    Prepare();
    if (HasParameter(name)) {
        inputs.Set(graph->FindParameter(name), value);
    } else if (warnedOf.emplace(name).second) {
        // The name goes into the set only the first time, so code that sets a missing parameter
        // every frame warns once.
        Log::Warning("{} has no parameter \"{}\"", Label(), name);
    }
}

LayerPlayer& Animator::LayerAt(int layer) const {
    Prepare();
    if (layer < 0 || layer >= std::ssize(layers))
        throw Fault(fmt::format("{} has no layer {}", Label(), layer));
    return layers[layer];
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Enter(state, seconds, 0);
}

void Animator::PlayFrom(std::string_view state, float phase) {
    Enter(state, 0, phase);
}

void Animator::Enter(std::string_view state, float fadeSeconds, float phase) {
    Prepare();
    // Only the first layer that has the state is interrupted; a state of the same name in a later
    // layer is out of reach here.
    for (LayerPlayer& layer : layers) {
        const int index = layer.Definition().FindState(state);
        if (index != AnimationGraph::kNone) return layer.Interrupt(index, fadeSeconds, phase);
    }
    throw Fault(fmt::format("{} has no state \"{}\"", Label(), state));
}

const Clip* Animator::CurrentClip(int layer) const {
    return graph ? LayerAt(layer).MainClip(inputs) : clip;
}

std::vector<const Clip*> Animator::AllClips() const {
    std::vector<const Clip*> all = graph ? graph->Clips() : std::vector<const Clip*>{};
    if (clip) all.push_back(clip);
    return all;
}

float Animator::ClipLength(std::string_view id) const {
    Prepare();
    for (const Clip* original : AllClips()) {
        const Clip& chosen = inputs.Chosen(*original);
        if (!id.empty() && (original->Id() == id || chosen.Id() == id)) return chosen.Length();
    }
    return 0;
}

void Animator::Overlay(const Clip& overlaid, PhaseSpan span, float weight) {
    // The list is emptied only by Animate, so overlays on a stopped animator are dropped rather
    // than piled up. The clip is kept by pointer and must live until that next Animate.
    if (IsRunning()) overlays.push_back({&overlaid, span, weight});
}

void Animator::Animate() {
    Prepare();
    // A negative speed counts as 0, so time never runs backwards.
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * std::max(speed, 0.0f);
    // Taken out before any event is called: an overlay that an event adds goes into the fresh list
    // for the next frame, and `played` does not change under the loops below.
    std::vector<Overlaid> played = std::exchange(overlays, {});
    if (clip) {
        // With a clip of 2 seconds and frames of 0.5, an unstaggered start covers phases -1e-9 to
        // 0.25, then 0.25 to 0.5. The tiny step back is needed because a span leaves out its
        // start, which would skip an event at phase 0.
        const PhaseSpan span{
            clipPhase.value_or(StartPhase() + PhaseSpan::kBeforeStart),
            clipPhase.value_or(StartPhase()) + static_cast<double>(seconds) / clip->Length()};
        clipPhase = span.to;
        // Goes in front, so that overlays are mixed after the lone clip and lie over it.
        played.insert(played.begin(), {clip, span, 1});
    }

    // A frame of 0.05 seconds is 1.5 longest steps, so it is played as two of 0.025. With no time
    // passing there is still one step, of zero seconds.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / kLongestStep)));
    for (int i = 0; i < steps && IsRunning(); ++i) Step(seconds / static_cast<float>(steps));
    for (const Overlaid& each : played) CallEvents(each);
    // An event may have stopped the animator, and then the joints hold still instead of taking one
    // more pose.
    if (!IsRunning()) return;

    // The rig is made only when the first pose is set, so a missing rig lets that pose through
    // even when nobody can see it.
    isPosed = !posesOnlyWhenSeen || !rig || MayBeSeen();
    if (!isPosed) return;
    if (!rig) rig = std::make_unique<Rig>(Root());
    for (LayerPlayer& layer : layers) layer.MixInto(*rig, inputs);
    for (const Overlaid& each : played) {
        rig->Mix(*each.clip, each.span.to, 1);
        rig->EndLayer(each.weight);
    }
    rig->Apply();
}

bool Animator::MayBeSeen() const {
    const Object& body = Root();
    const Vec3 scale = glm::abs(body.Scale());
    // The largest axis counts in all directions, since the box does not turn with the body. A
    // scale of (1, 2, 1) reaches 5 metres each way, and `abs` keeps a mirrored scale from turning
    // the box inside out.
    const Vec3 reach(kSeenReach * std::max({scale.x, scale.y, scale.z}));
    return GetWorld().Get<Sight>().MaySee({body.Position() - reach, body.Position() + reach},
                                          body.GetLayer());
}

// An event's operation may do anything to this animator, so nothing of it is held across a call.
void Animator::Step(float seconds) {
    const AnimationGraph* const stepped = graph;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        std::vector<Clip::Occurrence> due;
        layers[i].Step(seconds, inputs, due);
        // Read after the step, so a later difference can only come from the events called below.
        const int interruptions = layers[i].Interruptions();
        for (const Clip::Occurrence& occurrence : due) {
            Call(occurrence);
            // A new graph brings new layers, so neither the index nor the remaining events fit any
            // more.
            if (!IsRunning() || graph != stepped) return;
            // The remaining events belong to playing that has just been cut off. Only this layer's
            // are dropped; the next layers still step.
            if (layers[i].Interruptions() != interruptions) break;
        }
    }
}

void Animator::CallEvents(const Overlaid& played) {
    std::vector<Clip::Occurrence> due;
    played.clip->CollectEvents(played.span, played.weight, due);
    for (const Clip::Occurrence& occurrence : due) {
        if (IsRunning()) Call(occurrence);
    }
}

void Animator::Call(const Clip::Occurrence& occurrence) {
    bool isDelivered = false;
    for (Object* object = &GetObject(); object && !isDelivered; object = object->Parent()) {
        // The copy lets an operation add or remove components during the loop. `|=` does not stop
        // at the first success, so all components of the nearest object that answers get the
        // event.
        for (Component* receiver : std::vector(object->Components()))
            isDelivered |= Deliver(occurrence, *receiver);
    }
}

}  // namespace varuk
