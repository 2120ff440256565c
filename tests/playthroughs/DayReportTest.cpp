#include "core/save/OfflineDataManager.h"
#include "progression/stats/StatTrackingSystem.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// The parameter tells whether it is played by touch.
class DayReport : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    DayReport() { options.touch = GetParam(); }

    void ReadReport() {
        Do("walk Report Table");
        Do("wait 0.5");
        ASSERT_TRUE(Sees("Read the report"));
        Do(options.touch ? "tap Interaction 1" : "key e");
        Do("wait 0.8");
    }
    void CloseReport() {
        if (options.touch) return Tap("Daily Report Screen/Window/Close");
        Do("key escape");
        Do("wait 0.8");
    }
};

TEST_P(DayReport, TheTableShowsTodaysTakingsAndTheyLastAcrossARestart) {
    StartInTown([](LiveData& save) {
        using enum StatTypeEnum;
        save.laundryStatsDataList = {{static_cast<int>(CurrentDay), 3}};
        save.laundryStatsDailyDataList = {{static_cast<int>(MoneyGained), 254.5f},
                                          {static_cast<int>(TipGained), 31},
                                          {static_cast<int>(CustomersServed), 6},
                                          {static_cast<int>(TakeawayMoneyGained), 48},
                                          {static_cast<int>(TakeawayCustomersServed), 2}};
    });
    ReadReport();
    EXPECT_TRUE(Sees("Today's Report"));
    EXPECT_TRUE(Sees("255"));  // rounded to whole Kp
    EXPECT_TRUE(Sees("286"));  // the profit: plates and tips, takeaway left out
    EXPECT_TRUE(Sees("48"));
    // The shift has not finished, so the day cannot end yet.
    EXPECT_TRUE(Sees("Finish tonight's shift"));
    EXPECT_FALSE(Sees("Start the next day"));
    EXPECT_FALSE(Sees("Video bonus"));
    EXPECT_THAT(Do("audit")["findings"].Items(), testing::IsEmpty());
    CloseReport();
    EXPECT_FALSE(Sees("Today's Report"));

    OfflineDataManager::Instance()->SaveAllData();
    Restart();
    ReachTown();
    ReadReport();
    EXPECT_TRUE(Sees("286"));
    CloseReport();
}

INSTANTIATE_TEST_SUITE_P(, DayReport, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
