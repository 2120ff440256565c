#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"
#include "world/inventory/screen/SlotAddress.h"

namespace varuk {

class ImageBox;
class TextLabel;
class UISwapItemSlot;

/// Shows one slot of the bag, the quest bag or a chest, and lets the `UISwapItemSlot` above it move the item.
class BaseItemSlotButtonScript : public Component, public IPressable, public IDraggable, public IDropTarget {
public:
    static void Describe(Type<BaseItemSlotButtonScript>& type);

    const SlotAddress& Address() const { return address; }
    /// Shows that slot as it is now.
    virtual void SetData(const SlotAddress& slot);

protected:
    /// Empty on the HUD, where nothing can be moved.
    Handle<UISwapItemSlot> Swapper() const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool TakesDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

    Handle<ImageBox> itemImage;
    Handle<Object> clickSelectedIndicator;
    /// The two looks: of a slot that the list has, and of one beyond its end.
    Handle<Object> whenPresent;
    Handle<Object> whenMissing;
    bool isDraggable = true;
    bool isClickableToMove = true;

    SlotAddress address;
};

/// A hand slot, which also shows its number and whether it is the one in use. On the HUD, a tap selects it.
class HotbarButtonScript : public BaseItemSlotButtonScript {
public:
    static void Describe(Type<HotbarButtonScript>& type);

    void SetData(const SlotAddress& slot) override;
    void SetSelected(bool state) { selectedImg->SetActive(state); }

private:
    void OnPointerClick(const PointerEvent& event) override;

    Handle<Object> selectedImg;
    Handle<TextLabel> number;
};

}  // namespace varuk
