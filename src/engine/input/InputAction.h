#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/input/Controls.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Event.h"

namespace varuk {

/// Whether something is down, and when that changed. Frame hooks see each change in exactly one frame, and
/// step hooks in exactly one step, however short the tap. What happens during a pause reaches no step.
class ButtonState {
public:
    /// Also true in the frame or step that sees a press which is already over.
    bool IsHeld() const { return isDown || WasPressed(); }
    bool WasPressed() const { return pressed.IsNow(); }
    bool WasReleased() const { return released.IsNow(); }

protected:
    friend class Input;

    static constexpr float kPressPoint = 0.5f;

    bool IsDown() const { return isDown; }
    /// Tells whether that was a change.
    bool SetDown(bool value);
    /// Up, as if it had never been pressed.
    void Forget() { *this = {}; }
    void HideFromSteps() { pressed.step = released.step = -1; }

private:
    struct Moment {
        std::int64_t frame = -1;
        std::int64_t step = -1;

        bool IsNow() const;
    };

    bool isDown = false;
    Moment pressed;
    Moment released;
};

/// Something that the player can do, whichever control is bound to it. It lasts as long as the world, and is
/// held while its value is at least half way out.
class InputAction : public ButtonState {
public:
    InputAction(std::string name, const std::vector<Binding>& bindings);

    const std::string& Name() const { return name; }
    /// That of the binding which is pushed furthest. Sticks and composites are at most 1 long.
    Vec2 Value() const { return enabled ? value : Vec2(0); }
    /// The value of a button, a trigger, the wheel or a pair of buttons.
    float Axis() const { return Value().x; }

    /// Actions start enabled. A disabled one is at rest; a button that is down when it is enabled again must
    /// be pressed anew.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Lets go: it must be actuated again before it counts as pressed.
    void Reset();

    // A control is replaced by naming the default that it stands in for.

    /// The default controls on that device, in the order written.
    std::vector<std::string> DefaultControls(Device device) const;
    const std::string& ControlFor(const std::string& defaultControl) const;
    /// Both must be buttons of one device; otherwise nothing changes and the result is false.
    bool Rebind(const std::string& defaultControl, const std::string& control);
    void ResetBinding(const std::string& defaultControl) {
        overrides.erase(defaultControl);
        isRebound = true;
    }
    void ResetBindings() {
        overrides.clear();
        isRebound = true;
    }
    /// What to print for its first binding on that device: "E", "W/A/S/D". Empty when it has none.
    std::string BindingLabel(
        Device device = Device::Keyboard,
        const std::function<std::string(std::string_view)>& nameOf = Controls::Label) const;

    Event<> onPressed;
    /// Also when it is reset or disabled while held.
    Event<> onReleased;

private:
    friend class Input;

    /// Takes the value that the controls give now.
    void Update(const std::function<Vec2(const std::string&)>& readControl);

    std::string name;
    const std::vector<Binding>& bindings;
    std::map<std::string, std::string> overrides;
    Vec2 value;
    bool enabled = true;
    bool isActuated = false;
    bool waitsForRest = false;
    /// Whether its controls have changed since it last took their values.
    bool isRebound = false;
};

}  // namespace varuk
