/*
 * Fills and empties a row of ingredient slots, and opens or closes the canvas that holds them. The
 * slots are the only record of what is laid out: the canvas searches them in list order for a free
 * one or for an item's ID, and each slot picks its colour by whether it holds an item. Opening and
 * closing leave the contents alone; ResetCanvas empties them.
 */
#include "ui/controls/UIWitchCraftingCanvas.h"

#include "engine/widgets/ImageBox.h"
#include "ui/animation/AnimationOpenClose.h"

namespace varuk {

void UIWitchCraftingSlot::Describe(Type<UIWitchCraftingSlot>& type) {
    type.KeptUnplaced("a slot of the crafting canvas, which the game does not place");
    type.Field("itemImage", &UIWitchCraftingSlot::itemImage).Required();
    type.Field("emptyColor", &UIWitchCraftingSlot::emptyColor);
    type.Field("usedColor", &UIWitchCraftingSlot::usedColor);
}
VARUK_REGISTER(UIWitchCraftingSlot);

void UIWitchCraftingSlot::Show(const std::string& itemID, const Sprite* icon) {
    // Set before the colour is picked, because IsUsed reads it.
    item = itemID;
    itemImage->SetSprite(icon);
    itemImage->SetColor(IsUsed() ? usedColor : emptyColor);
}

void UIWitchCraftingCanvas::Describe(Type<UIWitchCraftingCanvas>& type) {
    type.KeptUnplaced(
        "nothing in the game is made from ingredients laid out in slots; the kitchen's tables count their "
        "stock on canvases of their own");
    using Self = UIWitchCraftingCanvas;
    type.Base<LookAtCamScript>();
    type.Field("ingredientSlot", &Self::ingredientSlot);
    type.Field("anim", &Self::anim).Required();
    type.Operation("SetItemSlotContent", &Self::SetItemSlotContent);
    type.Operation("RemoveItemSlotContent", &Self::RemoveItemSlotContent);
    type.Operation("ResetCanvas", &Self::ResetCanvas);
    type.Operation("ShowCanvas", &Self::ShowCanvas);
    type.Operation("HideCanvas", &Self::HideCanvas);
}
VARUK_REGISTER(UIWitchCraftingCanvas);

void UIWitchCraftingCanvas::SetItemSlotContent(const std::string& itemID, const Sprite* icon) {
    for (const auto& slot : ingredientSlot) {
        // With every slot in use the loop runs out and nothing changes.
        if (!slot->IsUsed()) return slot->Show(itemID, icon);
    }
}

void UIWitchCraftingCanvas::RemoveItemSlotContent(const std::string& itemID) {
    for (const auto& slot : ingredientSlot) {
        // The others do not move up: with A, B and C in the slots, removing B leaves a gap that
        // the next item fills. An item laid out twice loses one slot per call.
        if (slot->Item() == itemID) return slot->Clear();
    }
}

void UIWitchCraftingCanvas::ResetCanvas() {
    for (const auto& slot : ingredientSlot) slot->Clear();
}

void UIWitchCraftingCanvas::ShowCanvas() {
    anim->ButtonAnimationOpen();
}

void UIWitchCraftingCanvas::HideCanvas() {
    anim->ButtonAnimationClose();
}

}  // namespace varuk
