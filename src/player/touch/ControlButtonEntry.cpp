/*
 * Moves a touch control's placement between its widget and a save record, and gives the layout
 * editor a copy to drag. The record holds the ID, the anchored position and one scale number, and
 * the same load and read pair serves the HUD control and its copy. A press on a copy goes up to
 * the `ControlSetupMenu` above it, which answers through `ChangeObject`.
 */
#include "player/touch/ControlButtonEntry.h"

#include "engine/widgets/ImageBox.h"
#include "player/touch/ControlSetupMenu.h"

namespace varuk {

void ControlButtonEntry::Describe(Type<ControlButtonEntry>& type) {
    type.Field("ControlID", &ControlButtonEntry::ControlID);
    type.Field("icon", &ControlButtonEntry::icon);
}
VARUK_REGISTER(ControlButtonEntry);

Widget& ControlButtonEntry::RT() const {
    return Widget::Of(GetObject());
}

void ControlButtonEntry::LoadButtonData(const ControlButtonSaveData& record) {
    RT().SetAnchoredPosition(record.AnchoredPos);
    GetObject().SetLocalScale(Vec3(record.LocalScale));
}

ControlButtonSaveData ControlButtonEntry::GetControlButtonEntryData() const {
    // The x scale stands for all three axes, since `LoadButtonData` builds its vector from this
    // one number: (1.2, 1, 1) comes back as (1.2, 1.2, 1.2).
    return {ControlID, RT().AnchoredPosition(), GetObject().LocalScale().x};
}

const Sprite* ControlButtonEntry::Icon() const {
    // The search runs only without an `icon`. With neither an icon nor a picture the result is
    // null.
    const Handle<Object> face = icon ? nullptr : GetObject().Find("Icon");
    const auto image = face ? face->Get<ImageBox>() : nullptr;
    return image ? image->GetSprite() : icon;
}

void ControlButtonEditEntry::Describe(Type<ControlButtonEditEntry>& type) {
    type.Base<ControlButtonEntry>();
    type.Field("selectedObject", &ControlButtonEditEntry::selectedObject).Required();
    type.Field("deselectedObject", &ControlButtonEditEntry::deselectedObject).Required();
    type.Field("picture", &ControlButtonEditEntry::picture).Required();
}
VARUK_REGISTER(ControlButtonEditEntry);

void ControlButtonEditEntry::StandFor(const ControlButtonEntry& control, Widget* area) {
    ControlID = control.ControlID;
    GetObject().SetName(fmt::format("Copy of {}", ControlID));
    boundingBox = area;
    picture->SetSprite(control.Icon());

    const Sizing& sizing = control.RT().GetSizing();
    const Anchor anchor = sizing.anchor.value_or(Anchor());
    RT().SetAnchor(anchor);
    RT().SetOrigin(sizing.origin.value_or(anchor));
    RT().SetSize(control.RT().Size());
    // Comes last, since the position is an offset that means the same place only under the
    // control's own anchor and origin.
    LoadButtonData(control.GetControlButtonEntryData());
}

void ControlButtonEditEntry::ChangeObject(bool selected) {
    selectedObject->SetActive(selected);
    deselectedObject->SetActive(!selected);
}

void ControlButtonEditEntry::OnPointerDown(const PointerEvent&) {
    GetInParent<ControlSetupMenu>()->SetCurrentSelectedControlButton(this);
}

void ControlButtonEditEntry::OnDrag(const PointerEvent& event) {
    // Tests the pointer, not the copy's edges. A point outside the area is ignored rather than
    // clamped, so the copy waits at its last accepted place.
    if (!boundingBox || boundingBox->Contains(event.position)) RT().MoveToScreenPoint(event.position);
}

}  // namespace varuk
