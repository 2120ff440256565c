/*
 * Checks the rules of the stall's day: when it may open, when its clock runs, and what is cleared
 * as one day gives way to the next. Most tests shape the save before the town loads, then set the
 * clock and call the stall directly instead of playing through a shift. The next morning is
 * reached by GoToNextDay, by sleeping or by letting the night run out, and the outcome is read
 * from the stall, the clock, the day's statistics and the HUD. Two last tests cover skills and
 * plate prices.
 */
#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/manager/QuestManager.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "support/Playthrough.h"
#include "world/clock/DayNightManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/pickables/PickablesScript.h"
#include "world/placement/PlacedObjectStorage.h"

namespace varuk {
namespace {

// The first three fields are tombi, lalapan and nasi, so this plate holds fish and rice but no
// vegetables.
constexpr const char* kPlate = "True|False|True|False|False|0|0";

RestoVarukTombiManager& Stall() {
    return *RestoVarukTombiManager::Existing();
}

DayNightManager& Clock() {
    return *DayNightManager::Existing();
}

/// In the hand, the bag and lying about.
int Plates() {
    // Stock is matched by the item's data, whatever is on the plate. A plate in the world counts
    // only while it lies under the parent of placed objects.
    const BuildItem* plate = Stall().PlateItems().front();
    const InventoryManager& inventory = *InventoryManager::Existing();
    const auto lying = World::Current().FindAll<PickablesScript>();
    return inventory.ListHandItem.GetItemStock(plate) + inventory.ListGlobalBagItem.GetItemStock(plate) +
           static_cast<int>(std::ranges::count_if(lying, [plate](const auto& item) {
               return item->itemToPlace == plate &&
                      item->GetObject().IsWithin(*PlacedObjectStorage::ObjectParent());
           }));
}

StatTrackingSystem& Stats() {
    return *StatTrackingSystem::Existing();
}

class ShiftDay : public Playthrough {
protected:
    /// With a plate in the hand and two in the bag, and the day's takings so far.
    void StartWithPlates(const std::function<void(LiveData&)>& change = {}) {
        // The save is filled before the town loads from it, and the caller's change comes last so
        // that it can override these values. The fourth plate needs a loaded world, so it is
        // spawned afterwards. Plates() then gives 1 in the hand + 2 in the bag + 1 lying about =
        // 4.
        StartInTown([&](LiveData& save) {
            save.handItemsList.push_back({.ItemID = "piring-varuk", .ItemSlot = 0, .ItemProperties = kPlate});
            for (int slot = 0; slot < 2; ++slot)
                save.globalBagItemsList.push_back(
                    {.ItemID = "piring-varuk", .ItemSlot = slot, .ItemProperties = kPlate});
            // Takings above zero are needed here, or finding zero the next morning would not show
            // that the day's figures were reset.
            save.laundryStatsDailyDataList.push_back(
                {.type = static_cast<int>(StatTypeEnum::MoneyGained), .value = 40});
            if (change) change(save);
        });
        DataManager::GetBuildItemData("piring-varuk")
            ->Spawn(kPlate, {.parent = PlacedObjectStorage::ObjectParent(), .position = Vec3{1, 0.8f, 8.3f}});
    }
    // The short wait gives the clock frames in which to act on the new hour before the test goes
    // on.
    void SetTime(float hours) {
        Clock().timeOfDay = hours;
        Do("wait 0.1");
    }
    /// The morning after the day numbered `day`, as the HUD and the stall show it.
    void ExpectTheStallsNextMorning(int day, std::string_view weekday) {
        EXPECT_TRUE(Sees(fmt::format("Day {}", day + 1))) << "the count of days fell behind the weekday";
        EXPECT_TRUE(Sees(weekday));
        EXPECT_TRUE(Sees("Not open yet"));
        EXPECT_FALSE(Sees("report is waiting"));
        EXPECT_EQ(Stall().ShiftState(), RestoVarukShiftStateEnum::NotStarted);
        EXPECT_EQ(Stats().GetDailyStatValue(StatTypeEnum::MoneyGained), 0)
            << "yesterday's takings are today's";
        EXPECT_EQ(Plates(), 0);
        EXPECT_EQ(Clock().RealLifeSecondsTo1InGameMinuteDay(), 0)
            << "the morning clock does not wait for opening";
    }
};

TEST_F(ShiftDay, OpensUpToClosingTimeAndRunsTheClockOnlyOnceOpen) {
    StartInTown();
    EXPECT_EQ(Stall().ShiftState(), RestoVarukShiftStateEnum::NotStarted);
    EXPECT_EQ(Clock().RealLifeSecondsTo1InGameMinuteDay(), 0) << "the morning clock runs before opening";

    // Closing time itself still counts as open hours: a thousandth of an hour later the stall
    // refuses to open, while at exactly nightStartsDayEnds it opens.
    Clock().timeOfDay = Clock().nightStartsDayEnds + 0.001f;
    Stall().StartShift();
    EXPECT_FALSE(Stall().IsRestoOpen()) << "it opened after closing time";

    Clock().timeOfDay = Clock().nightStartsDayEnds;
    Stall().StartShift();
    EXPECT_TRUE(Stall().IsRestoOpen());
    EXPECT_EQ(Stall().ShiftState(), RestoVarukShiftStateEnum::InProgress);
    EXPECT_GT(Clock().RealLifeSecondsTo1InGameMinuteDay(), 0);

    // The clock's next frame is the night, which closes the stall.
    Do("wait 0.1");
    EXPECT_FALSE(Stall().IsRestoOpen());
    EXPECT_EQ(Stall().ShiftState(), RestoVarukShiftStateEnum::Finished);
}

TEST_F(ShiftDay, TheNextDayComesOnlyBetweenNightfallAndMidnight) {
    StartWithPlates();
    // Half past midnight is too late for a next day. The wait is as long as the one that brings
    // the morning in the test below, so an hour still near 0.5 and all four plates show that the
    // call was refused.
    SetTime(0.5f);
    Stall().GoToNextDay();
    Do("wait 3.5");
    EXPECT_NEAR(Clock().timeOfDay, 0.5f, 0.1f) << "a next day after midnight";
    EXPECT_EQ(Plates(), 4);
}

TEST_F(ShiftDay, TheNextMorningClearsThePlatesAndTheBoostAndIsSavedWithItsWeekday) {
    StartWithPlates();
    StatTrackingSystem& stats = *StatTrackingSystem::Existing();
    const float day = stats.GetTotalStatValue(StatTypeEnum::CurrentDay);
    // Added to the 40 from the save, so the day has takings from both the save and play to clear.
    stats.AddDailyStat(StatTypeEnum::MoneyGained, 40);
    Stall().SetBoostTipOn(true);
    const DayID weekday = Clock().GetDayID();

    SetTime(Clock().nightStartsDayEnds);
    Stall().GoToNextDay();
    Do("wait 3.5");
    EXPECT_EQ(Plates(), 0);
    EXPECT_FALSE(Stall().IsBoostTipOn());
    EXPECT_EQ(Stall().ShiftState(), RestoVarukShiftStateEnum::NotStarted);
    EXPECT_FALSE(Clock().IsNight());
    EXPECT_EQ(Clock().RealLifeSecondsTo1InGameMinuteDay(), 0)
        << "the morning clock does not wait for opening";
    EXPECT_EQ(stats.GetTotalStatValue(StatTypeEnum::CurrentDay), day + 1);
    EXPECT_EQ(stats.GetDailyStatValue(StatTypeEnum::MoneyGained), 0);

    // Quitting now keeps the new day.
    Restart();
    // The managers are looked up again from here on, because the stats reference above was taken
    // before the restart.
    ReachTown();
    // The modulo wraps the week: weekday 6 is followed by 0.
    EXPECT_EQ(Clock().GetDayID(), static_cast<DayID>((static_cast<int>(weekday) + 1) % 7));
    EXPECT_EQ(StatTrackingSystem::Existing()->GetTotalStatValue(StatTypeEnum::CurrentDay), day + 1);
    EXPECT_EQ(Plates(), 0);
}

// Sleeping through the night, or letting it run out, reaches the morning without the report's next day. The
// stall's day is closed all the same: otherwise the morning's report could never lead on, and the count of
// days would fall behind the weekday for good.
TEST_F(ShiftDay, AMorningReachedInBedClosesTheStallsDayAndIsKept) {
    StartWithPlates();
    const int day = static_cast<int>(Stats().GetTotalStatValue(StatTypeEnum::CurrentDay));
    SleepAtHome();
    Do("wait 4");
    // The first sleep has to end with the day's report still unread. Only then does the second one
    // pass a night whose day nobody closed.
    ASSERT_TRUE(Sees("report is waiting"));
    SleepAtHome();
    Do("wait 4");
    ExpectTheStallsNextMorning(day, "Tuesday");

    Restart();
    ReachTown();
    EXPECT_TRUE(Sees(fmt::format("Day {}", day + 1)) && Sees("Tuesday"));
    EXPECT_EQ(Plates(), 0);
}

TEST_F(ShiftDay, ANightThatRunsOutClosesTheStallsDay) {
    // Loaded in the small hours, with the day's video watched.
    StartWithPlates([](LiveData& save) {
        // Starting at 6.5 leaves little of the night to wait for. The video's flag starts as true
        // so that finding it false in the morning proves the reset.
        save.currTime = 6.5f;
        save.hasWatchedAdDailyReport = true;
    });
    const int day = static_cast<int>(Stats().GetTotalStatValue(StatTypeEnum::CurrentDay));
    ASSERT_TRUE(Sees("report is waiting"));
    WaitUntil([&] { return !Clock().IsNight(); }, 40);
    Do("wait 0.5");
    ExpectTheStallsNextMorning(day, "Tuesday");
    EXPECT_FALSE(OfflineDataManager::Instance()->hasWatchedAdDailyReport)
        << "yesterday's video keeps today's from being offered";
}

TEST_F(ShiftDay, AnEndByHandInTheTutorialBringsThePlayerToTheReportTableAtNightfall) {
    StartInTown();
    QuestManager::Existing()->isInTutorial = true;
    Stall().StartShift();
    // Even with the stall open the clock stands still in the tutorial, so the night below can only
    // come from ending the shift by hand.
    EXPECT_EQ(Clock().RealLifeSecondsTo1InGameMinuteDay(), 0) << "the tutorial's clock runs";
    Stall().ManualEndShift();
    Do("wait 2.5");
    EXPECT_TRUE(Clock().IsNight());
    EXPECT_EQ(Stall().ShiftState(), RestoVarukShiftStateEnum::Finished);
    // Only x and z are compared, as the player's height does not matter. The player must stand
    // within 0.3 of the spot at the table.
    const Vec3 player = World::Current().FindWithTag("Player")->Position();
    EXPECT_LT(glm::distance(Vec2(player.x, player.z), Vec2(3.5f, 9.1f)), 0.3f);
}

TEST_F(ShiftDay, OfSeveralSkillsOfOneKindTheLastCounts) {
    StartInTown([](LiveData& save) {
        save.unlockedSkillList = {"DecreaseDeliveryTime1", "DecreaseDeliveryTime2"};
    });
    // Both skills are in the save, and the value is the second one's alone. No skill that cuts
    // staff pay was unlocked, so that reduction stays at 0.
    EXPECT_EQ(Stall().decreaseDeliveryTime, 2);
    EXPECT_EQ(Stall().staffPayReduction, 0);
}

// A plate with fish alone has a row of 6 and sells for 12; adding rice makes the row 9 and the
// price 18. Taking it away leaves this price unchanged. Without fish there is no row, so rice with
// sambal brings 0, as does an empty plate.
TEST_F(ShiftDay, APlateIsPaidTwiceItsRowAndOneWithoutARowNothing) {
    StartInTown();
    struct Case {
        Dish dish;
        float price;
    };
    for (const auto& [dish, price] : {
             Case{{.tombi = true}, 12},
             Case{{.tombi = true, .nasi = true}, 18},
             Case{{.tombi = true, .lalap = true}, 16},
             Case{{.tombi = true, .lalap = true, .nasi = true, .sambal = true}, 26},
             Case{{.tombi = true, .nasi = true, .takeAway = true}, 18},
             Case{{.nasi = true, .sambal = true}, 0},
             Case{{}, 0},
         }) {
        EXPECT_EQ(Stall().GetVarukPrice(dish), price)
            << dish.tombi << dish.lalap << dish.nasi << dish.sambal << dish.takeAway;
    }
}

}  // namespace
}  // namespace varuk
