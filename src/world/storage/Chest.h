#pragma once

#include "core/save/SaveRecords.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "world/inventory/ItemDataRuntime.h"

namespace varuk {

class ItemSlots;

/// Stores items in slots of its own. Using it opens the inventory screen with those beside the bag.
class Chest : public TriggerEventBaseClass {
public:
    static void Describe(Type<Chest>& type);

    /// Its key in the save. Chests with the same one share their slots.
    const std::string& ChestID() const { return chestID; }
    void SetChestID(std::string value) { chestID = std::move(value); }
    int MaxSlotAmount() const { return maxSlotAmount; }
    ItemSlots& ListChestItem() const;

    void OpenChest();
    bool MoveItem(int itemSlotFrom, int itemSlotTo);
    void SwingLid(bool open);

    ChestSaveData SaveChestItems() const;
    void LoadChestItems(const ChestSaveData& chestData) const;

    /// From which slot to which; after the list's own `onMoved`.
    Event<int, int> onRuntimeItemMoved;

private:
    void OnInteract() override { OpenChest(); }

    std::string chestID;
    int maxSlotAmount = 10;
    Handle<Object> lid;
    /// Degrees about the lid's X axis.
    float lidAngle = 75;
    float lidSeconds = 0.3f;

    Tween swing;
};

}  // namespace varuk
