/*
 * Turns drags and clicks on slot widgets into item moves. It remembers a dragged source or a
 * clicked one, never both at once. A drop makes the move, but the drag lasts until its end event
 * clears it, while a click selects a source and the next click tries the move. Changes to either
 * source finish in Show, which updates the dragged picture and tells the listeners.
 */
#include "world/inventory/screen/UISwapItemSlot.h"

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/PointerEvents.h"
#include "world/items/BuildItem.h"

namespace varuk {

void UISwapItemSlot::Describe(Type<UISwapItemSlot>& type) {
    type.Field("itemImgDragged", &UISwapItemSlot::itemImgDragged).Required();
    type.Field("liftSound", &UISwapItemSlot::liftSound).Required().Names(AssetIds<Sound>());
    type.Field("moveSound", &UISwapItemSlot::moveSound).Required().Names(AssetIds<Sound>());
    type.Field("refusalSound", &UISwapItemSlot::refusalSound).Required().Names(AssetIds<Sound>());
}
VARUK_REGISTER(UISwapItemSlot);

void UISwapItemSlot::OnBeginDrag(const SlotAddress& slot, const PointerEvent& event) {
    if (dragItemSlotFrom) return;
    // A drag ends a click selection even when it starts on an empty slot, which is why Show runs
    // outside the condition below.
    clickMoveItemSlotFrom.reset();
    if (slot.Item()) {
        dragItemSlotFrom = slot;
        draggingPointer = event.id;
        PlaySFX(liftSound);
    }
    Show();
}

bool UISwapItemSlot::IsDraggedBy(const PointerEvent& event) const {
    // The pointer ID outlives the drag, so it counts only while there is a dragged source.
    return dragItemSlotFrom && event.id == draggingPointer;
}

void UISwapItemSlot::OnDrag(const PointerEvent& event) {
    if (IsDraggedBy(event)) itemImgDragged->GetWidget().MoveToScreenPoint(event.position);
}

void UISwapItemSlot::OnDrop(const SlotAddress& target, const PointerEvent& event) {
    // The item is looked up again because the slot may have been emptied since the drag began. A
    // drop on the slot it came from makes neither a move nor a sound.
    if (IsDraggedBy(event) && dragItemSlotFrom->Item() && target != dragItemSlotFrom) {
        Move(*dragItemSlotFrom, target);
    }
}

void UISwapItemSlot::OnEndDrag(const PointerEvent& event) {
    if (IsDraggedBy(event)) Clear();
}

void UISwapItemSlot::OnClick(const SlotAddress& slot) {
    if (dragItemSlotFrom) return;
    if (clickMoveItemSlotFrom) {
        // A second click on the same slot deselects it. A refused move keeps the selection, so
        // that another target can be clicked.
        if (slot == clickMoveItemSlotFrom || Move(*clickMoveItemSlotFrom, slot)) Clear();
    } else if (slot.Item()) {
        clickMoveItemSlotFrom = slot;
        PlaySFX(liftSound);
        Show();
    }
}

void UISwapItemSlot::Clear() {
    dragItemSlotFrom.reset();
    clickMoveItemSlotFrom.reset();
    Show();
}

bool UISwapItemSlot::Move(const SlotAddress& source, const SlotAddress& target) const {
    const bool hasMoved = MoveBetweenSlots(source, target);
    PlaySFX(hasMoved ? moveSound : refusalSound);
    return hasMoved;
}

void UISwapItemSlot::Show() {
    // Only a drag has a picture; a click selection leaves it hidden and reaches the listeners
    // through onChanged.
    const BuildItem* item = dragItemSlotFrom ? dragItemSlotFrom->Item() : nullptr;
    itemImgDragged->SetSprite(item ? item->ItemSprite() : nullptr);
    itemImgDragged->GetObject().SetActive(item != nullptr);
    onChanged.Raise();
}

}  // namespace varuk
