#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Controls.h"
#include "engine/input/InputAction.h"
#include "engine/input/Pointers.h"
#include "engine/scene/World.h"

namespace varuk {

/// One thing done to a text field.
struct TextEdit {
    enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

    Kind kind = Kind::Insert;
    /// UTF-8, for `Insert`.
    std::string text;
};

/// The state of all devices in this frame: `The<Input>().Action("Jump").WasPressed()`.
class Input : public Service {
public:
    explicit Input(World& world);

    /// Queues an event for the start of the next frame.
    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    /// For on-screen buttons (x is 1 or 0) and sticks. The value stays until the next is sent.
    void SendOnScreen(std::string control, Vec2 value);

    /// Null when content has no such action.
    InputAction* FindAction(std::string_view name);
    /// The same, but a missing action is a `Fault`.
    InputAction& Action(std::string_view name);
    /// One key or button by its path, for the few that cannot be rebound.
    const ButtonState& Button(std::string_view control) const;
    /// The device that was used last.
    Device LastDevice() const { return lastDevice; }

    /// The fingers in the order in which they came down, and the mouse unless the cursor is locked. On a
    /// mobile display the mouse shows as finger 0. A pointer that goes while it is down is cancelled first.
    const std::vector<Pointer>& Pointers() const { return pointers.List(); }
    /// The first finger, else the mouse, else null.
    const Pointer* PrimaryPointer() const;
    /// Where the mouse's pointer is, or was last.
    Vec2 MousePosition() const { return mousePosition; }
    Vec2 MouseDelta() const { return ValueOf(Controls::kMouseDelta); }
    /// Notches in this frame, positive away from the player. In menus the right stick turns it too.
    float Wheel() const { return ValueOf(Controls::kWheel).x + stickWheel; }

    /// What was typed in this frame, in order and with key repeat.
    const std::vector<TextEdit>& TextEdits() const { return textEdits; }
    /// While a text field has the focus, keys work no actions. That ends with null, or with the field.
    void SetTextFocus(const Lifetime* field);
    bool HasTextFocus() const { return textFocus.IsAlive(); }

    /// Waits for a button on the default control's device and binds it in its place. Escape or
    /// another device cancels. Nothing else sees input meanwhile. `done` is told whether a control was
    /// chosen.
    void StartRebind(const Lifetime* owner, InputAction& action, std::string defaultControl,
                     std::function<void(bool)> done);
    void CancelRebind() { FinishRebind(false); }
    bool IsRebinding() const { return rebind && rebind->owner.IsAlive(); }
    /// Every replaced control, as JSON.
    std::string SaveOverrides() const;
    /// Replaces all overrides; an empty text means none. Unknown actions and controls are passed over. Broken
    /// text gives false and changes nothing.
    bool LoadOverrides(std::string_view json);

    /// A control's name on a key cap: its label, unless the game has given words of its own for it. Giving
    /// them raises `onBindingsChanged`, as what the caps show changes.
    std::string ControlName(std::string_view control) const;
    void SetControlNames(std::function<std::string(std::string_view control)> names);
    /// What tells whether a click of the mouse at a point of the screen lands on something of the screen's
    /// own, such as a button. Such a click works no action, as a finger there does not.
    void SetClickCatcher(std::function<bool(Vec2 screenPoint)> catches) { clickCatcher = std::move(catches); }

    Event<Device> onDeviceChanged;
    /// After an interactive rebinding or `LoadOverrides`.
    Event<> onBindingsChanged;

private:
    struct Control {
        Vec2 value;
        ButtonState button;
        bool isOnScreen = false;
    };
    struct Rebinding {
        Lifetime::Key owner;
        InputAction* action;
        std::string defaultControl;
        std::function<void(bool)> done;
    };

    void Run(Phase phase) override;
    void BeginFrame();
    void Handle(const ControlEvent& event);
    void Handle(const MouseMoveEvent& event);
    void Handle(const FingerEvent& event);
    void Handle(const TextEvent& event);
    void Handle(const FocusLostEvent& event);

    Vec2 ValueOf(std::string_view control) const;
    void ZeroControls(const std::function<bool(std::string_view)>& matches);
    void SetControl(const ControlEvent& event);
    void UpdateActions();
    void NoteTextEdit(std::string_view key);
    void UseDevice(Device device);
    void OfferToRebind(const ControlEvent& event);
    void FinishRebind(bool isChosen);
    /// Tells whether the mouse was turned into a finger.
    bool ReportMouse(PointerPhase phase);
    void SteerPointerWithSticks();

    std::vector<InputEvent> queue;
    std::map<std::string, Control, std::less<>> controls;
    std::map<std::string, InputAction, std::less<>> actions;
    PointerTracker pointers;
    std::vector<TextEdit> textEdits;
    std::optional<Rebinding> rebind;
    std::function<std::string(std::string_view control)> controlNames;
    std::function<bool(Vec2 screenPoint)> clickCatcher;
    Lifetime::Key textFocus;
    Device lastDevice = Device::Keyboard;
    Vec2 mousePosition;
    float stickWheel = 0;
    bool hasMousePointer = false;
};

}  // namespace varuk
