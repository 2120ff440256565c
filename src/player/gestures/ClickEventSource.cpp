/*
 * Follows one pointer from press to release and raises events on the way. `OnFrame` picks the
 * step: a press stores the pointer's ID, later frames go to `Hold`, and the end goes to `Release`,
 * where `ReleaseKind` tells a swipe from a click. Positions are recorded only in classes that ask
 * for them. The world getters cast a ray when called and store nothing.
 */
#include "player/gestures/ClickEventSource.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace varuk {
namespace {

void DrawRay(const Ray& ray) {
    constexpr float kLength = 1000;
    constexpr float kSeconds = 0.1f;
    Object& drawn = World::Current().Create("Click Ray");
    LineRenderer& line = drawn.Add<LineRenderer>();
    line.points = {ray.origin, ray.origin + ray.direction * kLength};
    line.color.keys = {{0, Color(0, 0, 1)}};
    line.After(kSeconds, [&drawn] { drawn.Destroy(); });
}

}  // namespace

Vec3 ClickSupport::GetMovementDirectionForPoints(Vec3 from, Vec3 to) {
    const float distance = GetDistanceBetweenTwoVectors(from, to);
    // Points this close would mean dividing by zero or nearly so.
    return distance > 0.00001f ? (to - from) / distance : Vec3(0);
}

void ClickEventSource::Describe(Type<ClickEventSource>& type) {
    type.Field("camera", &ClickEventSource::camera);
    type.Field("SwipeDistanceRequired", &ClickEventSource::SwipeDistanceRequired);
    type.Field("MouseMoveOffset", &ClickEventSource::MouseMoveOffset);
    type.Field("NotRaycastableLayer", &ClickEventSource::NotRaycastableLayer);
    type.Field("ShowRay", &ClickEventSource::ShowRay);
    type.State("isHolded", &ClickEventSource::isHolded);
}

void ClickEventSource::OnDisable() {
    // The hold ends without `OnClickUp`. A release seen after enabling again is ignored, as no
    // pointer is stored.
    pressedPointer.reset();
    isHolded = false;
}

void ClickEventSource::OnFrame() {
    const Pointer* pointer = The<Input>().PrimaryPointer();
    if (!pointer) return;
    if (pointer->phase == PointerPhase::Began) {
        pressedPointer = pointer->id;
        isHolded = true;
        if (RecordsPositions()) SetInitialPosition(Vec3(pointer->position, 0));
        OnClickDown.Raise();
        // A finger's first hold comes in a later frame, whereas a mouse goes on and can raise
        // `OnClickDown` and `OnClickHold` in the same one.
        if (pointer->IsFinger()) return;
    }
    if (pointer->id != pressedPointer) return;
    if (pointer->IsDown()) return Hold(*pointer);

    // Cleared before the events, so that listeners find `IsHolded` false. An end in any phase but
    // `Ended` raises none of them.
    pressedPointer.reset();
    isHolded = false;
    if (pointer->phase == PointerPhase::Ended) Release(*pointer);
}

void ClickEventSource::Hold(const Pointer& pointer) {
    if (RecordsPositions()) SetHoldPosition(Vec3(pointer.position, 0));
    const bool isMoving = pointer.IsFinger() ? pointer.phase == PointerPhase::Moved
                                             : std::abs(pointer.delta.x) > MouseMoveOffset;
    OnClickHold.Raise();
    (isMoving ? OnClickMoving : OnClickStationary).Raise();
}

void ClickEventSource::Release(const Pointer& pointer) {
    if (RecordsPositions()) SetEndPosition(Vec3(pointer.position, 0));
    OnClickUp.Raise();
    ReleaseKind().Raise();
}

const Event<>& ClickEventSource::ReleaseKind() const {
    const Vec3 moved = endPosition - initialPosition;
    // With 50 required, a move of (30, 30) is about 42 long and no swipe; (60, -30) is about 67
    // and goes right. Equal sides count as vertical, so (50, 50) goes up.
    if (glm::length(moved) < SwipeDistanceRequired) return OnClickUpNoSwiped;
    if (std::abs(moved.x) > std::abs(moved.y)) return moved.x > 0 ? OnSwipeRight : OnSwipeLeft;
    return moved.y > 0 ? OnSwipeUp : OnSwipeDown;
}

void ClickEventSource::SetInitialPosition(Vec3 position) {
    // The hold position starts here too, so that `GetInitialToHold` is zero at first and not
    // measured from the last gesture. The end position stays old until the release.
    initialPosition = holdPosition = position;
    OnInitialPositionSet.Raise();
}

Vec3 ClickEventSource::GetInitialToHoldDirection() const {
    return ClickSupport::GetMovementDirectionForPoints(initialPosition, holdPosition);
}

Vec3 ClickEventSource::GetInitialToHoldWorldDirection() const {
    return ClickSupport::GetMovementDirectionForPoints(GetInitialWorldPosition(), GetHoldWorldPosition());
}

Vec3 ClickEventSource::GetInitialToEndDirection() const {
    // Compares world points, while `GetInitialToHoldDirection` compares screen positions.
    return ClickSupport::GetMovementDirectionForPoints(GetInitialWorldPosition(), GetEndWorldPosition());
}

Vec3 ClickEventSource::WorldPointOf(Vec3 screenPosition) const {
    Handle<Camera> view = camera ? camera : Get<Camera>();
    if (!view) view = Camera::Main();
    // Cast through the camera as it stands now, so the same screen position can give another point
    // once the camera has moved.
    const Ray ray = view->ScreenRay(screenPosition);
    if (ShowRay) DrawRay(ray);
    const RayHit hit = Physics::Raycast(ray, kInfinity, {NotRaycastableLayer});
    return hit ? hit.point : screenPosition;
}

}  // namespace varuk
