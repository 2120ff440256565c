/*
 * A chest holds no items itself. Moving, saving and loading ask ChestSceneInstance for the slots
 * filed under the chest's ID and work on that one list. Opening goes there too, and the manager
 * calls back into SwingLid once the chest is selected.
 */
#include "world/storage/Chest.h"

#include "engine/Engine.h"
#include "world/storage/ChestSceneInstance.h"

namespace varuk {

void Chest::Describe(Type<Chest>& type) {
    type.Field("chestID", &Chest::chestID);
    type.Field("maxSlotAmount", &Chest::maxSlotAmount);
    type.Field("lid", &Chest::lid);
    type.Field("lidAngle", &Chest::lidAngle);
    type.Field("lidSeconds", &Chest::lidSeconds);
    type.Operation("OpenChest", &Chest::OpenChest);
}
VARUK_REGISTER(Chest);

ItemSlots& Chest::ListChestItem() const {
    return ChestSceneInstance::Instance()->GetListChestItem(*this);
}

void Chest::OpenChest() {
    ChestSceneInstance::Instance()->OpenChest(*this);
}

bool Chest::MoveItem(int itemSlotFrom, int itemSlotTo) {
    ItemSlots& items = ListChestItem();
    const bool hasMoved = items.MoveItem(itemSlotFrom, items, itemSlotTo, ItemSourceChangeEnum::Chest);
    if (hasMoved) onRuntimeItemMoved.Raise(itemSlotFrom, itemSlotTo);
    return hasMoved;
}

void Chest::SwingLid(bool open) {
    if (!lid) return;
    // A swing still under way is stopped first, or the old and the new tween would both turn the
    // lid.
    swing.Cancel();
    swing = Tween::RotateLocal(*lid, FromEuler({open ? lidAngle : 0, 0, 0}), lidSeconds);
}

ChestSaveData Chest::SaveChestItems() const {
    return {chestID, ListChestItem().Save()};
}

void Chest::LoadChestItems(const ChestSaveData& chestData) const {
    ListChestItem().Load(chestData.ListChestItem);
}

}  // namespace varuk
