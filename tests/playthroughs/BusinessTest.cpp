/*
 * Grows the stall through the phone and opens it at its sign, starting each test from a seeded
 * save. The first test runs on one balance: a reward and two purchases are checked against the
 * money left by the step before, so its steps can't be reordered freely. A restart then shows that
 * rank, area, upgrade and balance were all kept.
 */
#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// Growing the stall from the phone, by touch or by keyboard and mouse.
class Business : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    // Set in the constructor, so the way of input is chosen before a test body starts the game.
    Business() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    // Reads the object's active state by its path, which serves for things in the world, such as
    // the plot, as well as for icons on the phone.
    bool IsShown(std::string_view path) { return GetDriver().Find(path).IsActive(); }
    void Back() { Tap("Header/Back"); }
};

TEST_P(Business, ARankIsClaimedAnAreaBuiltAndAStationUpgradedAndAllOfItStays) {
    StartInTown([](LiveData& save) {
        save.money = 2000;
        // The seeded experience and challenge progress leave rank 1 ready to claim, so nothing has
        // to be fried first.
        save.laundryTierCurrXp = 700;
        save.laundryTierChallengeProgress = {{{}}, {{5, 15}}};
    });
    // The area and its plot are expected to swap: the plot shows until the awning is built, the
    // area from then on.
    EXPECT_FALSE(IsShown("Stall/Area 2"));
    EXPECT_TRUE(IsShown("Stall/Area 2 Plot"));

    TakeOutPhone();
    EXPECT_TRUE(IsShown("Icons/Challenges/Dot")) << "a rank waits to be claimed";
    Tap("Icons/Challenges");
    Tap("Rank 1");
    EXPECT_TRUE(Sees("Fry 5 perfect fish"));
    Tap("Claim");
    Do("wait 1");
    ASSERT_TRUE(Sees("Rank up!"));
    // The claim pays 300 on top of the 2000 in the save.
    EXPECT_EQ(Money(), 2300);
    Tap("Great!");
    Back();

    Tap("Icons/Blueprint");
    Tap("Area2/Face/Layout/Texts/Buy");
    ASSERT_TRUE(Sees("Build the Striped Awning for"));
    Tap("Confirm/Card/Body/Buttons/Yes");
    Do("wait 3");
    // The awning takes 1500: 2300 - 1500 = 800.
    EXPECT_EQ(Money(), 800);
    EXPECT_TRUE(IsShown("Stall/Area 2"));
    EXPECT_FALSE(IsShown("Stall/Area 2 Plot"));

    TakeOutPhone();
    Tap("Icons/Upgrades");
    Tap("CoolerBox/Look");
    ASSERT_TRUE(Sees("Holds 20 fish"));
    Tap("Detail/Card/Body/Upgrade");
    Tap("Confirm/Card/Body/Buttons/Yes");
    Do("wait 3");
    // The cooler box takes 700 of the 800 left.
    EXPECT_EQ(Money(), 100);

    Restart();
    ReachTown();
    EXPECT_EQ(BusinessTierSystem::Existing()->CurrRank(), 2);
    EXPECT_EQ(Money(), 100);
    EXPECT_TRUE(IsShown("Stall/Area 2"));
    EXPECT_FALSE(IsShown("Stall/Area 2 Plot"));
    // One upgrade bought reads as tier 1.
    EXPECT_EQ(BusinessUpgradeManager::Existing()->GetFeature(BusinessFeatureIDEnum::CoolerBox)->currTier, 1);
    TakeOutPhone();
    Tap("Icons/Challenges");
    EXPECT_TRUE(Sees("Daily Challenges")) << "they come with rank 2";
    EXPECT_TRUE(Sees("Rank 2"));
}

TEST_P(Business, TheOpenSignOffersTheTipBoostAndOpensTheStall) {
    StartInTown([](LiveData& save) { save.currBoostTip = 1; });
    EXPECT_TRUE(IsShown("Open Sign/Board/Closed"));
    Do("walk Open Sign/Board/Turn");
    Do("wait 0.5");
    ASSERT_TRUE(Sees("Open or close the stall"));
    Do(GetParam() ? "tap Open or close the stall" : "key e");
    Do("wait 1");
    ASSERT_TRUE(Sees("Boosts: 1"));
    // Using the boost also opens the stall, with no second use of the sign, and takes the count
    // from 1 to 0.
    Tap("Use one");
    Do("wait 1");
    EXPECT_TRUE(Sees("The stall is open!"));
    EXPECT_TRUE(IsShown("Open Sign/Board/Open"));
    EXPECT_FALSE(IsShown("Open Sign/Board/Closed"));
    EXPECT_EQ(GameManager::Instance()->boostTip, 0);
}

// Bool() runs each test twice, with false as ByMouse and true as ByTouch.
INSTANTIATE_TEST_SUITE_P(, Business, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByMouse"; });

}  // namespace
}  // namespace varuk
