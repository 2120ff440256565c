/*
 * Stands in for progress and stall so that code depending on those roles can be tested alone.
 * Tests set the fields to choose the answers and read the counters to see what was asked; opening
 * the stall and changing the shift state also raise the events that listeners wait for.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/roles/ProgressRole.h"
#include "core/roles/StallRole.h"

namespace varuk {

/// Holds the progress and stall roles in the current world, and answers as its fields say.
struct FakeRoles : Lifetime, ProgressRole, StallRole {
    // Construction assigns nothing, so until this is called the roles are not held.
    void TakeRoles() {
        ProgressRole::Assign(this);
        StallRole::Assign(this);
    }

    bool IsInTutorial() const override { return inTutorial; }
    bool IsCompletedQuestClaimed(const std::string& questID) const override {
        return std::ranges::find(claimed, questID) != claimed.end();
    }
    bool IsRequiredLevelMet(int required) const override { return level >= required; }
    bool IsBusinessRankAchieved(int required) const override { return rank >= required; }
    int CurrentDay() const override { return day; }
    void SkipTutorial() override { inTutorial = false; }
    void SkipAllQuests() override { inTutorial = false; }
    bool IsRestoOpen() const override { return isOpen; }
    bool IsShiftInProgress() const override { return isOpen; }
    bool IsAnyUtensilBusy() const override { return isCooking; }
    void StartShift() override {
        // The field is assigned within the argument, so listeners asking `IsRestoOpen` already get
        // true; the counter rises only after they have run.
        OnRestoOpenStatusChanged.Raise(isOpen = true);
        ++shiftsStarted;
    }
    // Only counted: the stall stays open until a test clears `isOpen`.
    void InteractManualEndShift() override { ++endsAsked; }
    void SetBoostTipOn(bool value) override { isBoostTipOn = value; }
    // `day` does not move, whatever the answer; a test sets it itself.
    bool GoToNextDay() override {
        ++nextDaysAsked;
        return nextDayGoesAhead;
    }
    RestoVarukShiftStateEnum ShiftState() const override { return shiftState; }
    void SetShiftState(RestoVarukShiftStateEnum state) override {
        OnShiftStateChanged.Raise(shiftState = state);
    }

    bool inTutorial = false;
    bool nextDayGoesAhead = true;
    int nextDaysAsked = 0;
    bool isOpen = false;
    bool isBoostTipOn = false;
    bool isCooking = false;
    int shiftsStarted = 0;
    int endsAsked = 0;
    RestoVarukShiftStateEnum shiftState = RestoVarukShiftStateEnum::NotStarted;
    int level = 1;
    int rank = 1;
    int day = 1;
    std::vector<std::string> claimed;
};

}  // namespace varuk
