#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/time/Time.h"

namespace varuk {

/// What a state does; any of it may be left out.
struct State {
    std::function<void()> OnEnter;
    std::function<void()> OnUpdate;
    std::function<void()> OnExit;
};

/// A state machine over an enum. Its owner calls `Update` from its own frame hook.
template <class T>
class simpleFSM {
public:
    /// Goes to the zero state without entering it. A state that is not listed does nothing.
    void Initialize(std::map<T, State> stateList) {
        states = std::move(stateList);
        currentState = T{};
        stateElapseTime = 0;
    }

    /// Changing to the current state enters it again without leaving it.
    void ChangeState(T state) {
        if (state != currentState && stateInitialized) Run(&State::OnExit);
        currentState = state;
        Run(&State::OnEnter);
        stateElapseTime = 0;
        stateInitialized = true;
    }

    void Update() {
        stateElapseTime += Time::Delta();
        Run(&State::OnUpdate);
    }

    T CurrentState() const { return currentState; }
    /// Game time spent in the current state.
    float StateElapseTime() const { return stateElapseTime; }
    /// False until the first `ChangeState`.
    bool StateInitialized() const { return stateInitialized; }

private:
    void Run(std::function<void()> State::*action) const {
        const auto found = states.find(currentState);
        if (found == states.end()) return;
        // A copy, because the action may initialise the machine anew.
        if (const auto call = found->second.*action) call();
    }

    std::map<T, State> states;
    T currentState{};
    float stateElapseTime = 0;
    bool stateInitialized = false;
};

}  // namespace varuk
