#pragma once

#include "core/save/SaveOrder.h"
#include "support/SavedGameTest.h"
#include "world/clock/DayNightManager.h"

namespace varuk {

/// A bare game scene with the real clock, and the given objects besides.
class ClockTest : public SavedGameTest {
protected:
    /// `alsoLoad` runs after the clock has loaded, before the game counts as loaded.
    void Begin(float savedTime, const std::string& objects = "", DayID day = DayID::MONDAY,
               std::function<void()> alsoLoad = {}) {
        Launch("", "    - {from: Managers/DayNightManager}\n" + objects);
        The<LoadOrder>().steps = {[=, this](LiveData&) {
            Listen();
            Clock().Load(savedTime, static_cast<int>(day));
            if (alsoLoad) alsoLoad();
        }};
        Enter("Game");
    }

    static DayNightManager& Clock() { return *DayNightManager::Existing(); }
    void JumpTo(float hour) {
        Clock().timeOfDay = hour;
        RunFrames();
    }
    /// What the clock has raised since the last call.
    std::string Heard() { return std::exchange(heard, ""); }

private:
    void Listen() {
        heard.clear();
        const auto note = [this](const char* word) { return [this, word] { heard += word; }; };
        Clock().OnDayStartEvent.Add(&roles, note("day "));
        Clock().OnNightStartEvent.Add(&roles, note("night "));
        Clock().OnChangeDay.Add(&roles, note("weekday "));
        Clock().OnDayStart.Add(&roles, note("new-day "));
        Clock().OnHourElapsed.Add(&roles, note("hour "));
        Clock().OnMinuteElapsed.Add(&roles, note("minute "));
        Clock().timeChanged.Add(&roles, note("time"));
    }

    std::string heard;
};

}  // namespace varuk
