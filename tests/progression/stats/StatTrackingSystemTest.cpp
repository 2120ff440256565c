/*
 * Checks the lifetime and daily statistics through their values and the events they raise. SetUp
 * listens to both events and writes them into one string, so a test can compare which came, in
 * what order and with what value. Heard returns that text and empties it, so each check covers
 * what happened since the one before.
 */
#include "quests/manager/QuestTest.h"

namespace varuk {
namespace {

using enum StatTypeEnum;

class StatTrackingSystemTest : public QuestTest {
protected:
    void SetUp() override {
        // The base has to launch the managers before there is anything to listen to.
        QuestTest::SetUp();
        Stats().OnTotalStatChanged.Add(&roles, [this](StatTypeEnum type, float value) {
            heard += fmt::format("total {} {} ", static_cast<int>(type), value);
        });
        Stats().OnDailyStatChanged.Add(&roles, [this](StatTypeEnum type, float value) {
            heard += fmt::format("daily {} {} ", static_cast<int>(type), value);
        });
    }
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(StatTrackingSystemTest, ANewGameIsOnDayOneAndEntriesAppearOnFirstUse) {
    EXPECT_EQ(Stats().GetTotalStatValue(CurrentDay), 1);
    EXPECT_EQ(Heard(), "total 0 1 ");
    // The first read created the entry and raised its event; this one must add nothing to the
    // text.
    EXPECT_EQ(Stats().GetTotalStatValue(CurrentDay), 1);
    EXPECT_EQ(Stats().GetDailyStatValue(TipGained), 0);
    EXPECT_EQ(Heard(), "daily 3 0 ");

    Stats().AddDailyStat(CurrentDay, 1);
    // The day's entry counts from 1, so adding 1 gives 2.
    EXPECT_EQ(Heard(), "daily 0 2 ");
    EXPECT_EQ(Stats().GetDailyStatValue(CurrentDay), 2);
    Stats().ResetDailyStat();
    // The reset spares the current day.
    EXPECT_EQ(Stats().GetDailyStatValue(CurrentDay), 2);
    EXPECT_EQ(Stats().GetDailyStatValue(TipGained), 0);
    // The event for a first use comes again, so the reset removed the tips entry and did not just
    // set it to 0.
    EXPECT_EQ(Heard(), "daily 3 0 ");
}

TEST_F(StatTrackingSystemTest, AddingBothCountsForAllTimeAndForToday) {
    Stats().AddTotalAndDailyStat(MoneyGained, 12.5f);
    Stats().AddTotalAndDailyStat(MoneyGained, 10);
    // Setting the daily figure replaces 22.5 with 4 and leaves the lifetime one alone.
    Stats().SetDailyStat(MoneyGained, 4);
    EXPECT_EQ(Stats().GetTotalStatValue(MoneyGained), 22.5f);
    EXPECT_EQ(Stats().GetDailyStatValue(MoneyGained), 4);
    // A first use raises the starting 0 and then the sum, the total before the daily figure.
    EXPECT_EQ(Heard(), "total 2 0 total 2 12.5 daily 2 0 daily 2 12.5 total 2 22.5 daily 2 22.5 daily 2 4 ");
}

TEST_F(StatTrackingSystemTest, ReadsRoundToHundredthsWithTiesToTheEvenOne) {
    const struct {
        // 0.125 and 0.375 are exact in binary and so are true ties: they go to 0.12 and 0.38, both
        // even in the last digit.
        float stored, read;
    } cases[] = {{0.125f, 0.12f}, {0.375f, 0.38f}, {0.135f, 0.14f}, {1499.996f, 1500}, {-0.125f, -0.12f}};
    for (const auto& [stored, read] : cases) {
        Stats().SetDailyStat(MoneyGained, stored);
        EXPECT_EQ(Stats().GetDailyStatValue(MoneyGained), read) << stored;
    }
}

TEST_F(StatTrackingSystemTest, SavingAndLoadingKeepsEntriesInOrderSilently) {
    Stats().AddDailyStat(TipGained, 3);
    Stats().AddDailyStat(CustomersServed, 2);
    Stats().AddTotalStat(CurrentDay, 4);
    const auto total = Stats().SaveTotalStat();
    auto daily = Stats().SaveDailyStat();
    daily.push_back({42, 7});  // a kind from a later version stays
    // Drops the events raised so far, so that the next check hears the loading alone.
    Heard();

    Stats().LoadTotalStat(total);
    Stats().LoadDailyStat(daily);
    EXPECT_EQ(Heard(), "");
    // The day starts at 1, and the 4 added make 5.
    EXPECT_EQ(Stats().GetTotalStatValue(CurrentDay), 5);
    ASSERT_EQ(Stats().SaveDailyStat().size(), 3u);
    EXPECT_EQ(Stats().SaveDailyStat()[0].type, static_cast<int>(TipGained));
    EXPECT_EQ(Stats().SaveDailyStat()[2].type, 42);
    // The entries came in with the load, so reading one is no first use and raises nothing.
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace varuk
