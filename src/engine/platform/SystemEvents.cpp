/*
 * Turns SDL's events into the engine's own: Pump drains the queue, Translate picks a branch by
 * type, and the results go to Input, or to Host for quitting and pausing. Positions are flipped
 * from SDL's downward y to an upward one, using the size that Display holds at that moment.
 * Fingers, sticks and the expected cursor place are remembered between events, and losing focus
 * resets the first two.
 */
#include "engine/platform/SystemEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/detail/SdlControls.h"
#include "engine/platform/Display.h"
#include "engine/platform/Host.h"

namespace varuk {
namespace {

// An empty control name marks a key or button without a control, and its event is dropped here.
void Send(World& world, std::string_view control, Vec2 value, bool isRepeat = false) {
    if (!control.empty()) world.Get<Input>().Push(ControlEvent{std::string(control), value, isRepeat});
}

Vec2 ButtonValue(Uint8 state) {
    return {state == SDL_PRESSED ? 1 : 0, 0};
}

/// The middle of a window's pixel, with y up.
Vec2 OnDisplay(World& world, int x, int y) {
    // With a height of 720, the top row 0 becomes 719.5 and the bottom row 719 becomes 0.5.
    return Vec2(x, world.Get<Display>().Size().y - 1 - y) + 0.5f;
}

}  // namespace

void SystemEvents::Pump(World& world) {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, world);
}

void SystemEvents::Translate(const SDL_Event& event, World& world) {
    switch (event.type) {
        case SDL_QUIT:
            return world.Get<Host>().Quit();
        case SDL_WINDOWEVENT:
            return TranslateWindow(event, world);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return Send(world, Controls::OfKey(event.key.keysym.scancode), ButtonValue(event.key.state),
                        event.key.repeat != 0);
        case SDL_TEXTINPUT:
            return world.Get<Input>().Push(TextEvent{event.text.text});
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return TranslateMouse(event, world);
        case SDL_MOUSEWHEEL:
            return Send(world, Controls::kWheel, {event.wheel.preciseY, 0});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TranslateFinger(event, world);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return Send(world, Controls::OfPadButton(event.cbutton.button), ButtonValue(event.cbutton.state));
        case SDL_CONTROLLERAXISMOTION:
            return TranslateAxis(event, world);
        case SDL_CONTROLLERDEVICEADDED:
            // SDL reports buttons and sticks only for controllers that have been opened. Here
            // "which" is a device index, while on removal it is an instance id, by which SDL finds
            // the handle again; so none is stored.
            SDL_GameControllerOpen(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // SDL has let go of its buttons and sticks already.
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    }
}

void SystemEvents::TranslateMouse(const SDL_Event& event, World& world) {
    Input& input = world.Get<Input>();
    if (event.type != SDL_MOUSEMOTION) {
        // The position goes first, so that Input knows where the pointer is when the press
        // arrives.
        input.Push(MouseMoveEvent{OnDisplay(world, event.button.x, event.button.y)});
        return Send(world, Controls::OfMouseButton(event.button.button), ButtonValue(event.button.state));
    }
    const SDL_MouseMotionEvent& motion = event.motion;
    // This is the echo of a cursor move the program made itself. After ExpectCursorAt(200, 100),
    // motion to exactly that place is ignored, and motion to any other ends the wait. A locked
    // cursor is exempt, since its relative motion counts wherever it is reported.
    if (placedCursor == IVec2(motion.x, motion.y) && !world.Get<Display>().IsCursorLocked()) return;
    placedCursor.reset();
    input.Push(MouseMoveEvent{OnDisplay(world, motion.x, motion.y), {motion.xrel, -motion.yrel}});
}

void SystemEvents::TranslateFinger(const SDL_Event& event, World& world) {
    const std::pair key{event.tfinger.touchId, event.tfinger.fingerId};
    if (event.type == SDL_FINGERDOWN && !fingers.contains(key)) {
        // Finger 0 is the mouse's, on a mobile display.
        int id = 1;
        while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == id; })) ++id;
        fingers[key] = id;
    }
    // A finger still down when focus was lost is no longer in the map, so its later moves and its
    // lifting are ignored until it touches anew.
    if (!fingers.contains(key)) return;

    const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Began
                               : event.type == SDL_FINGERUP ? PointerPhase::Ended
                                                            : PointerPhase::Moved;
    // SDL gives fractions of the window with y down: on 1280 by 720, (0.25, 0.25) becomes (320,
    // 540).
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(world.Get<Display>().Size());
    world.Get<Input>().Push(FingerEvent{fingers[key], phase, position});
    // The number is freed only after the event that still needs it has been pushed.
    if (phase == PointerPhase::Ended) fingers.erase(key);
}

void SystemEvents::TranslateAxis(const SDL_Event& event, World& world) {
    // SDL's axes are 16-bit integers, so 16384 becomes about 0.5. Its sticks count downward as
    // positive, hence the minus on both y axes below.
    const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
    switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            // The assignment keeps the other axis: if y was last 0.5, moving x to 1 sends {1, 0.5}
            // and not {1, 0}.
            return Send(world, Controls::kLeftStick, leftStick = {value, leftStick.y});
        case SDL_CONTROLLER_AXIS_LEFTY:
            return Send(world, Controls::kLeftStick, leftStick = {leftStick.x, -value});
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return Send(world, Controls::kRightStick, rightStick = {value, rightStick.y});
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return Send(world, Controls::kRightStick, rightStick = {rightStick.x, -value});
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return Send(world, "pad/left-trigger", {value, 0});
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return Send(world, "pad/right-trigger", {value, 0});
    }
}

void SystemEvents::TranslateWindow(const SDL_Event& event, World& world) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            fingers.clear();
            // Otherwise the first axis event after the return would be sent along with the other
            // axis's old value.
            leftStick = rightStick = {};
            return world.Get<Input>().Push(FocusLostEvent{});
        case SDL_WINDOWEVENT_MINIMIZED:
            return world.Get<Host>().SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Several of these may come for one return to the window; Host raises its event only
            // when the value changes.
            return world.Get<Host>().SetPaused(false);
    }
}

}  // namespace varuk
