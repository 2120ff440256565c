/*
 * Supplies what the stall adds to the shared upgrade manager, namely rank and room checks and the
 * rules its content must keep, together with a component that shows scene objects once a room or
 * feature is owned. A purchase runs in the base class, which raises an event; the component hears
 * it, compares the id with its own and switches its objects on. Where no manager exists, the
 * component reads the saved lists instead. The manager also listens for the signal that an upgrade
 * sequence is done.
 */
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

// A requirement of 1 or less passes even where no rank system exists; a higher one fails without
// it. So 1 is met in a bare scene, while 3 needs the system there and rank 3 achieved.
bool IsRankMet(int requirement) {
    const auto rank = BusinessTierSystem::Existing();
    return requirement <= 1 || (rank && rank->IsBusinessRankAchieved(requirement));
}

// An empty list passes, with or without a manager. A list that names a room fails when the manager
// is absent, since the room's state cannot be looked up.
bool AreRoomsUnlocked(const std::vector<BusinessRoomIDEnum>& rooms) {
    const auto manager = BusinessUpgradeManager::Existing();
    return std::ranges::all_of(
        rooms, [&](BusinessRoomIDEnum room) { return manager && manager->IsRoomUnlocked(room); });
}

}  // namespace

void BusinessUpgradeRoomContainer::Describe(Type<BusinessUpgradeRoomContainer>& type) {
    DescribeRoomRecord(type);
}

bool BusinessUpgradeRoomContainer::IsLevelRequirementMet() const {
    return IsRankMet(laundryRankRequirement);
}

bool BusinessUpgradeRoomContainer::IsRequiredRoomsUnlocked() const {
    return AreRoomsUnlocked(requiredRoomsUnlockedToUnlock);
}

void BusinessFeatureUpgradeTier::Describe(Type<BusinessFeatureUpgradeTier>& type) {
    DescribeTierRecord(type);
}

bool BusinessFeatureUpgradeTier::IsLevelRequirementMet() const {
    return IsRankMet(laundryRankRequirement);
}

void BusinessUpgradeFeatureContainer::Describe(Type<BusinessUpgradeFeatureContainer>& type) {
    DescribeFeatureRecord(type);
}

bool BusinessUpgradeFeatureContainer::IsLevelRequirementMet() const {
    return IsRankMet(laundryRankRequirement);
}

bool BusinessUpgradeFeatureContainer::IsRequiredRoomsUnlocked() const {
    return AreRoomsUnlocked(requiredRoomsUnlockedToUnlock);
}

void BusinessUpgradeFeatureContainer::RefreshUnlockedTierObjects() const {
    SwitchTierObjects(*this);
}

// The manager

void BusinessUpgradeManager::Describe(Type<BusinessUpgradeManager>& type) {
    DescribeShared(type);
    type.Operation("UnlockSequenceFinished", &BusinessUpgradeManager::UnlockSequenceFinished);
}
VARUK_REGISTER(BusinessUpgradeManager);

void BusinessUpgradeManager::Validate(Validation& validation) const {
    // The emptiness test comes first, so element 0 is not read from an empty list. Load unlocks
    // the first room whatever the save says, which is why Default has to stand there.
    validation.Require(!unlockableRooms.empty() && unlockableRooms[0].roomID == BusinessRoomIDEnum::Default,
                       "does not start with the room Default");
    for (const BusinessUpgradeRoomContainer& room : unlockableRooms) {
        RequireListedOnce(validation, room);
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
        RequireListedOnce(validation, feature);
        // currTier is an index into tiers, so -1 stands for a feature without tiers and 0 for the
        // first tier. An upgrade adds 1, so a feature with three tiers goes 0, 1, 2.
        validation.Require(feature.tiers.empty() ? feature.currTier == -1 : feature.currTier == 0,
                           fmt::format("starts the feature {} at a tier it does not have", name));
        validation.Require(feature.featureIcon != nullptr,
                           fmt::format("has no icon for the feature {}", name));
        // Starts at 1 because each tier is compared with the one before it; a list of none or one
        // passes. Equal ranks are allowed: 1, 3, 3 passes, while 1, 3, 2 fails with t = 2.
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

// Hidden from the start, so nothing shows before Initialize has decided, which may have to wait
// for the GameManager. With neither check set they stay hidden.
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
    // Initialize can run again from FeatureUnlockedListener, so earlier subscriptions go first and
    // at most one is held afterwards.
    RemoveListeners();
    // The room check wins: with both flags set, the feature fields are not looked at.
    if (checkRoom) {
        const bool isUnlocked = manager->IsRoomUnlocked(roomId);
        objects.ActivateDeactivateObjects(isUnlocked);
        if (!isUnlocked) manager->OnRoomUnlocked.Add(this, &Self::RoomUnlockedListener);
        return;
    }
    if (!checkFeature) return;
    if (const BusinessUpgradeFeatureContainer* feature = manager->GetFeature(featureId);
        feature && feature->isUnlocked) {
        // The test for 0 matters for a feature without tiers: its currTier is -1, which would fail
        // -1 >= 0 although the feature is owned.
        const bool isReached = featureRankToActivate == 0 || feature->currTier >= featureRankToActivate;
        objects.ActivateDeactivateObjects(isReached);
        if (!isReached) manager->OnFeatureUpgraded.Add(this, &Self::FeatureUpgradedListener);
        return;
    }
    // Reached while the feature itself is locked or not listed. One unlocked alternative is
    // enough; an empty list gives false.
    const bool isOtherUnlocked =
        std::ranges::any_of(additionalFeatureToCheck,
                            [&](BusinessFeatureIDEnum other) { return manager->IsFeatureUnlocked(other); });
    objects.ActivateDeactivateObjects(isOtherUnlocked);
    if (!isOtherUnlocked) manager->OnFeatureUnlocked.Add(this, &Self::FeatureUnlockedListener);
}

// Gives one answer and subscribes to nothing, as without a manager there are no events to hear.
// Rooms are matched by name and features by number, the forms in which they are saved.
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

// With featureRankToActivate 2, buying the feature at tier 0 makes Initialize keep the objects
// hidden and move the subscription to OnFeatureUpgraded. An alternative shows them at once,
// whatever its tier.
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

// UpgradeFeature raises the event after it has raised currTier, so the tier read here is the new
// one. With 2 needed, the step from 0 to 1 is ignored and the step to 2 shows the objects.
void BusinessUpgradeObjectActivator::FeatureUpgradedListener(BusinessFeatureIDEnum featureID) {
    const auto manager = BusinessUpgradeManager::Existing();
    const BusinessUpgradeFeatureContainer* feature = manager ? manager->GetFeature(featureID) : nullptr;
    if (featureID != featureId || !feature || feature->currTier < featureRankToActivate) return;
    objects.ActivateDeactivateObjects(true);
    RemoveListeners();
}

// Removes from all three events because the component does not record which one it joined.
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
