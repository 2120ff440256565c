#pragma once

#include <vector>

#include "core/foundation/Singleton.h"
#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/scene/Event.h"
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
class VarukUpgradeManager : public SceneInstance<VarukUpgradeManager> {
public:
    static void Describe(Type<VarukUpgradeManager>& type);
    void Validate(Validation& validation) const override;

    void Init() {}

    /// The names of the unlocked rooms, in order.
    std::vector<std::string> Save() const;
    /// Once; the first room is unlocked in any case.
    void Load(const std::vector<std::string>& unlockedRoomList);
    std::vector<LaundryFeatureSaveData> SaveFeatures() const;
    void LoadFeatures(const std::vector<LaundryFeatureSaveData>& unlockedList);

    LaundryUpgradeRoomContainer* GetRoom(LaundryRoomIDEnum roomID);
    LaundryUpgradeFeatureContainer* GetFeature(LaundryFeatureIDEnum featureID);

    bool IsRoomUnlocked(LaundryRoomIDEnum roomID);
    bool IsRoomUnlocked(const LaundryUpgradeRoomContainer* room) const;
    bool IsFeatureUnlocked(LaundryFeatureIDEnum featureID);
    bool IsFeatureUnlocked(const LaundryUpgradeFeatureContainer* feature) const;
    /// It exists, and every room it needs exists and is unlocked.
    bool IsRoomReadyToUnlock(LaundryRoomIDEnum roomID);
    bool IsRoomReadyToUnlock(const LaundryUpgradeRoomContainer* room);
    bool IsFeatureReadyToUnlock(LaundryFeatureIDEnum featureID);
    bool IsFeatureReadyToUnlock(const LaundryUpgradeFeatureContainer* feature);
    bool IsAllRoomsUnlocked() const;
    bool IsAllFeaturesUnlocked() const;

    /// Each pays first, and tells whether it went ahead.
    bool UnlockRoom(LaundryRoomIDEnum roomID);
    bool UnlockFeature(LaundryFeatureIDEnum featureID);
    bool UpgradeFeature(LaundryFeatureIDEnum featureID);

    /// Plays that tier's sequence of the mini shop.
    void UpgradeMinishopSequence(int tier);
    /// Ends the sequence that plays, and puts the player where the unlock says.
    void UnlockSequenceFinished();

    std::vector<LaundryUpgradeRoomContainer> unlockableRooms;
    Event<LaundryRoomIDEnum> OnRoomUnlocked;
    std::vector<LaundryUpgradeFeatureContainer> unlockableFeatures;
    Event<LaundryFeatureIDEnum> OnFeatureUnlocked;
    Event<LaundryFeatureIDEnum> OnFeatureUpgraded;
    Handle<Object> currActiveSequence;

private:
    void InitializeAwake() override;
    bool AreRoomsUnlocked(const std::vector<LaundryRoomIDEnum>& rooms);
    void RefreshRoomObjects() const;
    void RefreshFeatureObjects() const;
    void StartRoomSequence(const LaundryUpgradeRoomContainer& room);
    void StartFeatureSequence(const LaundryUpgradeFeatureContainer& feature,
                              const LaundryFeatureUpgradeTier* tier);
    void SequenceSignalled();
    void Finish();

    LaundryUpgradeRoomContainer* currentlyUpgradingRoom = nullptr;
    LaundryUpgradeFeatureContainer* currentlyUpgradingFeature = nullptr;
    bool hasLoaded = false;
};

}  // namespace varuk
