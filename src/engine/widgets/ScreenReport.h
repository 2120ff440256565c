#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

// What a player would see and could tap, for tests and tools. Positions are in pixels with y up.
namespace varuk {

struct SeenText {
    Handle<Object> object;
    std::string text;
    Vec2 position;
    /// Behind something that blocks the pointer, such as a dialog's backdrop.
    bool isCovered = false;
};

/// The texts that are in sight, from the front canvas to the back and on each in the order of its objects.
std::vector<SeenText> VisibleTexts();

struct TapTarget {
    Handle<Object> object;
    /// The texts on it, joined by blanks.
    std::string text;
    /// Where a tap reaches it; none when none can.
    std::optional<Vec2> position;
    /// "hidden", "not interactable", "clipped", "off screen", "out of reach", or "covered by" a path.
    std::string whyNot;
};

/// For the object that would get a press on this one: itself, or the button that it is a part of.
TapTarget TapTargetOf(Object& object);
/// For all shown objects that listen for presses or drags, whether they can be reached or not.
std::vector<TapTarget> TapTargets();

/// One line for each shown text that is cut off, overflows its box or the screen or is too small to read,
/// for each touch target that is too small or reaches beyond the screen, and for each overfull layout. Sizes
/// count in canvas units, which on a 16:9 screen of 720 lines are pixels.
std::vector<std::string> AuditLayout();

}  // namespace varuk
