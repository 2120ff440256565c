/*
 * Runs one screen that serves for the bag alone and for the bag beside an open chest. Opening
 * checks whether a chest is open, picks the title to suit and has the slot grids set themselves up
 * again. While the screen is in use, changes reported by the swapper update the hint, and closing
 * clears the swapper and closes the chest.
 */
#include "world/inventory/screen/InventoryUIScript.h"

#include "engine/Engine.h"
#include "ui/text/LanguageText.h"
#include "world/inventory/screen/ItemSlotGrids.h"
#include "world/inventory/screen/UISwapItemSlot.h"
#include "world/items/BuildItem.h"
#include "world/storage/ChestSceneInstance.h"

namespace varuk {

void InventoryUIScript::Describe(Type<InventoryUIScript>& type) {
    type.Base<PanelScreen>();
    type.Field("swapper", &InventoryUIScript::swapper).Required();
    type.Field("chestParent", &InventoryUIScript::chestParent).Required();
    type.Field("title", &InventoryUIScript::title).Required();
    type.Field("bagTitleID", &InventoryUIScript::bagTitleID).Required().Names(TextIds());
    type.Field("chestTitleID", &InventoryUIScript::chestTitleID).Required().Names(TextIds());
    type.Field("hint", &InventoryUIScript::hint).Required();
    type.Field("idleHintID", &InventoryUIScript::idleHintID).Required().Names(TextIds());
    type.Field("movingHintID", &InventoryUIScript::movingHintID).Required().Names(TextIds());
}
VARUK_REGISTER(InventoryUIScript);

void InventoryUIScript::OnCreate() {
    swapper->onChanged.Add(this, &InventoryUIScript::ShowHint);
}

void InventoryUIScript::OnOpen() {
    const auto chests = ChestSceneInstance::Existing();
    // Both parts are needed: there may be no `ChestSceneInstance` at all, or one with no chest
    // open.
    const bool hasChest = chests && chests->OpenChestItems();
    chestParent->SetActive(hasChest);
    title->SetStringID(hasChest ? chestTitleID : bagTitleID);
    // Opened again on its way out, the screen was never hidden, and may now show another chest.
    for (const auto& grid : GetAllInChildren<UIBaseListItemSlots>()) grid->Initialize();
    ShowHint();
}

void InventoryUIScript::OnClose() {
    // Drops any move still under way, so that it does not carry over to the next opening.
    swapper->Clear();
    if (const auto chests = ChestSceneInstance::Existing()) chests->CloseChest();
}

void InventoryUIScript::ShowHint() {
    // A dragged slot takes precedence over a selected one. With neither, or with a slot that holds
    // no item, the idle hint is shown.
    const auto& slot = swapper->Dragged() ? swapper->Dragged() : swapper->Selected();
    if (const BuildItem* item = slot ? slot->Item() : nullptr) {
        hint->SetStringIDText(movingHintID, {{"{item}", Translate(item->ItemNameID())}});
    } else {
        hint->SetStringIDText(idleHintID);
    }
}

}  // namespace varuk
