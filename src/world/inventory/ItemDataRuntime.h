#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace varuk {

class BuildItem;

enum class InventoryTypeEnum { Hand = 1, GlobalBag = 21, QuestBag = 22 };

/// Who changed a slot. The hands make their own changes as `Pickables`, and rebuild what they hold after
/// anyone else's.
enum class ItemSourceChangeEnum { Pickables, System, Inventory, Chest };

enum class ItemSortTypeEnum { ItemType = 1, ItemName, ItemRarity };

/// The content of one slot: at most one item, for there are no stacks.
struct ItemDataRuntime {
    /// Takes all but the slot's index.
    void CopyTargetItemDataRuntime(const ItemDataRuntime& target);
    /// The property string of the live object, which may have changed since it was stored; else the stored
    /// one.
    std::string CurrentProperties() const;

    /// Null in an empty slot.
    const BuildItem* ItemData = nullptr;
    std::string ItemProperties = {};
    /// The object that stands for the item while it is in a hand slot.
    Handle<Object> ItemGO = {};
    /// Belongs to the slot, and stays when the item moves.
    int ItemSlot = 0;
};

/// Orders slots for sorting. "Ascending" puts the rarest, the highest bag type or the last name first; empty
/// slots come last either way.
struct ItemRuntimeComparer {
    /// Negative when `x` comes first.
    int Compare(const ItemDataRuntime& x, const ItemDataRuntime& y) const;

    ItemSortTypeEnum SortType = ItemSortTypeEnum::ItemType;
    bool Ascending = true;
};

}  // namespace varuk
