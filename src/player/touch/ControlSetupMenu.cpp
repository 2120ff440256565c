/*
 * Edits the touch layout on copies and carries the edits to the HUD when the screen closes. Drags
 * and the slider change a copy's widget; `OnClose` reads each copy back into a layout, and
 * `Publish` stores it, moves the HUD's controls and tells the listeners. `MakeCopies` must run
 * before the first `Publish`, because it reads the default layout off the HUD.
 */
#include "player/touch/ControlSetupMenu.h"

#include "engine/widgets/Slider.h"
#include "ui/hud/GameHud.h"

namespace varuk {
namespace {

// A record reaches each entry with its ID, so two HUD controls that share one both move. Records
// without an entry are passed over, and entries without a record stay where they are.
template <class Entries>
void Apply(const ControlSetupMenu::Layout& layout, const Entries& entries) {
    for (const ControlButtonSaveData& record : layout) {
        for (const auto& entry : entries) {
            if (entry && entry->ControlID == record.ControlID) entry->LoadButtonData(record);
        }
    }
}

}  // namespace

void ControlSetupMenu::Describe(Type<ControlSetupMenu>& type) {
    type.Base<PanelScreen>();
    type.Field("copyTemplate", &ControlSetupMenu::copyTemplate).Required();
    type.Field("copiesParent", &ControlSetupMenu::copiesParent).Required();
    type.Field("boundingBox", &ControlSetupMenu::boundingBox);
    type.Field("sliderParent", &ControlSetupMenu::sliderParent).Required();
    type.Field("hint", &ControlSetupMenu::hint).Required();
    type.Field("sizeSlider", &ControlSetupMenu::sizeSlider).Required();
    type.Operation("OnSliderValueChanged", &ControlSetupMenu::OnSliderValueChanged);
    type.Operation("ResetControlSetup_BtnClicked", &ControlSetupMenu::ResetControlSetup_BtnClicked);
}
VARUK_REGISTER(ControlSetupMenu);

void ControlSetupMenu::MakeCopies() {
    if (!controls.empty()) return;
    controls = GameHud::Instance()->GetAllInChildren<ControlButtonEntry>(Search::IncludeInactive);
    for (const auto& control : controls) {
        // A repeated ID gets no second copy or default: jump, fire, jump makes two copies, while
        // `controls` keeps all three for `Apply`.
        if (std::ranges::count(defaultLayout, control->ControlID, &ControlButtonSaveData::ControlID) > 0)
            continue;
        defaultLayout.push_back(control->GetControlButtonEntryData());
        copies.emplace_back(copyTemplate.Spawn({.parent = copiesParent}))->StandFor(*control, boundingBox);
    }
}

void ControlSetupMenu::LoadControl(const Layout& saved) {
    if (std::exchange(hasLoaded, true)) return;
    MakeCopies();
    Publish(saved);
    SetPresetControlSetup(saved);
}

ControlSetupMenu::Layout ControlSetupMenu::SaveControl() {
    MakeCopies();
    // Gives the layout last published, not edits still open on the screen, and the defaults when
    // that layout is empty.
    return currentLayout.empty() ? defaultLayout : currentLayout;
}

void ControlSetupMenu::Publish(Layout layout) {
    currentLayout = std::move(layout);
    Apply(currentLayout, controls);
    onControlButtonEntryChanged.Raise(currentLayout);
}

void ControlSetupMenu::OnOpen() {
    MakeCopies();
    SetCurrentSelectedControlButton(nullptr);
}

void ControlSetupMenu::OnClose() {
    Layout edited;
    for (const auto& copy : copies) edited.push_back(copy->GetControlButtonEntryData());
    Publish(std::move(edited));
}

void ControlSetupMenu::SetCurrentSelectedControlButton(ControlButtonEditEntry* entry) {
    // The old mark goes first, so that choosing the same copy again leaves it marked.
    if (selected) selected->ChangeObject(false);
    selected = entry;
    sliderParent->SetActive(entry != nullptr);
    hint->SetActive(entry == nullptr);
    if (!entry) return;
    // Set without notice, so that showing a copy's scale does not count as the player moving the
    // slider.
    sizeSlider->Set(entry->GetObject().LocalScale().x, Notify::Nobody);
    entry->ChangeObject(true);
}

void ControlSetupMenu::OnSliderValueChanged(float value) {
    if (selected) selected->GetObject().SetLocalScale(Vec3(value));
}

void ControlSetupMenu::ResetControlSetup_BtnClicked() {
    SetPresetControlSetup(defaultLayout);
    SetCurrentSelectedControlButton(nullptr);
}

void ControlSetupMenu::SetPresetControlSetup(const Layout& layout) {
    Apply(layout, copies);
}

}  // namespace varuk
