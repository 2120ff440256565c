#pragma once

#include "engine/scene/Component.h"

// What shows the time. Labels that are not set are skipped.
namespace varuk {

class DayNightManager;
class LanguageText;
enum class RestoVarukShiftStateEnum;

/// Follows the clock and the shift while it is shown, from when the game has loaded.
class ClockDisplay : public Component {
protected:
    virtual void ShowTime(const DayNightManager& clock) = 0;
    virtual void ShowDay(const DayNightManager&) {}
    /// Never called in a scene without a stall.
    virtual void ShowShiftState(RestoVarukShiftStateEnum) {}
    /// Called instead in a scene without a stall, whose shift was left behind.
    virtual void ShowNoStall() {}
    /// Shows everything once, and subscribes.
    virtual void Init();

    void OnDisable() override;

private:
    void OnEnable() override;
    Routine FollowEachGameScene();
};

/// The HUD's clock: the time, the day's number and how the shift stands.
class TimeDisplay : public ClockDisplay {
public:
    static void Describe(Type<TimeDisplay>& type);

    void UpdateDayDisplay();

private:
    void ShowTime(const DayNightManager& clock) override;
    void ShowDay(const DayNightManager&) override { UpdateDayDisplay(); }
    void ShowShiftState(RestoVarukShiftStateEnum state) override;
    void ShowNoStall() override;

    Handle<LanguageText> text;
    Handle<LanguageText> dayText;
    /// Its object is shown with the first state.
    Handle<LanguageText> laundryShiftStateText;
    Color openColor = kWhite;
    Color closedColor{1, 0, 0};
    Color notOpenColor{0.5f, 0.5f, 0.5f};
    std::vector<Handle<Object>> warningClosePanel;
    std::vector<Handle<LanguageText>> warningCloseText;
    std::vector<Handle<Object>> readDailyReportNoticePanel;
};

/// The weekday and the time, which at night is only called night.
class TimeUI : public ClockDisplay {
public:
    static void Describe(Type<TimeUI>& type);

private:
    void ShowTime(const DayNightManager& clock) override;
    void ShowDay(const DayNightManager& clock) override;

    Handle<LanguageText> timeText;
    Handle<LanguageText> dayText;
};

/// A dial whose hand goes round once a day, clockwise as seen along +Z.
class TimeAnalogClockDisplay : public ClockDisplay {
public:
    static void Describe(Type<TimeAnalogClockDisplay>& type);

private:
    void ShowTime(const DayNightManager& clock) override;

    Handle<Object> hourHand;
    float midnightHourHandRot = 0;
};

/// The status bar of the player's tablet.
class TabletStatusManager : public ClockDisplay {
public:
    static void Describe(Type<TabletStatusManager>& type);

private:
    void Init() override;
    void OnDisable() override;
    void ShowTime(const DayNightManager& clock) override;
    void ShowShiftState(RestoVarukShiftStateEnum state) override;
    void ChangeTextKp(float balance);

    Handle<LanguageText> laundryShiftStateText;
    Handle<LanguageText> textKp;
    Handle<LanguageText> textTime;
};

}  // namespace varuk
