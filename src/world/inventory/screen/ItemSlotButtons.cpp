/*
 * Draws a single slot and turns clicks, drags and drops on it into calls to the `UISwapItemSlot`
 * found among its parents. The button keeps just the address of its slot and reads the content
 * when `SetData` is called, so it has to be given the address again after a change. Hotbar buttons
 * add a number, and without a swapper they pass a click to the player's hands instead.
 */
#include "world/inventory/screen/ItemSlotButtons.h"

#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextLabel.h"
#include "player/hands/PickupPlaceScript.h"
#include "world/inventory/screen/UISwapItemSlot.h"
#include "world/items/BuildItem.h"

namespace varuk {

void BaseItemSlotButtonScript::Describe(Type<BaseItemSlotButtonScript>& type) {
    type.Field("itemImage", &BaseItemSlotButtonScript::itemImage).Required();
    type.Field("clickSelectedIndicator", &BaseItemSlotButtonScript::clickSelectedIndicator).Required();
    type.Field("whenPresent", &BaseItemSlotButtonScript::whenPresent).Required();
    type.Field("whenMissing", &BaseItemSlotButtonScript::whenMissing).Required();
    type.Field("isDraggable", &BaseItemSlotButtonScript::isDraggable);
    type.Field("isClickableToMove", &BaseItemSlotButtonScript::isClickableToMove);
}
VARUK_REGISTER(BaseItemSlotButtonScript);

Handle<UISwapItemSlot> BaseItemSlotButtonScript::Swapper() const {
    return GetInParent<UISwapItemSlot>();
}

void BaseItemSlotButtonScript::SetData(const SlotAddress& slot) {
    address = slot;
    const auto swapper = Swapper();
    // While its item is being dragged, the slot is drawn empty, although the list still holds the
    // item.
    const BuildItem* item = swapper && swapper->Dragged() == slot ? nullptr : slot.Item();
    itemImage->SetSprite(item ? item->ItemSprite() : nullptr);
    clickSelectedIndicator->SetActive(swapper && swapper->Selected() == slot);
    // An address beyond the end of its list has no slot, and gets the missing look instead of the
    // present one.
    whenPresent->SetActive(slot.Slot() != nullptr);
    whenMissing->SetActive(slot.Slot() == nullptr);
}

void BaseItemSlotButtonScript::OnPointerClick(const PointerEvent& event) {
    if (isClickableToMove && event.IsPrimary() && Swapper()) Swapper()->OnClick(address);
}

bool BaseItemSlotButtonScript::TakesDrag(const PointerEvent& event) const {
    // A shaky tap on an empty slot must still put the selected item there.
    return event.hasTravelled && isDraggable && address.Item() && Swapper();
}

void BaseItemSlotButtonScript::OnBeginDrag(const PointerEvent& event) {
    // Used without a check, because `TakesDrag` refuses a drag where there is no swapper.
    Swapper()->OnBeginDrag(address, event);
}

void BaseItemSlotButtonScript::OnDrag(const PointerEvent& event) {
    Swapper()->OnDrag(event);
}

void BaseItemSlotButtonScript::OnEndDrag(const PointerEvent& event) {
    Swapper()->OnEndDrag(event);
}

void BaseItemSlotButtonScript::OnDrop(const PointerEvent& event) {
    // The slot dropped on may be empty, so unlike `TakesDrag` this asks for no item. The swapper
    // is checked here because the drag began on a button that may be another one.
    if (isDraggable && Swapper()) Swapper()->OnDrop(address, event);
}

void HotbarButtonScript::Describe(Type<HotbarButtonScript>& type) {
    type.Base<BaseItemSlotButtonScript>();
    type.Field("selectedImg", &HotbarButtonScript::selectedImg).Required();
    type.Field("number", &HotbarButtonScript::number).Required();
}
VARUK_REGISTER(HotbarButtonScript);

void HotbarButtonScript::SetData(const SlotAddress& slot) {
    BaseItemSlotButtonScript::SetData(slot);
    // Indices start at 0 and the shown numbers at 1, so index 0 reads "1".
    number->SetText(std::to_string(slot.index + 1));
}

void HotbarButtonScript::OnPointerClick(const PointerEvent& event) {
    // Inside a screen with a swapper, a click is about moving items and leaves the selected hand
    // slot alone.
    if (Swapper()) return BaseItemSlotButtonScript::OnPointerClick(event);
    if (const auto hands = PickupPlaceScript::Current()) hands->TrySwitchItem(Address().index);
}

}  // namespace varuk
