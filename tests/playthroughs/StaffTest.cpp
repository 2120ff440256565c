/*
 * Plays whole stretches of the game to check hired staff: their work during a shift, hiring and
 * training on the phone, and daily wages with strikes. A test seeds a save through StartInTown,
 * drives the game by taps, keys and waits, then reads the live staff objects and the money. The
 * fixtures build on one another: staff lookups and the day change first, then the touch or mouse
 * choice, then wage helpers. Staff lookups need a loaded town, so they come after StartInTown or
 * ReachTown.
 */
#include <fmt/format.h>

#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "progression/stats/StatTrackingSystem.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/staff/CookStaff.h"
#include "restaurant/staff/PlatterStaff.h"
#include "restaurant/staff/SambalStaff.h"
#include "restaurant/staff/ServerStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "support/Playthrough.h"
#include "world/clock/DayNightManager.h"
#include "world/storage/GeneralStorageRackManager.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {
namespace {

// The same ids are spelled out again in the fixture's lookups below, so a renamed id has to change
// in both places.
const char* const kStaffIDs[] = {"staff-cook", "staff-platter", "staff-server", "staff-sambal"};

/// The four hired, paid up, with the sambal table and takeaway bought and the kitchen stocked.
void HireAll(LiveData& save, int days = 30) {
    save.laundryCurrTierIdx = 3;
    save.laundryFeatureUnlockedList.push_back({.featureIdEnum = 0, .currTier = 0});
    save.laundryFeatureUnlockedList.push_back({.featureIdEnum = 1, .currTier = 0});
    for (const char* id : kStaffIDs)
        save.staffDataList.push_back({.staffID = id, .isUnlocked = true, .remainingDur = days});
    // No sambal is ready but chili is, so the stock of 20 drops only if someone grinds. The first
    // test compares against this 20, and against the box capacity of 10 set next.
    save.mejaUlekSambelData = {.currentSambalStock = 0, .currentChiliStock = 20};
    save.storageUpgradeData = {.currentStorageBoxCapacity = 10};
    save.generalStorageRackDataList = {{"rice-sack", ""}, {"rice-sack", ""}};
    save.cookingSystemData = {.currentNasi = 0, .currentTombi = 0, .currentLalap = 10};
}

class StaffPlaythrough : public Playthrough {
protected:
    // Dereferenced without a check, so the manager must already exist. Each call looks it up
    // again, which lets tests use Cook() after a Restart without holding a reference from the
    // earlier run.
    static StaffManager& Roster() { return *StaffManager::Existing(); }
    static CookStaff& Cook() { return *Roster().GetStaff<CookStaff>(std::string("staff-cook")); }
    static PlatterStaff& Platter() { return *Roster().GetStaff<PlatterStaff>(std::string("staff-platter")); }
    static ServerStaff& Server() { return *Roster().GetStaff<ServerStaff>(std::string("staff-server")); }
    static SambalStaff& Grinder() { return *Roster().GetStaff<SambalStaff>(std::string("staff-sambal")); }
    static FoodAssemblingTable& Table() { return *CookingSystem::Existing()->GetAsemblingTable(); }
    /// A hired member's scooter stands by the kerb.
    static bool ScooterParked(std::string_view name) {
        // A scooter that can't be found counts as not parked, the same as an inactive one.
        const Object* scooter = World::Current().FindObject(fmt::format("Staff/Scooters/{} Scooter", name));
        return scooter && scooter->IsActive();
    }

    /// From nightfall to the next morning, as the day report's button does.
    void NextDay() {
        // The clock is moved straight to the end of the day, and the short wait lets the game run
        // on before the day change is requested. A failed assertion returns from this helper only,
        // not from the calling test.
        DayNightManager& clock = *DayNightManager::Existing();
        clock.timeOfDay = clock.nightStartsDayEnds;
        Do("wait 0.2");
        ASSERT_TRUE(RestoVarukTombiManager::Existing()->GoToNextDay());
        Do("wait 3.5");
    }
};

TEST_F(StaffPlaythrough, TheFourCookMakeUpServeAndGrindWhileThePlayerWatches) {
    StartInTown([](LiveData& save) { HireAll(save); });
    RestoVarukTombiManager::Existing()->StartShift();
    // Reads the statistic afresh on every call, so the wait below sees it grow.
    const auto served = [] {
        return StatTrackingSystem::Existing()->GetDailyStatValue(StatTypeEnum::CustomersServed);
    };
    WaitUntil([&] { return served() >= 2; }, 240);
    const MejaUlekSambalManager& sambal = *MejaUlekSambalManager::Existing();
    // Both limits are the amounts HireAll put in the save; change them together. Serving two
    // customers alone wouldn't show that the grinder and the cook did their part.
    EXPECT_LT(sambal.CurrentMejaUlek()->currentChiliStock, 20) << "the grinder ground";
    EXPECT_LT(StorageSystem::Existing()->GetCollerBox()->CurrentCapacity(), 10) << "the cook fried";
    EXPECT_GT(GameManager::Instance()->GetCurrency(MoneyType::Kp), 0);
}

}  // namespace
}  // namespace varuk

namespace varuk {
namespace {

/// Hiring and paying from the phone's staff app, by touch or by keyboard and mouse.
class StaffApp : public StaffPlaythrough, public testing::WithParamInterface<bool> {
protected:
    // Set in the constructor so that the choice is in place before the test body starts the game.
    // True means touch.
    StaffApp() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    /// Drags the detail's page up.
    void Scroll() {
        Do("drag 640 200 640 500");
        Do("wait 0.3");
    }
};

TEST_P(StaffApp, TheCookIsHiredPaidAheadTrainedAndPaidEachMorningAndAllOfItStays) {
    // The staff list is left alone, so the cook starts out unhired. The money covers every step:
    // 1000 - 400 for hiring - 25 for a day - 300 for training = 275.
    StartInTown([](LiveData& save) {
        save.money = 1000;
        save.laundryCurrTierIdx = 1;
    });
    EXPECT_FALSE(Cook().GetObject().IsActive());
    EXPECT_FALSE(ScooterParked("Cook"));
    TakeOutPhone();
    Tap("Icons/Staff");
    ASSERT_TRUE(Sees("Not hired yet"));
    Tap("Pak Wayan");
    ASSERT_TRUE(Sees("Stall rank 2"));
    Tap("Content/Hire/Hire");
    ASSERT_TRUE(Sees("Hire Pak Wayan for"));
    Tap("Confirm/Card/Body/Buttons/Yes");
    EXPECT_EQ(Money(), 600);
    EXPECT_TRUE(Cook().GetObject().IsActive());
    EXPECT_TRUE(ScooterParked("Cook"));
    // Hiring one member must not bring out another's scooter.
    EXPECT_FALSE(ScooterParked("Platter"));
    EXPECT_EQ(Cook().staffRemainingDur, 3);
    EXPECT_TRUE(Sees("Works at 125% speed"));

    Tap("Wage/Pay/Go");
    EXPECT_EQ(Cook().staffRemainingDur, 4);
    EXPECT_EQ(Money(), 575);
    // The tap lands on the switch's Off part and turns automatic payment on. Nothing is charged
    // yet: the 275 left after training leaves no room for another 25.
    Tap("Auto/Switch/Off");
    EXPECT_TRUE(Cook().isAutoPay);
    Scroll();
    Tap("Training/Upgrade");
    ASSERT_TRUE(Sees("Upgrade Pak Wayan for"));
    Tap("Confirm/Card/Body/Buttons/Yes");
    EXPECT_EQ(Cook().currBasicUpgradeLvl, 1);
    EXPECT_EQ(Money(), 275);
    Scroll();
    EXPECT_TRUE(Sees("Coming soon"));
    Tap("Detail/Card/Close");
    ASSERT_TRUE(Sees("Paid for 4 more days"));

    // The next morning pays the day by itself, and saves.
    Do(GetParam() ? "tap Phone/Put Away" : "key tab");
    NextDay();
    // The new day uses one paid day and the automatic payment buys one back: 4 - 1 + 1 = 4, and
    // 275 - 25 = 250. The wage is taken even though days were still paid ahead.
    EXPECT_EQ(Cook().staffRemainingDur, 4);
    EXPECT_EQ(Money(), 250);
    // Nothing was saved by hand, so what survives here comes from the day change itself.
    Restart();
    ReachTown();
    EXPECT_TRUE(Cook().GetObject().IsActive());
    EXPECT_TRUE(ScooterParked("Cook"));
    EXPECT_EQ(Cook().currBasicUpgradeLvl, 1);
    EXPECT_EQ(Cook().staffRemainingDur, 4);
    EXPECT_TRUE(Cook().isAutoPay);
    EXPECT_EQ(Money(), 250);
}

INSTANTIATE_TEST_SUITE_P(, StaffApp, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByMouse"; });

}  // namespace
}  // namespace varuk

namespace varuk {
namespace {

/// The cook's wage of 25 Kp a day, paid on the phone and automatically, over days and restarts.
class StaffWages : public StaffApp {
protected:
    /// Saved, and the game started again from the save.
    void Reload() {
        Pause();
        Tap("Pause/Save");
        Restart();
        ReachTown();
    }
    void ExpectAtWork(bool atWork) {
        // The cook waits at its own spot in the kitchen, or strikes at the first spot out front.
        const Vec3 spot =
            World::Current().FindObject(atWork ? "Spots/Cook Idle" : "Spots/Strike 1")->Position();
        // Only the distance along the ground counts; a difference in height between cook and spot
        // is ignored.
        const Vec3 apart = Cook().Position() - spot;
        EXPECT_LT(glm::length(Vec2(apart.x, apart.z)), 0.3f) << (atWork ? "not at work" : "not on strike");
        EXPECT_EQ(Cook().GetObject().Find("Strike Sign")->IsActive(), !atWork);
    }
    void OpenCook() {
        TakeOutPhone();
        Tap("Icons/Staff");
        Tap("Pak Wayan");
    }
    void PutPhoneAway() {
        Tap("Detail/Card/Close");
        Do(GetParam() ? "tap Phone/Put Away" : "key tab");
        Do("wait 0.5");
    }
};

TEST_P(StaffWages, AStrikeHoldsAtThreeDaysEndsWhenPaidAndAutomaticPaymentStopsWhenTheMoneyDoes) {
    StartInTown([](LiveData& save) {
        save.money = 110;
        save.laundryCurrTierIdx = 1;
        // A negative count means unpaid days, so the cook must be on strike as soon as the save
        // loads.
        save.staffDataList = {{.staffID = "staff-cook", .isUnlocked = true, .remainingDur = -2}};
    });
    ExpectAtWork(false);
    // Two mornings from -2 would give -4 without the limit.
    NextDay();
    NextDay();
    EXPECT_EQ(Cook().staffRemainingDur, -3) << "the count stops at three unpaid days";
    ExpectAtWork(false);
    Reload();
    EXPECT_EQ(Cook().staffRemainingDur, -3);
    ExpectAtWork(false);

    // Three days paid bring the count to 0, and the cook back to work at once.
    OpenCook();
    for (int day = 0; day < 3; ++day) Tap("Wage/Pay/Go");
    EXPECT_EQ(Cook().staffRemainingDur, 0);
    // 110 - 3 * 25 = 35, enough for one more day but not two.
    EXPECT_EQ(Money(), 35);
    Tap("Auto/Switch/Off");
    PutPhoneAway();
    // Gives the cook time to get from the strike spot to the kitchen before its position is
    // checked. A count of 0 is enough to work.
    Do("wait 8");
    ExpectAtWork(true);
    Reload();
    ExpectAtWork(true);
    EXPECT_TRUE(Cook().isAutoPay);

    // The next morning is paid by itself; the one after finds too little, and the count runs on.
    NextDay();
    // 35 - 25 = 10, while the count goes 0 - 1 + 1 = 0.
    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(Cook().staffRemainingDur, 0);
    EXPECT_TRUE(Cook().isAutoPay);
    Reload();
    EXPECT_TRUE(Cook().isAutoPay);
    NextDay();
    // 10 doesn't cover 25, so nothing is taken, the switch goes off and the count falls to -1,
    // which starts a strike.
    EXPECT_EQ(Money(), 10);
    EXPECT_FALSE(Cook().isAutoPay);
    EXPECT_EQ(Cook().staffRemainingDur, -1);
    ExpectAtWork(false);
    Reload();
    EXPECT_FALSE(Cook().isAutoPay);
    EXPECT_EQ(Cook().staffRemainingDur, -1);
    ExpectAtWork(false);
}

INSTANTIATE_TEST_SUITE_P(, StaffWages, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByMouse"; });

}  // namespace
}  // namespace varuk
