#pragma once

#include <string>
#include <variant>

#include "engine/base/Math.h"

// Plain records of what the devices did. The window and the driver both feed them to `Input::Push`.
// Positions are in the display's pixels, with y up.
namespace varuk {

/// The keyboard and the mouse count as one.
enum class Device { Keyboard, Gamepad, Touch };

enum class PointerPhase {
    Hovering,  ///< the mouse, with its button up
    Began,
    Moved,
    Stationary,
    Ended,
    Cancelled,  ///< taken away, as when the window loses the focus: not a click
};

/// A control has a new value; see Controls.h for the paths. Buttons and single axes use x alone.
struct ControlEvent {
    std::string control;
    Vec2 value;
    /// A held key fires again. Only text editing sees that.
    bool isRepeat = false;
    /// It comes from an on-screen control, whatever its path.
    bool isOnScreen = false;
};

struct MouseMoveEvent {
    Vec2 position;
    /// Goes on when the cursor is locked.
    Vec2 delta;
};

struct FingerEvent {
    /// 0 or more.
    int id = 0;
    /// `Began`, `Moved`, `Ended` or `Cancelled`.
    PointerPhase phase = PointerPhase::Began;
    Vec2 position;
};

struct TextEvent {
    /// UTF-8.
    std::string text;
};

/// Lets go of everything, since the releases will go to another window.
struct FocusLostEvent {};

using InputEvent = std::variant<ControlEvent, MouseMoveEvent, FingerEvent, TextEvent, FocusLostEvent>;

}  // namespace varuk
