#pragma once

#include <cstdio>

#include "engine/platform/CommandLine.h"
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

/// The flag "--hour", which takes a time of day from 0 to 24.
inline void AddHourFlag(CommandLine& flags, float& hour, const std::string& help) {
    const auto read = [&hour](const std::string& text) {
        float value = 0;
        char rest = 0;
        if (std::sscanf(text.c_str(), "%f%c", &value, &rest) != 1 || !(value >= 0 && value <= 24))
            return false;
        hour = value;
        return true;
    };
    flags.Option("--hour", "0-24", read, help);
}

}  // namespace varuk
