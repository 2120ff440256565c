/*
 * Keeps an on/off state, shows it by switching objects active or inactive, and keeps toggles under
 * one group exclusive. A click passes through `SetOn` to `Set`, which changes the state, switches
 * the others off, updates the looks and then raises the events. The group stores no selection of
 * its own but searches its toggles each time it is asked.
 */
#include "engine/widgets/Toggle.h"

#include "engine/widgets/Button.h"

namespace varuk {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<WidgetElement>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("whenOn", &Toggle::whenOn);
    type.Field("whenOff", &Toggle::whenOff);
    type.Field("page", &Toggle::page);
    type.Field("onChanged", &Toggle::onChanged);
    type.Operation("SetOn", &Toggle::SetOn);
}
VARUK_REGISTER(Toggle);

void Toggle::OnEnable() {
    WidgetElement::OnEnable();
    ShowState();
}

void Toggle::Set(bool value, Notify notify) {
    // Stored before the others are switched off. When B replaces A, A's `Set` already finds B
    // selected and does not raise `onSelected`; B raises it once, at the end.
    if (!Assign(isOn, value)) return;
    const auto group = GetInParent<ToggleGroup>();
    if (group && value) {
        for (Toggle* other : group->Toggles()) {
            if (other != this) other->Set(false, notify);
        }
    }
    ShowState();
    // The others were given the same `notify`, so a silent change is silent for the whole group.
    if (notify == Notify::Nobody) return;
    onChanged.Raise(value);
    if (group && (value || group->Selected() < 0)) group->onSelected.Raise(group->Selected());
}

void Toggle::ShowState() {
    if (whenOff) whenOff->SetActive(!isOn);
    if (whenOn) whenOn->SetActive(isOn);
    if (page) page->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    const auto group = GetInParent<ToggleGroup>();
    // Holds for clicks alone: `SetOn(false)` or `Select(-1)` can still leave the group with none
    // on.
    const bool mustStayOn = isOn && group && !group->allowsNone;
    if (Button::Allows(GetObject(), event) && !mustStayOn) SetOn(!isOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Order(kEngineOrder);
    type.Field("allowsNone", &ToggleGroup::allowsNone);
    type.Field("onSelected", &ToggleGroup::onSelected);
    type.Operation("Select", &ToggleGroup::Select);
}
VARUK_REGISTER(ToggleGroup);

void ToggleGroup::OnStart() {
    const auto toggles = Toggles();
    if (!allowsNone && Selected() < 0 && !toggles.empty()) toggles[0]->Set(true, Notify::Nobody);
}

int ToggleGroup::Selected() const {
    const auto toggles = Toggles();
    const auto selected = std::ranges::find_if(toggles, &Toggle::IsOn);
    // Inactive toggles count, so hiding one does not shift the places of the rest.
    return selected == toggles.end() ? -1 : selected - toggles.begin();
}

void ToggleGroup::Select(int index) {
    const auto toggles = Toggles();
    if (index >= 0 && index < std::ssize(toggles)) {
        toggles[index]->SetOn(true);
    } else if (const int selected = Selected(); selected >= 0) {
        // An index outside the range clears the choice: with three toggles, -1 and 3 both switch
        // off the one that is on.
        toggles[selected]->SetOn(false);
    }
}

}  // namespace varuk
