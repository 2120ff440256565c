/*
 * Gives the business tests a scene with a three-step rank ladder and three rooms and features,
 * small enough to work out each price and reward by hand. A test makes a stored game with Going,
 * changes what it needs, and passes it to Begin, which stores it and enters the scene. Rank and
 * Upgrades then reach the scene's managers, so they may be used only after Begin.
 */
#pragma once

#include "app/SaveTables.h"
#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/save/SaveOrder.h"
#include "support/SavedGameTest.h"

namespace varuk {

/// A bare game scene with a small rank ladder and small premises, loaded from the stored game.
class BusinessTest : public SavedGameTest {
protected:
    // Tiers count from 0 and ranks from 1: tiers[1] is rank 2, reached with 20 xp and both
    // challenges done. Takeaway has no tiers at all, so its currTier is -1. The entries are
    // indented by four spaces, and objects passed to Begin must match that, because they are
    // appended to this text.
    static constexpr const char* kLadder = R"(
    - name: Rank
      BusinessTierSystem:
        maxTier: 3
        tiers:
          - {xpNeeded: 0, mobileReward: 50}
          - xpNeeded: 20
            mobileReward: 100
            challenges: [{type: CookRice, maxProgress: 5}, {type: EarnMoney, maxProgress: 40}]
          - {xpNeeded: 30, mobileReward: 300, mobileRewardMoneyType: Crystal}
    - name: Upgrades
      BusinessUpgradeManager:
        unlockableRooms:
          - {roomID: Default}
          - {roomID: Area2, unlockPrice: {buyPrice: 100}, laundryRankRequirement: 2}
          - {roomID: Area3, unlockPrice: {buyPrice: 100}, requiredRoomsUnlockedToUnlock: [Area2]}
        unlockableFeatures:
          - {featureID: CoolerBox, isDefaultUnlocked: true, featureIcon: 🧊, tiers: [{}, {upgradePrice: {buyPrice: 10}}]}
          - featureID: Sambel
            unlockPrice: {buyPrice: 20}
            featureIcon: 🌶️
            tiers:
              - {objectsActiveOnTier: {objectsToActivate: Mortar}}
              - {upgradePrice: {buyPrice: 30}, laundryRankRequirement: 2, objectsActiveOnTier: {objectsToActivate: Pestle}}
              - {upgradePrice: {buyPrice: 40}, laundryRankRequirement: 3}
          - {featureID: Takeaway, unlockPrice: {buyPrice: 5}, featureIcon: 🥡, currTier: -1}
    - {name: Mortar}
    - {name: Pestle}
)";

    /// Stores the game, and enters the scene with these objects besides the ladder.
    void Begin(const PlayerData_Storage& stored, const std::string& objects = "") {
        // The game is stored before the launch, and the orders are set before Enter, so the scene
        // loads from exactly this record.
        Store(stored);
        Launch("", kLadder + objects);
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Game");
    }
    /// A game under way, which has had its first rank's money.
    static PlayerData_Storage Going(float money) {
        LiveData data{GameWith(money)};
        // Without the marker the load pays out the tiers already reached: on this ladder a rank 1
        // game would gain 50, and Going(0) would not start at 0.
        data.SetMarker(BusinessTierSystem::kBackPayMarker);
        return data;
    }

    static BusinessTierSystem& Rank() { return *BusinessTierSystem::Existing(); }
    static BusinessUpgradeManager& Upgrades() { return *BusinessUpgradeManager::Existing(); }
    bool IsShown(const char* name) { return Find(name).IsActive(); }
};

}  // namespace varuk
