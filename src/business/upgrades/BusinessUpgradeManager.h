#pragma once

#include <vector>

#include "business/upgrades/UpgradeManagerBase.h"
#include "business/upgrades/UpgradeRecords.h"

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

struct BusinessUpgradeRoomContainer : UpgradeRoomRecord<BusinessRoomIDEnum> {
    static void Describe(Type<BusinessUpgradeRoomContainer>& type);

    bool IsLevelRequirementMet() const;
    bool IsRequiredRoomsUnlocked() const;
};

struct BusinessFeatureUpgradeTier : UpgradeTierRecord {
    static void Describe(Type<BusinessFeatureUpgradeTier>& type);

    bool IsLevelRequirementMet() const;

    const Sprite* tierIconImg = nullptr;
};

struct BusinessUpgradeFeatureContainer
    : UpgradeFeatureRecord<BusinessFeatureIDEnum, BusinessRoomIDEnum, BusinessFeatureUpgradeTier> {
    static void Describe(Type<BusinessUpgradeFeatureContainer>& type);

    bool IsLevelRequirementMet() const;
    bool IsRequiredRoomsUnlocked() const;
    int GetCurrUpgradeIdx(int add1ForDisplayUI) const { return currTier + add1ForDisplayUI; }
    void RefreshUnlockedTierObjects() const;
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
