/*
 * Turns a player's interaction with a quest object into a raised event or into items for the quest
 * bag. Both triggers look for room first and show a notice instead of acting when the bag is too
 * full. Raising the bound event is the last step of either one, so whatever content hangs on it
 * runs after the checks and, for items, after the bag has been filled.
 */
#include "quests/story/QuestTriggers.h"

#include "ui/notices/Notices.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {

void ItemToAddRemove::Describe(Type<ItemToAddRemove>& type) {
    type.Field("itemID", &ItemToAddRemove::itemID).Names(AssetIds<BuildItem>());
    type.Field("amount", &ItemToAddRemove::amount);
    type.Field("itemProperty", &ItemToAddRemove::itemProperty);
    type.Field("showPopUpWhenAdd", &ItemToAddRemove::showPopUpWhenAdd);
    type.Field("addItemTo", &ItemToAddRemove::addItemTo);
    type.Field("removeAllInstanceOfItems", &ItemToAddRemove::removeAllInstanceOfItems);
    type.Field("removeItemFrom", &ItemToAddRemove::removeItemFrom);
}

void TriggerEnterEventQuest::Describe(Type<TriggerEnterEventQuest>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("genericEvent", &TriggerEnterEventQuest::genericEvent);
    type.Field("needEmptyInventorySlot", &TriggerEnterEventQuest::needEmptyInventorySlot);
}
VARUK_REGISTER(TriggerEnterEventQuest);

// A missing inventory counts as a full one as soon as slots are asked for. With 0 or less the
// check is skipped, and the event is raised even without an inventory.
void TriggerEnterEventQuest::OnInteract() {
    if (DisableInteractEmptyHand()) return;
    if (needEmptyInventorySlot > 0) {
        const auto inventory = InventoryManager::Existing();
        if (!inventory || inventory->ListGlobalBagItem.CheckInventoryIsFull(needEmptyInventorySlot)) {
            return ShowNotice("popup-inventory-full");
        }
    }
    genericEvent.Raise();
}

void TriggerGetQuestItem::Describe(Type<TriggerGetQuestItem>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("itemsToAdd", &TriggerGetQuestItem::itemsToAdd);
    type.Field("OnInteracted", &TriggerGetQuestItem::OnInteracted);
}
VARUK_REGISTER(TriggerGetQuestItem);

namespace {

/// How many copies an entry hands out, and with which property string.
std::pair<int, std::string> CopiesOf(const ItemToAddRemove& entry) {
    // A property string survives only with an amount of exactly 1: amount 1 with "x" gives {1,
    // "x"}, while amount 3 with "x" gives {3, ""}.
    if (entry.amount != 1 || entry.itemProperty.empty()) return {entry.amount, {}};
    return {1, entry.itemProperty};
}

}  // namespace

// Works in two passes, first counting room for everything and then adding, so that a full bag is
// noticed before the first item goes in. Both passes skip unknown item IDs and amounts of 0 or
// less, which keeps the counted room equal to what is added.
void TriggerGetQuestItem::OnInteract() {
    const auto inventory = InventoryManager::Existing();
    if (!inventory) return;
    ItemSlots& questBag = inventory->ListQuestBagItem;
    int needed = 0;
    for (const ItemToAddRemove& entry : itemsToAdd) {
        // The floor of 0 stops a negative entry from hiding the need of another: amounts 3 and -2
        // ask for 3 places, not 1.
        if (DataManager::GetBuildItemData(entry.itemID)) needed += std::max(0, CopiesOf(entry).first);
    }
    // A copy that does not fit would be lost, and the trigger may never be offered again.
    if (needed > 0 && questBag.CheckInventoryIsFull(needed)) return ShowNotice("popup-inventory-full");

    for (const ItemToAddRemove& entry : itemsToAdd) {
        const BuildItem* item = DataManager::GetBuildItemData(entry.itemID);
        if (!item) continue;
        const auto [amount, properties] = CopiesOf(entry);
        if (amount <= 0) continue;
        questBag.AddItem(item, ItemSourceChangeEnum::System,
                         {.amount = amount, .itemProperties = properties});
        if (entry.showPopUpWhenAdd) ShowGain(item->ItemSprite());
    }
    // Reached with an empty list too, so a trigger without items still raises its event.
    OnInteracted.Raise();
}

}  // namespace varuk
