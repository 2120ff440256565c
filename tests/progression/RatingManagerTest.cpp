/*
 * Checks how the restaurant's rating rises, falls and gates customers. The rating tests launch a
 * game with a small level table and a chosen stored total, then change the XP or the decorations
 * and read the level back. A last test loads the real content and compares what customer groups
 * ask for with the rating a new game has.
 */
#include "progression/rating/RatingManager.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "support/LoadedGameTest.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

constexpr const char* kRating = R"(
    - from: Managers/RatingManager
      RatingManager:
        defaultXPIncrease: 1
        ratingLevels:
          - {level: 1, requiredXPThisLevel: 10}
          - {level: 2, requiredXPThisLevel: 20}
          - {level: 3, requiredXPThisLevel: 100}
)";

class Rating : public LoadedGameTest {
protected:
    void LaunchWith(float totalXP) {
        LaunchLoaded(kRating, [&](PlayerData_Storage& stored) { stored.totalRatingXP = totalXP; });
    }
    static RatingManager& Ratings() { return *RatingManager::Existing(); }
};

TEST_F(Rating, TheSavedTotalGivesTheLevelThatCustomersAskFor) {
    LaunchWith(0);
    EXPECT_TRUE(Ratings().IsRequiredLevelMet(1));
    EXPECT_FALSE(Ratings().IsRequiredLevelMet(2));
    // 30 is exactly 10 + 20, so level 3 has just begun and holds 0.
    LaunchWith(30);
    EXPECT_FLOAT_EQ(Ratings().currRatingLevel, 3);
    EXPECT_TRUE(Ratings().IsRequiredLevelMet(3));
    EXPECT_FLOAT_EQ(Ratings().currXPThisLevel, 0);
}

TEST_F(Rating, AKindOfDecorationCountsOnceWhileOneOfItStands) {
    LaunchWith(0);
    Ratings().AddXPIncrease("lantern", 1, 2);
    Ratings().AddXPIncrease("lantern", 2, 2);
    // Adding the same id again must not count either: the increase is the default 1 plus 2 for the
    // kind, 3 in all.
    Ratings().AddXPIncrease("lantern", 2, 2);
    EXPECT_FLOAT_EQ(Ratings().CurrXPIncrease(), 3);
    Ratings().RemoveXPIncrease("lantern", 1);
    EXPECT_FLOAT_EQ(Ratings().CurrXPIncrease(), 3);
    Ratings().RemoveXPIncrease("lantern", 2);
    // Removing a kind that was never added has to leave the increase alone.
    Ratings().RemoveXPIncrease("stool", 2);
    EXPECT_FLOAT_EQ(Ratings().CurrXPIncrease(), 1);
}

TEST_F(Rating, GrantsDoubleAndFallsNoLowerThanTheFirstLevel) {
    LaunchWith(0);
    Ratings().CustomerSelesaiAddXP(true);
    EXPECT_FLOAT_EQ(Ratings().totalXP, 8);
    // The grant is doubled, so 2.5 takes the total from 8 to 13, which is level 2 with 3.
    Ratings().AddXP(2.5f);
    EXPECT_FLOAT_EQ(Ratings().currRatingLevel, 2);
    EXPECT_FLOAT_EQ(Ratings().currXPThisLevel, 3);
    // A loss is not doubled: 13 - 5 = 8, back below the 10 that level 2 needs.
    Ratings().ReduceXP(5);
    EXPECT_FLOAT_EQ(Ratings().currRatingLevel, 1) << "it can fall back";
    EXPECT_FLOAT_EQ(Ratings().currXPThisLevel, 8);
    // More than is left, so the total stops at 0 and the level at 1.
    Ratings().ReduceXP(100);
    EXPECT_FLOAT_EQ(Ratings().totalXP, 0);
    EXPECT_FLOAT_EQ(Ratings().GetCurrRatingLevelDecimal(), 1);
}

class RatingContent : public WorldTest {
protected:
    RatingContent() { StartWithRealContent(); }
};

// Nothing in the game raises the rating yet, so whatever waits for a higher one would never come.
TEST_F(RatingContent, NoCustomerWaitsForMoreThanTheFirstRating) {
    const auto& rating = *Spawn("Managers/RatingManager").Get<RatingManager>();
    const auto& spawner = *Spawn("Managers/CustomerVarukTombiSpawner").Get<CustomerVarukTombiSpawner>();
    for (const auto* groups : {&spawner.DineInGroups(), &spawner.TakeAwayGroups()}) {
        for (const CustomerSpawnConfigContainer& group : *groups) {
            // A required rating of 0 or less asks for nothing and passes without looking at the
            // manager.
            EXPECT_TRUE(group.requiredRating <= 0 || rating.IsRequiredLevelMet(group.requiredRating))
                << group.customerTemplates.front()->Id() << " asks for rating " << group.requiredRating;
        }
    }
}

}  // namespace
}  // namespace varuk
