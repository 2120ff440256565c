/*
 * Runs delays and volume fades as routines on a component that the caller names, and works out
 * nearest points and point velocities directly from its arguments. The two public starters only
 * choose or launch a routine; the waiting is done in the coroutines above them.
 */
#include "player/rig/GameUtils.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"

namespace varuk::GameUtils {
namespace {

Routine CallAfter(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

Routine Fade(Handle<AudioSource> source, float target, float seconds, std::function<void()> callback) {
    const float start = source->volume;
    // The source is tested again after each wait, because it can go away in the middle of a fade.
    // The callback is still made then.
    for (float elapsed = 0; elapsed < seconds && source;) {
        elapsed += Time::Delta();
        source->volume = Lerp(start, target, elapsed / seconds);
        co_await NextFrame();
    }
    if (callback) callback();
}

}  // namespace

RoutineId WaitAndCall(Component& runner, float seconds, std::function<void()> callback) {
    if (seconds > 0) return runner.StartRoutine(CallAfter(seconds, std::move(callback)));
    if (callback) callback();
    // No routine was started, so there is only an empty id to hand back.
    return {};
}

RoutineId SmoothVolume(Component& runner, AudioSource& source, float target, float seconds,
                       std::function<void()> callback) {
    return runner.StartRoutine(Fade(source, target, seconds, std::move(callback)));
}

Vec3 GetClosestPointOnLine(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 along = Normalized(end - start);
    // The clamp keeps the result between the ends: on a segment from x = 0 to x = 10, a point at x
    // = 12 gives x = 10.
    return start + along * std::clamp(glm::dot(point - start, along), 0.0f, glm::distance(start, end));
}

Vec3 GetClosestPointOnRay(Vec3 point, const Ray& ray) {
    return ray.origin + Project(point - ray.origin, ray.direction);
}

Vec3 GetVelocityAtPoint(const RigidBody& body, Vec3 point) {
    const Vec3 spin = body.AngularVelocity();
    const float seconds = Time::Delta();
    if (IsZero(spin) || seconds <= 0) return body.Velocity();
    const Vec3 arm = point - body.WorldCenterOfMass();
    // Turning the arm by the whole step gives the chord, not the tangent. For 90 degrees about one
    // axis, a point at distance 1 shifts by 1.41 instead of 1.57.
    return body.Velocity() + (FromEuler(glm::degrees(spin * seconds)) * arm - arm) / seconds;
}

}  // namespace varuk::GameUtils
