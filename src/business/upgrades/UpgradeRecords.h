#pragma once

#include <string>
#include <vector>

#include "business/upgrades/UpgradePurchase.h"
#include "core/texts/TextTable.h"
#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "world/items/ItemPrice.h"

namespace varuk {

class Sprite;
class Template;

// What a room, a feature and a feature's tier hold on any premises, in their order; each premises' records
// add their own rules and fields.

/// One area of the premises, bought once.
template <class RoomId>
struct UpgradeRoomRecord {
    RoomId roomID{};
    ItemPrice unlockPrice;
    std::string roomDescStringID;
    int laundryRankRequirement = 0;
    std::vector<RoomId> requiredRoomsUnlockedToUnlock;
    std::string reqRoomsUnlockedDescStringID;
    ObjectsToActivateDeactivate objectsAfterRoomUnlocked;
    const Template* unlockSequence = nullptr;
    Handle<Object> afterUnlockPlayerTeleportPos;
    bool isUnlocked = false;
};

/// One tier of a feature.
struct UpgradeTierRecord {
    /// Of upgrading to this tier.
    ItemPrice upgradePrice;
    /// The stat, shown as "{value}" in the description.
    float genericValue = 0;
    std::string tierDescStringID;
    int laundryRankRequirement = 0;
    /// On from this tier on.
    ObjectsToActivateDeactivate objectsActiveOnTier;
    const Template* upgradeSequence = nullptr;
    Handle<Object> afterUnlockPlayerTeleportPos;
};

/// A station of the premises, bought once and then upgraded a tier at a time.
template <class FeatureId, class RoomId, class Tier>
struct UpgradeFeatureRecord {
    bool IsMaxUpgrade() const { return upgrade_purchase::IsMaxTier(*this); }
    /// None at -1 or at the last tier.
    const Tier* GetNextUpgradeTier() const { return upgrade_purchase::NextTier(*this); }
    /// None at -1 or beyond the tiers.
    const Tier* GetCurrUpgradeTier() const { return upgrade_purchase::CurrentTier(*this); }

    FeatureId featureID{};
    bool isDefaultUnlocked = false;
    ItemPrice unlockPrice;
    std::string featureDescStringID;
    const Sprite* featureIcon = nullptr;
    /// -1: it has no tier, and can be neither upgraded nor shown by tier.
    int currTier = 0;
    std::vector<Tier> tiers;
    int laundryRankRequirement = 0;
    std::vector<RoomId> requiredRoomsUnlockedToUnlock;
    std::string reqRoomsUnlockedDescStringID;
    ObjectsToActivateDeactivate objectsAfterFeatureUnlocked;
    const Template* unlockSequence = nullptr;
    Handle<Object> afterUnlockPlayerTeleportPos;
    bool isUnlocked = false;
};

// Their fields as content sees them.

template <class Self>
void DescribeRoomRecord(Type<Self>& type) {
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

template <class Self>
void DescribeTierRecord(Type<Self>& type) {
    type.Field("upgradePrice", &Self::upgradePrice);
    type.Field("genericValue", &Self::genericValue);
    type.Field("tierDescStringID", &Self::tierDescStringID).Names(TextIds());
    type.Field("laundryRankRequirement", &Self::laundryRankRequirement);
    type.Field("objectsActiveOnTier", &Self::objectsActiveOnTier);
    // Only the stall's tiers carry an icon.
    if constexpr (requires { &Self::tierIconImg; }) type.Field("tierIconImg", &Self::tierIconImg);
    type.Field("upgradeSequence", &Self::upgradeSequence);
    type.Field("afterUnlockPlayerTeleportPos", &Self::afterUnlockPlayerTeleportPos);
}

template <class Self>
void DescribeFeatureRecord(Type<Self>& type) {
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

}  // namespace varuk
