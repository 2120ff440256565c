/*
 * Checks how grinders are hired, paid, upgraded, loaded and saved, by starting a small scene from
 * a prepared save and reading days, money and durations afterwards. Each test calls `Hire` first,
 * since `Manager`, `A` and `B` look into the scene it launches. `NextDay` then ends one shift and
 * starts the next, which is where a day's wage is settled. By default only grinder-a has a record,
 * so grinder-b begins unhired.
 */
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/staff/SambalStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "support/LoadedGameTest.h"

namespace varuk {
namespace {

/// A roster of two grinders, of whom the first is hired with the save's values, in a stall whose wage is 5
/// Kp.
class Staff : public LoadedGameTest {
protected:
    /// The two are alike but for their names.
    static std::string Grinder(std::string_view letter) {
        // Pasted into the object list in `Hire`, so the indentation must match the entries around
        // it. The multipliers are percentages of speed: a base duration of 10 becomes 10, 10 / 1.5
        // and 5 at levels 0, 1 and 2.
        return "    - name: Grinder " + std::string(letter) + R"(
      SambalStaff:
        idlePos: Idle Spot
        idlePosWhilePlayerUsing: Wait Spot
        offMapPos: Off Map
        demoPos: Strike Spot
        activeDuringDemoState: {objectsToActivate: Strike Sign}
        staffPayPrice: 5
        unlockPrice: 50
        basicUpgradeLevels: [{statValueMultiplier: 100}, {statValueMultiplier: 150, price: 20}, {statValueMultiplier: 200, price: 40}]
)";
    }
    // `change` runs after the defaults are set, so a test can override any of them.
    void Hire(float money, const std::function<void(PlayerData_Storage&)>& change = {}) {
        LaunchLoaded(
            R"(
    - {name: Restaurant, from: Managers/RestoVarukTombiManager}
    - name: Kitchen
      children:
        - {name: Idle Spot, at: [0, 0, 0]}
        - {name: Wait Spot, at: [1, 0, 0]}
        - {name: Off Map, at: [0, 0, 30]}
        - {name: Strike Spot, at: [5, 0, 0]}
        - {name: Strike Sign, active: false}
)" + Grinder("A") +
                Grinder("B") + R"(    - name: Staff
      from: Managers/StaffManager
      StaffManager:
        staffList:
          - {staffID: grinder-a, staffType: Sambal, staffNPC: Grinder A}
          - {staffID: grinder-b, staffType: Sambal, staffNPC: Grinder B}
)",
            [&](PlayerData_Storage& save) {
                save.money = money;
                save.staffDataList = {{.staffID = "grinder-a", .isUnlocked = true, .remainingDur = 3}};
                if (change) change(save);
            });
    }
    static StaffManager& Manager() { return *StaffManager::Existing(); }
    static SambalStaff& A() { return *Manager().GetStaff<SambalStaff>(std::string("grinder-a")); }
    static SambalStaff& B() { return *Manager().GetStaff<SambalStaff>(std::string("grinder-b")); }
    void NextDay() {
        Manager().EndShiftAllStaff();
        Manager().StartShiftAllStaff();
        RunFrames();
    }
};

TEST_F(Staff, UnpaidDaysCountDownToAStrikeThatStopsAtThreeDays) {
    Hire(0);
    // From 3, each unpaid day takes one. Day 0 is still worked, the strike begins at -1, and the
    // count stays at -3 however many days follow.
    const int expected[] = {2, 1, 0, -1, -2, -3, -3, -3};
    for (const int days : expected) {
        NextDay();
        EXPECT_EQ(A().staffRemainingDur, days);
        EXPECT_EQ(A().CurrState() == StaffSambalState::Demo, days < 0) << days;
        EXPECT_EQ(Find("Kitchen/Strike Sign").IsActiveSelf(), days < 0) << days;
        // The Demo state and `IsDemo` differ: at -1 and -2 the state is Demo while `IsDemo` is
        // still false.
        EXPECT_EQ(A().IsDemo(), days == -3);
    }
    EXPECT_THAT(A().Position(), IsNear(Vec3(5, 0, 0), 0.01f));
}

TEST_F(Staff, PayingEndsAStrikeAtOnceAndFillsUpToThirtyDays) {
    Hire(1000, [](PlayerData_Storage& save) { save.staffDataList[0].remainingDur = -3; });
    EXPECT_EQ(A().CurrState(), StaffSambalState::Demo);
    // -3 + 5 = 2 days for 5 * 5 = 25 Kp, and the strike ends without a new day.
    A().PayStaffAddDuration(5, true);
    EXPECT_EQ(A().staffRemainingDur, 2);
    EXPECT_FLOAT_EQ(Kp(), 975);
    EXPECT_NE(A().CurrState(), StaffSambalState::Demo);
    EXPECT_FALSE(Find("Kitchen/Strike Sign").IsActiveSelf());

    A().PayStaffAddDuration(40, true);
    EXPECT_EQ(A().staffRemainingDur, 30);
    EXPECT_FLOAT_EQ(Kp(), 775);
    A().PayStaffAddDuration(1, true);
    EXPECT_FLOAT_EQ(Kp(), 775) << "full: nothing is taken";
}

TEST_F(Staff, TheSkillCutLowersTheWageAndTooLittleMoneyBuysNothing) {
    Hire(12);
    RestoVarukTombiManager::Existing()->staffPayReduction = 20;
    // 5 Kp less 20 percent is 4 Kp. Four days would cost 16 of the 12 Kp there, so the whole
    // purchase is refused, not cut down to three days; three days cost exactly 12 and go through.
    EXPECT_FLOAT_EQ(A().DailyWage(), 4);
    A().PayStaffAddDuration(4, true);
    EXPECT_EQ(A().staffRemainingDur, 3);
    EXPECT_FLOAT_EQ(Kp(), 12);
    A().PayStaffAddDuration(3, true);
    EXPECT_EQ(A().staffRemainingDur, 6);
    EXPECT_FLOAT_EQ(Kp(), 0);
}

TEST_F(Staff, AutomaticPaymentKeepsTheDaysUntilTheMoneyRunsOut) {
    // 10 Kp covers two days at 5 Kp, so the count holds at 3. On the third day nothing can be
    // paid: a day is used up and automatic payment switches itself off.
    Hire(10, [](PlayerData_Storage& save) { save.staffDataList[0].isAutoPay = true; });
    NextDay();
    NextDay();
    EXPECT_EQ(A().staffRemainingDur, 3);
    EXPECT_TRUE(A().isAutoPay);
    EXPECT_FLOAT_EQ(Kp(), 0);
    NextDay();
    EXPECT_EQ(A().staffRemainingDur, 2);
    EXPECT_FALSE(A().isAutoPay);
}

TEST_F(Staff, OnStrikeNothingIsSettledEvenWithAutomaticPayment) {
    Hire(100, [](PlayerData_Storage& save) {
        save.staffDataList[0].remainingDur = -3;
        save.staffDataList[0].isAutoPay = true;
    });
    NextDay();
    EXPECT_EQ(A().staffRemainingDur, -3);
    EXPECT_FLOAT_EQ(Kp(), 100);
}

TEST_F(Staff, LevelsAreBoughtInTurnAndSpeedTheWorkUp) {
    Hire(50);
    EXPECT_FLOAT_EQ(A()._ulekSambalDuration, 10);
    EXPECT_TRUE(A().BuyUpgrade());
    EXPECT_FLOAT_EQ(A()._ulekSambalDuration, 10 / 1.5f);
    EXPECT_FALSE(A().BuyUpgrade()) << "40 Kp wanted, 30 there";
    EXPECT_EQ(A().currBasicUpgradeLvl, 1);
    Game().AddCurrency(MoneyType::Kp, 10);
    EXPECT_TRUE(A().BuyUpgrade());
    EXPECT_FALSE(A().BuyUpgrade()) << "the last level";
    EXPECT_FLOAT_EQ(Kp(), 0);

    Manager().ActivateStafBuff();
    // The buff halves the duration on top of the level: 10 / 2 / 2 = 2.5. The next day lifts it,
    // back to the 5 of the last level.
    EXPECT_FLOAT_EQ(A()._ulekSambalDuration, 2.5f);
    Manager().isStaffBuffActive = true;
    NextDay();
    EXPECT_FALSE(Manager().isStaffBuffActive);
    EXPECT_FLOAT_EQ(A()._ulekSambalDuration, 5);
}

TEST_F(Staff, TheSpecialUpgradeCannotBeBought) {
    Hire(10000);
    A().BuySpecialUpgrade();
    EXPECT_FALSE(A().isUpgraded);
    EXPECT_FLOAT_EQ(Kp(), 10000);
}

TEST_F(Staff, RecordsLoadByTheirIDAndALevelBeyondTheTableIsTheLast) {
    Hire(0, [](PlayerData_Storage& save) {
        // The records come in another order than the staff list, and one matches nobody on it, so
        // matching by place would hire the wrong grinder.
        save.staffDataList = {
            {.staffID = "grinder-b", .isUnlocked = true, .remainingDur = 7, .basicUpgradeLvl = 9},
            {.staffID = "nobody", .isUnlocked = true},
            {.staffID = "grinder-a", .isUnlocked = false, .remainingDur = 2}};
    });
    EXPECT_FALSE(Manager().IsStaffUnlocked(std::string("grinder-a")));
    EXPECT_FALSE(A().GetObject().IsActiveSelf());
    EXPECT_TRUE(Manager().IsStaffUnlocked(std::string("grinder-b")));
    EXPECT_EQ(B().staffRemainingDur, 7);
    // The three levels are numbered 0 to 2, so the stored 9 becomes 2.
    EXPECT_EQ(B().currBasicUpgradeLvl, 2);
    EXPECT_TRUE(B().IsMaxUpgraded());
    EXPECT_FLOAT_EQ(B()._ulekSambalDuration, 5);
    // The first entry of a kind decides, hired or not.
    EXPECT_FALSE(Manager().GetUnlockedStaff<SambalStaff>(StaffTypeEnum::Sambal));
    EXPECT_EQ(Manager().GetUnlockedStaffList<SambalStaff>(StaffTypeEnum::Sambal).size(), 1u);

    // Saving follows the staff list, not the loaded records: grinder-a comes first again, the
    // unmatched record is gone, and the lowered level is written.
    const std::vector<StaffSaveData> saved = Manager().SaveStaff();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].staffID, "grinder-a");
    EXPECT_EQ(saved[1].basicUpgradeLvl, 2);
}

TEST_F(Staff, HiringTakesThePriceGivesThreeDaysAndIsSaved) {
    Hire(60);
    Manager().UnlockStaff("grinder-b", true, false);
    EXPECT_TRUE(Manager().IsStaffUnlocked(std::string("grinder-b")));
    EXPECT_EQ(B().staffRemainingDur, 3);
    EXPECT_FLOAT_EQ(Kp(), 10);
    // The hire reaches the stored game without a separate save call. The assertion ends the test
    // before an absent save would be dereferenced.
    ASSERT_TRUE(Stored());
    EXPECT_TRUE(Stored()->staffDataList[1].isUnlocked);
    Manager().UnlockStaff("grinder-b", true, false);
    EXPECT_FLOAT_EQ(Kp(), 10) << "hired once";
}

}  // namespace
}  // namespace varuk
