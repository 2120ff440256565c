/*
 * Loads the clock at chosen hours, lets time run or jumps it, and compares the words noted for its
 * events, the shift state, the sky and the texts on screen. Heard empties its record as it returns
 * it, so each check covers just what came since the previous one, and a test calls it once to
 * discard what loading raised. The shift state lives in roles, which the clock and the tests both
 * change.
 */
#include "engine/render/Environment.h"
#include "engine/widgets/ScreenReport.h"
#include "world/clock/ClockTest.h"

namespace varuk {
namespace {

using enum RestoVarukShiftStateEnum;
using DayNightManagerTest = ClockTest;

TEST_F(DayNightManagerTest, ADaytimeSaveWaitsAtTheDaysStartAndANightGoesOn) {
    roles.shiftState = InProgress;
    // A save from 14:30 is put back to 7:00, and three seconds later the clock still stands there.
    // The shift in progress becomes one not started.
    Begin(14.5f, "", DayID::FRIDAY);
    RunSeconds(3);
    EXPECT_EQ(Heard(), "day weekday hour time");
    EXPECT_EQ(Clock().timeOfDay, 7);
    EXPECT_EQ(Clock().GetDayID(), DayID::FRIDAY);
    EXPECT_EQ(roles.shiftState, NotStarted);

    Begin(21.5f);
    EXPECT_EQ(Heard(), "night weekday hour minute time");
    EXPECT_EQ(roles.shiftState, Finished);
    RunSeconds(3.5f);
    // Three and a half seconds of night show three more minutes, whereas the day's eleven hours
    // pass in 360 seconds, nearly two minutes a second.
    EXPECT_EQ(Clock().GetTimeString(), "21:33");
}

TEST_F(DayNightManagerTest, AShiftLastsSixMinutesAndIsWarnedAnHourBeforeItsEnd) {
    Begin(7);
    // Set after Begin, because loading a daytime save puts the state back to NotStarted.
    roles.shiftState = InProgress;
    std::vector<std::string> warnedAt;
    roles.OnShiftStateChanged.Add(&roles, [&] { warnedAt.push_back(Clock().GetTimeString()); });
    Clock().ResetTimingDay();
    // The limit of 400 seconds ends the loop if night never falls, so the test fails instead of
    // hanging.
    const float start = Time::Now();
    while (!Clock().IsNight() && Time::Now() < start + 400) world->Advance(0.1f);
    EXPECT_NEAR(Time::Now() - start, 360, 2);
    EXPECT_THAT(warnedAt, testing::ElementsAre("17:00"));
    EXPECT_EQ(roles.shiftState, InProgressCloseToFinish);
}

TEST_F(DayNightManagerTest, ANewDayBeginsAtDawnAndNotAtMidnight) {
    Begin(7, "", DayID::SUNDAY);
    Save().dailyStringList = {"newspaper"};
    Heard();
    JumpTo(18.5f);
    EXPECT_EQ(Heard(), "night hour minute time");
    JumpTo(23.99f);
    Heard();
    RunSeconds(1);
    EXPECT_EQ(Heard(), "hour minute time");
    EXPECT_EQ(Clock().GetTimeString(), "00:00");
    // A range whose start is greater than its end runs over midnight: 0:00 lies within 22 to 2 but
    // not within 2 to 22.
    EXPECT_TRUE(Clock().IsCurrentTimeWithinRange({22, 2}));
    EXPECT_FALSE(Clock().IsCurrentTimeWithinRange({2, 22}));
    // Midnight leaves the daily list alone. It is emptied at 7:00, together with the step from
    // Sunday to Monday.
    EXPECT_EQ(Save().dailyStringList.size(), 1u);

    JumpTo(7);
    RunFrames(3);
    EXPECT_EQ(Heard(), "day weekday new-day hour time");
    EXPECT_EQ(Clock().GetDayID(), DayID::MONDAY);
    EXPECT_TRUE(Save().dailyStringList.empty());
}

TEST_F(DayNightManagerTest, TheSkyFollowsAlsoWhileTimeIsDisabled) {
    Begin(7, "    - {Environment: {}}\n");
    Clock().isTimeDisabled = true;
    const struct {
        float hour, skyBlend, lamps;
    } moments[] = {{2, 1, 1}, {5.15f, 0.5f, 1}, {12, 0, 0}, {18.75f, 0.5f, 0.97f}, {23, 1, 1}};
    for (const auto& moment : moments) {
        JumpTo(moment.hour);
        // The frame run by JumpTo has not moved the hour, so the lighting below follows a clock
        // that stands still.
        EXPECT_EQ(Clock().timeOfDay, moment.hour);
        EXPECT_NEAR(Environment::Active()->GetLighting().skyBlend, moment.skyBlend, 0.01f) << moment.hour;
        EXPECT_NEAR(Environment::Active()->GetLighting().lamps, moment.lamps, 0.01f) << moment.hour;
    }
}

TEST_F(DayNightManagerTest, TheHudTellsHowTheShiftStandsAndFollowsIntoTheNextScene) {
    roles.day = 12;
    Begin(7, "    - {from: Managers/GameUIScreensManager}\n", DayID::WEDNESDAY);
    EXPECT_TRUE(Shows("07:00") && Shows("Day 12") && Shows("Wednesday"));
    EXPECT_NEAR(Find("Dial/Hand").LocalEuler().z, 75, 0.01f);

    const std::pair<RestoVarukShiftStateEnum, const char*> states[] = {{InProgress, "Open"},
                                                                       {InProgressCloseToFinish, "Open"},
                                                                       {Finished, "Closed"},
                                                                       {NotStarted, "Not open"}};
    for (const auto& [state, text] : states) {
        roles.SetShiftState(state);
        EXPECT_TRUE(Shows(text));
        EXPECT_EQ(Shows("Closing at 18:00"), state == InProgressCloseToFinish);
        EXPECT_EQ(ShowsText("clock-read-report"), state == Finished);
        EXPECT_THAT(AuditLayout(), testing::IsEmpty());
    }

    // Entering again builds the scene anew, so the display must now follow the new clock.
    Enter("Game");
    JumpTo(9.5f);
    EXPECT_TRUE(Shows("09:30"));
}

TEST_F(DayNightManagerTest, AHiddenStatusBarRestsAndCatchesUp) {
    Begin(7, R"(
    - name: Bar
      Canvas:
      TabletStatusManager: {textKp: Kp, textTime: Time}
      children: [{name: Kp, from: ui/label}, {name: Time, from: ui/label}]
)");
    Game().SetCurrency(MoneyType::Kp, 1234);
    EXPECT_TRUE(Shows("1,234"));
    Find("Bar").SetActive(false);
    Game().SetCurrency(MoneyType::Kp, 77);
    JumpTo(8.25f);
    // While the bar is inactive its text keeps the old hour. Both the time and the money are
    // brought up to date when it is switched on.
    EXPECT_EQ(Find<LanguageText>("Bar/Time").Text(), "07:00");
    Find("Bar").SetActive(true);
    EXPECT_TRUE(Shows("08:15") && Shows("77"));
}

}  // namespace
}  // namespace varuk
