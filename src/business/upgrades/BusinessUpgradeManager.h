#pragma once

#include <vector>

#include "business/upgrades/UpgradeManagerBase.h"
#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "world/items/ItemPrice.h"

namespace varuk {

class Sprite;
class Template;
struct BusinessFeatureSaveData;

/// Saved by name.
enum class BusinessRoomIDEnum { Default, Area2, Area3, Area4 };
/// Saved as its number.
enum class BusinessFeatureIDEnum {
    Sambel,
    Takeaway,
    CoolerBox,
    RiceStockingShelf,
    AssemblingDesk,
    RiceCooker,
    FryingPan
};

/// One area of the premises, bought once.
struct BusinessUpgradeRoomContainer {
    static void Describe(Type<BusinessUpgradeRoomContainer>& type);

    bool IsLevelRequirementMet() const;
    bool IsRequiredRoomsUnlocked() const;

    BusinessRoomIDEnum roomID = BusinessRoomIDEnum::Default;
    ItemPrice unlockPrice;
    std::string roomDescStringID;
    int laundryRankRequirement = 0;
    std::vector<BusinessRoomIDEnum> requiredRoomsUnlockedToUnlock;
    std::string reqRoomsUnlockedDescStringID;
    ObjectsToActivateDeactivate objectsAfterRoomUnlocked;
    const Template* unlockSequence = nullptr;
    Handle<Object> afterUnlockPlayerTeleportPos;
    bool isUnlocked = false;
};

/// One tier of a feature.
struct BusinessFeatureUpgradeTier {
    static void Describe(Type<BusinessFeatureUpgradeTier>& type);

    bool IsLevelRequirementMet() const;

    /// Of upgrading to this tier.
    ItemPrice upgradePrice;
    /// The stat, shown as "{value}" in the description.
    float genericValue = 0;
    std::string tierDescStringID;
    int laundryRankRequirement = 0;
    /// On from this tier on.
    ObjectsToActivateDeactivate objectsActiveOnTier;
    const Sprite* tierIconImg = nullptr;
    const Template* upgradeSequence = nullptr;
    Handle<Object> afterUnlockPlayerTeleportPos;
};

/// A station of the stall, bought once and then upgraded a tier at a time.
struct BusinessUpgradeFeatureContainer {
    static void Describe(Type<BusinessUpgradeFeatureContainer>& type);

    bool IsLevelRequirementMet() const;
    bool IsRequiredRoomsUnlocked() const;
    bool IsMaxUpgrade() const { return currTier >= static_cast<int>(tiers.size()) - 1; }
    const BusinessFeatureUpgradeTier* GetNextUpgradeTier() const;
    const BusinessFeatureUpgradeTier* GetCurrUpgradeTier() const;
    int GetCurrUpgradeIdx(int add1ForDisplayUI) const { return currTier + add1ForDisplayUI; }
    void RefreshUnlockedTierObjects() const;

    BusinessFeatureIDEnum featureID = BusinessFeatureIDEnum::Sambel;
    bool isDefaultUnlocked = false;
    ItemPrice unlockPrice;
    std::string featureDescStringID;
    const Sprite* featureIcon = nullptr;
    /// -1: it has no tier, and can be neither upgraded nor shown by tier.
    int currTier = 0;
    std::vector<BusinessFeatureUpgradeTier> tiers;
    int laundryRankRequirement = 0;
    std::vector<BusinessRoomIDEnum> requiredRoomsUnlockedToUnlock;
    std::string reqRoomsUnlockedDescStringID;
    ObjectsToActivateDeactivate objectsAfterFeatureUnlocked;
    const Template* unlockSequence = nullptr;
    Handle<Object> afterUnlockPlayerTeleportPos;
    bool isUnlocked = false;
};

/// The rooms and features of the stall: buys, upgrades, saves them, and plays what each unlock shows.
class BusinessUpgradeManager
    : public UpgradeManagerBase<BusinessUpgradeManager, BusinessUpgradeRoomContainer,
                                BusinessUpgradeFeatureContainer, BusinessFeatureSaveData> {
public:
    /// A locked room's objects are left as the scene has them.
    static constexpr bool kLockedRoomObjectsOff = false;

    static void Describe(Type<BusinessUpgradeManager>& type);
    void Validate(Validation& validation) const override;

private:
    void InitializeAwake() override;
};

/// Shows its objects while a room is unlocked, or a feature reaches a tier, also in scenes without the
/// manager.
class BusinessUpgradeObjectActivator : public Component {
public:
    static void Describe(Type<BusinessUpgradeObjectActivator>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Initialize();
    void InitializeFromSave();
    void RoomUnlockedListener(BusinessRoomIDEnum roomID);
    void FeatureUnlockedListener(BusinessFeatureIDEnum featureID);
    void FeatureUpgradedListener(BusinessFeatureIDEnum featureID);
    void RemoveListeners();

    bool checkRoom = false;
    BusinessRoomIDEnum roomId = BusinessRoomIDEnum::Default;
    bool checkFeature = false;
    BusinessFeatureIDEnum featureId = BusinessFeatureIDEnum::Sambel;
    /// The tier needed; 0 asks only for the unlock.
    int featureRankToActivate = 0;
    /// Any of these unlocked shows the objects too.
    std::vector<BusinessFeatureIDEnum> additionalFeatureToCheck;
    ObjectsToActivateDeactivate objects;
};

}  // namespace varuk
