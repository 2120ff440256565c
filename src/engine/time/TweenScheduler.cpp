/*
 * Holds the states of tweens and delayed calls and moves them on once per pass. A pass first drops
 * those that have ended or lost an owner, then adds the frame's time to the others, runs their
 * callbacks and ends those that are done. Callbacks may add or end tweens meanwhile, since states
 * keep their address and ending one just sets a flag.
 */
#include "engine/time/TweenScheduler.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace varuk {

TweenScheduler::State& TweenScheduler::Add(const Entity* owner, float seconds) {
    return *states.emplace_back(std::make_unique<State>(
        State{.id = ++lastId, .requestFrame = Time::Frame(), .owner = owner, .seconds = seconds}));
}

TweenScheduler::State* TweenScheduler::Find(int id) const {
    const auto found = std::ranges::lower_bound(states, id, {}, &State::id);
    return found != states.end() && (*found)->id == id && (*found)->IsLive() ? found->get() : nullptr;
}

std::vector<TweenScheduler::State*> TweenScheduler::OwnedBy(const Entity& owner) const {
    std::vector<State*> owned;
    for (const auto& state : states) {
        if (!state->IsLive() || !state->owner) continue;
        // The second test finds what an object's components own.
        if (state->owner == &owner || &state->owner->GetObject() == &owner) owned.push_back(state.get());
    }
    return owned;
}

void TweenScheduler::End(State& state, Completion completion) {
    // Set before the action runs, so that an action which cancels its own tween does not run
    // twice.
    if (std::exchange(state.hasEnded, true)) return;
    if (completion == Completion::Run && state.onComplete) Guarded(state.owner, state.onComplete);
}

void TweenScheduler::Advance(const FrameClock& clock) {
    std::erase_if(states, [](const auto& state) { return !state->IsLive(); });
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        State& state = *states[i];
        const float seconds = state.isRealTime ? clock.realDelta : clock.delta;
        // At a time scale of 0 game-time tweens stand still, even those already due.
        if (!state.IsLive() || state.requestFrame == clock.frame || seconds == 0) continue;
        try {
            Advance(state, seconds);
        } catch (const std::exception& fault) {
            state.hasEnded = true;
            ReportFault(fault, state.owner);
        }
    }
}

void TweenScheduler::Advance(State& state, float seconds) {
    state.elapsed += seconds;
    const double played = state.elapsed - state.delay;
    if (played < -FrameClock::kTolerance) return;
    if (!std::exchange(state.hasStarted, true) && state.onStart) state.onStart();
    // `onStart` may have cancelled the tween.
    if (state.hasEnded) return;

    // Four legs of 0.5 seconds are done at 2; a negative count never is.
    const bool isDone =
        state.legs >= 0 && played >= double{state.seconds} * state.legs - FrameClock::kTolerance;
    if (state.apply) {
        const double legsCovered = state.seconds > 0 ? std::max(played, 0.0) / state.seconds : 0;
        // At 1.2 seconds with legs of 0.5, 2.4 legs are covered: leg 2, `t` 0.4.
        const int leg = isDone ? state.legs - 1 : static_cast<int>(legsCovered);
        float t = isDone ? 1 : static_cast<float>(legsCovered - leg);
        // Odd legs run backwards, so a finished round trip ends at 0.
        if (state.isPingPong && leg % 2 == 1) t = 1 - t;
        state.apply(state.curve ? state.curve->Evaluate(t) : Eased(state.ease, t));
    }
    if (isDone) End(state, Completion::Run);
}

}  // namespace varuk
