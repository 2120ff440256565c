/*
 * Picks which of the player's three item lists an operation works on, and keeps their sizes, saved
 * records and listeners in step. The lists handle the slots themselves, while this class remembers
 * how many slots the hand and the bag should have. Loading depends on order: the size is stored
 * first, the list is rebuilt empty at that size, and the records go in last. The quest bag has no
 * size of its own and is rebuilt at the bag's.
 */
#include "world/inventory/InventoryManager.h"

#include <algorithm>

#include "core/save/LiveData.h"
#include "engine/Engine.h"

namespace varuk {
namespace {

constexpr int kLeastHandSlots = 9;
constexpr int kLeastBagSlots = 12;
/// Far more than the bag's last tier gives: a save that claims more is broken.
constexpr int kMostBagSlots = 200;

}  // namespace

using enum InventoryTypeEnum;

void InventoryManager::Describe(Type<InventoryManager>& type) {
    type.Field("maxHandItemAmount", &InventoryManager::maxHandItemAmount);
    type.Field("maxGlobalBagItemAmount", &InventoryManager::maxGlobalBagItemAmount);
}
VARUK_REGISTER(InventoryManager);

void InventoryManager::InitializeAwake() {
    for (const InventoryTypeEnum list : {Hand, GlobalBag, QuestBag}) InitializeListItem(list);
}

ItemSlots& InventoryManager::GetListInventory(InventoryTypeEnum targetInventory) {
    if (targetInventory == Hand) return ListHandItem;
    return targetInventory == GlobalBag ? ListGlobalBagItem : ListQuestBagItem;
}

// The copies must fit in one list together, as they are not split: with 3 empty slots in the bag
// and an amount of 4, the bag is passed over and the hand is tried. The quest bag is not offered.
std::optional<InventoryTypeEnum> InventoryManager::CheckAllInventoryAnyAvailable(int itemAmount) const {
    if (!ListGlobalBagItem.CheckInventoryIsFull(itemAmount)) return GlobalBag;
    if (!ListHandItem.CheckInventoryIsFull(itemAmount)) return Hand;
    return std::nullopt;
}

bool InventoryManager::MoveItem(int itemSlotFrom, InventoryTypeEnum listFrom, int itemSlotTo,
                                InventoryTypeEnum listTo) {
    const bool hasMoved = GetListInventory(listFrom).MoveItem(itemSlotFrom, GetListInventory(listTo),
                                                              itemSlotTo, ItemSourceChangeEnum::Inventory);
    if (hasMoved) onRuntimeItemMoved.Raise(listFrom, itemSlotFrom, listTo, itemSlotTo);
    return hasMoved;
}

void InventoryManager::AddSlotAmount(int addedAmount, InventoryTypeEnum targetInventory) {
    ItemSlots& list = GetListInventory(targetInventory);
    list.Resize(list.Count() + addedAmount);
    if (targetInventory == GlobalBag) {
        // The maximum moves along with the list, so that a later `InitializeListItem` rebuilds it
        // at the same size: 50 slots and 10 more give 60 both now and then.
        maxGlobalBagItemAmount += addedAmount;
        onListGlobalBagItemSlotAmountChanged.Raise();
    } else if (targetInventory == Hand) {
        maxHandItemAmount += addedAmount;
        onListHandItemSlotAmountChanged.Raise();
    }
}

void InventoryManager::InitializeListItem(InventoryTypeEnum targetInventory) {
    GetListInventory(targetInventory)
        .Reset(targetInventory == Hand ? maxHandItemAmount : maxGlobalBagItemAmount);
}

void InventoryManager::LoadListItemSlotAmount(InventoryTypeEnum targetInventory, int slotAmount) {
    if (targetInventory == Hand) maxHandItemAmount = std::max(slotAmount, kLeastHandSlots);
    // A size out of range is pulled to the nearest bound: 0 becomes 12 and 500 becomes 200.
    if (targetInventory == GlobalBag)
        maxGlobalBagItemAmount = std::clamp(slotAmount, kLeastBagSlots, kMostBagSlots);
}

void InventoryManager::LoadListItem(InventoryTypeEnum targetInventory,
                                    const std::vector<ItemDataWithPropertiesSaveData>& records) {
    // `std::exchange` sets the flag and returns its old value, so the first call goes on and later
    // ones leave the list as it is. The quest bag has no such flag and is rebuilt from its records
    // at every call.
    if (targetInventory == Hand && std::exchange(hasLoadedHandItems, true)) return;
    if (targetInventory == GlobalBag && std::exchange(hasLoadedBagItems, true)) return;
    InitializeListItem(targetInventory);
    GetListInventory(targetInventory).Load(records);
}

void InventoryManager::Load(const LiveData& data) {
    // Must come before the lists are loaded: they are rebuilt at the stored size, and a record
    // beyond the end is dropped. At the default 50 slots, an item saved in slot 55 would be lost.
    LoadListItemSlotAmount(GlobalBag, data.maxBagSlot);
    LoadListItem(Hand, data.handItemsList);
    LoadListItem(GlobalBag, data.globalBagItemsList);
    LoadListItem(QuestBag, data.questBagItemsList);
}

void InventoryManager::Save(LiveData& data) {
    data.handItemsList = ListHandItem.Save();
    data.globalBagItemsList = ListGlobalBagItem.Save();
    data.questBagItemsList = ListQuestBagItem.Save();
    data.maxBagSlot = ListGlobalBagItem.Count();
}

}  // namespace varuk
