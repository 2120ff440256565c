/*
 * Turns pointer events into a hover flag, a press flag and the raising of `onClick`. The handlers
 * ask for a refresh when a flag changes, and `Affect` then derives the look from the flags.
 */
#include "engine/widgets/Button.h"

namespace varuk {

void Button::Describe(Type<Button>& type) {
    type.Base<WidgetElement>();
    type.Field("interactable", &Button::interactable);
    type.Field("feedback", &Button::feedback);
    type.Field("onClick", &Button::onClick);
    type.Operation("SetInteractable", &Button::SetInteractable);
    type.Operation("Click", &Button::Click);
}
VARUK_REGISTER(Button);

bool Button::Allows(const Object& object, const PointerEvent& event) {
    const auto button = object.Get<Button>();
    return event.IsPrimary() && (!button || button->IsInteractable());
}

void Button::SetInteractable(bool value) {
    if (Assign(interactable, value)) Invalidate();
}

void Button::Click() {
    if (interactable && IsRunning()) onClick.Raise();
}

void Button::OnDisable() {
    WidgetElement::OnDisable();
    // A button that is hidden under the pointer comes back neither hovered nor pressed.
    isHovered = isPressed = false;
}

void Button::OnPointerDown(const PointerEvent& event) {
    // A press of another button clears the flag instead of setting it.
    if (Assign(isPressed, event.IsPrimary())) Invalidate();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (Assign(isPressed, false)) Invalidate();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary()) Click();
}

void Button::OnPointerEnter(const PointerEvent&) {
    if (Assign(isHovered, true)) Invalidate();
}

void Button::OnPointerExit(const PointerEvent&) {
    if (Assign(isHovered, false)) Invalidate();
}

void Button::Affect(Look& look) const {
    if (!feedback) return;
    // Being unusable comes first, so a greyed button shows neither hover nor press.
    if (!interactable) {
        look.isGreyed = true;
    } else if (isPressed && isHovered) {
        // Both flags are needed: dragging off while pressed lifts the button, and dragging back
        // sinks it again.
        look.shade *= 0.92f;
        look.nudge.y -= 3;
    } else if (isHovered) {
        look.shade *= 1.05f;
        look.nudge.y += 1;
    }
}

}  // namespace varuk
