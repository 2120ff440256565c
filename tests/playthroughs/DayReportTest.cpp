/*
 * Reads the day's report at its table, by day and at night, with takings written into the save
 * beforehand. By day it only informs; at night it also offers a video bonus and the start of the
 * next day. The tests pair ReadReport with CloseReport, and reopen the report or restart the game
 * to see what is kept.
 */
#include "core/save/OfflineDataManager.h"
#include "engine/content/Json.h"
#include "progression/stats/StatTrackingSystem.h"
#include "support/LayoutAudit.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The parameter tells whether it is played by touch.
class DayReport : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    DayReport() { options.touch = GetParam(); }

    void ReadReport() {
        Do("walk Report Table");
        Do("face Report Table");
        Do("wait 0.5");
        // On failure the driver's whole view of the screen is printed, which shows what stood
        // there in place of the label.
        ASSERT_TRUE(Sees("Read the report")) << FormatJson(Do("see"));
        Do(options.touch ? "tap Interaction 1" : "key e");
        Do("wait 0.8");
    }
    void CloseReport() {
        // By touch the window's own button is used, by keys escape, so both ways of closing are
        // covered.
        if (options.touch) return Tap("Daily Report Screen/Window/Close");
        Do("key escape");
        Do("wait 0.8");
    }
};

TEST_P(DayReport, TheTableShowsTodaysTakingsAndTheyLastAcrossARestart) {
    StartInTown([](LiveData& save) {
        using enum StatTypeEnum;
        // Both lists hold pairs of a stat's kind and its value. The day number goes into the
        // overall list, the takings into the daily one.
        save.laundryStatsDataList = {{static_cast<int>(CurrentDay), 3}};
        save.laundryStatsDailyDataList = {{static_cast<int>(MoneyGained), 254.5f},
                                          {static_cast<int>(TipGained), 31},
                                          {static_cast<int>(CustomersServed), 6},
                                          {static_cast<int>(TakeawayMoneyGained), 48},
                                          {static_cast<int>(TakeawayCustomersServed), 2}};
    });
    ReadReport();
    EXPECT_TRUE(Sees("Today's Report"));
    // 254.5 rounds up to 255. With 31 of tips the profit is 285.5, shown as 286; the 48 of
    // takeaway would have made it 333.5.
    EXPECT_TRUE(Sees("255"));  // rounded to whole Kp
    EXPECT_TRUE(Sees("286"));  // the profit: plates and tips, takeaway left out
    EXPECT_TRUE(Sees("48"));
    // The shift has not finished, so the day cannot end yet.
    EXPECT_TRUE(Sees("Finish tonight's shift"));
    EXPECT_FALSE(Sees("Start the next day"));
    EXPECT_FALSE(Sees("Video bonus"));
    ExpectFitsEverywhere("the report by day");
    CloseReport();
    EXPECT_FALSE(Sees("Today's Report"));

    // Saves directly, without the pause menu, as only the report's figures matter here.
    OfflineDataManager::Instance()->SaveAllData();
    Restart();
    ReachTown();
    ReadReport();
    EXPECT_TRUE(Sees("286"));
    CloseReport();
}

TEST_P(DayReport, AtNightItPaysOneVideoAndStartsTheNextDayForGood) {
    StartInTown([](LiveData& save) {
        using enum StatTypeEnum;
        // At 20 it is night, which brings up the video and the next day. Tier index 1 is shown as
        // rank 2, as the index counts from 0.
        save.currTime = 20;
        save.laundryCurrTierIdx = 1;
        save.laundryStatsDailyDataList = {{static_cast<int>(MoneyGained), 500},
                                          {static_cast<int>(TipGained), 100}};
    });
    const float money = OfflineDataManager::Instance()->money;
    ReadReport();
    ASSERT_TRUE(Sees("Start the next day"));
    // Rank 2 pays 6 per cent of the plates and tips.
    EXPECT_TRUE(Sees("Video bonus: +6% (rank 2)"));
    ExpectFitsEverywhere("the report at night");
    Tap("Window/Buttons/Video");
    // Long enough for the video to run to its end, which is what earns the bonus; the next test
    // stops it after 1.
    Do("wait 7.5");
    EXPECT_TRUE(Sees("You got"));
    EXPECT_FALSE(Sees("Video bonus"));
    CloseReport();
    // Walks off and comes back, so that the report is built anew; the bonus must stay used up for
    // this day.
    Do("walk 2 0 6");
    ReadReport();
    EXPECT_FALSE(Sees("Video bonus"));

    Tap("Window/Buttons/Next Day");
    Do("wait 4");
    EXPECT_TRUE(Sees("Day 2"));
    Restart();
    ReachTown();
    EXPECT_TRUE(Sees("Day 2"));
    // 6 per cent of 500 and 100 is 36, paid once on top of the balance read at the start.
    EXPECT_FLOAT_EQ(OfflineDataManager::Instance()->money, money + 36);
    // The new day clears the mark, so its own report can offer a video again.
    EXPECT_FALSE(OfflineDataManager::Instance()->hasWatchedAdDailyReport);
}

TEST_P(DayReport, ClosingTheVideoEarlyPaysNothingAndLeavesTheReportOpen) {
    StartInTown([](LiveData& save) {
        save.currTime = 20;
        save.laundryStatsDailyDataList = {{static_cast<int>(StatTypeEnum::MoneyGained), 500}};
    });
    const float money = OfflineDataManager::Instance()->money;
    ReadReport();
    Tap("Window/Buttons/Video");
    Do("wait 1");
    // Escape, or the video's own close button, stops the video and not the report behind it.
    if (options.touch) {
        Tap("Panel/Close");
    } else {
        Do("key escape");
    }
    Do("wait 1");
    // Two layers were open and one key or tap may close only the upper one; the unpaid bonus is
    // still on offer.
    EXPECT_TRUE(Sees("Today's Report"));
    EXPECT_TRUE(Sees("Video bonus"));
    EXPECT_EQ(OfflineDataManager::Instance()->money, money);
}

INSTANTIATE_TEST_SUITE_P(, DayReport, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
