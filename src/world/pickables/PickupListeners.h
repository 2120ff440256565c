#pragma once

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class BuildItem;

/// While it runs, hears what the player holds: once when the game has loaded, and then at every change.
class HeldItemListener : public Component {
protected:
    /// Null for empty hands.
    virtual void OnHeldItem(const BuildItem* item) = 0;

    void OnDisable() override;

private:
    void OnEnable() final;
};

enum class PlaceableItemTypeEnum { Ground, Wall, Ceiling, Table };

/// On a placed item: tells whether the player holds something of a certain kind.
class PickupListener : public HeldItemListener {
public:
    static void Describe(Type<PickupListener>& type);

    Event<bool> onPickup;

private:
    void OnHeldItem(const BuildItem* item) override { onPickup.Raise(item && Passes(*item) && Fits(*item)); }
    void OnDisable() override;

    bool Passes(const BuildItem& item) const;
    bool Fits(const BuildItem& item) const;

    bool activateOnlyOnHoldingPlaceableItem = true;
    bool activateOnlyOnHoldingThrowableItem = false;
    bool activateForAllPlaceableTypes = true;
    PlaceableItemTypeEnum activateForPlaceableType = PlaceableItemTypeEnum::Ground;
};

/// Shows objects while the player holds one of the listed items.
class SpecificItemPickupListener : public HeldItemListener {
public:
    static void Describe(Type<SpecificItemPickupListener>& type);

    Event<> OnHoldingSpecifiedItem;
    Event<> OnNotHoldingSpecifiedItem;

private:
    void OnHeldItem(const BuildItem* item) override;

    std::vector<const BuildItem*> itemsList;
    ObjectsToActivateDeactivate objectsActiveWhenHoldingItem;
};

}  // namespace varuk
