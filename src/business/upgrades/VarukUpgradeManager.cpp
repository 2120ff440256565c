#include "business/upgrades/VarukUpgradeManager.h"

#include <algorithm>

#include "business/upgrades/UpgradePurchase.h"
#include "core/texts/TextTable.h"
#include "core/utilities/SequenceSignalScript.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Sprite.h"

namespace varuk {

using namespace upgrade_purchase;

void LaundryUpgradeRoomContainer::Describe(Type<LaundryUpgradeRoomContainer>& type) {
    using Self = LaundryUpgradeRoomContainer;
    type.Field("roomID", &Self::roomID);
    type.Field("unlockPrice", &Self::unlockPrice);
    type.Field("roomDescStringID", &Self::roomDescStringID).Names(TextIds());
    type.Field("laundryRankRequirement", &Self::laundryRankRequirement);
    type.Field("requiredRoomsUnlockedToUnlock", &Self::requiredRoomsUnlockedToUnlock);
    type.Field("reqRoomsUnlockedDescStringID", &Self::reqRoomsUnlockedDescStringID).Names(TextIds());
    type.Field("objectsAfterRoomUnlocked", &Self::objectsAfterRoomUnlocked);
    type.Field("unlockSequence", &Self::unlockSequence);
    type.Field("afterUnlockPlayerTeleportPos", &Self::afterUnlockPlayerTeleportPos);
    type.Field("isUnlocked", &Self::isUnlocked);
}

void LaundryFeatureUpgradeTier::Describe(Type<LaundryFeatureUpgradeTier>& type) {
    using Self = LaundryFeatureUpgradeTier;
    type.Field("upgradePrice", &Self::upgradePrice);
    type.Field("genericValue", &Self::genericValue);
    type.Field("tierDescStringID", &Self::tierDescStringID).Names(TextIds());
    type.Field("laundryRankRequirement", &Self::laundryRankRequirement);
    type.Field("objectsActiveOnTier", &Self::objectsActiveOnTier);
    type.Field("upgradeSequence", &Self::upgradeSequence);
    type.Field("afterUnlockPlayerTeleportPos", &Self::afterUnlockPlayerTeleportPos);
}

void LaundryUpgradeFeatureContainer::Describe(Type<LaundryUpgradeFeatureContainer>& type) {
    using Self = LaundryUpgradeFeatureContainer;
    type.Field("featureID", &Self::featureID);
    type.Field("isDefaultUnlocked", &Self::isDefaultUnlocked);
    type.Field("unlockPrice", &Self::unlockPrice);
    type.Field("featureDescStringID", &Self::featureDescStringID).Names(TextIds());
    type.Field("featureIcon", &Self::featureIcon);
    type.Field("currTier", &Self::currTier);
    type.Field("tiers", &Self::tiers);
    type.Field("laundryRankRequirement", &Self::laundryRankRequirement);
    type.Field("requiredRoomsUnlockedToUnlock", &Self::requiredRoomsUnlockedToUnlock);
    type.Field("reqRoomsUnlockedDescStringID", &Self::reqRoomsUnlockedDescStringID).Names(TextIds());
    type.Field("objectsAfterFeatureUnlocked", &Self::objectsAfterFeatureUnlocked);
    type.Field("unlockSequence", &Self::unlockSequence);
    type.Field("afterUnlockPlayerTeleportPos", &Self::afterUnlockPlayerTeleportPos);
    type.Field("isUnlocked", &Self::isUnlocked);
}

const LaundryFeatureUpgradeTier* LaundryUpgradeFeatureContainer::GetNextUpgradeTier() const {
    return NextTier(*this);
}

const LaundryFeatureUpgradeTier* LaundryUpgradeFeatureContainer::GetCurrUpgradeTier() const {
    return CurrentTier(*this);
}

void VarukUpgradeManager::Describe(Type<VarukUpgradeManager>& type) {
    using Self = VarukUpgradeManager;
    type.KeptUnplaced(
        "the older keeper of rooms and features; nothing calls or saves it, and the stall's are the "
        "business upgrade manager's");
    type.Field("unlockableRooms", &Self::unlockableRooms);
    type.Field("OnRoomUnlocked", &Self::OnRoomUnlocked);
    type.Field("unlockableFeatures", &Self::unlockableFeatures);
    type.Field("OnFeatureUnlocked", &Self::OnFeatureUnlocked);
    type.Field("OnFeatureUpgraded", &Self::OnFeatureUpgraded);
    type.State("hasLoaded", &Self::hasLoaded);
    type.Operation("UnlockRoom", &Self::UnlockRoom);
    type.Operation("UnlockFeature", &Self::UnlockFeature);
    type.Operation("UpgradeFeature", &Self::UpgradeFeature);
    type.Operation("UpgradeMinishopSequence", &Self::UpgradeMinishopSequence);
    type.Operation("UnlockSequenceFinished", &Self::UnlockSequenceFinished);
}
VARUK_REGISTER(VarukUpgradeManager);

void VarukUpgradeManager::Validate(Validation& validation) const {
    for (const LaundryUpgradeRoomContainer& room : unlockableRooms) {
        const auto same = [&](const LaundryUpgradeRoomContainer& other) {
            return other.roomID == room.roomID;
        };
        validation.Require(&*std::ranges::find_if(unlockableRooms, same) == &room,
                           fmt::format("lists the room {} twice", EnumName(room.roomID)));
    }
    for (const LaundryUpgradeFeatureContainer& feature : unlockableFeatures) {
        const auto same = [&](const LaundryUpgradeFeatureContainer& other) {
            return other.featureID == feature.featureID;
        };
        validation.Require(&*std::ranges::find_if(unlockableFeatures, same) == &feature,
                           fmt::format("lists the feature {} twice", EnumName(feature.featureID)));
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

// Looking up

LaundryUpgradeRoomContainer* VarukUpgradeManager::GetRoom(LaundryRoomIDEnum roomID) {
    const auto found = std::ranges::find(unlockableRooms, roomID, &LaundryUpgradeRoomContainer::roomID);
    return found == unlockableRooms.end() ? nullptr : &*found;
}

LaundryUpgradeFeatureContainer* VarukUpgradeManager::GetFeature(LaundryFeatureIDEnum featureID) {
    const auto found =
        std::ranges::find(unlockableFeatures, featureID, &LaundryUpgradeFeatureContainer::featureID);
    return found == unlockableFeatures.end() ? nullptr : &*found;
}

bool VarukUpgradeManager::IsRoomUnlocked(LaundryRoomIDEnum roomID) {
    return IsRoomUnlocked(GetRoom(roomID));
}

bool VarukUpgradeManager::IsRoomUnlocked(const LaundryUpgradeRoomContainer* room) const {
    return room && room->isUnlocked;
}

bool VarukUpgradeManager::IsFeatureUnlocked(LaundryFeatureIDEnum featureID) {
    return IsFeatureUnlocked(GetFeature(featureID));
}

bool VarukUpgradeManager::IsFeatureUnlocked(const LaundryUpgradeFeatureContainer* feature) const {
    return feature && feature->isUnlocked;
}

bool VarukUpgradeManager::AreRoomsUnlocked(const std::vector<LaundryRoomIDEnum>& rooms) {
    return std::ranges::all_of(rooms, [&](LaundryRoomIDEnum room) { return IsRoomUnlocked(room); });
}

bool VarukUpgradeManager::IsRoomReadyToUnlock(LaundryRoomIDEnum roomID) {
    return IsRoomReadyToUnlock(GetRoom(roomID));
}

bool VarukUpgradeManager::IsRoomReadyToUnlock(const LaundryUpgradeRoomContainer* room) {
    return room && AreRoomsUnlocked(room->requiredRoomsUnlockedToUnlock);
}

bool VarukUpgradeManager::IsFeatureReadyToUnlock(LaundryFeatureIDEnum featureID) {
    return IsFeatureReadyToUnlock(GetFeature(featureID));
}

bool VarukUpgradeManager::IsFeatureReadyToUnlock(const LaundryUpgradeFeatureContainer* feature) {
    return feature && AreRoomsUnlocked(feature->requiredRoomsUnlockedToUnlock);
}

bool VarukUpgradeManager::IsAllRoomsUnlocked() const {
    return std::ranges::all_of(unlockableRooms, &LaundryUpgradeRoomContainer::isUnlocked);
}

bool VarukUpgradeManager::IsAllFeaturesUnlocked() const {
    return std::ranges::all_of(unlockableFeatures, &LaundryUpgradeFeatureContainer::isUnlocked);
}

// Buying

bool VarukUpgradeManager::UnlockRoom(LaundryRoomIDEnum roomID) {
    LaundryUpgradeRoomContainer* room = GetRoom(roomID);
    if (!room || !Pay(room->unlockPrice)) return false;
    room->isUnlocked = true;
    OnRoomUnlocked.Raise(roomID);
    RefreshRoomObjects();
    currentlyUpgradingRoom = room;
    StartRoomSequence(*room);
    SaveAfterPurchase();
    // The printing room comes with its press, which is paid for on its own.
    if (roomID == LaundryRoomIDEnum::PrintingRoom) UnlockFeature(LaundryFeatureIDEnum::PrintingBaju);
    return true;
}

bool VarukUpgradeManager::UnlockFeature(LaundryFeatureIDEnum featureID) {
    LaundryUpgradeFeatureContainer* feature = GetFeature(featureID);
    if (!feature || !Pay(feature->unlockPrice)) return false;
    feature->isUnlocked = true;
    OnFeatureUnlocked.Raise(featureID);
    RefreshFeatureObjects();
    currentlyUpgradingFeature = feature;
    StartFeatureSequence(*feature, nullptr);
    SaveAfterPurchase();
    return true;
}

bool VarukUpgradeManager::UpgradeFeature(LaundryFeatureIDEnum featureID) {
    LaundryUpgradeFeatureContainer* feature = GetFeature(featureID);
    if (!feature || feature->IsMaxUpgrade()) return false;
    const LaundryFeatureUpgradeTier* next = feature->GetNextUpgradeTier();
    if (!next || !Pay(next->upgradePrice)) return false;
    ++feature->currTier;
    OnFeatureUpgraded.Raise(featureID);
    RefreshFeatureObjects();
    currentlyUpgradingFeature = feature;
    StartFeatureSequence(*feature, feature->GetCurrUpgradeTier());
    SaveAfterPurchase();
    return true;
}

// Sequences

void VarukUpgradeManager::StartRoomSequence(const LaundryUpgradeRoomContainer& room) {
    if (!room.unlockSequence) return UnlockSequenceFinished();
    StartSequence(*this, *room.unlockSequence, currActiveSequence);
}

void VarukUpgradeManager::StartFeatureSequence(const LaundryUpgradeFeatureContainer& feature,
                                               const LaundryFeatureUpgradeTier* tier) {
    const Template* sequence = tier && tier->upgradeSequence ? tier->upgradeSequence : feature.unlockSequence;
    if (sequence) StartSequence(*this, *sequence, currActiveSequence);
}

void VarukUpgradeManager::UpgradeMinishopSequence(int tier) {
    LaundryUpgradeFeatureContainer* shop = GetFeature(LaundryFeatureIDEnum::MiniShop);
    if (!shop) return;
    currentlyUpgradingFeature = shop;
    const bool hasTier = tier >= 0 && tier < static_cast<int>(shop->tiers.size());
    StartFeatureSequence(*shop, hasTier ? &shop->tiers[tier] : nullptr);
}

void VarukUpgradeManager::UnlockSequenceFinished() {
    EndSequence(*this, currActiveSequence, [this] { Finish(); });
}

void VarukUpgradeManager::Finish() {
    FinishUpgrade(currentlyUpgradingRoom, currentlyUpgradingFeature);
}

// Saving

std::vector<std::string> VarukUpgradeManager::Save() const {
    return UnlockedRoomNames(unlockableRooms);
}

void VarukUpgradeManager::Load(const std::vector<std::string>& unlockedRoomList) {
    if (hasLoaded) return;
    hasLoaded = true;
    UnlockListedRooms(unlockableRooms, unlockedRoomList);
    RefreshRoomObjects();
}

std::vector<LaundryFeatureSaveData> VarukUpgradeManager::SaveFeatures() const {
    return UnlockedFeatureRecords<LaundryFeatureSaveData>(unlockableFeatures);
}

void VarukUpgradeManager::LoadFeatures(const std::vector<LaundryFeatureSaveData>& unlockedList) {
    UnlockListedFeatures(unlockableFeatures, unlockedList);
    RefreshFeatureObjects();
}

void VarukUpgradeManager::RefreshRoomObjects() const {
    for (const LaundryUpgradeRoomContainer& room : unlockableRooms)
        room.objectsAfterRoomUnlocked.ActivateDeactivateObjects(room.isUnlocked);
}

void VarukUpgradeManager::RefreshFeatureObjects() const {
    for (const LaundryUpgradeFeatureContainer& feature : unlockableFeatures) {
        feature.objectsAfterFeatureUnlocked.ActivateDeactivateObjects(feature.isUnlocked);
        SwitchTierObjects(feature);
    }
}

}  // namespace varuk
