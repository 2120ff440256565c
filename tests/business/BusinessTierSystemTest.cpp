/*
 * Checks the rank ladder: how xp and challenges fill, when a rank is claimed and what it pays,
 * what loading makes of odd saves, and how objects and prices react to the rank. A step up goes
 * through a fixed order, with the xp bar filled first, then the challenges, then CheckTierUp. Most
 * numbers follow from the small ladder in BusinessTest, where rank 2 takes 20 xp and rank 3 takes
 * 30.
 */
#include <climits>

#include "business/BusinessTest.h"
#include "core/save/SaveRecords.h"
#include "world/items/ItemPrice.h"

namespace varuk {
namespace {

using BusinessTier = BusinessTest;

TEST_F(BusinessTier, XpIsDoubledRaisedByTheBonusAndStopsAtTheBar) {
    Begin(Going(0));
    const struct {
        float bonusPercent;
        int startXp, added, expected;
    } cases[] = {
        {0, 0, 3, 6}, {10, 0, 5, 11}, {50, 0, 3, 9}, {0, 17, 5, 20}, {0, 20, 5, 20},
    };
    for (const auto& each : cases) {
        Rank().currTierCurrXp = each.startXp;
        Rank().laundryXpIncrease = each.bonusPercent;
        Rank().AddXP(each.added);
        EXPECT_EQ(Rank().CurrXp(), each.expected) << each.bonusPercent << " " << each.startXp;
    }
}

TEST_F(BusinessTier, ChallengesCountOnlyOnceTheBarIsFullAndTheClaimPaysOnce) {
    Begin(Going(0));
    // The listener hears 20 when the bar fills and 0 when the rank is claimed. Progress on
    // challenges doesn't raise this event.
    std::vector<float> heardXp;
    Rank().OnXpChanged.Add(&roles, [&](float xp) { heardXp.push_back(xp); });

    Rank().AddChallengesProgress(LaundryTierObjTypeEnum::CookRice, 3);
    EXPECT_EQ(Rank().tiers[1].challenges[0].currProgress, 0) << "lost before the bar is full";
    // 10 doubled fills the bar of 20. That opens the challenges and marks them for tracking at
    // once.
    Rank().AddXP(10);
    EXPECT_EQ(Save().playerMarkedQuestID, BusinessTierSystem::kMarkedChallengeID);
    EXPECT_TRUE(Rank().IsChallengesAvailable());

    // 9 is cut to the 5 this challenge asks for. UlekSambel has no challenge on this tier, so it
    // changes nothing.
    Rank().AddChallengesProgress(LaundryTierObjTypeEnum::CookRice, 9);
    Rank().AddChallengesProgress(LaundryTierObjTypeEnum::UlekSambel, 9);
    EXPECT_EQ(Rank().tiers[1].challenges[0].currProgress, 5);
    // One of the two challenges is still open, so the claim is refused although the bar is full.
    EXPECT_FALSE(Rank().CheckTierUp());
    EXPECT_EQ(Rank().CurrRank(), 1);

    // 40 is enough for EarnMoney, and CookRice is full already, so both are done and the claim
    // goes through.
    Rank().AddAllChallengesProgress(40);
    ASSERT_TRUE(Rank().CheckTierUp());
    EXPECT_EQ(Rank().CurrRank(), 2);
    EXPECT_EQ(Rank().CurrXp(), 0);
    EXPECT_EQ(Kp(), 100);
    EXPECT_EQ(Save().playerMarkedQuestID, "");
    EXPECT_EQ(heardXp, (std::vector<float>{20, 0}));
    // The rank and its empty bar have already moved on, so a second claim has nothing to pay and
    // the balance stays at 100.
    EXPECT_FALSE(Rank().CheckTierUp());
    EXPECT_EQ(Kp(), 100);

    // The last rank has no challenges: a full bar is all it takes, and it pays in its own currency.
    Rank().AddXP(15);
    EXPECT_TRUE(Rank().CheckTierUp());
    EXPECT_TRUE(Rank().IsMaxLevel());
    EXPECT_EQ(Game().GetCurrency(MoneyType::Crystal), 300);
    // At the last rank there is no bar left to fill: added xp is dropped and XpRequired answers
    // -1.
    Rank().AddXP(5);
    EXPECT_EQ(Rank().CurrXp(), 0);
    EXPECT_EQ(Rank().XpRequired(), -1);
}

TEST_F(BusinessTier, ACapBelowTheTiersStillFillsTheBarButOpensNoRank) {
    Begin(Going(0));
    // The ladder has three tiers, but the cap is 2 and the index 1 is rank 2, so the player stands
    // at the cap with a tier still above.
    Rank().maxTier = 2;
    Rank().currTierIdx = 1;
    EXPECT_TRUE(Rank().IsMaxLevel() && Rank().IsLevelCapped());
    Rank().AddXP(20);
    // 20 doubled is 40, cut to the 30 that the next tier asks for. The full bar opens neither the
    // challenges nor the claim.
    EXPECT_EQ(Rank().CurrXp(), 30);
    EXPECT_FALSE(Rank().IsChallengesAvailable());
    EXPECT_FALSE(Rank().CheckTierUp());
}

TEST_F(BusinessTier, LoadingClampsTheRankAndCompletesThePassedTiers) {
    // Index 1 is rank 2. 9 is past the last index 2 and becomes rank 3, and -4 becomes rank 1.
    const struct { int saved, expectedRank; } cases[] = {{1, 2}, {9, 3}, {-4, 1}};
    for (const auto& each : cases) {
        PlayerData_Storage stored = Going(0);
        stored.laundryCurrTierIdx = each.saved;
        stored.laundryTierCurrXp = 7;
        // Saves 30 of the 40 for EarnMoney. At rank 1 that 30 is kept, while at rank 2 or 3 the
        // tier has been passed and loading fills it to 40.
        stored.laundryTierChallengeProgress = {{{}}, {{1, 30}}, {{}}};
        Begin(stored);
        EXPECT_EQ(Rank().CurrRank(), each.expectedRank) << each.saved;
        EXPECT_EQ(Rank().CurrXp(), 7);
        const bool isPassed = each.expectedRank >= 2;
        EXPECT_EQ(Rank().tiers[1].challenges[1].currProgress, isPassed ? 40 : 30) << each.saved;

        Save().SaveAllData();
        EXPECT_EQ(Stored()->laundryCurrTierIdx, each.expectedRank - 1);
        ASSERT_EQ(Stored()->laundryTierChallengeProgress.size(), 3u);
        // One entry was loaded for this tier, but both of its challenges are written back.
        EXPECT_EQ(Stored()->laundryTierChallengeProgress[1].challengeProgressList.size(), 2u);
    }
}

TEST_F(BusinessTier, AGameWithoutTheMarkerIsPaidEveryTierItHasReachedOnce) {
    PlayerData_Storage stored = GameWith(5);
    stored.laundryCurrTierIdx = 1;
    Begin(stored);
    // 5 + 50 + 100 = 155: the rewards of tiers 0 and 1 are added to the money in the save.
    EXPECT_EQ(Kp(), 155);
    EXPECT_TRUE(Save().HasMarker(BusinessTierSystem::kBackPayMarker));
    Save().SaveAllData();
    // The marker went into the save along with the money, so loading it again pays nothing more.
    Begin(*Stored());
    EXPECT_EQ(Kp(), 155);
}

TEST_F(BusinessTier, ObjectsAndPricesFollowTheRank) {
    Begin(Going(500), R"(
    - {name: Sign, BusinessRankObjectActivator: {laundryRankReq: 2, objects: {objectsToActivate: New, objectsToDeactivate: Old}},
       children: [{name: New}, {name: Old}]}
)");
    EXPECT_FALSE(IsShown("New"));
    EXPECT_TRUE(IsShown("Old"));
    const ItemPrice price{.buyPriceProtected = 10, .businessRankReqToBuy = 2};
    // There is money enough for the price of 10, so the refusal can come only from the rank.
    EXPECT_EQ(price.CheckPurchase({.money = 500}), PurchaseCode::LevelOrRankTooLow);

    Rank().AddXP(10);
    Rank().AddAllChallengesProgress(40);
    ASSERT_TRUE(Rank().CheckTierUp());
    EXPECT_TRUE(IsShown("New"));
    EXPECT_FALSE(IsShown("Old"));
    EXPECT_EQ(price.CheckPurchase({.money = 500}), PurchaseCode::Allowed);
    EXPECT_EQ(price.CheckPurchase({.money = 5}), PurchaseCode::NotEnoughMoney);
}

// Where the scene has no rank ladder, the saved rank decides, whatever a damaged save holds.
TEST_F(BusinessTier, ObjectsFollowTheSavedRankWhereNoLadderIs) {
    // Index 1 is the rank 2 that the sign asks for. INT_MAX is the one index where adding 1 to get
    // the rank would overflow, and it still has to count as high enough.
    for (const auto& [savedIdx, isNew] : {std::pair{0, false}, {1, true}, {-5, false}, {INT_MAX, true}}) {
        PlayerData_Storage stored = Going(0);
        stored.laundryCurrTierIdx = savedIdx;
        Store(stored);
        Launch("", R"(
    - {name: Sign, BusinessRankObjectActivator: {laundryRankReq: 2, objects: {objectsToActivate: New, objectsToDeactivate: Old}},
       children: [{name: New}, {name: Old}]}
)");
        Enter("Game");
        EXPECT_EQ(IsShown("New"), isNew) << savedIdx;
        EXPECT_NE(IsShown("Old"), isNew) << savedIdx;
    }
}

}  // namespace
}  // namespace varuk
