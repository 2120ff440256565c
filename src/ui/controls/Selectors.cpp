/*
 * Three controls for picking a value: a list of texts, an on/off pair and a slider with figures.
 * The first two redraw in one method (Select, Show) and raise OnValueChanged apart from it, with a
 * flag that tells the player's choice from the game's. SteppedSlider instead redraws when its
 * slider reports a change, which OnCreate must have hooked up.
 */
#include "ui/controls/Selectors.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

namespace varuk {

VARUK_REGISTER(UISelectionOptionBar);

void UISelectionOption::Describe(Type<UISelectionOption>& type) {
    type.Field("label", &UISelectionOption::label).Required();
    type.Field("optionBar", &UISelectionOption::optionBar).Required();
    type.Field("optionBarContainer", &UISelectionOption::optionBarContainer).Required();
    type.Field("selectColor", &UISelectionOption::selectColor);
    type.Field("deselectColor", &UISelectionOption::deselectColor);
    type.Field("OnValueChanged", &UISelectionOption::OnValueChanged);
    type.State("selectionIndex", &UISelectionOption::selectionIndex);
    type.Operation("ChangeOption", &UISelectionOption::ChangeOption);
}
VARUK_REGISTER(UISelectionOption);

void UISelectionOption::Setup(std::vector<std::string> values, int selected) {
    options = std::move(values);
    // Bars are added but never removed. Going from five options to three keeps five bars, and
    // Select hides the last two for a later Setup to use again.
    while (optionBarList.size() < options.size()) {
        optionBarList.emplace_back(optionBar.Spawn({.parent = optionBarContainer}).GetObject());
    }
    Select(selected);
}

void UISelectionOption::ChangeOption(bool increase) {
    Select(selectionIndex + (increase ? 1 : -1));
    // Raised after Select, so listeners get the index already brought into range. It is raised
    // even when the step was stopped at an end and nothing changed.
    OnValueChanged.Raise(selectionIndex, true);
}

void UISelectionOption::SetCustomValue(int selected) {
    Select(selected);
    OnValueChanged.Raise(selectionIndex, false);
}

void UISelectionOption::Select(int index) {
    const int count = std::ssize(options);
    // Of three options, index 5 becomes 2 and -1 becomes 0. With no options the upper limit is -1,
    // and the outer max still gives 0; std::clamp must not be given such reversed limits.
    selectionIndex = std::max(std::min(index, count - 1), 0);
    label->SetText(options.empty() ? "" : options[selectionIndex]);
    for (int i = 0; i < std::ssize(optionBarList); ++i) {
        optionBarList[i]->SetActive(i < count);
        optionBarList[i]->Get<Graphic>()->SetColor(i == selectionIndex ? selectColor : deselectColor);
    }
}

void UISelectionSwitch::Describe(Type<UISelectionSwitch>& type) {
    type.Field("onButton", &UISelectionSwitch::onButton).Required();
    type.Field("offButton", &UISelectionSwitch::offButton).Required();
    type.Field("OnValueChanged", &UISelectionSwitch::OnValueChanged);
    type.Operation("OnClickBtn", &UISelectionSwitch::OnClickBtn);
}
VARUK_REGISTER(UISelectionSwitch);

void UISelectionSwitch::Show(bool on) {
    onButton->GetObject().SetActive(on);
    offButton->GetObject().SetActive(!on);
}

void UISelectionSwitch::Setup(bool on, bool pressedByUser) {
    Show(on);
    // The buttons have switched by now, so a listener finds the new state on screen. Setting the
    // same state again raises the event too.
    OnValueChanged.Raise(on ? 1 : 0, pressedByUser);
}

void SteppedSlider::Describe(Type<SteppedSlider>& type) {
    type.Field("slider", &SteppedSlider::slider).Required();
    type.Field("figures", &SteppedSlider::figures).Required();
    type.Field("step", &SteppedSlider::step);
    type.Field("factor", &SteppedSlider::factor);
    type.Field("unit", &SteppedSlider::unit);
    type.Operation("Step", &SteppedSlider::Step);
}
VARUK_REGISTER(SteppedSlider);

void SteppedSlider::OnCreate() {
    // Step relies on this to redraw the figures. The call after it fills the label for the value
    // that the slider starts with.
    slider->onChanged.Add(this, &SteppedSlider::ShowFigures);
    ShowFigures();
}

void SteppedSlider::Show(float value) {
    // With nobody notified, the hook from OnCreate does not run either, hence the direct call
    // below.
    slider->Set(value, Notify::Nobody);
    ShowFigures();
}

void SteppedSlider::Step(bool isAdd) {
    slider->SetValue(slider->Value() + (isAdd ? step : -step));
}

void SteppedSlider::ShowFigures() {
    // A value of 0.5 with factor 100 and unit "%" reads "50%". Only the text is rounded, not the
    // slider's value.
    figures->SetText(fmt::format("{:.0f}{}", slider->Value() * factor, unit));
}

}  // namespace varuk
