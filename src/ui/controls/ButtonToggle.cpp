/*
 * Keeps a two-state button and a handler that lets one button of a set stay on. Each change of a
 * button goes through Force, which stores the state, swaps the looks and may raise an event. The
 * handler turns off the buttons that were not chosen but never turns one on itself.
 */
#include "ui/controls/ButtonToggle.h"

namespace varuk {

void ButtonToggle::Describe(Type<ButtonToggle>& type) {
    type.KeptUnplaced("the screens' switches and tab rows are the widgets' own toggles, which do the same");
    type.Field("ToggleON", &ButtonToggle::ToggleON);
    type.Field("ToggleOFF", &ButtonToggle::ToggleOFF);
    type.Field("onToggleON", &ButtonToggle::onToggleON);
    type.Field("onToggleOFF", &ButtonToggle::onToggleOFF);
    type.Field("alwaysToggle", &ButtonToggle::alwaysToggle);
    type.State("isToggle", &ButtonToggle::isToggle);
    type.Operation("OnToggle", &ButtonToggle::OnToggle);
    type.Operation("ForceToggleOn", &ButtonToggle::ForceToggleOn);
    type.Operation("ForceToggleOff", &ButtonToggle::ForceToggleOff);
}
VARUK_REGISTER(ButtonToggle);

void ButtonToggle::OnToggle() {
    // A button that is off can always be switched on; one that is on goes off only when
    // alwaysToggle is false.
    if (!isToggle || !alwaysToggle) Force(!isToggle, Notify::Listeners);
}

void ButtonToggle::Force(bool on, Notify notify) {
    // Stored before the event is raised, so listeners see the new state. There is no test for a
    // change, so forcing the same state again raises the event again.
    isToggle = on;
    if (ToggleOFF) ToggleOFF->SetActive(!on);
    if (ToggleON) ToggleON->SetActive(on);
    if (notify == Notify::Listeners) (on ? onToggleON : onToggleOFF).Raise();
}

void SelectionToggleHandler::Describe(Type<SelectionToggleHandler>& type) {
    type.KeptUnplaced(
        "the screens' tab rows keep one tab on through the widgets' own toggle group, which does the same");
    using Self = SelectionToggleHandler;
    type.Field("toggleButtons", &Self::toggleButtons);
    type.Operation("Initialize", &Self::Initialize);
    type.Operation("UntoggleAll", &Self::UntoggleAll);
    type.Operation("UntoggleOtherButton", &Self::UntoggleOtherButton);
    type.Operation("UntoggleOtherButtonAndCallEvent", &Self::UntoggleOtherButtonAndCallEvent);
}
VARUK_REGISTER(SelectionToggleHandler);

void SelectionToggleHandler::Initialize() {
    // No button in the list equals null, so all are turned off, each raises its onToggleOFF, and
    // the earlier choice is forgotten.
    Choose(nullptr, Notify::Listeners);
}

void SelectionToggleHandler::UntoggleAll() {
    // Initialize leaves currentToggle empty, so this keeps working until a button is chosen.
    if (!currentToggle) Initialize();
}

void SelectionToggleHandler::Choose(Handle<ButtonToggle> toggle, Notify notify) {
    currentToggle = toggle;
    for (const auto& other : toggleButtons) {
        // The chosen button is skipped and left as it is. With Notify::Listeners the others raise
        // onToggleOFF even if they were off already.
        if (other != toggle) other->ForceToggleOff(notify);
    }
}

}  // namespace varuk
