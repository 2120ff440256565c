#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/scene/Event.h"

namespace varuk {

class Camera;
struct Pointer;

namespace ClickSupport {

/// Of unit length, or zero for points that all but coincide.
Vec3 GetMovementDirectionForPoints(Vec3 from, Vec3 to);
inline float GetDistanceBetweenTwoVectors(Vec3 from, Vec3 to) {
    return glm::distance(from, to);
}

}  // namespace ClickSupport
namespace ClickAndTouchUtility = ClickSupport;

/// Turns the first finger, or else the mouse, into presses, holds, releases and swipes, on any kind of
/// device. Scenes hold one of the classes in ClickControllers.h. Screen positions are pixels, with y up and z
/// = 0.
class ClickEventSource : public Component {
public:
    static void Describe(Type<ClickEventSource>& type);

    /// From a press until its release.
    bool IsHolded() const { return isHolded; }

    void SetInitialPosition(Vec3 position);
    void SetHoldPosition(Vec3 position) { holdPosition = position; }
    void SetEndPosition(Vec3 position) { endPosition = position; }
    Vec3 GetInitialPosition() const { return initialPosition; }
    Vec3 GetHoldPosition() const { return holdPosition; }
    Vec3 GetEndPosition() const { return endPosition; }
    Vec3 GetInitialToHold() const { return holdPosition - initialPosition; }
    Vec3 GetInitialToHoldDirection() const;

    // A world point is what the camera shows at that screen position; where it shows nothing, the screen
    // position itself.

    Vec3 GetInitialWorldPosition() const { return WorldPointOf(initialPosition); }
    Vec3 GetHoldWorldPosition() const { return WorldPointOf(holdPosition); }
    Vec3 GetEndWorldPosition() const { return WorldPointOf(endPosition); }
    Vec3 GetInitialToHoldWorld() const { return GetHoldWorldPosition() - GetInitialWorldPosition(); }
    Vec3 GetInitialToEndWorld() const { return GetEndWorldPosition() - GetInitialWorldPosition(); }
    Vec3 GetInitialToHoldWorldDirection() const;
    Vec3 GetInitialToEndDirection() const;

    Event<> OnClickDown;
    Event<> OnInitialPositionSet;
    /// Each frame of a hold, followed by one of the next two. A mouse counts as moving only sideways.
    Event<> OnClickHold;
    Event<> OnClickMoving;
    Event<> OnClickStationary;
    /// Followed by one of the next five.
    Event<> OnClickUp;
    Event<> OnClickUpNoSwiped;
    Event<> OnSwipeRight;
    Event<> OnSwipeLeft;
    Event<> OnSwipeUp;
    Event<> OnSwipeDown;

    /// Without one, its own object's, else the main camera.
    Handle<Camera> camera;

protected:
    void OnFrame() override;
    /// Without the positions there are no swipes.
    virtual bool RecordsPositions() const { return false; }

private:
    void OnDisable() override;

    void Hold(const Pointer& pointer);
    void Release(const Pointer& pointer);
    const Event<>& ReleaseKind() const;
    Vec3 WorldPointOf(Vec3 screenPosition) const;

    float SwipeDistanceRequired = 50;
    float MouseMoveOffset = 10;
    /// The layers that a world point may lie on.
    LayerMask NotRaycastableLayer = kQueryLayers;
    /// Draws the ray of each world point for a moment.
    bool ShowRay = false;

    /// The pointer whose press it saw; no other can end the gesture.
    std::optional<int> pressedPointer;
    bool isHolded = false;
    Vec3 initialPosition;
    Vec3 holdPosition;
    Vec3 endPosition;
};

}  // namespace varuk
