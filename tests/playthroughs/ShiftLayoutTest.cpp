/*
 * Brings the stall into two crowded states, customers waiting with their orders and a rank's
 * challenges pinned to the HUD, and audits the layout in each. The save supplies the stock, the
 * unlocked feature and the progress, so neither state has to be earned in play.
 */
#include "core/save/LiveData.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/customers/TakeAwayQueueArea.h"
#include "support/LayoutAudit.h"
#include "support/StallPlaythrough.h"

namespace varuk {
namespace {

/// The order cards and patience bars over waiting customers fit in each language and shape.
class ShiftLayout : public StallPlaythrough {};

// Both kinds of customer must be waiting before the audit. The player then walks up to the diner
// and looks at its eyes, which brings the card into view.
TEST_P(ShiftLayout, OrderCardsAndNoticesFitWhileCustomersWait) {
    StartInTown([](LiveData& save) {
        save.cookingSystemData = {.currentNasi = 10, .currentTombi = 3, .currentLalap = 10};
        save.laundryFeatureUnlockedList.push_back({.featureIdEnum = 1, .currTier = 0});
    });
    OpenStall();
    CustomerVarukTombiSpawner& spawner = *CustomerVarukTombiSpawner::Existing();
    const auto diner = AwaitWaiting(spawner.DineInCustomers());
    ASSERT_TRUE(diner);
    ASSERT_TRUE(AwaitWaiting(spawner.TakeAwayCustomers()));
    Do(fmt::format("walk {}", diner->GetObject().Path()));
    Do(fmt::format("face {}", diner->GetObject().Find("Body/Eyes")->Path()));
    ExpectFitsEverywhere("customers waiting for their orders");
}

// The progress of 312.48267 must read 312/600 on the HUD. Checking that text first makes sure the
// challenges are really shown when the layout is measured.
TEST_P(ShiftLayout, TheRanksChallengesFitOnTheHudWithTakingsInFractions) {
    StartInTown([](LiveData& save) {
        save.laundryCurrTierIdx = 1;
        save.laundryTierCurrXp = 1800;
        save.laundryTierChallengeProgress.resize(3);
        save.laundryTierChallengeProgress[2].challengeProgressList = {12, 5, 312.48267f};
        save.playerMarkedQuestID = "---LAUNDRY_CHALLENGE---";
    });
    Do("wait 1");
    // Whole Kp, with the coin before them.
    ASSERT_TRUE(Sees("312/600"));
    ExpectFitsEverywhere("the rank's challenges on the HUD");
}

INSTANTIATE_TEST_SUITE_P(, ShiftLayout, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
