#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/scene/Handle.h"

namespace varuk {

class Component;
class Object;
class Template;
struct ItemPrice;

/// What every manager of rooms and features does around a purchase and the sequence that shows it.
namespace upgrade_purchase {

/// Takes the price with the game's own notices for a missing rank or money; a refusal sounds "Duck Fail".
bool Pay(const ItemPrice& price);
/// A full save, then "Buy".
void SaveAfterPurchase();
/// Puts the player at the marker, turned its way; nothing without one.
void TeleportTo(Handle<Object> marker);
/// Hides the story's and the player's sequence objects, the HUD and the input, or brings them back.
void SetInSequence(bool isInSequence);
/// Fades to black, hides what hides during sequences and spawns the sequence into `current`, a field of
/// `owner`; nothing happens at black once the owner is gone.
void StartSequence(Component& owner, const Template& sequence, Handle<Object>& current);
/// Fades to black, brings back what was hidden, destroys `current`, then calls `then`.
void EndSequence(Component& owner, Handle<Object>& current, std::function<void()> then);

/// Moves the player where the room being bought says, else the feature, and forgets that one.
template <class Room, class Feature>
void FinishUpgrade(Room*& room, Feature*& feature) {
    if (room) {
        TeleportTo(room->afterUnlockPlayerTeleportPos);
        room = nullptr;
    } else if (feature) {
        TeleportTo(feature->afterUnlockPlayerTeleportPos);
        feature = nullptr;
    }
}

// The tiers of a feature, which starts at `currTier` (-1: it has none).

template <class Feature>
bool IsMaxTier(const Feature& feature) {
    return feature.currTier >= static_cast<int>(feature.tiers.size()) - 1;
}
/// None at -1 or at the last tier.
template <class Feature>
auto NextTier(const Feature& feature) -> decltype(&feature.tiers[0]) {
    if (feature.currTier < 0 || IsMaxTier(feature)) return nullptr;
    return &feature.tiers[feature.currTier + 1];
}
/// None at -1 or beyond the tiers.
template <class Feature>
auto CurrentTier(const Feature& feature) -> decltype(&feature.tiers[0]) {
    if (feature.currTier < 0 || feature.currTier >= static_cast<int>(feature.tiers.size())) return nullptr;
    return &feature.tiers[feature.currTier];
}
/// Every tier up to the current one on when the feature is unlocked; all of them off when it is not.
template <class Feature>
void SwitchTierObjects(const Feature& feature) {
    if (!feature.isUnlocked) {
        for (const auto& tier : feature.tiers) tier.objectsActiveOnTier.DeactivateAllObjects();
        return;
    }
    for (int t = 0; t <= feature.currTier && t < static_cast<int>(feature.tiers.size()); ++t)
        feature.tiers[t].objectsActiveOnTier.ActivateDeactivateObjects(true);
}

// Saving: rooms by name, features as their number and tier.

template <class Room>
std::vector<std::string> UnlockedRoomNames(const std::vector<Room>& rooms) {
    std::vector<std::string> names;
    for (const Room& room : rooms) {
        if (room.isUnlocked) names.emplace_back(EnumName(room.roomID));
    }
    return names;
}
/// The listed rooms are unlocked, and the first one in any case.
template <class Room>
void UnlockListedRooms(std::vector<Room>& rooms, const std::vector<std::string>& names) {
    for (Room& room : rooms) {
        if (std::ranges::find(names, EnumName(room.roomID)) != names.end()) room.isUnlocked = true;
    }
    if (!rooms.empty()) rooms[0].isUnlocked = true;
}
template <class Record, class Feature>
std::vector<Record> UnlockedFeatureRecords(const std::vector<Feature>& features) {
    std::vector<Record> list;
    for (const Feature& feature : features) {
        if (feature.isUnlocked) list.push_back({static_cast<int>(feature.featureID), feature.currTier});
    }
    return list;
}
/// A default-unlocked feature is unlocked, another one when listed; a listed one takes its saved tier.
template <class Feature, class Record>
void UnlockListedFeatures(std::vector<Feature>& features, const std::vector<Record>& list) {
    for (Feature& feature : features) {
        const int id = static_cast<int>(feature.featureID);
        const auto record = std::ranges::find(list, id, &Record::featureIdEnum);
        if (feature.isDefaultUnlocked || record != list.end()) feature.isUnlocked = true;
        if (!feature.isUnlocked || record == list.end()) continue;
        // A tier the content no longer has, or never had, would be read past the end.
        feature.currTier = std::clamp(record->currTier, -1, static_cast<int>(feature.tiers.size()) - 1);
    }
}

}  // namespace upgrade_purchase
}  // namespace varuk
