/*
 * Passes on what the player holds to components that are enabled, as events or as objects switched
 * on and off. Enabling waits for the game to be ready, subscribes to the hands and at once replays
 * the item held now, so a late listener does not have to wait for the next change. The derived
 * listeners then judge the item, by its placing and throwing flags or by a list.
 */
#include "world/pickables/PickupListeners.h"

#include "core/game/GameManager.h"
#include "player/hands/PickupPlaceScript.h"
#include "world/items/BuildItem.h"

namespace varuk {

void HeldItemListener::OnEnable() {
    GameManager::WaitUntilInitialize(this, [this] {
        const auto hands = PickupPlaceScript::Current();
        // The component may have been disabled during the wait.
        if (!hands || !IsRunning()) return;
        // Enabling twice during the wait can bring this callback twice; removing first keeps the
        // subscription single.
        hands->OnPickupBuildItem.Remove(this);
        hands->OnPickupBuildItem.Add(this, &HeldItemListener::OnHeldItem);
        OnHeldItem(hands->GetCurrHeldItemData());
    });
}

void HeldItemListener::OnDisable() {
    if (const auto hands = PickupPlaceScript::Current()) hands->OnPickupBuildItem.Remove(this);
}

void PickupListener::Describe(Type<PickupListener>& type) {
    type.Field("activateOnlyOnHoldingPlaceableItem", &PickupListener::activateOnlyOnHoldingPlaceableItem);
    type.Field("activateOnlyOnHoldingThrowableItem", &PickupListener::activateOnlyOnHoldingThrowableItem);
    type.Field("activateForAllPlaceableTypes", &PickupListener::activateForAllPlaceableTypes);
    type.Field("activateForPlaceableType", &PickupListener::activateForPlaceableType);
    type.Field("onPickup", &PickupListener::onPickup);
}
VARUK_REGISTER(PickupListener);

void PickupListener::OnDisable() {
    HeldItemListener::OnDisable();
    // Followers would otherwise keep the last true, for example when this item itself is picked up
    // and its listener goes off.
    onPickup.Raise(false);
}

// The placeable flag takes precedence: with both set, cantBeThrown is not looked at. With neither
// set, every item passes.
bool PickupListener::Passes(const BuildItem& item) const {
    if (activateOnlyOnHoldingPlaceableItem) return !item.cantBePlaced;
    return !activateOnlyOnHoldingThrowableItem || !item.cantBeThrown;
}

bool PickupListener::Fits(const BuildItem& item) const {
    if (activateForAllPlaceableTypes) return true;
    switch (activateForPlaceableType) {
        case PlaceableItemTypeEnum::Ground:
            return !item.isWallObject && !item.isCeilingObject;
        case PlaceableItemTypeEnum::Wall:
            return item.isWallObject;
        case PlaceableItemTypeEnum::Ceiling:
            return item.isCeilingObject;
        case PlaceableItemTypeEnum::Table:
            // Kinds can overlap: an item for the ground fits here as well unless it is barred from
            // tables.
            return !item.notPlaceableOnTable;
    }
    return false;
}

void SpecificItemPickupListener::Describe(Type<SpecificItemPickupListener>& type) {
    using Self = SpecificItemPickupListener;
    type.Field("itemsList", &Self::itemsList).Required();
    type.Field("objectsActiveWhenHoldingItem", &Self::objectsActiveWhenHoldingItem);
    type.Field("OnHoldingSpecifiedItem", &Self::OnHoldingSpecifiedItem);
    type.Field("OnNotHoldingSpecifiedItem", &Self::OnNotHoldingSpecifiedItem);
}
VARUK_REGISTER(SpecificItemPickupListener);

void SpecificItemPickupListener::OnHeldItem(const BuildItem* item) {
    // Empty hands arrive as null and count as not listed, provided that the list has no null
    // entry.
    const bool isListed = std::ranges::find(itemsList, item) != itemsList.end();
    (isListed ? OnHoldingSpecifiedItem : OnNotHoldingSpecifiedItem).Raise();
    objectsActiveWhenHoldingItem.ActivateDeactivateObjects(isListed);
}

}  // namespace varuk
