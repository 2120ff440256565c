#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class WidgetGroup;

/// Flashes the edges of the screen when the player is hurt.
class HUDPlayerHitIndicator : public Component {
public:
    static void Describe(Type<HUDPlayerHitIndicator>& type);

    /// A hit during a flash does not restart it.
    void TriggerIndicator();

private:
    void OnCreate() override;

    Tween Fade(float from, float to);

    Handle<WidgetGroup> canvasGroup;
    float indicatorDuration = 1;
    Tween flash;
};

}  // namespace varuk
