#pragma once

#include <vector>

#include "business/upgrades/UpgradeManagerBase.h"
#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "world/items/ItemPrice.h"

namespace varuk {

class Sprite;
class Template;

/// The rooms of the older premises, saved by name.
enum class LaundryRoomIDEnum {
    Default,
    BigRoom,
    PrintingRoom,
    SmallLeftRoom,
    SmallBottomRoom,
    AutomaticLaundryTopRoom,
    AutomaticLaundryBottomRoom,
    StockStorageRoom,
    CarpetCleaning
};
/// The features of the older premises, saved as their number.
enum class LaundryFeatureIDEnum {
    MiniShop,
    PrintingBaju,
    Delivery,
    VendingMachineSoda,
    VendingMachineWater,
    GerobakBakso,
    IroningTable,
    FoldingTable,
    LaundryDetergent,
    LaundrySoftener,
    LaundryBasketSmall,
    LaundryShelfLaundry,
    DirtyTable,
    LaundryBasketMed,
    LaundryBasketLarge,
    ShoeCleaning
};

struct LaundryUpgradeRoomContainer {
    static void Describe(Type<LaundryUpgradeRoomContainer>& type);

    /// These premises ask for no rank.
    bool IsLevelRequirementMet() const { return true; }

    LaundryRoomIDEnum roomID = LaundryRoomIDEnum::Default;
    ItemPrice unlockPrice;
    std::string roomDescStringID;
    int laundryRankRequirement = 0;
    std::vector<LaundryRoomIDEnum> requiredRoomsUnlockedToUnlock;
    std::string reqRoomsUnlockedDescStringID;
    ObjectsToActivateDeactivate objectsAfterRoomUnlocked;
    const Template* unlockSequence = nullptr;
    Handle<Object> afterUnlockPlayerTeleportPos;
    bool isUnlocked = false;
};

struct LaundryFeatureUpgradeTier {
    static void Describe(Type<LaundryFeatureUpgradeTier>& type);

    bool IsLevelRequirementMet() const { return true; }

    ItemPrice upgradePrice;
    float genericValue = 0;
    std::string tierDescStringID;
    int laundryRankRequirement = 0;
    /// On from this tier on.
    ObjectsToActivateDeactivate objectsActiveOnTier;
    const Template* upgradeSequence = nullptr;
    Handle<Object> afterUnlockPlayerTeleportPos;
};

struct LaundryUpgradeFeatureContainer {
    static void Describe(Type<LaundryUpgradeFeatureContainer>& type);

    bool IsLevelRequirementMet() const { return true; }
    bool IsMaxUpgrade() const { return currTier >= static_cast<int>(tiers.size()) - 1; }
    /// None at -1 or at the last tier.
    const LaundryFeatureUpgradeTier* GetNextUpgradeTier() const;
    /// None at -1 or beyond the tiers.
    const LaundryFeatureUpgradeTier* GetCurrUpgradeTier() const;

    LaundryFeatureIDEnum featureID = LaundryFeatureIDEnum::MiniShop;
    bool isDefaultUnlocked = false;
    ItemPrice unlockPrice;
    std::string featureDescStringID;
    const Sprite* featureIcon = nullptr;
    /// -1: it has no tier.
    int currTier = 0;
    std::vector<LaundryFeatureUpgradeTier> tiers;
    int laundryRankRequirement = 0;
    std::vector<LaundryRoomIDEnum> requiredRoomsUnlockedToUnlock;
    std::string reqRoomsUnlockedDescStringID;
    ObjectsToActivateDeactivate objectsAfterFeatureUnlocked;
    const Template* unlockSequence = nullptr;
    Handle<Object> afterUnlockPlayerTeleportPos;
    bool isUnlocked = false;
};

struct LaundryFeatureSaveData {
    int featureIdEnum = 0;
    int currTier = 0;

    bool operator==(const LaundryFeatureSaveData&) const = default;
};

/// The rooms and features of the older premises, bought and upgraded as the stall's own are. Nothing of the
/// stall calls it or saves it; a scene that holds one gets the same purchases and sequences.
class VarukUpgradeManager
    : public UpgradeManagerBase<VarukUpgradeManager, LaundryUpgradeRoomContainer,
                                LaundryUpgradeFeatureContainer, LaundryFeatureSaveData> {
public:
    /// A room's objects follow its state both ways.
    static constexpr bool kLockedRoomObjectsOff = true;

    static void Describe(Type<VarukUpgradeManager>& type);
    void Validate(Validation& validation) const override;

    using UpgradeManagerBase::GetFeature;
    LaundryUpgradeFeatureContainer* GetFeature(LaundryFeatureIDEnum featureID) {
        return FindFeature(featureID);
    }

    /// The printing room comes with its press, which is paid for on its own.
    bool UnlockRoom(LaundryRoomIDEnum roomID);
    /// Plays that tier's sequence of the mini shop.
    void UpgradeMinishopSequence(int tier);

private:
    void InitializeAwake() override;
    void SequenceSignalled();
};

}  // namespace varuk
