#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Random.h"

namespace varuk {

class AudioSource;
class RigidBody;

/// Small helpers that the pieces of the rig share.
namespace GameUtils {

/// Calls back after that much game time, unless the runner is hidden first; at once for 0 seconds.
RoutineId WaitAndCall(Component& runner, float seconds, std::function<void()> callback);
/// Fades the source evenly, and calls back a frame after it has got there.
RoutineId SmoothVolume(Component& runner, AudioSource& source, float target, float seconds,
                       std::function<void()> callback = {});

/// The default value when there is nothing to pick.
template <class T>
T Random(const std::vector<T>& items) {
    return items.empty() ? T{} : Random::Pick(items);
}
/// Between x and y.
inline float Random(Vec2 range) {
    return Random::Range(range.x, range.y);
}

inline bool IsZero(float value) {
    return std::abs(value) < 1e-10f;
}
inline bool IsZero(Vec3 vector) {
    return IsZero(glm::dot(vector, vector));
}
inline float EaseInOut(float time, float duration) {
    return (1 - std::cos(kPi * time / duration)) / 2;
}

/// On the segment between the two ends.
Vec3 GetClosestPointOnLine(Vec3 point, Vec3 start, Vec3 end);
/// Also behind the ray's origin.
Vec3 GetClosestPointOnRay(Vec3 point, const Ray& ray);
/// How fast that point moves with the body, over the coming frame or step.
Vec3 GetVelocityAtPoint(const RigidBody& body, Vec3 point);

}  // namespace GameUtils
}  // namespace varuk
