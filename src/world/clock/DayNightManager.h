#pragma once

#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"

namespace varuk {

class DayCycle;

enum class TimeDay { Day, Night };
/// The names are also the IDs of their texts.
enum class DayID { MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };

/// "07:05" for 7.09 hours.
std::string FormatTimeOfDay(float hours);

/// The scene's clock, which lights the sky and gives the game its daily rhythm. By day it stands still until
/// the shift opens; at night it always runs. Times are in game hours.
class DayNightManager : public SceneInstance<DayNightManager> {
public:
    static void Describe(Type<DayNightManager>& type);

    /// Starts the clock. A game saved by day resumes at the start of that day.
    void Load(float savedTime, int dayEnum);
    /// From a load it takes the time; otherwise it moves the weekday on and clears the daily marks.
    void StartANewDay(bool isFromLoad, float currTime);
    /// Announces day or night: when it has changed, or with `isInit` in any case.
    void CheckTimeDay(bool isInit);
    void SetNextDay();

    /// Lets the day run at the scene's own speed again.
    void ResetTimingDay() { SetTimingDay(originalTimingDay); }
    /// 0 stops the clock by day.
    void SetTimingDay(float rlSecToGameMin) { realLifeSecondsTo1InGameMinuteDay = rlSecToGameMin; }
    float RealLifeSecondsTo1InGameMinuteDay() const { return realLifeSecondsTo1InGameMinuteDay; }

    /// As last announced.
    int CurrentHour() const { return currentHour; }
    int CurrentMinute() const { return currentMinute; }
    std::string GetTimeString() const { return FormatTimeOfDay(timeOfDay); }
    DayID GetDayID() const { return dayID; }
    TimeDay GetTimeDay() const { return currTimeDay; }
    bool IsNight() const { return currTimeDay == TimeDay::Night; }
    /// Raises the day's or the night's start, also for the same value.
    void SetTimeDay(TimeDay value);

    /// From x up to, not including, y. The range may pass through midnight.
    bool IsCurrentTimeWithinRange(Vec2 startEndTime) const;
    /// From 0, the day sky, to 1, the night sky.
    float DayNightSkyboxMatValue() const;
    /// Maps a value linearly from one range onto another, which may fall. Nothing is clamped.
    static float ConvertFrom_Range1_Input_To_Range2_Output(float inputMin, float inputMax, float value,
                                                           float outputMin, float outputMax);

    /// May be written: the next frame turns the jump into the proper events.
    float timeOfDay = 0;
    float dayStartsNightEnds = 7;
    /// Also the shift's closing time.
    float nightStartsDayEnds = 18;
    /// Holds the time, while events and lighting go on.
    bool isTimeDisabled = false;

    // In the order in which one frame raises them. The first three also come with the load.

    Event<> OnDayStartEvent;
    Event<> OnNightStartEvent;
    Event<> OnChangeDay;
    Event<> OnDayStart;
    Event<int> OnHourElapsed;
    Event<int> OnMinuteElapsed;
    /// With the hour, the minute and the time of day.
    Event<int, int, float> timeChanged;

private:
    void InitializeAwake() override { originalTimingDay = realLifeSecondsTo1InGameMinuteDay; }
    void OnFrame() override;
    void Validate(Validation& validation) const override;

    void WarnOfClosingTime() const;
    void UpdateLightning() const;
    void AnnounceTime();

    /// Without it the clock does nothing, unless the time is disabled.
    const DayCycle* lightPreset = nullptr;
    /// Off, only the sky's blend follows the clock.
    bool usePresetForEnvironmentLightning = true;
    float realLifeSecondsTo1InGameMinuteDay = 1;
    float realLifeSecondsTo1InGameMinuteNight = 1;
    float daySkyboxStarts = 6;
    float daySkyboxEnds = 18;
    float nightSkyboxStarts = 19;
    float nightSkyboxEnds = 5;

    bool hasInit = false;
    float originalTimingDay = 1;
    TimeDay currTimeDay = TimeDay::Day;
    DayID dayID = DayID::MONDAY;
    int currentHour = 0;
    int currentMinute = 0;
};

}  // namespace varuk
