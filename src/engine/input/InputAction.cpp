/*
 * Works out from control values whether an action is down, and marks when that changed. `Update`
 * takes the strongest binding's value and passes the result to `SetDown`, whose marks `IsNow`
 * later compares with the clock. Rebinding leaves the bindings as they are: `overrides` maps a
 * default control to its substitute, and `ControlFor` looks it up on each read.
 */
#include "engine/input/InputAction.h"

#include "engine/input/Controls.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace varuk {

bool ButtonState::Moment::IsNow() const {
    const FrameClock& clock = The<FrameClock>();
    return clock.isInStep ? step == clock.step : frame == clock.frame;
}

bool ButtonState::SetDown(bool value) {
    if (value == isDown) return false;
    isDown = value;
    // The step mark names the next step, since input comes before it. A change in frame 50 after
    // step 120 is seen by frame 50 and by step 121, even if that step runs in a later frame.
    const FrameClock& clock = The<FrameClock>();
    (isDown ? pressed : released) = {clock.frame, clock.step + 1};
    return true;
}

InputAction::InputAction(std::string name, const std::vector<Binding>& bindings)
    : name(std::move(name)), bindings(bindings) {}

void InputAction::SetEnabled(bool enable) {
    if (enable == enabled) return;
    enabled = enable;
    Reset();
}

void InputAction::Reset() {
    const bool wasDown = IsDown();
    // Clears the press and release marks too, so `WasReleased` stays false after a reset and only
    // `onReleased` tells of it. `wasDown` must therefore be read first.
    Forget();
    waitsForRest = isActuated;
    if (wasDown) onReleased.Raise();
}

void InputAction::Update(const std::function<Vec2(const std::string&)>& readControl) {
    isRebound = false;
    value = {};
    for (const Binding& binding : bindings) {
        Vec2 own;
        Vec2 composite;
        for (const Binding::Part& part : binding.parts) {
            const Vec2 control = readControl(ControlFor(part.control));
            if (part.direction == Vec2(0)) own += control;
            composite += part.direction * control.x;
        }
        // Up and right together make (1, 1), which is cut to about (0.71, 0.71), so that diagonals
        // are no stronger. Opposite buttons cancel out. The scale comes last and counts towards
        // the press point: a button at scale 0.4 never presses.
        const Vec2 pushed = (own + composite / std::max(1.0f, glm::length(composite))) * binding.scale;
        if (glm::length(pushed) > glm::length(value)) value = pushed;
    }

    isActuated = glm::length(value) >= kPressPoint;
    // After a reset, the wait ends once the value has dropped below the press point.
    waitsForRest = waitsForRest && isActuated;
    if (SetDown(enabled && isActuated && !waitsForRest)) (IsDown() ? onPressed : onReleased).Raise();
}

std::vector<std::string> InputAction::DefaultControls(Device device) const {
    std::vector<std::string> controls;
    for (const Binding& binding : bindings) {
        for (const Binding::Part& part : binding.parts) {
            if (Controls::DeviceOf(part.control) == device) controls.push_back(part.control);
        }
    }
    return controls;
}

// The result may be the argument itself, so a temporary must not be passed if the reference is
// kept.
const std::string& InputAction::ControlFor(const std::string& defaultControl) const {
    const auto found = overrides.find(defaultControl);
    return found == overrides.end() ? defaultControl : found->second;
}

bool InputAction::Rebind(const std::string& defaultControl, const std::string& control) {
    if (std::ranges::count(DefaultControls(Controls::DeviceOf(control)), defaultControl) == 0) return false;
    if (!Controls::IsButton(defaultControl) || !Controls::IsButton(control)) return false;
    overrides[defaultControl] = control;
    isRebound = true;
    // A control that stands in for itself needs no entry.
    if (control == defaultControl) ResetBinding(defaultControl);
    return true;
}

std::string InputAction::BindingLabel(Device device,
                                      const std::function<std::string(std::string_view)>& nameOf) const {
    for (const Binding& binding : bindings) {
        std::vector<std::string> labels;
        for (const Binding::Part& part : binding.parts) {
            if (Controls::DeviceOf(part.control) == device)
                labels.push_back(nameOf(ControlFor(part.control)));
        }
        if (!labels.empty()) return fmt::to_string(fmt::join(labels, "/"));
    }
    return {};
}

}  // namespace varuk
