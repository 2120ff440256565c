#pragma once

#include <functional>

#include "core/foundation/SimpleFSM.h"
#include "restaurant/staff/StaffBaseClass.h"

namespace varuk {

/// A kind of staff that runs its work as a state machine over `E`, which has at least `Idle`, `WalkToIdle`
/// and `Demo` (on strike). It gives the steps that every kind takes in the same way: the post at the day's
/// start, back to work once paid, timed work, and plain walks.
template <class E>
class StaffStates : public StaffBaseClass {
public:
    E CurrState() const { return _fsm.CurrentState(); }

    /// Paid again while on strike: back to the idle place, and to whatever work there is.
    void PayStaffAddDuration(int dur, bool usePopupMaxed) override {
        StaffBaseClass::PayStaffAddDuration(dur, usePopupMaxed);
        if (CurrState() != E::Demo || staffRemainingDur < 0) return;
        Go(E::WalkToIdle);
        LookForWork();
    }

protected:
    /// Takes the first job there is; true when one was taken.
    virtual bool LookForWork() = 0;

    void Go(E state) { _fsm.ChangeState(state); }
    /// The strike spot while unpaid, else idle at its place; true when it works.
    bool TakePost() {
        const bool onStrike = ShouldStrike();
        Go(onStrike ? E::Demo : E::Idle);
        StandAtPost(onStrike);
        return !onStrike;
    }
    /// Counts `timer` down by the frame; true once it has run out.
    bool Tick() {
        timer -= Time::Delta();
        return timer <= 0;
    }

    /// Walks to `place`, and goes on to `next` on arriving there.
    State WalkThen(const Handle<Object>& place, E next, int variant = 0) {
        return {.OnEnter = [this, &place, variant] { WalkTo(place, variant); },
                .OnUpdate =
                    [this, &place, next] {
                        if (ArriveAt(place)) Go(next);
                    }};
    }
    /// Works with `motion` for `duration` seconds, as long as that is when it starts, and then calls `done`.
    State TimedWork(int motion, const float& duration, std::function<void()> done) {
        return {.OnEnter =
                    [this, motion, &duration] {
                        Work(motion);
                        timer = duration;
                    },
                .OnUpdate =
                    [this, done = std::move(done)] {
                        if (Tick()) done();
                    },
                .OnExit = [this] { StopWorking(); }};
    }
    /// Shows what tells that it is on strike for as long as it is.
    State DemoState() {
        return {.OnEnter = [this] { SetDemoObjects(true); }, .OnExit = [this] { SetDemoObjects(false); }};
    }

    void OnFrame() override {
        if (_fsm.StateInitialized()) _fsm.Update();
    }

    simpleFSM<E> _fsm;
    float timer = 0;
    bool fsmBuilt = false;
};

}  // namespace varuk
