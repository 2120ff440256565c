/*
 * Moves one layer through its states and turns them into weighted clips for a rig. `Step` takes a
 * transition if one is ready, then blends, advances and collects events up to the next exit, and
 * repeats with the time left. The last element of `playing` is the current visit, and the ones
 * before it fade out by the share they had when it began. `MixInto` then reads the phases and
 * clips that the last step left behind.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/animation/Rig.h"

namespace varuk {
namespace {

// Below this a fading visit is dropped and a blend weight on its way to 0 is cut off; it is also
// the least that a slow parameter can divide by.
constexpr float kNegligible = 1e-3f;
constexpr double kSamePhase = 1e-7;

}  // namespace

const Clip& GraphInputs::Chosen(const Clip& original) const {
    // `overrides` must point to a map, even an empty one. An entry that holds null leaves the
    // original in place.
    const auto found = overrides->find(original.Id());
    return found != overrides->end() && found->second ? *found->second : original;
}

bool LayerPlayer::Visit::Loops() const {
    return std::ranges::any_of(clips, [](const WeightedClip& each) { return each.clip->Loops(); });
}

LayerPlayer::LayerPlayer(const AnimationGraph::Layer& layer) : layer(&layer), weight(layer.weight) {
    Restart(0);
}

void LayerPlayer::Restart(double phase) {
    // Cleared before `Interrupt`, because `Begin` reads it: without a past there is no fade, and
    // all earlier visits are dropped.
    hasRun = false;
    startPhase = phase;
    Interrupt(0, 0, phase);
}

void LayerPlayer::Interrupt(int state, float fadeSeconds, double phase) {
    ++interruptions;
    for (Visit& visit : playing) visit.silentFrom = 0;
    Begin(state, fadeSeconds, phase);
}

void LayerPlayer::Begin(int state, float fadeSeconds, double phase) {
    // Freezes the present weights before the fade is reset, since `WeightOf` still reads the old
    // one here. If the current visit has reached 0.3 and an older one is at 0.7, the new fade
    // starts from 0.3 and 0.7 and the mix does not jump.
    for (Visit& visit : playing) visit.share = WeightOf(visit);
    fadeLength = hasRun ? fadeSeconds : 0;
    faded = 0;
    std::erase_if(playing, [&](const Visit& visit) { return fadeLength <= 0 || visit.share < kNegligible; });

    ++visits;
    Visit& visit = playing.emplace_back();
    visit.state = state;
    visit.span = {phase + PhaseSpan::kBeforeStart, phase};
}

float LayerPlayer::WeightOf(const Visit& visit) const {
    const float arrived = IsFading() ? glm::smoothstep(0.0f, fadeLength, faded) : 1;
    // The current visit is told by its address, so the argument has to be an element of `playing`
    // and not a copy.
    return &visit == &playing.back() ? arrived : visit.share * (1 - arrived);
}

// Time is cut at each exit, so that a long step ends where many short ones would.
void LayerPlayer::Step(float seconds, GraphInputs& inputs, std::vector<Clip::Occurrence>& due) {
    if (!IsSettled(inputs)) TakeTransition(inputs);
    for (double left = seconds;;) {
        for (Visit& visit : playing) Blend(visit, static_cast<float>(left), inputs);
        Visit& current = playing.back();
        const double exit = NextExit();
        const bool reachesExit = Phase() + left * current.rate >= exit;
        // At phase 0.9 with a rate of 2 and an exit at 1, a step of 0.2 seconds spends 0.05 here
        // and leaves 0.15 for what follows. A rate of 0 never divides: the exit lies beyond the
        // phase, so it is not reached.
        const double spent = reachesExit ? (exit - Phase()) / current.rate : left;

        faded += static_cast<float>(spent);
        for (Visit& visit : playing) {
            // The current visit is put on the exit itself and not on a sum, whose rounding could
            // leave it just short, where `IsReady` would refuse the transition.
            Advance(visit, reachesExit && &visit == &current ? exit : visit.span.to + spent * visit.rate,
                    due);
        }
        if (faded >= fadeLength) playing.erase(playing.begin(), playing.end() - 1);
        hasRun |= spent > 0;
        if (!reachesExit) return;
        left = std::max(0.0, left - spent);
        TakeTransition(inputs);
    }
}

void LayerPlayer::TakeTransition(GraphInputs& inputs) {
    bool isHeld = false;
    for (const int index : layer->leaving[playing.back().state]) {
        const AnimationGraph::Transition& transition = layer->transitions[index];
        const bool isFromAny = transition.sources.empty();
        // A transition without sources can leave any state. Once one of those holds the state, the
        // later ones without sources are passed over, but those that name a source are still
        // tried.
        if ((isFromAny && isHeld) || !IsReady(transition, inputs)) continue;
        if (isFromAny && transition.target == playing.back().state && !transition.restart) {
            // The reason to be here still holds, and outranks those listed after it.
            isHeld = !transition.needsTrigger;
            continue;
        }
        // Only the transition that is taken uses up its triggers. A change here raises the
        // revision, so other layers that share these inputs test again too.
        for (const AnimationGraph::Condition& condition : transition.conditions) {
            if (condition.isTrigger) inputs.Set(condition.parameter, 0);
        }
        if (!transition.exit) {
            // Before any time has passed, a state reached by plain conditions takes over the phase
            // given to `Restart`. One that a trigger started begins at 0.
            return Interrupt(transition.target, transition.fade,
                             hasRun || transition.needsTrigger ? 0 : startPhase);
        }
        // A clip that was let run to its exit keeps the events of its last loop while it fades.
        playing.back().silentFrom = std::max(1.0, std::ceil(Phase()));
        return Begin(transition.target, transition.fade, 0);
    }
    // Reached when nothing was taken, so no trigger was cleared and the revision is the one the
    // tests saw.
    settled = {visits, inputs.revision, playing.back().Loops()};
}

bool LayerPlayer::IsSettled(const GraphInputs& inputs) const {
    return settled.visit == visits && settled.revision == inputs.revision &&
           settled.loops == playing.back().Loops();
}

bool LayerPlayer::IsReady(const AnimationGraph::Transition& transition, const GraphInputs& inputs) const {
    const Visit& current = playing.back();
    if (!transition.Leaves(current.state)) return false;
    if (transition.exit) {
        const double past = Phase() - *transition.exit;
        // In a looping state an exit comes round once a loop: an exit of 0.75 is ready at phase
        // 2.75, but not at 2.9. Without looping it stays ready once passed.
        if (past < 0 || (current.Loops() && std::abs(std::remainder(past, 1.0)) > kSamePhase)) return false;
    }
    return std::ranges::all_of(transition.conditions, [&](const AnimationGraph::Condition& condition) {
        return condition.Holds(inputs.values[condition.parameter]);
    });
}

double LayerPlayer::NextExit() const {
    double next = kInfinity;
    for (const int index : layer->leaving[playing.back().state]) {
        const AnimationGraph::Transition& transition = layer->transitions[index];
        if (!transition.exit) continue;
        double exit = *transition.exit;
        // Moves the exit to the next loop in which it still lies ahead: 0.25 at phase 2.5 becomes
        // 3.25. The tolerance keeps an exit just taken from being found again when rounding puts
        // the phase a hair before it.
        if (exit <= Phase() && playing.back().Loops()) exit += std::floor(Phase() - exit + kSamePhase) + 1;
        if (exit > Phase()) next = std::min(next, exit);
    }
    return next;
}

void LayerPlayer::Blend(Visit& visit, float seconds, const GraphInputs& inputs) const {
    const AnimationGraph::State& state = layer->states[visit.state];
    const bool isNew = visit.blendWeights.empty();
    visit.blendWeights.resize(state.motionCount);
    visit.clips.clear();
    // A new visit has no weights to follow from, so endless time lets them land on their targets
    // at once.
    const float length = Gather(visit, state, 1, isNew ? kInfinity : seconds, inputs);

    const auto factor = [&](int parameter) {
        return parameter == AnimationGraph::kNone ? 1 : std::max(0.0f, inputs.values[parameter]);
    };
    // A speed value of 3, a slow value of 2 and a length of 1.5 seconds give 3 / (2 * 1.5) = 1
    // phase a second. Negative parameters count as 0, which stops the state if it is the speed.
    visit.rate = factor(state.speedParameter) / (std::max(factor(state.slowParameter), kNegligible) * length);
}

/// Lists the motion's clips in the visit, and returns its length in seconds.
float LayerPlayer::Gather(Visit& visit, const Motion& motion, float share, float seconds,
                          const GraphInputs& inputs) {
    if (motion.motions.empty()) {
        if (!motion.clip) return 1 / motion.speed;
        visit.clips.push_back({&inputs.Chosen(*motion.clip), share});
        return visit.clips.back().clip->Length() / motion.speed;
    }

    Vec2 point{0};
    for (std::size_t i = 0; i < motion.parameters.size(); ++i) point[i] = inputs.values[motion.parameters[i]];
    // Most blends have a few motions, whose weights then need no memory of their own.
    std::array<float, 8> few;
    std::vector<float> many(motion.motions.size() > few.size() ? motion.motions.size() : 0);
    const std::span<float> wanted = many.empty() ? std::span(few).first(motion.motions.size()) : many;
    motion.Weigh(point, wanted);

    // Smoothing the weights, and not the parameter, keeps the motions in between out of it.
    const float follow = motion.smoothing > 0 ? 1 - std::exp(-3 * seconds / motion.smoothing) : 1;
    float total = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        float& held = visit.blendWeights[motion.motions[i].index];
        // After `smoothing` seconds exp(-3), about 5%, of the gap is left, however the time was
        // cut into steps. As it never quite closes, the next line ends it for motions that are no
        // longer wanted.
        held = Lerp(held, wanted[i], follow);
        if (wanted[i] == 0 && held < kNegligible) held = 0;
        total += held;
    }
    float length = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Motion& child = motion.motions[i];
        const float part = total > 0 ? visit.blendWeights[child.index] / total : wanted[i];
        // The clips share one phase, so their lengths are averaged: 0.25 of 1 second and 0.75 of 2
        // seconds play as 1.75 seconds. A child without a part is skipped, and its own weights
        // stay as they were.
        if (part > 0) length += part * Gather(visit, child, share * part, seconds, inputs);
    }
    return length / motion.speed;
}

void LayerPlayer::Advance(Visit& visit, double phase, std::vector<Clip::Occurrence>& due) {
    // The first call keeps the opening that `Begin` set. Later ones go on from the last end, so
    // that spans meet without a gap.
    if (std::exchange(visit.hasBegun, true)) visit.span.from = visit.span.to;
    visit.span.to = phase;
    // A silent layer still moves through its phases, but its events are not collected.
    if (weight <= 0) return;

    std::vector<Clip::Occurrence> passed;
    for (const auto& [clip, share] : visit.clips) {
        clip->CollectEvents(visit.span, share * WeightOf(visit) * weight, passed);
    }
    // Events were gathered clip by clip, and have to be called in the order in which they were
    // passed.
    std::ranges::stable_sort(passed, {}, &Clip::Occurrence::Phase);
    for (const Clip::Occurrence& occurrence : passed) {
        // After an exit at phase 1.75 `silentFrom` is 2, so cycles 0 and 1 still count. After
        // `Interrupt` it is 0.
        if (occurrence.cycle < visit.silentFrom) due.push_back(occurrence);
    }
}

void LayerPlayer::MixInto(Rig& rig, const GraphInputs& inputs) {
    if (weight <= 0) return;
    // An event may have started a state since the last step.
    if (!playing.back().hasBegun) Blend(playing.back(), 0, inputs);
    for (const Visit& visit : playing) {
        for (const auto& [clip, share] : visit.clips) {
            rig.Mix(*clip, visit.span.to, share * WeightOf(visit), &layer->mask);
        }
    }
    // The layer's weight comes in here, once for all its clips, which is why the calls of `Mix`
    // leave it out.
    rig.EndLayer(weight);
}

const Clip* LayerPlayer::MainClip(const GraphInputs& inputs) const {
    // Works on a copy, as `Blend` rewrites the clips and weights that the next step and mix rely
    // on.
    Visit visit = playing.back();
    Blend(visit, 0, inputs);
    const auto heaviest = std::ranges::max_element(visit.clips, {}, &WeightedClip::weight);
    return heaviest == visit.clips.end() ? nullptr : heaviest->clip;
}

}  // namespace varuk
