/*
 * Adds to the shared upgrade manager what these premises need: checks of their content, a press
 * that comes with the printing room, and a mini shop sequence started by tier number. The end of a
 * sequence arrives as a signal, listened to from awake on and acted on while this manager has a
 * sequence active. Finding, unlocking and playing are left to the base class.
 */
#include "business/upgrades/VarukUpgradeManager.h"

#include <algorithm>

#include "core/utilities/SequenceSignalScript.h"
#include "engine/Engine.h"
#include "engine/widgets/Sprite.h"

namespace varuk {

void LaundryUpgradeRoomContainer::Describe(Type<LaundryUpgradeRoomContainer>& type) {
    // The shared description leaves isUnlocked out, so it is added here for content to set.
    DescribeRoomRecord(type);
    type.Field("isUnlocked", &LaundryUpgradeRoomContainer::isUnlocked);
}

void LaundryFeatureUpgradeTier::Describe(Type<LaundryFeatureUpgradeTier>& type) {
    DescribeTierRecord(type);
}

void LaundryUpgradeFeatureContainer::Describe(Type<LaundryUpgradeFeatureContainer>& type) {
    DescribeFeatureRecord(type);
    type.Field("isUnlocked", &LaundryUpgradeFeatureContainer::isUnlocked);
}

void VarukUpgradeManager::Describe(Type<VarukUpgradeManager>& type) {
    using Self = VarukUpgradeManager;
    type.KeptUnplaced(
        "the older keeper of rooms and features; nothing calls or saves it, and the stall's are the "
        "business upgrade manager's");
    DescribeShared(type);
    type.Operation("UpgradeMinishopSequence", &Self::UpgradeMinishopSequence);
    type.Operation("UnlockSequenceFinished", &Self::UnlockSequenceFinished);
}
VARUK_REGISTER(VarukUpgradeManager);

void VarukUpgradeManager::Validate(Validation& validation) const {
    for (const LaundryUpgradeRoomContainer& room : unlockableRooms) RequireListedOnce(validation, room);
    for (const LaundryUpgradeFeatureContainer& feature : unlockableFeatures) {
        RequireListedOnce(validation, feature);
        // A feature without tiers may keep the default currTier of 0, hence at least 1. With three
        // tiers, -1 to 2 pass and 3 is reported.
        const int tierCount = std::max(1, static_cast<int>(feature.tiers.size()));
        validation.Require(
            feature.currTier >= -1 && feature.currTier < tierCount,
            fmt::format("starts the feature {} at a tier it does not have", EnumName(feature.featureID)));
    }
}

void VarukUpgradeManager::InitializeAwake() {
    The<SequenceSignals>().onUpgradeDone.Add(this, &VarukUpgradeManager::SequenceSignalled);
}

void VarukUpgradeManager::SequenceSignalled() {
    // The stall's own manager hears the same signal; this one ends only a sequence of its own.
    if (currActiveSequence) UnlockSequenceFinished();
}

// The base decides first, so a refused room leaves the press alone. The outcome of unlocking the
// press does not change the result.
bool VarukUpgradeManager::UnlockRoom(LaundryRoomIDEnum roomID) {
    if (!UpgradeManagerBase::UnlockRoom(roomID)) return false;
    if (roomID == LaundryRoomIDEnum::PrintingRoom) UnlockFeature(LaundryFeatureIDEnum::PrintingBaju);
    return true;
}

void VarukUpgradeManager::UpgradeMinishopSequence(int tier) {
    LaundryUpgradeFeatureContainer* shop = GetFeature(LaundryFeatureIDEnum::MiniShop);
    if (!shop) return;
    currentlyUpgradingFeature = shop;
    // Tiers count from 0: with three of them, 3 or -1 passes a null tier on instead of reading
    // outside the vector.
    const bool hasTier = tier >= 0 && tier < static_cast<int>(shop->tiers.size());
    StartFeatureSequence(*shop, hasTier ? &shop->tiers[tier] : nullptr);
}

}  // namespace varuk
