/*
 * Runs purchases of rooms and features for the manager that derives from it, and restores what was
 * bought from a save. A purchase finds the record, takes the payment, changes the record, raises
 * the event, switches scene objects, starts the sequence and saves; that order lets listeners see
 * the new state. The finish comes later through UnlockSequenceFinished, which uses the record
 * remembered at purchase. Loading takes a shorter path, without events or sequences. The records
 * live in two vectors and pointers into them are handed out, so the vectors must keep their size
 * once in use.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "business/upgrades/UpgradePurchase.h"
#include "core/foundation/Singleton.h"
#include "engine/content/Reader.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

namespace varuk {

/// What a keeper of rooms and features does whatever premises it keeps: looks them up, buys and upgrades
/// them, shows each purchase with its sequence and saves them. `Room`, `Feature` and the saved `Record` are
/// its premises' own records; `Self` says whether a locked room's objects are switched off
/// (`kLockedRoomObjectsOff`) or left as they are.
template <class Self, class Room, class Feature, class Record>
class UpgradeManagerBase : public SceneInstance<Self> {
public:
    using RoomId = decltype(Room::roomID);
    using FeatureId = decltype(Feature::featureID);
    using Tier = typename decltype(Feature::tiers)::value_type;

    void Init() {}

    Room* GetRoom(RoomId roomID);
    const Room* GetRoom(RoomId roomID) const;
    /// Callers read it and leave it as it is.
    const Feature* GetFeature(FeatureId featureID) const;

    // An unknown id gives a null pointer, which the pointer overload answers as locked, so callers
    // need no check of their own.
    bool IsRoomUnlocked(RoomId roomID) const { return IsRoomUnlocked(GetRoom(roomID)); }
    bool IsRoomUnlocked(const Room* room) const { return room && room->isUnlocked; }
    bool IsFeatureUnlocked(FeatureId featureID) const { return IsFeatureUnlocked(GetFeature(featureID)); }
    bool IsFeatureUnlocked(const Feature* feature) const { return feature && feature->isUnlocked; }
    /// It exists, its rank is reached and every room it needs exists and is unlocked; unlocked or not.
    bool IsRoomReadyToUnlock(RoomId roomID) const { return IsRoomReadyToUnlock(GetRoom(roomID)); }
    bool IsRoomReadyToUnlock(const Room* room) const;
    bool IsFeatureReadyToUnlock(FeatureId featureID) const {
        return IsFeatureReadyToUnlock(GetFeature(featureID));
    }
    bool IsFeatureReadyToUnlock(const Feature* feature) const;
    bool IsAllRoomsUnlocked() const;
    bool IsAllFeaturesUnlocked() const;

    /// Each pays first, and tells whether it went ahead.
    bool UnlockRoom(RoomId roomID);
    bool UnlockFeature(FeatureId featureID);
    bool UpgradeFeature(FeatureId featureID);

    /// The names of the unlocked rooms, in order.
    std::vector<std::string> Save() const;
    /// Once; the first room is unlocked in any case.
    void Load(const std::vector<std::string>& unlockedRoomList);
    std::vector<Record> SaveFeatures() const;
    void LoadFeatures(const std::vector<Record>& unlockedList);

    void RefreshUnlockedRoomObjects() const;
    void RefreshUnlockedFeatureObjects() const;
    /// Ends the sequence that plays, and puts the player where the unlock says.
    void UnlockSequenceFinished();

    std::vector<Room> unlockableRooms;
    Event<RoomId> OnRoomUnlocked;
    std::vector<Feature> unlockableFeatures;
    Event<FeatureId> OnFeatureUnlocked;
    Event<FeatureId> OnFeatureUpgraded;
    // The sequence on screen, or empty. StartSequence and EndSequence keep a reference to this
    // handle until their fade calls back, so it has to be a member and not a local.
    Handle<Object> currActiveSequence;

protected:
    /// The fields, state and purchases that content sees, in their order.
    static void DescribeShared(Type<Self>& type);
    void RequireListedOnce(Validation& validation, const Room& room) const;
    void RequireListedOnce(Validation& validation, const Feature& feature) const;

    Feature* FindFeature(FeatureId featureID);
    /// A room without a sequence goes straight to the finish step, which still fades and moves the player.
    void StartRoomSequence(const Room& room);
    /// The tier's sequence, else the feature's; without either nothing shows, and the finish step waits for
    /// the next one.
    void StartFeatureSequence(const Feature& feature, const Tier* tier);

    // Set by a purchase before its sequence starts and read at the finish step, by which time the
    // purchase call itself has returned.
    Room* currentlyUpgradingRoom = nullptr;
    Feature* currentlyUpgradingFeature = nullptr;
    bool hasLoaded = false;

private:
    bool AreRoomsUnlocked(const std::vector<RoomId>& rooms) const;
};

// The manager

template <class Self, class Room, class Feature, class Record>
void UpgradeManagerBase<Self, Room, Feature, Record>::DescribeShared(Type<Self>& type) {
    type.Field("unlockableRooms", &Self::unlockableRooms);
    type.Field("OnRoomUnlocked", &Self::OnRoomUnlocked);
    type.Field("unlockableFeatures", &Self::unlockableFeatures);
    type.Field("OnFeatureUnlocked", &Self::OnFeatureUnlocked);
    type.Field("OnFeatureUpgraded", &Self::OnFeatureUpgraded);
    type.State("hasLoaded", &Self::hasLoaded);
    type.Operation("UnlockRoom", &Self::UnlockRoom);
    type.Operation("UnlockFeature", &Self::UnlockFeature);
    type.Operation("UpgradeFeature", &Self::UpgradeFeature);
}

template <class Self, class Room, class Feature, class Record>
void UpgradeManagerBase<Self, Room, Feature, Record>::RequireListedOnce(Validation& validation,
                                                                        const Room& room) const {
    // The search returns the first entry with this id, so a later duplicate meets another address
    // than its own: with A, B, A the third entry finds the first and fails. The argument must be
    // an element of the list, since a copy would fail as well.
    validation.Require(&*std::ranges::find(unlockableRooms, room.roomID, &Room::roomID) == &room,
                       fmt::format("lists the room {} twice", EnumName(room.roomID)));
}

template <class Self, class Room, class Feature, class Record>
void UpgradeManagerBase<Self, Room, Feature, Record>::RequireListedOnce(Validation& validation,
                                                                        const Feature& feature) const {
    validation.Require(
        &*std::ranges::find(unlockableFeatures, feature.featureID, &Feature::featureID) == &feature,
        fmt::format("lists the feature {} twice", EnumName(feature.featureID)));
}

// Looking up

template <class Self, class Room, class Feature, class Record>
Room* UpgradeManagerBase<Self, Room, Feature, Record>::GetRoom(RoomId roomID) {
    // The pointer leads into the vector and goes stale if the vector grows. With an id listed
    // twice, the first one wins.
    const auto found = std::ranges::find(unlockableRooms, roomID, &Room::roomID);
    return found == unlockableRooms.end() ? nullptr : &*found;
}

template <class Self, class Room, class Feature, class Record>
const Room* UpgradeManagerBase<Self, Room, Feature, Record>::GetRoom(RoomId roomID) const {
    // The cast lets both overloads share one search. It holds as long as the other overload only
    // searches and writes nothing.
    return const_cast<UpgradeManagerBase*>(this)->GetRoom(roomID);
}

template <class Self, class Room, class Feature, class Record>
Feature* UpgradeManagerBase<Self, Room, Feature, Record>::FindFeature(FeatureId featureID) {
    const auto found = std::ranges::find(unlockableFeatures, featureID, &Feature::featureID);
    return found == unlockableFeatures.end() ? nullptr : &*found;
}

template <class Self, class Room, class Feature, class Record>
const Feature* UpgradeManagerBase<Self, Room, Feature, Record>::GetFeature(FeatureId featureID) const {
    return const_cast<UpgradeManagerBase*>(this)->FindFeature(featureID);
}

template <class Self, class Room, class Feature, class Record>
bool UpgradeManagerBase<Self, Room, Feature, Record>::AreRoomsUnlocked(
    const std::vector<RoomId>& rooms) const {
    // True for an empty list, so a room that needs no others depends on its rank alone. An id that
    // is not listed counts as locked and blocks.
    return std::ranges::all_of(rooms, [&](RoomId room) { return IsRoomUnlocked(room); });
}

template <class Self, class Room, class Feature, class Record>
bool UpgradeManagerBase<Self, Room, Feature, Record>::IsRoomReadyToUnlock(const Room* room) const {
    return room && room->IsLevelRequirementMet() && AreRoomsUnlocked(room->requiredRoomsUnlockedToUnlock);
}

template <class Self, class Room, class Feature, class Record>
bool UpgradeManagerBase<Self, Room, Feature, Record>::IsFeatureReadyToUnlock(const Feature* feature) const {
    return feature && feature->IsLevelRequirementMet() &&
           AreRoomsUnlocked(feature->requiredRoomsUnlockedToUnlock);
}

template <class Self, class Room, class Feature, class Record>
bool UpgradeManagerBase<Self, Room, Feature, Record>::IsAllRoomsUnlocked() const {
    return std::ranges::all_of(unlockableRooms, &Room::isUnlocked);
}

template <class Self, class Room, class Feature, class Record>
bool UpgradeManagerBase<Self, Room, Feature, Record>::IsAllFeaturesUnlocked() const {
    return std::ranges::all_of(unlockableFeatures, &Feature::isUnlocked);
}

// Buying

template <class Self, class Room, class Feature, class Record>
bool UpgradeManagerBase<Self, Room, Feature, Record>::UnlockRoom(RoomId roomID) {
    Room* room = GetRoom(roomID);
    // The lookup comes before the payment, so an unknown id costs nothing. Once Pay returns true
    // the money is gone, so nothing after this line may refuse.
    if (!room || !upgrade_purchase::Pay(room->unlockPrice)) return false;
    room->isUnlocked = true;
    OnRoomUnlocked.Raise(roomID);
    RefreshUnlockedRoomObjects();
    // Has to precede StartRoomSequence: for a room without a sequence that call goes straight to
    // the finish step, which uses this pointer.
    currentlyUpgradingRoom = room;
    StartRoomSequence(*room);
    // The save does not wait for the sequence to end. The room is already marked unlocked, so the
    // purchase can be part of what is stored.
    upgrade_purchase::SaveAfterPurchase();
    return true;
}

template <class Self, class Room, class Feature, class Record>
bool UpgradeManagerBase<Self, Room, Feature, Record>::UnlockFeature(FeatureId featureID) {
    Feature* feature = FindFeature(featureID);
    if (!feature || !upgrade_purchase::Pay(feature->unlockPrice)) return false;
    feature->isUnlocked = true;
    // BusinessUpgradeObjectActivator answers this event by reading the feature again, so
    // isUnlocked has to be true by now.
    OnFeatureUnlocked.Raise(featureID);
    RefreshUnlockedFeatureObjects();
    currentlyUpgradingFeature = feature;
    // No tier is passed, since the unlock leaves currTier alone; the feature's own sequence plays
    // even if its first tier has one.
    StartFeatureSequence(*feature, nullptr);
    upgrade_purchase::SaveAfterPurchase();
    return true;
}

template <class Self, class Room, class Feature, class Record>
bool UpgradeManagerBase<Self, Room, Feature, Record>::UpgradeFeature(FeatureId featureID) {
    Feature* feature = FindFeature(featureID);
    // The top tier and a rank not yet reached both end the call before Pay, so such a refusal
    // takes no money and plays no failure sound.
    if (!feature || feature->IsMaxUpgrade()) return false;
    // Fetched before currTier moves: going from tier 0 to 1, it is the rank and price of tier 1
    // that count.
    const Tier* next = feature->GetNextUpgradeTier();
    if (!next || !next->IsLevelRequirementMet()) return false;
    if (!upgrade_purchase::Pay(next->upgradePrice)) return false;
    ++feature->currTier;
    OnFeatureUpgraded.Raise(featureID);
    RefreshUnlockedFeatureObjects();
    currentlyUpgradingFeature = feature;
    StartFeatureSequence(*feature, feature->GetCurrUpgradeTier());
    upgrade_purchase::SaveAfterPurchase();
    return true;
}

// Sequences

template <class Self, class Room, class Feature, class Record>
void UpgradeManagerBase<Self, Room, Feature, Record>::StartRoomSequence(const Room& room) {
    if (!room.unlockSequence) return UnlockSequenceFinished();
    upgrade_purchase::StartSequence(*this, *room.unlockSequence, currActiveSequence);
}

template <class Self, class Room, class Feature, class Record>
void UpgradeManagerBase<Self, Room, Feature, Record>::StartFeatureSequence(const Feature& feature,
                                                                           const Tier* tier) {
    // A null tier is tested before its sequence is read. If tier 2 has no sequence of its own, the
    // one for the feature's unlock plays again.
    const Template* sequence = tier && tier->upgradeSequence ? tier->upgradeSequence : feature.unlockSequence;
    if (sequence) upgrade_purchase::StartSequence(*this, *sequence, currActiveSequence);
}

template <class Self, class Room, class Feature, class Record>
void UpgradeManagerBase<Self, Room, Feature, Record>::UnlockSequenceFinished() {
    // The lambda runs when the fade calls back, and only if this manager still exists. It
    // therefore reads the remembered records at that moment, not when the signal came.
    upgrade_purchase::EndSequence(*this, currActiveSequence, [this] {
        upgrade_purchase::FinishUpgrade(currentlyUpgradingRoom, currentlyUpgradingFeature);
    });
}

// Saving

template <class Self, class Room, class Feature, class Record>
std::vector<std::string> UpgradeManagerBase<Self, Room, Feature, Record>::Save() const {
    return upgrade_purchase::UnlockedRoomNames(unlockableRooms);
}

template <class Self, class Room, class Feature, class Record>
void UpgradeManagerBase<Self, Room, Feature, Record>::Load(const std::vector<std::string>& unlockedRoomList) {
    // A second call is dropped whole, list and refresh, so rooms bought since the first are not
    // touched.
    if (hasLoaded) return;
    hasLoaded = true;
    // Works on the records alone, so OnRoomUnlocked is not raised; the refresh below is what
    // brings the scene in line.
    upgrade_purchase::UnlockListedRooms(unlockableRooms, unlockedRoomList);
    RefreshUnlockedRoomObjects();
}

template <class Self, class Room, class Feature, class Record>
std::vector<Record> UpgradeManagerBase<Self, Room, Feature, Record>::SaveFeatures() const {
    return upgrade_purchase::UnlockedFeatureRecords<Record>(unlockableFeatures);
}

template <class Self, class Room, class Feature, class Record>
void UpgradeManagerBase<Self, Room, Feature, Record>::LoadFeatures(const std::vector<Record>& unlockedList) {
    // Has no guard like the one in Load, so each call applies its list; again no event is raised.
    upgrade_purchase::UnlockListedFeatures(unlockableFeatures, unlockedList);
    RefreshUnlockedFeatureObjects();
}

template <class Self, class Room, class Feature, class Record>
void UpgradeManagerBase<Self, Room, Feature, Record>::RefreshUnlockedRoomObjects() const {
    for (const Room& room : unlockableRooms) {
        // With kLockedRoomObjectsOff false, a locked room is skipped and keeps the state the scene
        // gave it; with true, its objects are switched off. An unlocked room is switched on in
        // both cases.
        if (room.isUnlocked || Self::kLockedRoomObjectsOff)
            room.objectsAfterRoomUnlocked.ActivateDeactivateObjects(room.isUnlocked);
    }
}

template <class Self, class Room, class Feature, class Record>
void UpgradeManagerBase<Self, Room, Feature, Record>::RefreshUnlockedFeatureObjects() const {
    for (const Feature& feature : unlockableFeatures) {
        // Features have no such choice: the objects of a locked one are switched off. The tier
        // objects follow for locked and unlocked features alike.
        feature.objectsAfterFeatureUnlocked.ActivateDeactivateObjects(feature.isUnlocked);
        upgrade_purchase::SwitchTierObjects(feature);
    }
}

}  // namespace varuk
