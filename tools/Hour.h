#pragma once

#include "engine/render/Environment.h"
#include "world/clock/DayNightManager.h"

namespace varuk {

/// Lights the scene as at that hour. A scene's clock is stopped there, or it would put its own hour back.
inline void HoldHour(float hour) {
    if (const auto clock = DayNightManager::Existing()) {
        clock->timeOfDay = hour;
        clock->isTimeDisabled = true;
    }
    if (const auto sky = Environment::Active()) sky->SetHour(hour);
}

}  // namespace varuk
