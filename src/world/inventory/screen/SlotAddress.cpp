/*
 * Resolves slot addresses to live storage and exchanges what two of them hold. Each lookup runs
 * anew from list to slot to item, so an address follows whichever chest is open at the time of the
 * call. A move needs both slots to exist and the rules to allow the pair; it then runs inside the
 * inventory, inside the open chest, or across the two.
 */
#include "world/inventory/screen/SlotAddress.h"

#include "player/tools/ToolsManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/storage/Chest.h"
#include "world/storage/ChestSceneInstance.h"

namespace varuk {
namespace {

using enum InventoryTypeEnum;

bool IsAllowed(const SlotAddress& source, const SlotAddress& target) {
    const auto either = [&](auto test) { return test(source) || test(target); };
    const auto holdsQuestItem = [](const SlotAddress& slot) {
        return slot.Item() && slot.Item()->IsQuestItem();
    };
    // Taken elsewhere, it would come back at the next load and be there twice.
    if (either([](const SlotAddress& slot) { return ToolsManager::IsToolItem(slot.Item()); })) return false;
    // With the quest bag at either end, both slots must lie outside the chest and be empty or hold
    // a quest item. An ordinary item in the hand therefore blocks the exchange even when the quest
    // item is the one being dragged.
    if (either([](const SlotAddress& slot) { return slot.list == QuestBag; })) {
        return !either([&](const SlotAddress& slot) {
            return slot.IsInChest() || (slot.Item() && !holdsQuestItem(slot));
        });
    }
    // Here neither end is the quest bag, so a quest item may only change places within the hand;
    // hand to bag is refused.
    return !either(holdsQuestItem) || (source.list == Hand && target.list == Hand);
}

/// Live objects stay behind, for the hands to dispose of; only their state crosses.
void ExchangeWithChest(const SlotAddress& source, const SlotAddress& target) {
    // Both lists are told the source's side: a drag from chest to bag reports Chest to each.
    const auto change = source.IsInChest() ? ItemSourceChangeEnum::Chest : ItemSourceChangeEnum::Inventory;
    // Both sides are copied before either is written, or the second write would read back what the
    // first had just put there.
    const ItemDataRuntime given{source.Item(), source.Slot()->CurrentProperties()};
    const ItemDataRuntime taken{target.Item(), target.Slot()->CurrentProperties()};
    source.List()->AddItemToSlot(taken, source.index, change);
    target.List()->AddItemToSlot(given, target.index, change);
}

}  // namespace

ItemSlots* SlotAddress::List() const {
    if (list) {
        const auto inventory = InventoryManager::Instance();
        return inventory ? &inventory->GetListInventory(*list) : nullptr;
    }
    const auto chests = ChestSceneInstance::Existing();
    return chests ? chests->OpenChestItems() : nullptr;
}

ItemDataRuntime* SlotAddress::Slot() const {
    ItemSlots* slots = List();
    return slots ? slots->GetItemRuntime(index) : nullptr;
}

const BuildItem* SlotAddress::Item() const {
    const ItemDataRuntime* slot = Slot();
    return slot ? slot->ItemData : nullptr;
}

bool MoveBetweenSlots(const SlotAddress& source, const SlotAddress& target) {
    // The slot checks come first because a slot that was found proves that its manager exists,
    // which the unchecked calls below rely on.
    if (!source.Slot() || !target.Slot() || !IsAllowed(source, target)) return false;
    if (source.list && target.list) {
        return InventoryManager::Instance()->MoveItem(source.index, *source.list, target.index, *target.list);
    }
    if (source.IsInChest() && target.IsInChest()) {
        return ChestSceneInstance::Existing()->CurrChessSelected()->MoveItem(source.index, target.index);
    }
    ExchangeWithChest(source, target);
    return true;
}

}  // namespace varuk
