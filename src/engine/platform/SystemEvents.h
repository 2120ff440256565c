#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Math.h"

union SDL_Event;

namespace varuk {

class World;

/// Empties the system's event queue into a world's `Input` and `Host`.
class SystemEvents {
public:
    void Pump(World& world);
    /// The program is about to put the cursor there, which must not be taken for a hand on the mouse.
    void ExpectCursorAt(IVec2 windowPosition) { placedCursor = windowPosition; }

private:
    void Translate(const SDL_Event& event, World& world);
    void TranslateMouse(const SDL_Event& event, World& world);
    void TranslateFinger(const SDL_Event& event, World& world);
    void TranslateAxis(const SDL_Event& event, World& world);
    void TranslateWindow(const SDL_Event& event, World& world);

    /// Our small numbers for the system's fingers, by device and finger.
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers;
    /// The system reports a stick one axis at a time.
    Vec2 leftStick;
    Vec2 rightStick;
    std::optional<IVec2> placedCursor;
};

}  // namespace varuk
