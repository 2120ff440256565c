/*
 * Holds a row of slots and carries out adding, removing, swapping, sorting and saving on it. The
 * slot's `ItemSlot` must equal its position, so whatever resizes or reorders the row numbers it
 * again. Adding, destroying and moving change the slots first and raise the event afterwards, so
 * listeners see the new content. Property strings are read from the live object whenever content
 * is stored, swapped or saved.
 */
#include "world/inventory/ItemSlots.h"

#include <algorithm>

#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/items/IItemProperties.h"

namespace varuk {

ItemDataRuntime* ItemSlots::GetItemRuntime(int itemSlot) {
    return itemSlot >= 0 && itemSlot < Count() ? &slots[itemSlot] : nullptr;
}

void ItemSlots::Resize(int count) {
    slots.resize(std::max(count, 0));
    for (int index = 0; index < Count(); ++index) slots[index].ItemSlot = index;
}

void ItemSlots::Reset(int count) {
    slots.clear();
    Resize(count);
}

std::optional<int> ItemSlots::CheckAnyInventorySlotEmpty(int startSlot) const {
    for (int index = std::max(startSlot, 0); index < UsableCount(); ++index) {
        if (!slots[index].ItemData) return index;
    }
    return std::nullopt;
}

int ItemSlots::GetItemStock(const BuildItem* item) const {
    // A null `item` counts the empty slots, which is what `CheckInventoryIsFull` relies on.
    return static_cast<int>(std::ranges::count(slots, item, &ItemDataRuntime::ItemData));
}

AddItemResult ItemSlots::AddItem(const BuildItem* item, ItemSourceChangeEnum source,
                                 const AddItemOptions& options) {
    const ItemDataRuntime copy{item, ItemPropertiesOf(options.itemInstantiated, options.itemProperties)};
    int left = std::max(options.amount, 0);
    // With 3 usable empty slots and an amount of 5, three copies go in and 2 are reported as
    // rejected. A null item fills nothing, so the whole amount is rejected.
    for (auto slot = CheckAnyInventorySlotEmpty(); item && slot && left > 0; --left) {
        AddItemToSlot(copy, *slot, source);
        slot = CheckAnyInventorySlotEmpty(*slot + 1);
    }
    return {left};
}

bool ItemSlots::AddItemToSlot(ItemDataRuntime content, int itemSlot, ItemSourceChangeEnum source) {
    ItemDataRuntime* slot = GetItemRuntime(itemSlot);
    if (!slot) return false;
    content.ItemProperties = content.CurrentProperties();
    slot->CopyTargetItemDataRuntime(content);
    onAdded.Raise(itemSlot, source);
    return true;
}

bool ItemSlots::DestroyItem(int itemSlot, ItemSourceChangeEnum source) {
    ItemDataRuntime* slot = GetItemRuntime(itemSlot);
    if (!slot) return false;
    // Copying an empty content clears the item, its properties and its object but keeps the slot's
    // own index.
    slot->CopyTargetItemDataRuntime({});
    onDestroyed.Raise(itemSlot, source);
    return true;
}

bool ItemSlots::DestroyItem(const BuildItem* item, ItemSourceChangeEnum source, int amount) {
    // Copies that were found are gone even when this gives false: asked for 3 where there are 2,
    // it destroys both and fails.
    return amount > 0 && DestroyCopies(item, source, amount) == amount;
}

int ItemSlots::DestroyItemTypeAll(const BuildItem* item, ItemSourceChangeEnum source) {
    return DestroyCopies(item, source, Count());
}

int ItemSlots::DestroyCopies(const BuildItem* item, ItemSourceChangeEnum source, int most) {
    int destroyed = 0;
    // Without the check on `item`, a null one would match the empty slots and raise `onDestroyed`
    // for them.
    for (int index = 0; item && index < Count() && destroyed < most; ++index) {
        if (slots[index].ItemData == item) destroyed += DestroyItem(index, source);
    }
    return destroyed;
}

bool ItemSlots::MoveItem(int itemSlotFrom, ItemSlots& target, int itemSlotTo, ItemSourceChangeEnum source) {
    ItemDataRuntime* from = GetItemRuntime(itemSlotFrom);
    ItemDataRuntime* to = target.GetItemRuntime(itemSlotTo);
    if (!from || !to) return false;
    // Both strings are brought up to date before the contents change places, so that changes made
    // to a live object travel with its item.
    for (ItemDataRuntime* slot : {from, to}) slot->ItemProperties = slot->CurrentProperties();
    const ItemDataRuntime moved = *from;
    from->CopyTargetItemDataRuntime(*to);
    to->CopyTargetItemDataRuntime(moved);
    onMoved.Raise(itemSlotFrom, source);
    target.onMoved.Raise(itemSlotTo, source);
    return true;
}

void ItemSlots::SortItem(const ItemRuntimeComparer& comparer, SlotRange range) {
    // The range is cut to the list: slots 40 up to 60 of a list of 50 sort 40 to 49.
    const int to = range.to < 0 ? Count() : std::min(range.to, Count());
    const int from = std::clamp(range.from, 0, to);
    std::stable_sort(slots.begin() + from, slots.begin() + to,
                     [&](const auto& x, const auto& y) { return comparer.Compare(x, y) < 0; });
    // Sorting moves whole entries, index included, so the indices have to be set back to the
    // positions.
    for (int index = from; index < to; ++index) slots[index].ItemSlot = index;
}

std::vector<ItemDataWithPropertiesSaveData> ItemSlots::Save() {
    std::vector<ItemDataWithPropertiesSaveData> records;
    for (ItemDataRuntime& slot : slots) {
        if (!slot.ItemData || slot.ItemData->dontSaveObject) continue;
        slot.ItemProperties = slot.CurrentProperties();
        records.push_back({slot.ItemData->ItemID(), slot.ItemSlot, slot.ItemProperties});
    }
    return records;
}

// Slots without a record keep what they hold, so the list must be emptied and sized beforehand. If
// two records name the same slot, the later one wins.
void ItemSlots::Load(const std::vector<ItemDataWithPropertiesSaveData>& records) {
    for (const ItemDataWithPropertiesSaveData& record : records) {
        const BuildItem* item = DataManager::GetBuildItemData(record.ItemID);
        ItemDataRuntime* slot = GetItemRuntime(record.ItemSlot);
        if (item && slot) slot->CopyTargetItemDataRuntime({item, record.ItemProperties});
    }
}

}  // namespace varuk
