/*
 * Shows the time, the day, the shift and the tablet's balance on several kinds of display.
 * ClockDisplay does the shared work: while enabled, it waits for a game to load, calls Init, and
 * waits again once that game is gone. Init subscribes to the clock and the stall and calls the
 * Show methods once for the present state; the events call them after that. Subclasses fill in
 * those methods, and one that extends Init or OnDisable must call the base as well.
 */
#include "world/clock/TimeDisplays.h"

#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/roles/StallRole.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "ui/text/LanguageText.h"
#include "world/clock/DayNightManager.h"

namespace varuk {
namespace {

using enum RestoVarukShiftStateEnum;

constexpr std::string_view kNightTextID = "ui-time-display-night-time";

std::string_view ShiftTextID(RestoVarukShiftStateEnum state) {
    // All states between these two read as open, also the one close to finishing.
    if (state == NotStarted) return "laundry-status-text-not-open";
    return state == Finished ? "laundry-status-text-close" : "laundry-status-text-open";
}

void ShowAll(const std::vector<Handle<Object>>& panels, bool shown) {
    for (const Handle<Object>& panel : panels) panel->SetActive(shown);
}

}  // namespace

void ClockDisplay::OnEnable() {
    StartRoutine(FollowEachGameScene());
}

// The HUD outlives a scene, and with it the scene's clock and stall.
Routine ClockDisplay::FollowEachGameScene() {
    while (true) {
        while (!GameManager::Loaded()) co_await NextFrame();
        // The handle turns empty when this game manager goes, which ends the wait below and sends
        // the loop to look for the next one.
        const Handle<GameManager> game = GameManager::Loaded();
        Init();
        while (game) co_await NextFrame();
    }
}

void ClockDisplay::Init() {
    if (const auto clock = DayNightManager::Existing()) {
        // Ignores the event's hour, minute and time, and reads the clock instead, so this call and
        // the first one below share one path.
        clock->timeChanged.Add(this, [this, clock] { ShowTime(*clock); });
        clock->OnChangeDay.Add(this, [this, clock] { ShowDay(*clock); });
        ShowTime(*clock);
        ShowDay(*clock);
    }
    if (const auto stall = StallRole::Holder()) {
        stall->OnShiftStateChanged.Add(this, &ClockDisplay::ShowShiftState);
        ShowShiftState(stall->ShiftState());
    } else {
        // Clears what a display may still show from a scene that had a stall.
        ShowNoStall();
    }
}

void ClockDisplay::OnDisable() {
    // Stopped first, so that Init cannot subscribe again while the display is off.
    StopAllRoutines();
    // On the way out of a scene the clock or the stall may already be gone, hence the checks.
    if (const auto clock = DayNightManager::Existing()) {
        clock->timeChanged.Remove(this);
        clock->OnChangeDay.Remove(this);
    }
    if (const auto stall = StallRole::Holder()) stall->OnShiftStateChanged.Remove(this);
}

// TimeDisplay

void TimeDisplay::Describe(Type<TimeDisplay>& type) {
    type.Field("text", &TimeDisplay::text).Required();
    type.Field("dayText", &TimeDisplay::dayText);
    type.Field("laundryShiftStateText", &TimeDisplay::laundryShiftStateText);
    type.Field("openColor", &TimeDisplay::openColor);
    type.Field("closedColor", &TimeDisplay::closedColor);
    type.Field("notOpenColor", &TimeDisplay::notOpenColor);
    type.Field("warningClosePanel", &TimeDisplay::warningClosePanel);
    type.Field("warningCloseText", &TimeDisplay::warningCloseText);
    type.Field("readDailyReportNoticePanel", &TimeDisplay::readDailyReportNoticePanel);
}
VARUK_REGISTER(TimeDisplay);

void TimeDisplay::ShowTime(const DayNightManager& clock) {
    text->SetPlainText(clock.GetTimeString());
}

void TimeDisplay::UpdateDayDisplay() {
    const auto progress = ProgressRole::Holder();
    // The number comes from the progress, not from the clock, which knows only weekdays. Without a
    // progress it is day 1.
    if (dayText) dayText->SetStringIDText("day-text", {{"{value}", progress ? progress->CurrentDay() : 1}});
}

void TimeDisplay::ShowShiftState(RestoVarukShiftStateEnum state) {
    if (laundryShiftStateText) {
        // ShowNoStall hides this object, so it has to be shown again for the next scene with a
        // stall.
        laundryShiftStateText->GetObject().SetActive(true);
        laundryShiftStateText->SetStringID(ShiftTextID(state));
        laundryShiftStateText->SetColor(state == NotStarted ? notOpenColor
                                        : state == Finished ? closedColor
                                                            : openColor);
    }
    // Read anew at each state, so the text is right before its panel appears. The shift closes
    // when the night starts: 18 gives 18:00.
    const std::string closingTime = FormatTimeOfDay(DayNightManager::Instance()->nightStartsDayEnds);
    for (const auto& warning : warningCloseText)
        warning->SetStringIDText("laundry-warning-status", {{"{value}", closingTime}});
    // At most one of the two groups is visible, and neither before the shift or in its earlier
    // stages.
    ShowAll(warningClosePanel, state == InProgressCloseToFinish);
    ShowAll(readDailyReportNoticePanel, state == Finished);
}

void TimeDisplay::ShowNoStall() {
    if (laundryShiftStateText) laundryShiftStateText->GetObject().SetActive(false);
    ShowAll(warningClosePanel, false);
    ShowAll(readDailyReportNoticePanel, false);
}

// TimeUI

void TimeUI::Describe(Type<TimeUI>& type) {
    type.Field("timeText", &TimeUI::timeText);
    type.Field("dayText", &TimeUI::dayText);
}
VARUK_REGISTER(TimeUI);

void TimeUI::ShowTime(const DayNightManager& clock) {
    if (!timeText) return;
    // By day the time is shown, and at night a text in its place.
    if (!clock.IsNight()) return timeText->SetPlainText(clock.GetTimeString());
    if (LanguageLibraryManager::HasText(kNightTextID)) return timeText->SetStringID(kNightTextID);
    // Stands in when the text table has no entry for the night.
    timeText->SetPlainText("NIGHT");
}

void TimeUI::ShowDay(const DayNightManager& clock) {
    // The enumerator's name is the text ID, so renaming a weekday also changes which text is
    // looked up.
    if (dayText) dayText->SetStringID(EnumName(clock.GetDayID()));
}

// TimeAnalogClockDisplay

void TimeAnalogClockDisplay::Describe(Type<TimeAnalogClockDisplay>& type) {
    type.Field("hourHand", &TimeAnalogClockDisplay::hourHand).Required();
    type.Field("midnightHourHandRot", &TimeAnalogClockDisplay::midnightHourHandRot);
}
VARUK_REGISTER(TimeAnalogClockDisplay);

void TimeAnalogClockDisplay::ShowTime(const DayNightManager& clock) {
    // One turn takes 24 hours, not 12: from a midnight angle of 0, 6:00 gives -90 degrees and
    // 18:00 gives -270.
    hourHand->SetLocalEuler({0, 0, midnightHourHandRot - clock.timeOfDay / 24 * 360});
}

// TabletStatusManager

void TabletStatusManager::Describe(Type<TabletStatusManager>& type) {
    type.Field("laundryShiftStateText", &TabletStatusManager::laundryShiftStateText);
    type.Field("textKp", &TabletStatusManager::textKp).Required();
    type.Field("textTime", &TabletStatusManager::textTime).Required();
}
VARUK_REGISTER(TabletStatusManager);

void TabletStatusManager::Init() {
    ClockDisplay::Init();
    const auto game = GameManager::Instance();
    // Init runs once for each game loaded, so this subscribes to the current manager; the call
    // below shows the balance held before any change.
    game->OnCurrencyChange(MoneyType::Kp).Add(this, &TabletStatusManager::ChangeTextKp);
    ChangeTextKp(game->GetCurrency(MoneyType::Kp));
}

void TabletStatusManager::OnDisable() {
    ClockDisplay::OnDisable();
    // The manager may be gone before the tablet is disabled.
    if (const auto game = GameManager::Existing()) game->OnCurrencyChange(MoneyType::Kp).Remove(this);
}

void TabletStatusManager::ShowTime(const DayNightManager& clock) {
    textTime->SetPlainText(clock.GetTimeString());
}

void TabletStatusManager::ShowShiftState(RestoVarukShiftStateEnum state) {
    if (laundryShiftStateText) laundryShiftStateText->SetStringID(ShiftTextID(state));
}

void TabletStatusManager::ChangeTextKp(float balance) {
    textKp->SetPlainText(TextFormat::CurrencyMoney(balance, MoneyType::Kp, {.shortened = false}));
}

}  // namespace varuk
