#include "business/upgrades/BusinessUpgradeManager.h"

#include <algorithm>

#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/UpgradePurchase.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/TextTable.h"
#include "core/utilities/SequenceSignalScript.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Sprite.h"

namespace varuk {

using namespace upgrade_purchase;

namespace {

bool IsRankMet(int requirement) {
    const auto rank = BusinessTierSystem::Existing();
    return requirement <= 1 || (rank && rank->IsBusinessRankAchieved(requirement));
}

bool AreRoomsUnlocked(const std::vector<BusinessRoomIDEnum>& rooms) {
    const auto manager = BusinessUpgradeManager::Existing();
    return std::ranges::all_of(
        rooms, [&](BusinessRoomIDEnum room) { return manager && manager->IsRoomUnlocked(room); });
}

}  // namespace

void BusinessUpgradeRoomContainer::Describe(Type<BusinessUpgradeRoomContainer>& type) {
    using Self = BusinessUpgradeRoomContainer;
    type.Field("roomID", &Self::roomID);
    type.Field("unlockPrice", &Self::unlockPrice);
    type.Field("roomDescStringID", &Self::roomDescStringID).Names(TextIds());
    type.Field("laundryRankRequirement", &Self::laundryRankRequirement);
    type.Field("requiredRoomsUnlockedToUnlock", &Self::requiredRoomsUnlockedToUnlock);
    type.Field("reqRoomsUnlockedDescStringID", &Self::reqRoomsUnlockedDescStringID).Names(TextIds());
    type.Field("objectsAfterRoomUnlocked", &Self::objectsAfterRoomUnlocked);
    type.Field("unlockSequence", &Self::unlockSequence);
    type.Field("afterUnlockPlayerTeleportPos", &Self::afterUnlockPlayerTeleportPos);
}

bool BusinessUpgradeRoomContainer::IsLevelRequirementMet() const {
    return IsRankMet(laundryRankRequirement);
}

bool BusinessUpgradeRoomContainer::IsRequiredRoomsUnlocked() const {
    return AreRoomsUnlocked(requiredRoomsUnlockedToUnlock);
}

void BusinessFeatureUpgradeTier::Describe(Type<BusinessFeatureUpgradeTier>& type) {
    using Self = BusinessFeatureUpgradeTier;
    type.Field("upgradePrice", &Self::upgradePrice);
    type.Field("genericValue", &Self::genericValue);
    type.Field("tierDescStringID", &Self::tierDescStringID).Names(TextIds());
    type.Field("laundryRankRequirement", &Self::laundryRankRequirement);
    type.Field("objectsActiveOnTier", &Self::objectsActiveOnTier);
    type.Field("tierIconImg", &Self::tierIconImg);
    type.Field("upgradeSequence", &Self::upgradeSequence);
    type.Field("afterUnlockPlayerTeleportPos", &Self::afterUnlockPlayerTeleportPos);
}

bool BusinessFeatureUpgradeTier::IsLevelRequirementMet() const {
    return IsRankMet(laundryRankRequirement);
}

void BusinessUpgradeFeatureContainer::Describe(Type<BusinessUpgradeFeatureContainer>& type) {
    using Self = BusinessUpgradeFeatureContainer;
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
}

bool BusinessUpgradeFeatureContainer::IsLevelRequirementMet() const {
    return IsRankMet(laundryRankRequirement);
}

bool BusinessUpgradeFeatureContainer::IsRequiredRoomsUnlocked() const {
    return AreRoomsUnlocked(requiredRoomsUnlockedToUnlock);
}

const BusinessFeatureUpgradeTier* BusinessUpgradeFeatureContainer::GetNextUpgradeTier() const {
    return NextTier(*this);
}

const BusinessFeatureUpgradeTier* BusinessUpgradeFeatureContainer::GetCurrUpgradeTier() const {
    return CurrentTier(*this);
}

void BusinessUpgradeFeatureContainer::RefreshUnlockedTierObjects() const {
    SwitchTierObjects(*this);
}

// The manager

void BusinessUpgradeManager::Describe(Type<BusinessUpgradeManager>& type) {
    using Self = BusinessUpgradeManager;
    type.Field("unlockableRooms", &Self::unlockableRooms);
    type.Field("OnRoomUnlocked", &Self::OnRoomUnlocked);
    type.Field("unlockableFeatures", &Self::unlockableFeatures);
    type.Field("OnFeatureUnlocked", &Self::OnFeatureUnlocked);
    type.Field("OnFeatureUpgraded", &Self::OnFeatureUpgraded);
    type.State("hasLoaded", &Self::hasLoaded);
    type.Operation("UnlockRoom", &Self::UnlockRoom);
    type.Operation("UnlockFeature", &Self::UnlockFeature);
    type.Operation("UpgradeFeature", &Self::UpgradeFeature);
    type.Operation("UnlockSequenceFinished", &Self::UnlockSequenceFinished);
}
VARUK_REGISTER(BusinessUpgradeManager);

void BusinessUpgradeManager::Validate(Validation& validation) const {
    validation.Require(!unlockableRooms.empty() && unlockableRooms[0].roomID == BusinessRoomIDEnum::Default,
                       "does not start with the room Default");
    for (const BusinessUpgradeRoomContainer& room : unlockableRooms) {
        const auto same = [&](const BusinessUpgradeRoomContainer& other) {
            return other.roomID == room.roomID;
        };
        validation.Require(&*std::ranges::find_if(unlockableRooms, same) == &room,
                           fmt::format("lists the room {} twice", EnumName(room.roomID)));
        validation.Require(std::ranges::find(room.requiredRoomsUnlockedToUnlock, room.roomID) ==
                               room.requiredRoomsUnlockedToUnlock.end(),
                           fmt::format("has the room {} wait for itself", EnumName(room.roomID)));
    }
    // The kitchen cannot work without these, so a new game has them.
    for (const BusinessFeatureIDEnum basic :
         {BusinessFeatureIDEnum::CoolerBox, BusinessFeatureIDEnum::RiceStockingShelf,
          BusinessFeatureIDEnum::AssemblingDesk, BusinessFeatureIDEnum::RiceCooker,
          BusinessFeatureIDEnum::FryingPan}) {
        const BusinessUpgradeFeatureContainer* feature = GetFeature(basic);
        validation.Require(feature && feature->isDefaultUnlocked,
                           fmt::format("does not start with {}", EnumName(basic)));
    }
    for (const BusinessUpgradeFeatureContainer& feature : unlockableFeatures) {
        const std::string_view name = EnumName(feature.featureID);
        const auto same = [&](const BusinessUpgradeFeatureContainer& other) {
            return other.featureID == feature.featureID;
        };
        validation.Require(&*std::ranges::find_if(unlockableFeatures, same) == &feature,
                           fmt::format("lists the feature {} twice", name));
        validation.Require(feature.tiers.empty() ? feature.currTier == -1 : feature.currTier == 0,
                           fmt::format("starts the feature {} at a tier it does not have", name));
        validation.Require(feature.featureIcon != nullptr,
                           fmt::format("has no icon for the feature {}", name));
        for (std::size_t t = 1; t < feature.tiers.size(); ++t) {
            validation.Require(
                feature.tiers[t].laundryRankRequirement >= feature.tiers[t - 1].laundryRankRequirement,
                fmt::format("asks a lower rank for tier {} of {} than for the one before", t, name));
        }
    }
}

void BusinessUpgradeManager::InitializeAwake() {
    The<SequenceSignals>().onUpgradeDone.Add(this, &BusinessUpgradeManager::UnlockSequenceFinished);
}

BusinessUpgradeRoomContainer* BusinessUpgradeManager::GetRoom(BusinessRoomIDEnum roomID) {
    const auto found = std::ranges::find(unlockableRooms, roomID, &BusinessUpgradeRoomContainer::roomID);
    return found == unlockableRooms.end() ? nullptr : &*found;
}

const BusinessUpgradeRoomContainer* BusinessUpgradeManager::GetRoom(BusinessRoomIDEnum roomID) const {
    return const_cast<BusinessUpgradeManager*>(this)->GetRoom(roomID);
}

BusinessUpgradeFeatureContainer* BusinessUpgradeManager::FindFeature(BusinessFeatureIDEnum featureID) {
    const auto found =
        std::ranges::find(unlockableFeatures, featureID, &BusinessUpgradeFeatureContainer::featureID);
    return found == unlockableFeatures.end() ? nullptr : &*found;
}

const BusinessUpgradeFeatureContainer* BusinessUpgradeManager::GetFeature(
    BusinessFeatureIDEnum featureID) const {
    return const_cast<BusinessUpgradeManager*>(this)->FindFeature(featureID);
}

bool BusinessUpgradeManager::IsRoomUnlocked(BusinessRoomIDEnum roomID) const {
    const BusinessUpgradeRoomContainer* room = GetRoom(roomID);
    return room && room->isUnlocked;
}

bool BusinessUpgradeManager::IsFeatureUnlocked(BusinessFeatureIDEnum featureID) const {
    const BusinessUpgradeFeatureContainer* feature = GetFeature(featureID);
    return feature && feature->isUnlocked;
}

bool BusinessUpgradeManager::IsRoomReadyToUnlock(BusinessRoomIDEnum roomID) const {
    const BusinessUpgradeRoomContainer* room = GetRoom(roomID);
    return room && room->IsLevelRequirementMet() && room->IsRequiredRoomsUnlocked();
}

bool BusinessUpgradeManager::IsFeatureReadyToUnlock(BusinessFeatureIDEnum featureID) const {
    const BusinessUpgradeFeatureContainer* feature = GetFeature(featureID);
    return feature && feature->IsLevelRequirementMet() && feature->IsRequiredRoomsUnlocked();
}

bool BusinessUpgradeManager::IsAllRoomsUnlocked() const {
    return std::ranges::all_of(unlockableRooms, &BusinessUpgradeRoomContainer::isUnlocked);
}

bool BusinessUpgradeManager::IsAllFeaturesUnlocked() const {
    return std::ranges::all_of(unlockableFeatures, &BusinessUpgradeFeatureContainer::isUnlocked);
}

bool BusinessUpgradeManager::UnlockRoom(BusinessRoomIDEnum roomID) {
    BusinessUpgradeRoomContainer* room = GetRoom(roomID);
    if (!room || !Pay(room->unlockPrice)) return false;
    room->isUnlocked = true;
    OnRoomUnlocked.Raise(roomID);
    RefreshUnlockedRoomObjects();
    currentlyUpgradingRoom = room;
    // A room without its own sequence still fades and moves the player.
    room->unlockSequence ? StartUnlockSequence(room->unlockSequence) : UnlockSequenceFinished();
    SaveAfterPurchase();
    return true;
}

bool BusinessUpgradeManager::UnlockFeature(BusinessFeatureIDEnum featureID) {
    BusinessUpgradeFeatureContainer* feature = FindFeature(featureID);
    if (!feature || !Pay(feature->unlockPrice)) return false;
    feature->isUnlocked = true;
    OnFeatureUnlocked.Raise(featureID);
    RefreshUnlockedFeatureObjects();
    currentlyUpgradingFeature = feature;
    StartUnlockSequence(feature->unlockSequence);
    SaveAfterPurchase();
    return true;
}

bool BusinessUpgradeManager::UpgradeFeature(BusinessFeatureIDEnum featureID) {
    BusinessUpgradeFeatureContainer* feature = FindFeature(featureID);
    if (!feature || feature->IsMaxUpgrade()) return false;
    const BusinessFeatureUpgradeTier* next = feature->GetNextUpgradeTier();
    if (!next || !next->IsLevelRequirementMet()) return false;
    if (!Pay(next->upgradePrice)) return false;
    ++feature->currTier;
    OnFeatureUpgraded.Raise(featureID);
    RefreshUnlockedFeatureObjects();
    currentlyUpgradingFeature = feature;
    const BusinessFeatureUpgradeTier* reached = feature->GetCurrUpgradeTier();
    StartUnlockSequence(reached && reached->upgradeSequence ? reached->upgradeSequence
                                                            : feature->unlockSequence);
    SaveAfterPurchase();
    return true;
}

// Sequences

void BusinessUpgradeManager::StartUnlockSequence(const Template* sequence) {
    // Without a sequence nothing shows, and the finish step waits for the next one.
    if (sequence) StartSequence(*this, *sequence, currActiveSequence);
}

void BusinessUpgradeManager::UnlockSequenceFinished() {
    EndSequence(*this, currActiveSequence, [this] { Finish(); });
}

void BusinessUpgradeManager::Finish() {
    FinishUpgrade(currentlyUpgradingRoom, currentlyUpgradingFeature);
}

// Saving

std::vector<std::string> BusinessUpgradeManager::Save() const {
    return UnlockedRoomNames(unlockableRooms);
}

void BusinessUpgradeManager::Load(const std::vector<std::string>& unlockedRoomList) {
    if (hasLoaded) return;
    hasLoaded = true;
    UnlockListedRooms(unlockableRooms, unlockedRoomList);
    RefreshUnlockedRoomObjects();
}

std::vector<BusinessFeatureSaveData> BusinessUpgradeManager::SaveFeatures() const {
    return UnlockedFeatureRecords<BusinessFeatureSaveData>(unlockableFeatures);
}

void BusinessUpgradeManager::LoadFeatures(const std::vector<BusinessFeatureSaveData>& unlockedList) {
    UnlockListedFeatures(unlockableFeatures, unlockedList);
    RefreshUnlockedFeatureObjects();
}

void BusinessUpgradeManager::RefreshUnlockedRoomObjects() const {
    for (const BusinessUpgradeRoomContainer& room : unlockableRooms) {
        if (room.isUnlocked) room.objectsAfterRoomUnlocked.ActivateDeactivateObjects(true);
    }
}

void BusinessUpgradeManager::RefreshUnlockedFeatureObjects() const {
    for (const BusinessUpgradeFeatureContainer& feature : unlockableFeatures) {
        feature.objectsAfterFeatureUnlocked.ActivateDeactivateObjects(feature.isUnlocked);
        feature.RefreshUnlockedTierObjects();
    }
}

// Objects by room or feature

void BusinessUpgradeObjectActivator::Describe(Type<BusinessUpgradeObjectActivator>& type) {
    using Self = BusinessUpgradeObjectActivator;
    type.Field("checkRoom", &Self::checkRoom);
    type.Field("roomId", &Self::roomId);
    type.Field("checkFeature", &Self::checkFeature);
    type.Field("featureId", &Self::featureId);
    type.Field("featureRankToActivate", &Self::featureRankToActivate);
    type.Field("additionalFeatureToCheck", &Self::additionalFeatureToCheck);
    type.Field("objects", &Self::objects);
}
VARUK_REGISTER(BusinessUpgradeObjectActivator);

void BusinessUpgradeObjectActivator::OnCreate() {
    objects.DeactivateAllObjects();
}

void BusinessUpgradeObjectActivator::OnStart() {
    if (!GameManager::Existing()) return Initialize();
    GameManager::WaitUntilInitialize(this, [this] { Initialize(); });
}

void BusinessUpgradeObjectActivator::Initialize() {
    using Self = BusinessUpgradeObjectActivator;
    const auto manager = BusinessUpgradeManager::Existing();
    if (!manager) return InitializeFromSave();
    RemoveListeners();
    if (checkRoom) {
        const bool isUnlocked = manager->IsRoomUnlocked(roomId);
        objects.ActivateDeactivateObjects(isUnlocked);
        if (!isUnlocked) manager->OnRoomUnlocked.Add(this, &Self::RoomUnlockedListener);
        return;
    }
    if (!checkFeature) return;
    if (const BusinessUpgradeFeatureContainer* feature = manager->GetFeature(featureId);
        feature && feature->isUnlocked) {
        const bool isReached = featureRankToActivate == 0 || feature->currTier >= featureRankToActivate;
        objects.ActivateDeactivateObjects(isReached);
        if (!isReached) manager->OnFeatureUpgraded.Add(this, &Self::FeatureUpgradedListener);
        return;
    }
    const bool isOtherUnlocked =
        std::ranges::any_of(additionalFeatureToCheck,
                            [&](BusinessFeatureIDEnum other) { return manager->IsFeatureUnlocked(other); });
    objects.ActivateDeactivateObjects(isOtherUnlocked);
    if (!isOtherUnlocked) manager->OnFeatureUnlocked.Add(this, &Self::FeatureUnlockedListener);
}

void BusinessUpgradeObjectActivator::InitializeFromSave() {
    const OfflineDataManager& data = *OfflineDataManager::Instance();
    if (checkRoom) {
        const auto& rooms = data.laundryUpgradeUnlockedList;
        return objects.ActivateDeactivateObjects(std::ranges::find(rooms, EnumName(roomId)) != rooms.end());
    }
    if (!checkFeature) return;
    const bool isOn =
        std::ranges::any_of(data.laundryFeatureUnlockedList, [&](const BusinessFeatureSaveData& record) {
            const auto id = static_cast<BusinessFeatureIDEnum>(record.featureIdEnum);
            return (id == featureId && record.currTier >= featureRankToActivate) ||
                   std::ranges::find(additionalFeatureToCheck, id) != additionalFeatureToCheck.end();
        });
    objects.ActivateDeactivateObjects(isOn);
}

void BusinessUpgradeObjectActivator::RoomUnlockedListener(BusinessRoomIDEnum roomID) {
    if (roomID != roomId) return;
    objects.ActivateDeactivateObjects(true);
    RemoveListeners();
}

void BusinessUpgradeObjectActivator::FeatureUnlockedListener(BusinessFeatureIDEnum featureID) {
    const bool isListed =
        std::ranges::find(additionalFeatureToCheck, featureID) != additionalFeatureToCheck.end();
    if (featureID == featureId) {
        // One that waits for a higher tier starts over, and so hears of the upgrades from now on.
        return Initialize();
    }
    if (!isListed) return;
    objects.ActivateDeactivateObjects(true);
    RemoveListeners();
}

void BusinessUpgradeObjectActivator::FeatureUpgradedListener(BusinessFeatureIDEnum featureID) {
    const auto manager = BusinessUpgradeManager::Existing();
    const BusinessUpgradeFeatureContainer* feature = manager ? manager->GetFeature(featureID) : nullptr;
    if (featureID != featureId || !feature || feature->currTier < featureRankToActivate) return;
    objects.ActivateDeactivateObjects(true);
    RemoveListeners();
}

void BusinessUpgradeObjectActivator::RemoveListeners() {
    const auto manager = BusinessUpgradeManager::Existing();
    if (!manager) return;
    manager->OnRoomUnlocked.Remove(this);
    manager->OnFeatureUnlocked.Remove(this);
    manager->OnFeatureUpgraded.Remove(this);
}

void BusinessUpgradeObjectActivator::OnDestroy() {
    RemoveListeners();
}

}  // namespace varuk
