#pragma once

#include <vector>

#include "business/upgrades/UpgradeManagerBase.h"
#include "business/upgrades/UpgradeRecords.h"

namespace varuk {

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

struct LaundryUpgradeRoomContainer : UpgradeRoomRecord<LaundryRoomIDEnum> {
    static void Describe(Type<LaundryUpgradeRoomContainer>& type);

    /// These premises ask for no rank.
    bool IsLevelRequirementMet() const { return true; }
};

struct LaundryFeatureUpgradeTier : UpgradeTierRecord {
    static void Describe(Type<LaundryFeatureUpgradeTier>& type);

    bool IsLevelRequirementMet() const { return true; }
};

struct LaundryUpgradeFeatureContainer
    : UpgradeFeatureRecord<LaundryFeatureIDEnum, LaundryRoomIDEnum, LaundryFeatureUpgradeTier> {
    static void Describe(Type<LaundryUpgradeFeatureContainer>& type);

    bool IsLevelRequirementMet() const { return true; }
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
