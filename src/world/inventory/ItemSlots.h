#pragma once

#include <optional>

#include "core/save/SaveRecords.h"
#include "engine/scene/Event.h"
#include "world/inventory/ItemDataRuntime.h"

namespace varuk {

struct AddItemOptions {
    int amount = 1;
    std::string itemProperties = {};
    /// Its property string, if it has one, takes the place of `itemProperties`. It is not kept.
    Handle<Object> itemInstantiated = {};
};

struct AddItemResult {
    /// Whether every copy fitted. Those that did stay in any case.
    explicit operator bool() const { return amountItemRejected == 0; }

    int amountItemRejected = 0;
};

/// Slots `from` up to, but not including, `to`; -1 is the end.
struct SlotRange {
    int from = 0;
    int to = -1;
};

/// A list of item slots: the hand, a bag or a chest. An index outside it changes nothing and gives false or
/// null.
class ItemSlots {
public:
    using Changed = Event<int, ItemSourceChangeEnum>;

    int Count() const { return static_cast<int>(slots.size()); }
    auto begin() { return slots.begin(); }
    auto end() { return slots.end(); }
    /// The pointer holds until the list is resized.
    ItemDataRuntime* GetItemRuntime(int itemSlot);

    /// Appends empty slots, or drops the last ones whatever they hold.
    void Resize(int count);
    /// Makes it that many empty slots. Raises nothing.
    void Reset(int count);
    /// Keeps the search for empty slots to the first so many.
    void SetUsableCount(int count) { usableCount = count; }
    int UsableCount() const { return std::min(Count(), usableCount.value_or(Count())); }

    /// Whether fewer than that many slots are empty, usable or not.
    bool CheckInventoryIsFull(int itemAmount = 1) const { return GetItemStock(nullptr) < itemAmount; }
    /// The first usable, empty slot from `startSlot` on.
    std::optional<int> CheckAnyInventorySlotEmpty(int startSlot = 0) const;
    int GetItemStock(const BuildItem* item) const;
    bool HasItem(const BuildItem* item) const { return item && GetItemStock(item) > 0; }

    /// Fills the first empty slots, one copy each.
    AddItemResult AddItem(const BuildItem* item, ItemSourceChangeEnum source,
                          const AddItemOptions& options = {});
    /// Replaces whatever the slot held. A live object's property string takes the place of the given one.
    bool AddItemToSlot(ItemDataRuntime content, int itemSlot, ItemSourceChangeEnum source);

    /// Empties the slot. Its live object is left to the caller.
    bool DestroyItem(int itemSlot, ItemSourceChangeEnum source);
    /// Removes the first copies, and tells whether there were that many.
    bool DestroyItem(const BuildItem* item, ItemSourceChangeEnum source, int amount = 1);
    /// Tells how many there were.
    int DestroyItemTypeAll(const BuildItem* item, ItemSourceChangeEnum source);

    /// Swaps with a slot of `target`, which may be this list, whatever the two hold.
    bool MoveItem(int itemSlotFrom, ItemSlots& target, int itemSlotTo, ItemSourceChangeEnum source);
    /// Raises nothing.
    void SortItem(const ItemRuntimeComparer& comparer, SlotRange range = {});

    /// One record for each item that may be saved.
    std::vector<ItemDataWithPropertiesSaveData> Save();
    /// Passes over records of unknown items and of slots that are not there. Raises nothing.
    void Load(const std::vector<ItemDataWithPropertiesSaveData>& records);

    // Each with the slot's index.

    Changed onAdded;
    Changed onDestroyed;
    Changed onMoved;

private:
    int DestroyCopies(const BuildItem* item, ItemSourceChangeEnum source, int most);

    std::vector<ItemDataRuntime> slots;
    std::optional<int> usableCount;
};

}  // namespace varuk
