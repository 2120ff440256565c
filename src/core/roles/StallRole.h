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
    static bool IsAnyUtensilInUse() { return Holder() && Holder()->IsAnyUtensilBusy(); }

    virtual bool IsRestoOpen() const = 0;
    /// From the start of the day's shift until it has finished, its last stretch included.
    virtual bool IsShiftInProgress() const = 0;

    /// Whether a rice cooker or a frying pan is at work.
    virtual bool IsAnyUtensilBusy() const = 0;
    /// Opens the stall for the day's shift, when it is closed and not yet night.
    virtual void StartShift() = 0;
    /// While open: asks the player whether to end the shift early.
    virtual void InteractManualEndShift() = 0;
    /// The shift's tip boost; for the shift's start to switch on.
    virtual void SetBoostTipOn(bool value) = 0;
    /// The report's next-day button. Tells whether the next day began, which it does only while the stall is
    /// closed at night.
    virtual bool GoToNextDay() { return false; }

    virtual RestoVarukShiftStateEnum ShiftState() const = 0;
    /// Raises `OnShiftStateChanged`, also for the same state.
    virtual void SetShiftState(RestoVarukShiftStateEnum state) = 0;
    Event<RestoVarukShiftStateEnum> OnShiftStateChanged;
    /// With whether the stall is now open.
    Event<bool> OnRestoOpenStatusChanged;
};

}  // namespace varuk
