#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "world/inventory/screen/SlotAddress.h"

namespace varuk {

class ImageBox;
struct PointerEvent;

/// Moves items between the slot widgets below it: by dragging one onto another, or by clicking one and then
/// another.
class UISwapItemSlot : public Component {
public:
    static void Describe(Type<UISwapItemSlot>& type);

    /// One pointer drags at a time; the others are passed over.
    void OnBeginDrag(const SlotAddress& slot, const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnDrop(const SlotAddress& target, const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void OnClick(const SlotAddress& slot);
    /// Ends the drag and the selection.
    void Clear();

    const std::optional<SlotAddress>& Dragged() const { return dragItemSlotFrom; }
    const std::optional<SlotAddress>& Selected() const { return clickMoveItemSlotFrom; }

    /// When either of those two has changed.
    Event<> onChanged;

private:
    bool IsDraggedBy(const PointerEvent& event) const;
    bool Move(const SlotAddress& source, const SlotAddress& target) const;
    void Show();

    Handle<ImageBox> itemImgDragged;
    std::string liftSound;
    std::string moveSound;
    std::string refusalSound;

    std::optional<SlotAddress> dragItemSlotFrom;
    int draggingPointer = 0;
    std::optional<SlotAddress> clickMoveItemSlotFrom;
};

}  // namespace varuk
