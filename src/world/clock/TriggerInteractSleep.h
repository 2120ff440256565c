#pragma once

#include <functional>

#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

class AnimationOpenClose;

/// A bed. A sleep by day lasts until nightfall, and one at night until the morning.
class TriggerInteractSleep : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerInteractSleep>& type);

    /// Whether the bed stands on a sleep area. If not, the player is told.
    bool CheckRaycastAreaTidur() const;
    /// Sleeps until nightfall, wherever and whenever, and does not count as a sleep.
    void SleepDaySkipToNight();

private:
    void OnInteract() override;

    void SleepUntil(float hour, std::function<void()> onAsleep = {});
    Routine AnnounceSleep();

    LayerMask raycastLayerMask = LayerMask::All();
    /// Lies over the fade.
    Handle<AnimationOpenClose> sleepScreen;
};

}  // namespace varuk
