/*
 * Moves the object from stop to stop in a chain of tweens, where each arrival starts the next leg.
 * OnEnable puts it on the first stop and begins the chain, and OnDisable breaks it by cancelling
 * the object's tweens.
 */
#include "ui/animation/TweenWaypointMovement.h"

namespace varuk {

void TweenWaypoint::Describe(Type<TweenWaypoint>& type) {
    type.Field("target", &TweenWaypoint::target).Required();
    type.Field("alsoRotateToTarget", &TweenWaypoint::alsoRotateToTarget);
    type.Field("duration", &TweenWaypoint::duration);
    type.Field("easing", &TweenWaypoint::easing);
}

void TweenWaypointMovement::Describe(Type<TweenWaypointMovement>& type) {
    type.Field("waypoints", &TweenWaypointMovement::waypoints).Required();
    type.Operation("Move", &TweenWaypointMovement::Move);
}
VARUK_REGISTER(TweenWaypointMovement);

void TweenWaypointMovement::OnEnable() {
    currWaypointIdx = 0;
    // An empty list throws here, before Move would divide by its size.
    const Object& first = *waypoints.at(0).target;
    GetObject().SetPose(first.Position(), first.Rotation());
    Move();
}

void TweenWaypointMovement::Move() {
    // Wraps round to close the path: with three stops, index 2 leads to (2 + 1) % 3 = 0.
    const int nextIdx = (currWaypointIdx + 1) % static_cast<int>(waypoints.size());
    const TweenWaypoint& leg = waypoints[currWaypointIdx];
    const Object& next = *waypoints[nextIdx].target;
    if (leg.alsoRotateToTarget) Tween::Rotate(GetObject(), next.Rotation(), leg.duration).Easing(leg.easing);
    const auto arrive = [this, nextIdx] {
        // The index moves on only at arrival, so during a leg it still names the stop that was
        // left.
        currWaypointIdx = nextIdx;
        Move();
    };
    // The target's position is read once, as the leg starts, so a stop that moves meanwhile is not
    // followed until a later leg. Only this tween carries the chain on; the rotation just runs
    // beside it.
    Tween::Move(GetObject(), next.Position(), leg.duration)
        .Easing(leg.easing)
        .EndsWith(this)
        .OnComplete(arrive);
}

}  // namespace varuk
