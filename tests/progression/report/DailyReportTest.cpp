/*
 * Opens the daily report in a game scene and checks its figures, its video bonus and the closing
 * of the day. Takings feeds the statistics, Open shows the screen and waits for it, and the tests
 * read labels and buttons by their paths. Whether the video was watched is kept in the save, so it
 * outlasts the screen. The shift state and the answer to a next-day request come from the roles
 * object, which the tests set as they need.
 */
#include "progression/challenges/DailyChallengeTest.h"
#include "progression/report/DailyReportUiScreen.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/manager/QuestManager.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {
namespace {

using enum StatTypeEnum;
using enum RestoVarukShiftStateEnum;

class DailyReportTest : public DailyChallengeTest {
protected:
    void SetUp() override {
        // The base SetUp is not called, since this launch takes its place with a longer list of
        // managers and the report table.
        Launch("", R"(
    - {from: Managers/BusinessTierSystem}
    - {from: Managers/BusinessUpgradeManager}
    - {from: Managers/DailyChallengeManager}
    - {from: Managers/StatTrackingSystem}
    - {from: Managers/QuestManager}
    - {from: Managers/GameUIScreensManager}
    - {name: Report Table, from: stall/report-table}
)");
        Enter("Game");
        RunFrames(3);
    }

    static StatTrackingSystem& Stats() { return *StatTrackingSystem::Existing(); }
    /// As customers pay: to the day's and the lifetime figures at once.
    static void Takings(float money, float tips, float takeaway = 0) {
        // Each call also counts seven customers, so a test that calls this twice expects 14 in
        // total. Takeaway money is kept as a figure of its own.
        Stats().AddTotalAndDailyStat(MoneyGained, money);
        Stats().AddTotalAndDailyStat(TipGained, tips);
        Stats().AddTotalAndDailyStat(CustomersServed, 7);
        Stats().AddTotalAndDailyStat(TakeawayMoneyGained, takeaway);
    }
    DailyReportUiScreen& Open() {
        GameUIScreensManager::Instance()->OpenScreen("daily-report");
        // The screen needs frames to fill in its labels and buttons before they can be read.
        RunFrames(2);
        return *GameUIScreensManager::Find<DailyReportUiScreen>();
    }
    Object& Part(std::string_view path) { return *Find("Daily Report Screen").Find(path); }
    std::string Text(std::string_view path) { return Part(path).Get<TextLabel>()->Text(); }
    /// The real spot, to its end.
    void WatchVideo(DailyReportUiScreen& report) {
        report.OnClickAdIncreaseRevenue();
        // Seven seconds have to outlast the spot, because the bonus is checked right afterwards.
        RunSeconds(7);
    }
};

TEST_F(DailyReportTest, DuringTheShiftItShowsTheFiguresSoFarAndNoWayOn) {
    roles.shiftState = InProgress;
    // The profit checked below is 120 + 15 = 135; with the takeaway money it would be 175.
    Takings(120, 15, 40);
    Open();
    EXPECT_EQ(Text("Window/Sides/Dine In/Customers/Value"), "7");
    EXPECT_THAT(Text("Window/Sides/Dine In/Money/Value"), testing::EndsWith("120"));
    EXPECT_THAT(Text("Window/Sides/Takeaway/Money/Value"), testing::EndsWith("40"));
    // Profit leaves the takeaway money out.
    EXPECT_THAT(Text("Window/Totals/Profit/Value"), testing::EndsWith("135"));
    EXPECT_EQ(Text("Window/Head/Day/Number"), "1");
    // While the shift runs, the ways on are hidden and the notice that the stall is open takes
    // their place.
    EXPECT_FALSE(Part("Window/Buttons/Next Day").IsActive());
    EXPECT_FALSE(Part("Window/Buttons/Video").IsActive());
    EXPECT_TRUE(Part("Window/Buttons/Still Open").IsActive());
}

TEST_F(DailyReportTest, TheVideoPaysTheRanksShareOfMoneyAndTipsOnceADay) {
    roles.shiftState = Finished;
    SetRank(3);
    Takings(500, 100, 300);
    const float before = Kp();
    DailyReportUiScreen& report = Open();
    // The label names the rank, 3, and its share in percent, 10.
    EXPECT_EQ(Text("Window/Buttons/Video/Face/Label"),
              Translate("daily-report-video", {{"{val1}", 3}, {"{val2}", 10}}));
    EXPECT_TRUE(Part("Window/Buttons/Video").IsActive());

    WatchVideo(report);
    // A second viewing on the same day must add nothing.
    WatchVideo(report);
    // A tenth of 500 + 100 is 60. The takeaway 300 is left out, or it would be 90.
    EXPECT_EQ(Kp(), before + 60);
    EXPECT_TRUE(Save().hasWatchedAdDailyReport);
    EXPECT_FALSE(Part("Window/Buttons/Video").IsActive());
    EXPECT_THAT(Text("Window/Buttons/Video Result"), testing::HasSubstr("60"));

    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    RunFrames(30);
    // The button must stay hidden on a newly opened screen too, which shows that the answer is
    // read from the save.
    Open();
    EXPECT_FALSE(Part("Window/Buttons/Video").IsActive());
}

TEST_F(DailyReportTest, TheShareGrowsWithTheRankToAllOfItFromRankSix) {
    // Rank 3 is missing here because the test above covers its 10 percent. Rank 7 shows that the
    // share stays at 1 beyond rank 6.
    const struct {
        int rank;
        float share;
    } ranks[] = {{1, 0.03f}, {2, 0.06f}, {4, 0.15f}, {5, 0.2f}, {6, 1}, {7, 1}};
    Takings(200, 50);
    for (const auto& [rank, share] : ranks) {
        SetRank(rank);
        EXPECT_FLOAT_EQ(DailyReportUiScreen::GetAdsMultiplierBasedOnRank(), share) << rank;
        // The base is 200 + 50 = 250, so rank 1 gives 7.5 and rank 6 gives all 250.
        EXPECT_FLOAT_EQ(DailyReportUiScreen::GetAdsBonus(), share * 250) << rank;
    }
}

TEST_F(DailyReportTest, OnlyANextDayThatGoesAheadEndsTheDaysVideo) {
    roles.shiftState = Finished;
    Takings(100, 0);
    DailyReportUiScreen& report = Open();
    WatchVideo(report);
    ASSERT_TRUE(Save().hasWatchedAdDailyReport);

    // The request is made but turned down. Clearing the mark at the click would offer a second
    // video on the same day.
    roles.nextDayGoesAhead = false;
    report.OnClickNextDayBtn();
    EXPECT_EQ(roles.nextDaysAsked, 1);
    EXPECT_TRUE(Save().hasWatchedAdDailyReport);
    RunFrames(30);
    Open();
    EXPECT_FALSE(Part("Window/Buttons/Video").IsActive());

    roles.nextDayGoesAhead = true;
    // This time the day goes ahead, and the mark is cleared with it.
    report.OnClickNextDayBtn();
    EXPECT_FALSE(Save().hasWatchedAdDailyReport);
}

TEST_F(DailyReportTest, TheTableRefusesDuringTheTutorialUntilTheGuestHasEaten) {
    QuestManager& quests = *QuestManager::Existing();
    quests.LoadQuestData({});
    quests.isInTutorial = true;
    Find<TriggerInteractionDailyReport>("Report Table").Execute();
    RunFrames(2);
    // The screen object can be found even while it is closed, so the check has to ask whether it
    // is open.
    EXPECT_FALSE(GameUIScreensManager::Find<DailyReportUiScreen>()->IsOpen());

    // The tutorial flag stays set; the claimed quest alone lifts the refusal.
    quests.GetQuestData("tutorial-16")->isClaimed = true;
    Find<TriggerInteractionDailyReport>("Report Table").Execute();
    RunFrames(2);
    EXPECT_TRUE(GameUIScreensManager::Find<DailyReportUiScreen>()->IsOpen());
}

TEST_F(DailyReportTest, ClosingTheDayCountsTheShiftThenEmptiesIt) {
    // Challenge progress does not count at rank 1.
    SetRank(2);
    Daily().activeChallengesList = {{DailyChallengeObjEnum::EarnMoneyIn1Shift, 500, 0, 80}};
    // A fresh stamp keeps this challenge in place; without it, the next day would draw a new set.
    Daily().mobileLastResetTimestamp = DailyChallengeManager::FormatTimestamp(DateTime::Now());
    // 499.99 must not be rounded up to the target of 500, and the tips of 30 must not help it
    // over.
    Takings(499.99f, 30);
    CloseBusinessDay();
    EXPECT_EQ(Daily().activeChallengesList[0].currProg, 0);
    EXPECT_EQ(Stats().GetTotalStatValue(CurrentDay), 2);
    // The challenge has to read the day's money before it is emptied. Emptying it also keeps the
    // 499.99 from counting towards the next shift.
    EXPECT_EQ(Stats().GetDailyStatValue(MoneyGained), 0);

    Takings(500, 0);
    CloseBusinessDay();
    EXPECT_TRUE(Daily().activeChallengesList[0].IsComplete());
    EXPECT_EQ(Stats().GetTotalStatValue(CurrentDay), 3);
    // The lifetime figures run on across both days: 499.99 + 500 = 999.99.
    EXPECT_EQ(Stats().GetTotalStatValue(MoneyGained), 999.99f);
    EXPECT_EQ(Stats().GetTotalStatValue(TipGained), 30);
    EXPECT_EQ(Stats().GetTotalStatValue(CustomersServed), 14);
}

}  // namespace
}  // namespace varuk
