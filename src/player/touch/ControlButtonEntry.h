#pragma once

#include "core/save/SaveRecords.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"

namespace varuk {

class ControlSetupMenu;
class ImageBox;
class Sprite;
class Widget;

/// Lets the player move and resize a control of the HUD: `ControlButtonEntry: {ControlID: jump}`. Its widget
/// has an anchor and an offset, and its parent fills the screen. Controls with one ID move as one.
class ControlButtonEntry : public Component {
public:
    static void Describe(Type<ControlButtonEntry>& type);

    Widget& RT() const;
    void LoadButtonData(const ControlButtonSaveData& record);
    ControlButtonSaveData GetControlButtonEntryData() const;
    /// What stands for it in the editor: its `icon`, else the picture on its descendant "Icon".
    const Sprite* Icon() const;

    std::string ControlID;

private:
    const Sprite* icon = nullptr;
};

/// The editor's stand-in for a control.
class ControlButtonEditEntry : public ControlButtonEntry, public IPressable, public IDraggable {
public:
    static void Describe(Type<ControlButtonEditEntry>& type);

    /// Takes the control's ID, size, picture and way of hanging. It may be dragged within `area`.
    void StandFor(const ControlButtonEntry& control, Widget* area);
    void ChangeObject(bool selected);

private:
    void OnEnable() override { ChangeObject(false); }
    void OnPointerDown(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;

    Handle<Object> selectedObject;
    Handle<Object> deselectedObject;
    Handle<ImageBox> picture;
    Handle<Widget> boundingBox;
};

}  // namespace varuk
