#pragma once

#include "core/roles/Role.h"
#include "engine/scene/Event.h"

namespace varuk {

enum class RestoVarukShiftStateEnum { NotStarted, InProgress, InProgressCloseToFinish, Finished };

/// The player's stall.
class StallRole : public Role<StallRole> {
public:
    /// Both are false while nobody holds the role.
    static bool IsStallOpen() { return Holder() && Holder()->IsRestoOpen(); }
    static bool IsShiftRunning() { return Holder() && Holder()->IsShiftInProgress(); }

    virtual bool IsRestoOpen() const = 0;
    /// From the start of the day's shift until it has finished, its last stretch included.
    virtual bool IsShiftInProgress() const = 0;

    virtual RestoVarukShiftStateEnum ShiftState() const = 0;
    /// Raises `OnShiftStateChanged`, also for the same state.
    virtual void SetShiftState(RestoVarukShiftStateEnum state) = 0;
    Event<RestoVarukShiftStateEnum> OnShiftStateChanged;
};

}  // namespace varuk
