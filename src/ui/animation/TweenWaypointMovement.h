#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// A stop, and the leg that leaves it.
struct TweenWaypoint {
    static void Describe(Type<TweenWaypoint>& type);

    Handle<Object> target;
    bool alsoRotateToTarget = true;
    float duration = 0;
    Ease easing = Ease::InOutSine;
};

/// Takes its object round a closed list of stops for as long as it is shown.
class TweenWaypointMovement : public Component {
public:
    static void Describe(Type<TweenWaypointMovement>& type);

    /// Plays the next leg.
    void Move();

private:
    void OnEnable() override;
    void OnDisable() override { Tween::CancelAll(GetObject()); }

    std::vector<TweenWaypoint> waypoints;
    int currWaypointIdx = 0;
};

}  // namespace varuk
