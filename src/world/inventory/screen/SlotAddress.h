#pragma once

#include <optional>

#include "world/inventory/ItemDataRuntime.h"

namespace varuk {

class ItemSlots;

/// Names a slot that a screen shows. A widget shows another after a change of page; an address stays true.
struct SlotAddress {
    bool operator==(const SlotAddress&) const = default;

    bool IsInChest() const { return !list; }
    /// Each is null when there is no such list, slot or item.
    ItemSlots* List() const;
    ItemDataRuntime* Slot() const;
    const BuildItem* Item() const;

    /// None for the open chest.
    std::optional<InventoryTypeEnum> list;
    int index = 0;
};

/// Exchanges what two slots hold if the rules allow it, and tells whether they did: a quest item stays out of
/// chests and leaves the hand for the quest bag only, and the quest bag takes nothing else.
bool MoveBetweenSlots(const SlotAddress& source, const SlotAddress& target);

}  // namespace varuk
