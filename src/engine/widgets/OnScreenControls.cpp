/*
 * Turns pointer events on widgets into input, and shows which key an action is bound to. Buttons
 * and sticks pass their values through `Send`, which hands only changes to the input system and to
 * `onValue`; a look area adds up its movement instead. Key hints work the other way round: they
 * listen to the input system and refresh when the device or the bindings change.
 */
#include "engine/widgets/OnScreenControls.h"

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextLabel.h"

namespace varuk {

void OnScreenControl::Describe(Type<OnScreenControl>& type) {
    type.Base<WidgetElement>();
    type.Field("control", &OnScreenControl::control).Names(Controls::Paths());
    type.Field("onValue", &OnScreenControl::onValue);
}
VARUK_REGISTER(OnScreenButton);
VARUK_REGISTER(OnScreenStick);
VARUK_REGISTER(LookArea);

void OnScreenControl::OnDisable() {
    WidgetElement::OnDisable();
    // Releases the control; otherwise one that is disabled while held would stay pressed.
    Send({});
}

void OnScreenControl::Send(Vec2 value) {
    if (!Assign(sent, value)) return;
    if (!control.empty()) The<Input>().SendOnScreen(control, value);
    onValue.Raise(value);
}

void OnScreenButton::OnPointerDown(const PointerEvent& event) {
    if (Button::Allows(GetObject(), event)) Send({1, 0});
}

void OnScreenStick::Describe(Type<OnScreenStick>& type) {
    type.Base<OnScreenControl>();
    type.Field("knob", &OnScreenStick::knob);
    type.Field("range", &OnScreenStick::range);
}

void OnScreenStick::OnDisable() {
    OnScreenControl::OnDisable();
    // The base class has already sent zero, so `Send` drops this repeat; the call is needed to
    // bring the knob back to the centre.
    Tilt({});
}

void OnScreenStick::OnDrag(const PointerEvent& event) {
    const auto point = GetWidget().FromScreen(event.position);
    const Vec2 reach = point ? *point - GetWidget().LocalRect().Center() : Vec2(0);
    // Within the range the tilt is proportional, beyond it the length is held at 1. With a range
    // of 80, a reach of 40 gives 0.5 and one of 160 gives 1. The 1 in the list prevents a division
    // by zero at the centre when the range is 0.
    Tilt(reach / std::max({glm::length(reach), range, 1.0f}));
}

void OnScreenStick::Tilt(Vec2 value) {
    Send(value);
    if (knob) Widget::Of(*knob).SetAnchoredPosition(value * range);
}

void LookArea::OnDrag(const PointerEvent& event) {
    // Dividing by the scale turns screen pixels into canvas units, so movement counts alike at
    // different scales.
    moved += event.delta / Canvas::ScreenScale();
}

void KeyHint::Describe(Type<KeyHint>& type) {
    type.Order(kEngineOrder);
    type.Field("action", &KeyHint::action);
    type.Field("cap", &KeyHint::cap).Required();
    type.Field("label", &KeyHint::label).Required();
    type.Operation("SetAction", &KeyHint::SetAction);
}
VARUK_REGISTER(KeyHint);

void KeyHint::OnCreate() {
    The<Input>().onDeviceChanged.Add(this, &KeyHint::Refresh);
    The<Input>().onBindingsChanged.Add(this, &KeyHint::Refresh);
}

void KeyHint::SetAction(std::string_view name) {
    action = name;
    Refresh();
}

void KeyHint::Refresh() {
    Input& input = The<Input>();
    const auto name = [&](std::string_view control) { return input.ControlName(control); };
    // Without an action the label keeps the text it has, and the cap still follows that text.
    if (!action.empty()) label->SetText(input.Action(action).BindingLabel(input.LastDevice(), name));
    // A mobile device counts as touch, even if another device was used last, unless that was a
    // gamepad.
    const bool isTouch = input.LastDevice() == Device::Touch ||
                         (The<Display>().IsMobile() && input.LastDevice() != Device::Gamepad);
    cap->SetActive(!isTouch && !label->Text().empty());
}

}  // namespace varuk
