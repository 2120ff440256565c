// The half of Input that changes bindings.

#include "engine/content/Json.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"

namespace varuk {
namespace {

/// By action, the control that stands in for each default.
using Overrides = std::map<std::string, std::map<std::string, std::string>>;

}  // namespace

// Only one rebind can be pending, so an earlier one is cancelled first. Without an owner, the key
// of Input itself stands in. `action` is kept as a plain pointer, so it must outlive the wait.
void Input::StartRebind(const Lifetime* owner, InputAction& action, std::string defaultControl,
                        std::function<void(bool)> done) {
    CancelRebind();
    rebind = {(owner ? owner : this)->LifetimeKey(), &action, std::move(defaultControl), std::move(done)};
}

// Needs a pending rebind, as `rebind` is read unchecked. Controls that are not buttons leave it
// waiting; a finger, which arrives as the mouse button on mobile, or Escape ends it with nothing
// chosen.
void Input::OfferToRebind(const ControlEvent& event) {
    if (!Controls::IsButton(event.control)) return;
    const bool isFinger = event.control == Controls::kMouseButton && The<Display>().IsMobile();
    const bool cancels = isFinger || event.control == "key/escape";
    FinishRebind(!cancels && rebind->action->Rebind(rebind->defaultControl, event.control));
}

void Input::FinishRebind(bool isChosen) {
    // Emptied before the callbacks run, so that one of them may start the next rebind without
    // losing it here.
    const std::optional<Rebinding> finished = std::exchange(rebind, std::nullopt);
    if (isChosen) onBindingsChanged.Raise();
    if (finished && finished->owner.IsAlive() && finished->done)
        Guarded(this, [&] { finished->done(isChosen); });
}

std::string Input::ControlName(std::string_view control) const {
    return controlNames ? controlNames(control) : Controls::Label(control);
}

void Input::SetControlNames(std::function<std::string(std::string_view control)> names) {
    controlNames = std::move(names);
    onBindingsChanged.Raise();
}

std::string Input::SaveOverrides() const {
    Overrides overrides;
    for (const auto& [name, action] : actions) {
        if (!action.overrides.empty()) overrides[name] = action.overrides;
    }
    return ToJson(overrides);
}

bool Input::LoadOverrides(std::string_view json) {
    Overrides overrides;
    Problems problems;
    if (!json.empty() && !FromJson(json, overrides, problems)) return false;
    for (auto& [name, action] : actions) {
        // Reset first, so that actions absent from the JSON return to their defaults. A failed
        // parse has already returned by now and leaves the bindings as they were.
        action.ResetBindings();
        for (const auto& [defaultControl, control] : overrides[name]) action.Rebind(defaultControl, control);
    }
    onBindingsChanged.Raise();
    return true;
}

}  // namespace varuk
