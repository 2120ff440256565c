/*
 * Runs the in-game clock and derives from it the day or night phase, the weekday, the closing
 * warning, the light and the time announcements. Load sets the starting time and phase, and
 * OnFrame does nothing before that. Each frame then advances timeOfDay, compares the phase with
 * it, updates the light and announces a changed minute. A new day begins when night turns to day,
 * not at midnight.
 */
#include "world/clock/DayNightManager.h"

#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/roles/StallRole.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/render/Environment.h"

namespace varuk {
namespace {

constexpr int kDaysAWeek = 7;
constexpr float kClosingWarningHours = 1;

int HourOf(float hours) {
    return static_cast<int>(hours);
}

int MinuteOf(float hours) {
    // Takes the fraction of the hour and cuts off the seconds: 13.75 gives 0.75 * 60 = 45.
    return static_cast<int>((hours - std::floor(hours)) * 60);
}

DayID Weekday(int days) {
    // Adding a week before the second remainder keeps negative numbers in range: 7 gives 0, and -1
    // gives (-1 + 7) % 7 = 6.
    return static_cast<DayID>((days % kDaysAWeek + kDaysAWeek) % kDaysAWeek);
}

}  // namespace

std::string FormatTimeOfDay(float hours) {
    return fmt::format("{:02}:{:02}", HourOf(hours), MinuteOf(hours));
}

void DayNightManager::Describe(Type<DayNightManager>& type) {
    using Self = DayNightManager;
    type.Field("lightPreset", &Self::lightPreset);
    type.Field("usePresetForEnvironmentLightning", &Self::usePresetForEnvironmentLightning);
    type.Field("realLifeSecondsTo1InGameMinuteDay", &Self::realLifeSecondsTo1InGameMinuteDay);
    type.Field("realLifeSecondsTo1InGameMinuteNight", &Self::realLifeSecondsTo1InGameMinuteNight);
    type.Field("isTimeDisabled", &Self::isTimeDisabled);
    type.Field("daySkyboxStarts", &Self::daySkyboxStarts);
    type.Field("daySkyboxEnds", &Self::daySkyboxEnds);
    type.Field("nightSkyboxStarts", &Self::nightSkyboxStarts);
    type.Field("nightSkyboxEnds", &Self::nightSkyboxEnds);
    type.Field("dayStartsNightEnds", &Self::dayStartsNightEnds);
    type.Field("nightStartsDayEnds", &Self::nightStartsDayEnds);
    type.Field("OnDayStartEvent", &Self::OnDayStartEvent);
    type.Field("OnNightStartEvent", &Self::OnNightStartEvent);
    type.Field("OnChangeDay", &Self::OnChangeDay);
    type.Field("OnDayStart", &Self::OnDayStart);
    type.Field("OnHourElapsed", &Self::OnHourElapsed);
    type.Field("OnMinuteElapsed", &Self::OnMinuteElapsed);
    type.State("timeOfDay", &Self::timeOfDay);
    type.State("currTimeDay", &Self::currTimeDay);
    type.State("dayID", &Self::dayID);
    type.Operation("ResetTimingDay", &Self::ResetTimingDay);
    type.Operation("SetTimingDay", &Self::SetTimingDay);
}
VARUK_REGISTER(DayNightManager);

void DayNightManager::Validate(Validation& validation) const {
    // IsCurrentTimeWithinRange reads a start after the end as a range across midnight, which would
    // make the day span the night.
    validation.Require(dayStartsNightEnds < nightStartsDayEnds, "the day must start before the night does");
}

void DayNightManager::Load(float savedTime, int dayEnum) {
    dayID = Weekday(dayEnum);
    // A time saved during the day goes back to the start of that day, while one saved at night is
    // kept. With a day from 6 to 22, 15.5 loads as 6 and 23 stays 23.
    const bool wasDay = savedTime > dayStartsNightEnds && savedTime < nightStartsDayEnds;
    StartANewDay(true, wasDay ? dayStartsNightEnds : savedTime);
    hasInit = true;
    // Follows StartANewDay, which has set the phase that IsNight depends on here.
    if (const auto stall = StallRole::Holder()) {
        stall->SetShiftState(IsNight() ? RestoVarukShiftStateEnum::Finished
                                       : RestoVarukShiftStateEnum::NotStarted);
    }
    SetTimingDay(0);
}

void DayNightManager::OnFrame() {
    if (!hasInit) return;
    if (!isTimeDisabled) {
        if (!lightPreset) return;
        // The tutorial's night waits for its report and next day: past midnight nothing would be open.
        const bool isHeld = IsNight() && ProgressRole::IsTutorialRunning();
        const float speed =
            IsNight() ? realLifeSecondsTo1InGameMinuteNight : realLifeSecondsTo1InGameMinuteDay;
        // Speed is real seconds per in-game minute, so dividing by it gives minutes, and by 60
        // hours. At 0.5, 30 real seconds add 30 / 0.5 / 60 = 1 hour. A speed of zero or less stops
        // the clock and avoids the division.
        if (speed > 0 && !isHeld) timeOfDay += Time::Delta() / speed / 60;
        // Wraps at midnight, so 24.5 becomes 0.5; the weekday is not touched here.
        timeOfDay = Repeat(timeOfDay, 24);
    }
    // Also runs while isTimeDisabled is set, so a time changed by other means still updates the
    // phase, the light and the listeners.
    CheckTimeDay(false);
    UpdateLightning();
    AnnounceTime();
}

// Day and night

void DayNightManager::CheckTimeDay(bool isInit) {
    const bool isDay = IsCurrentTimeWithinRange({dayStartsNightEnds, nightStartsDayEnds});
    // True when the stored phase disagrees with the clock, so the phase events are raised on a
    // change and not in each frame. On init the phase is set regardless, since the stored one says
    // nothing about the loaded time.
    if (isInit || isDay == IsNight()) {
        SetTimeDay(isDay ? TimeDay::Day : TimeDay::Night);
        // Loading must not move the weekday on, hence the check. The phase is already set here, so
        // OnDayStartEvent is raised before the weekday advances.
        if (isDay && !isInit) StartANewDay(false, 0);
    }
    WarnOfClosingTime();
}

void DayNightManager::SetTimeDay(TimeDay value) {
    // Set first, because the calls below read the new phase through IsNight.
    currTimeDay = value;
    if (const auto game = GameManager::Existing()) game->SetNight(IsNight());
    (IsNight() ? OnNightStartEvent : OnDayStartEvent).Raise();
}

void DayNightManager::StartANewDay(bool isFromLoad, float currTime) {
    if (isFromLoad) {
        timeOfDay = currTime;
        CheckTimeDay(true);
        OnChangeDay.Raise();
        // Whatever the listeners did to it, the loaded time holds.
        timeOfDay = currTime;
        return;
    }
    // The weekday moves on before any of this day's events. The daily list is emptied between the
    // two, so OnChangeDay listeners still find the finished day's entries and OnDayStart comes
    // after the clearing.
    SetNextDay();
    OnChangeDay.Raise();
    OfflineDataManager::Instance()->dailyStringList.clear();
    OnDayStart.Raise();
}

void DayNightManager::SetNextDay() {
    dayID = Weekday(static_cast<int>(dayID) + 1);
}

void DayNightManager::WarnOfClosingTime() const {
    // With night at 22 and a warning of 1 hour, this passes from 21 until nightfall.
    if (IsNight() || timeOfDay < nightStartsDayEnds - kClosingWarningHours) return;
    const auto stall = StallRole::Holder();
    // Checked in every frame, but the state set here no longer matches, so the shift is changed
    // once and one that is not running is left alone.
    if (stall && stall->ShiftState() == RestoVarukShiftStateEnum::InProgress)
        stall->SetShiftState(RestoVarukShiftStateEnum::InProgressCloseToFinish);
}

bool DayNightManager::IsCurrentTimeWithinRange(Vec2 startEndTime) const {
    const bool hasStarted = timeOfDay >= startEndTime.x;
    const bool isBeforeEnd = timeOfDay < startEndTime.y;
    // The start is included and the end is not. A range such as 22 to 6 crosses midnight, so
    // either condition is enough: 23 and 3 are inside, 6 and 12 are not.
    return startEndTime.x < startEndTime.y ? hasStarted && isBeforeEnd : hasStarted || isBeforeEnd;
}

void DayNightManager::AnnounceTime() {
    const int hour = HourOf(timeOfDay);
    const int minute = MinuteOf(timeOfDay);
    if (hour == currentHour && minute == currentMinute) return;
    // The exchange stores the new value before raising, so a listener that leads back here does
    // not announce the same hour twice. From 07:59 to 08:00 the hour, the minute and the combined
    // event are raised, in that order; a jump over several minutes reports the last one.
    if (std::exchange(currentHour, hour) != hour) OnHourElapsed.Raise(hour);
    if (std::exchange(currentMinute, minute) != minute) OnMinuteElapsed.Raise(minute);
    timeChanged.Raise(hour, minute, timeOfDay);
}

// Light

void DayNightManager::UpdateLightning() const {
    const auto sky = Environment::Active();
    if (!sky) return;
    if (usePresetForEnvironmentLightning && lightPreset) sky->GetLighting() = lightPreset->At(timeOfDay);
    // Must follow the preset, whose assignment replaces the whole lighting, including this blend.
    sky->GetLighting().skyBlend = DayNightSkyboxMatValue();
}

float DayNightManager::DayNightSkyboxMatValue() const {
    const bool isPastDawn = timeOfDay >= daySkyboxStarts;
    // The blend is 0 by day and 1 by night. If the day sky ends at 17 and the night sky starts at
    // 19, 18 gives 0.5, while noon gives -2.5 and is clamped to 0. Before daySkyboxStarts the
    // second ramp falls from 1 to 0 in the same way.
    return Clamp01(
        isPastDawn
            ? ConvertFrom_Range1_Input_To_Range2_Output(daySkyboxEnds, nightSkyboxStarts, timeOfDay, 0, 1)
            : ConvertFrom_Range1_Input_To_Range2_Output(nightSkyboxEnds, daySkyboxStarts, timeOfDay, 1, 0));
}

float DayNightManager::ConvertFrom_Range1_Input_To_Range2_Output(float inputMin, float inputMax, float value,
                                                                 float outputMin, float outputMax) {
    // Equal bounds would divide by zero below, so the ramp becomes a step at that value.
    if (inputMin == inputMax) return value <= inputMin ? outputMin : outputMax;
    return outputMin + (value - inputMin) * (outputMax - outputMin) / std::abs(inputMax - inputMin);
}

}  // namespace varuk
