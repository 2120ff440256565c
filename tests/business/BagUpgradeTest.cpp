/*
 * Tests bag upgrades against a stored game. Begin writes a save with the wanted slots, tier, money
 * and experience, launches a scene that defines four tiers, and enters it. The tests then compare
 * the tier, the slot count, the money and the stored record.
 */
#include "app/SaveTables.h"
#include "business/bag/BagUpgradeManager.h"
#include "core/save/LiveData.h"
#include "core/save/SaveOrder.h"
#include "engine/platform/Analytics.h"
#include "progression/level/LevelXPManager.h"
#include "support/SavedGameTest.h"
#include "world/inventory/InventoryManager.h"

namespace varuk {
namespace {

/// Tiers of 12, 4, 4 and 6 slots; the third asks for level 3, the last for a business rank.
class BagUpgradeTest : public SavedGameTest {
protected:
    // Tiers count from 0 and their slots add up, so tiers 0 to 3 stand for 12, 16, 20 and 26
    // slots. A test may call this again to start over from another save.
    void Begin(int maxBagSlot, int tier, float money = 0, float levelXP = 0) {
        PlayerData_Storage data = GameWith(money);
        data.maxBagSlot = maxBagSlot;
        data.bagUpgradeTier = tier;
        data.totalLevelXP = levelXP;
        Store(data);
        Launch("", R"(
    - {from: Managers/InventoryManager}
    - {from: Managers/LevelXPManager}
    - name: Bag
      BagUpgradeManager:
        tiers:
          - {slotAddition: 12}
          - {slotAddition: 4, unlockPrice: {buyPrice: 100}}
          - {slotAddition: 4, unlockPrice: {buyPrice: 200, levelRequiredToBuy: 3}}
          - {slotAddition: 6, unlockPrice: {buyPrice: 10, businessRankReqToBuy: 5}}
)");
        // Both orders are set before the scene is entered, so that they are in place when the
        // saved tier is loaded and later written back.
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Game");
    }
    static BagUpgradeManager& Bag() { return *BagUpgradeManager::Existing(); }
    static int Slots() { return InventoryManager::Instance()->ListGlobalBagItem.Count(); }
};

TEST_F(BagUpgradeTest, ALoadedTierWidensANarrowerBagAndNeverShrinksAWiderOne) {
    struct Case {
        int savedSlots, savedTier, tier, slots;
    };
    // Tier 2 adds up to 12 + 4 + 4 = 20, which widens 16 slots but leaves 24 alone. Tiers 9 and -3
    // are not in the table and fall back to 0, whose 12 slots change neither bag.
    for (const Case& c : {Case{16, 2, 2, 20}, Case{24, 2, 2, 24}, Case{12, 9, 0, 12}, Case{16, -3, 0, 16}}) {
        Begin(c.savedSlots, c.savedTier);
        EXPECT_EQ(Bag().CurrTier(), c.tier) << "saved tier " << c.savedTier;
        EXPECT_EQ(Slots(), c.slots) << "saved tier " << c.savedTier;
    }
}

TEST_F(BagUpgradeTest, BuyingPaysOnceWidensReportsAndSavesThenTheLevelAndRankGatesHold) {
    Begin(16, 1, 300);
    EXPECT_EQ(Bag().GetNextTierBagSlotAmount(), 20);
    // The 300 would cover the price of 200, so only the level can be the reason for the refusal.
    EXPECT_FALSE(Bag().UpgradeTier()) << "level 3 is asked for";
    EXPECT_EQ(Kp(), 300);
    EXPECT_EQ(Slots(), 16);

    Begin(16, 1, 300, 1e6f);
    // Guards the setup: if the experience no longer reached level 3, the purchase below would fail
    // for the wrong reason.
    ASSERT_GE(LevelXPManager::Existing()->Level(), 3);
    ASSERT_TRUE(Bag().UpgradeTier());
    EXPECT_EQ(Kp(), 100);
    EXPECT_EQ(Slots(), 20);
    EXPECT_EQ(The<Analytics>().Recorded().back(), "Tool:Bag:Upgrade:Tier-2");
    EXPECT_EQ(Stored()->bagUpgradeTier, 2);

    // The 100 left would cover the price of 10, so it is the rank that refuses.
    EXPECT_FALSE(Bag().UpgradeTier()) << "a business rank of 5 is out of reach";
    EXPECT_EQ(Kp(), 100);
    EXPECT_EQ(Bag().CurrTier(), 2);
}

TEST_F(BagUpgradeTest, TheLargestBagRefusesWithoutAWord) {
    // All four tiers are owned, and the money would cover any of their prices, so the refusal is
    // not for lack of it.
    Begin(26, 3, 1000);
    EXPECT_TRUE(Bag().IsMaxUpgraded());
    EXPECT_EQ(Bag().GetNextTierPrice(), nullptr);
    EXPECT_EQ(Bag().GetNextTierBagSlotAmount(), 26);
    EXPECT_FALSE(Bag().UpgradeTier());
    EXPECT_EQ(Kp(), 1000);
}

}  // namespace
}  // namespace varuk
