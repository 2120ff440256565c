#pragma once

#include "core/foundation/Singleton.h"
#include "world/inventory/ItemSlots.h"

namespace varuk {

struct LiveData;

/// All that the player carries: the hand, the bag and the quest bag. Adding, removing and asking are
/// operations of those lists: `InventoryManager::Instance()->ListGlobalBagItem.AddItem(item,
/// ItemSourceChangeEnum::System)`.
class InventoryManager : public SingletonSceneSpecific<InventoryManager> {
public:
    static void Describe(Type<InventoryManager>& type);

    ItemSlots& GetListInventory(InventoryTypeEnum targetInventory);
    /// The bag if that many fit there, else the hand if they do.
    std::optional<InventoryTypeEnum> CheckAllInventoryAnyAvailable(int itemAmount = 1) const;
    /// Swaps two slots. Which item may go where is for the screens to say.
    bool MoveItem(int itemSlotFrom, InventoryTypeEnum listFrom, int itemSlotTo, InventoryTypeEnum listTo);

    /// A negative amount drops the last slots, whatever they hold.
    void AddSlotAmount(int addedAmount, InventoryTypeEnum targetInventory);
    /// Empties the list and gives it its full number of slots.
    void InitializeListItem(InventoryTypeEnum targetInventory);

    /// Sets the number of slots that the list will be loaded with, or the least that it may have. The quest
    /// bag always gets as many as the bag.
    void LoadListItemSlotAmount(InventoryTypeEnum targetInventory, int slotAmount);
    /// The hand and the bag load only once, since the player takes them from scene to scene.
    void LoadListItem(InventoryTypeEnum targetInventory,
                      const std::vector<ItemDataWithPropertiesSaveData>& records);
    /// All three lists and the size of the bag.
    void Load(const LiveData& data);
    void Save(LiveData& data);

    /// The hands tell it how many of its slots are in use, with `SetUsableCount`.
    ItemSlots ListHandItem;
    ItemSlots ListGlobalBagItem;
    ItemSlots ListQuestBagItem;

    /// From which list and slot, to which; after the lists' own `onMoved`.
    Event<InventoryTypeEnum, int, InventoryTypeEnum, int> onRuntimeItemMoved;
    Event<> onListGlobalBagItemSlotAmountChanged;
    Event<> onListHandItemSlotAmountChanged;

private:
    void InitializeAwake() override;

    int maxHandItemAmount = 9;
    int maxGlobalBagItemAmount = 50;
    bool hasLoadedHandItems = false;
    bool hasLoadedBagItems = false;
};

}  // namespace varuk
