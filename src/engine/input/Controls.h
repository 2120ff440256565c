#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/input/InputEvent.h"

/// A control is one thing that can be pressed or moved, named by a path:
///
///     key/w  key/1  key/f1  key/space  key/return  key/left-shift ...   by its place on a US keyboard
///     mouse/left  mouse/right  mouse/middle  mouse/back  mouse/forward  mouse/delta  mouse/wheel
///     pad/south  pad/east  pad/west  pad/north  pad/up ...  pad/left-stick  pad/left-trigger ...
///     screen/any-name                                                   fed by an on-screen control
namespace varuk::Controls {

inline constexpr std::string_view kMouseButton = "mouse/left";
inline constexpr std::string_view kLeftStick = "pad/left-stick";
inline constexpr std::string_view kRightStick = "pad/right-stick";
/// Pixels moved in this frame.
inline constexpr std::string_view kMouseDelta = "mouse/delta";
/// Notches turned in this frame, positive away from the player.
inline constexpr std::string_view kWheel = "mouse/wheel";

/// The paths of all real devices' controls.
std::vector<std::string_view> All();
bool Exists(std::string_view control);
/// For a field that holds a path: `type.Field("controlPath", &Stick::controlPath).Names(Controls::Paths())`.
const NameSet& Paths();

Device DeviceOf(std::string_view control);
/// False for sticks, the wheel and the mouse's movement.
bool IsButton(std::string_view control);
/// What is printed on it: "E", "Left Shift", "LMB", "RT". Empty for an on-screen control.
std::string Label(std::string_view control);

}  // namespace varuk::Controls
