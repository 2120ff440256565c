/*
 * Turns queued device events into this frame's control values, actions, pointers and text edits.
 * Events wait in `queue` until `Run` is called for `Phase::Input`. There `BeginFrame` clears what
 * belonged to the last frame, each event goes to the `Handle` for its type, and then the sticks
 * steer the pointer. A control's value is stored by `SetControl`, after which the actions read
 * their controls again. Clicks and moves of the mouse also pass through `ReportMouse`, which makes
 * them a finger's on a mobile display.
 */
#include "engine/input/Input.h"

#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/time/Time.h"

namespace varuk {
namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kPointerScreensPerSecond = 1.1f;
constexpr float kStickNotchesPerSecond = 14;
constexpr std::string_view kPadClick = "pad/south";

/// These add up within a frame, and are zero again in the next.
bool IsPerFrame(std::string_view control) {
    return control == Controls::kMouseDelta || control == Controls::kWheel;
}

// Rescales what lies beyond the dead zone, so that the value grows from 0 at its edge instead of
// jumping: a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 in the same direction.
Vec2 WithoutDrift(Vec2 stick) {
    return Normalized(stick) * InverseLerp(kDeadZone, 1, glm::length(stick));
}

}  // namespace

Input::Input(World& world) : mousePosition(Vec2(world.Get<Display>().Size()) * 0.5f) {
    for (const InputActions* asset : world.GetContent().All<InputActions>()) {
        // The first asset to name an action keeps it, as `try_emplace` leaves an existing entry
        // alone. The action refers to the asset's bindings instead of copying them, so the asset
        // must outlive it.
        for (const auto& [name, bindings] : asset->Actions()) actions.try_emplace(name, name, bindings);
    }
}

void Input::SendOnScreen(std::string control, Vec2 value) {
    Push(ControlEvent{.control = std::move(control), .value = value, .isOnScreen = true});
}

InputAction* Input::FindAction(std::string_view name) {
    const auto found = actions.find(name);
    return found == actions.end() ? nullptr : &found->second;
}

InputAction& Input::Action(std::string_view name) {
    if (InputAction* action = FindAction(name)) return *action;
    throw Fault(fmt::format("there is no input action \"{}\"", name));
}

const ButtonState& Input::Button(std::string_view control) const {
    static const ButtonState untouched;
    const auto found = controls.find(control);
    return found == controls.end() ? untouched : found->second.button;
}

const Pointer* Input::PrimaryPointer() const {
    const auto finger = std::ranges::find_if(Pointers(), &Pointer::IsFinger);
    if (finger != Pointers().end()) return &*finger;
    return Pointers().empty() ? nullptr : &Pointers().front();
}

void Input::SetTextFocus(const Lifetime* field) {
    textFocus = field ? field->LifetimeKey() : Lifetime::Key{};
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    BeginFrame();
    // The queue is emptied first, so an event pushed by a handler waits for the next frame and
    // cannot disturb this loop.
    for (const InputEvent& event : std::exchange(queue, {})) {
        std::visit([this](const auto& each) { Handle(each); }, event);
    }
    SteerPointerWithSticks();
    pointers.Advance();

    // Otherwise the key that worked a menu would make the player jump when play goes on.
    if (Time::Delta() == 0) {
        // Just the step marks go; frame hooks still see the press.
        for (auto& [name, action] : actions) action.HideFromSteps();
        for (auto& [path, control] : controls) control.button.HideFromSteps();
    }
}

void Input::BeginFrame() {
    textEdits.clear();
    // Movement adds up in `SetControl`, so it must start from zero. This call also brings in
    // rebindings made since the last update, even when no device sends anything.
    ZeroControls(IsPerFrame);

    const Display& display = The<Display>();
    const bool wanted = !display.IsCursorLocked() && !display.IsMobile();
    // Reported on a change alone. Losing the focus clears the flag, so a pointer that is still
    // wanted comes back here as `Moved`.
    if (std::exchange(hasMousePointer, wanted) != wanted) {
        pointers.Report(Pointer::kMouse, wanted ? PointerPhase::Moved : PointerPhase::Cancelled,
                        mousePosition);
    }
}

void Input::Handle(const ControlEvent& given) {
    // A finger has been noted already, and it neither types nor rebinds.
    if (given.isOnScreen) return SetControl(given);

    ControlEvent event = given;
    const Device device = Controls::DeviceOf(event.control);
    if (event.control == Controls::kLeftStick || event.control == Controls::kRightStick) {
        event.value = WithoutDrift(event.value);
    }
    const bool isDown = glm::length(event.value) >= ButtonState::kPressPoint;
    // A zero value passes even now, so that a control held since before the rebinding can let go.
    // A repeat is not offered, as its key was down already.
    if (IsRebinding() && event.value != Vec2(0)) {
        if (isDown && !event.isRepeat) OfferToRebind(event);
        return;
    }

    const PointerPhase click = isDown ? PointerPhase::Began : PointerPhase::Ended;
    // On a mobile display the click is a finger's, so `mouse/left` works no action there.
    if (event.control == Controls::kMouseButton && ReportMouse(click)) return UseDevice(Device::Touch);
    // Otherwise a key bound to the same button, such as a screen's, would work as a button is clicked.
    if (event.control == Controls::kMouseButton && isDown && hasMousePointer && clickCatcher &&
        clickCatcher(mousePosition))
        return UseDevice(device);
    if (event.control == kPadClick && !(isDown && The<Display>().IsCursorLocked())) ReportMouse(click);
    if (event.value != Vec2(0)) UseDevice(device);
    if (isDown && event.control.starts_with("key/")) {
        NoteTextEdit(event.control);
        // Only presses stop here. A release goes on, so a key that was held when a field took the
        // focus does not stay down.
        if (event.isRepeat || HasTextFocus()) return;
    }
    SetControl(event);
}

void Input::Handle(const MouseMoveEvent& event) {
    if (!The<Display>().IsCursorLocked() || The<Display>().IsMobile()) mousePosition = event.position;
    if (ReportMouse(PointerPhase::Moved) || event.delta == Vec2(0)) return;
    UseDevice(Device::Keyboard);
    SetControl({std::string(Controls::kMouseDelta), event.delta});
}

void Input::Handle(const FingerEvent& event) {
    if (event.phase == PointerPhase::Began && IsRebinding()) return CancelRebind();
    UseDevice(Device::Touch);
    pointers.Report(event.id, event.phase, event.position);
}

void Input::Handle(const TextEvent& event) {
    textEdits.push_back({TextEdit::Kind::Insert, event.text});
}

void Input::Handle(const FocusLostEvent&) {
    ZeroControls([](std::string_view) { return true; });
    pointers.CancelAll();
    hasMousePointer = false;
}

void Input::NoteTextEdit(std::string_view key) {
    using enum TextEdit::Kind;
    static constexpr std::pair<std::string_view, TextEdit::Kind> kEdits[] = {
        {"key/backspace", Backspace}, {"key/delete", Delete}, {"key/left", Left},
        {"key/right", Right},         {"key/home", Home},     {"key/end", End},
        {"key/return", Submit},       {"key/escape", Cancel}, {"key/keypad-enter", Submit}};
    for (const auto& [path, kind] : kEdits) {
        if (path == key) textEdits.push_back({kind});
    }
}

Vec2 Input::ValueOf(std::string_view control) const {
    const auto found = controls.find(control);
    return found == controls.end() ? Vec2(0) : found->second.value;
}

void Input::ZeroControls(const std::function<bool(std::string_view)>& matches) {
    bool isChanged = false;
    // All matches fall to zero before the actions are updated once, so no action sees just some of
    // them let go.
    for (auto& [path, control] : controls) {
        if (!matches(path)) continue;
        isChanged |= control.value != Vec2(0) || control.button.IsDown();
        control.value = {};
        control.button.SetDown(false);
    }
    // With the same controls at the same values, the actions would take the values they have.
    isChanged |= std::ranges::any_of(actions, [](const auto& entry) { return entry.second.isRebound; });
    if (isChanged) UpdateActions();
}

void Input::SetControl(const ControlEvent& event) {
    Control& control = controls[event.control];
    control.value = IsPerFrame(event.control) ? control.value + event.value : event.value;
    control.isOnScreen = event.isOnScreen;
    control.button.SetDown(glm::length(control.value) >= ButtonState::kPressPoint);
    // After every event, not once a frame: a press and its release in one frame would otherwise
    // cancel out, and the actions would miss the tap.
    UpdateActions();
}

void Input::UpdateActions() {
    for (auto& [name, action] : actions)
        action.Update([this](const std::string& path) { return ValueOf(path); });
}

void Input::UseDevice(Device device) {
    if (std::exchange(lastDevice, device) != device) onDeviceChanged.Raise(device);
}

bool Input::ReportMouse(PointerPhase phase) {
    const bool isFinger = The<Display>().IsMobile();
    if (isFinger || hasMousePointer) pointers.Report(isFinger ? 0 : Pointer::kMouse, phase, mousePosition);
    return isFinger;
}

void Input::SteerPointerWithSticks() {
    const Display& display = The<Display>();
    const auto stick = [&](std::string_view path) {
        const auto found = controls.find(path);
        // An on-screen stick may have the same path, but the finger on it must not drag the
        // pointer.
        const bool steers = found != controls.end() && !found->second.isOnScreen && !display.IsCursorLocked();
        return steers ? found->second.value : Vec2(0);
    };
    // Set before the early return, so that it falls back to 0 when the stick rests. A full push
    // for 0.1 s gives 14 * 0.1 = 1.4 notches.
    stickWheel = stick(Controls::kRightStick).y * kStickNotchesPerSecond * Time::RealDelta();

    const Vec2 push = stick(Controls::kLeftStick);
    if (push == Vec2(0)) return;
    // The speed grows with the square of the push, for fine aim.
    const Vec2 size = display.Size();
    // Half a push gives 0.5 * 0.5 * 1.1 = 0.275 screen heights a second, a full one 1.1. The
    // height serves both axes, so that the speed is the same in every direction.
    const Vec2 step = push * glm::length(push) * size.y * kPointerScreensPerSecond * Time::RealDelta();
    mousePosition = glm::clamp(mousePosition + step, Vec2(0), size - 1.0f);
    ReportMouse(PointerPhase::Moved);
}

}  // namespace varuk
