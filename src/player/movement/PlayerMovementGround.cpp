// What the body stands on, and how that bends and slows its way.

#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/GameUtils.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

/// Probes start this far above where the feet are.
constexpr float kProbeLift = 0.2f;
/// Probes are thinner than the body, so that a wall which it brushes is never taken for ground.
constexpr float kProbeWidth = 0.9f;
/// How far below the feet ground still counts: a walker keeps to it down slopes and steps.
constexpr float kReachWalking = 0.55f;
constexpr float kReachInAir = 0.1f;
/// Less than this is no gap, and no rise.
constexpr float kSlack = 0.01f;
/// Holding down and sliding off go at the speed that this many seconds of gravity give.
constexpr float kPullSeconds = 30 * Time::kStep;
constexpr float kWallAngle = 89;

bool IsLoose(const Collider& collider) {
    const auto body = collider.Body();
    return body && !body->IsKinematic();
}

}  // namespace

float PlayerMovement::Radius() const {
    return player->capsule->Radius() * GetObject().Scale().y;
}

Vec3 PlayerMovement::Feet() const {
    return Position() - kUp * (player->capsule->Height() / 2 * GetObject().Scale().y);
}

void PlayerMovement::FindGround(Vec3 direction) {
    const float radius = Radius();
    const float thinning = radius * (1 - kProbeWidth);
    const float reach = jumping || falling ? kReachInAir : kReachWalking;
    const RayHit hit = Physics::SphereCast({Feet() + kUp * (radius + kProbeLift), -kUp}, radius - thinning,
                                           kProbeLift + thinning + reach, Solids());
    grounded = static_cast<bool>(hit);
    slopeAngle = 0;
    futureDirection = {};
    if (!grounded) return;

    groundHitInfo = hit;
    groundGap = hit.distance - kProbeLift - thinning / std::max(hit.normal.y, kSlack);
    if (Time::Now() >= lastOnGroundPositionTime) {
        lastOnGroundPosition = hit.point;
        lastOnGroundPositionTime = Time::Now() + 1;
    }
    if (GameUtils::IsZero(direction)) return;
    futureDirection = FollowGround(direction);
    slopeAngle = 90 - Angle(futureDirection, kUp);
}

// A wider probe meets a kerb or ramp before the body does, and lifts the way onto it.
Vec3 PlayerMovement::FollowGround(Vec3 direction) const {
    const float radius = 2 * Radius();
    const float height = radius + kProbeLift;
    const RayHit near =
        Physics::SphereCast({Feet() + kUp * height, -kUp}, radius, height + kReachWalking, Solids());
    if (near && IsLoose(*near.collider)) return direction;

    const bool isLow = near && near.point.y - Feet().y < maxStepHeight;
    const Vec3 normal = isLow ? near.normal : groundHitInfo.normal;
    if (Angle(normal, kUp) > kWallAngle) return Normalized(direction + normal);
    // Straight up or down onto the ground's plane, so that a slope never turns the walker aside.
    return Normalized(direction - kUp * (glm::dot(direction, normal) / normal.y));
}

bool PlayerMovement::CanStep(Vec3 direction) const {
    constexpr float kRunUp = 0.1f;
    const float radius = Radius();
    const float height = radius + maxStepHeight;
    const float ahead = radius * (1 + stepHeightRadius);
    const Vec3 start = Feet() - direction * kRunUp + kUp * height;
    if (Physics::SphereCast({start, direction}, radius * kProbeWidth, ahead, Solids())) return false;
    const RayHit tread = Physics::Raycast({start + direction * ahead, -kUp}, 2 * height, Solids());
    return !tread || IsWalkable(tread.normal);
}

float PlayerMovement::SlopeFactor(Vec3 direction) const {
    if (futureDirection.y <= kSlack || CanStep(direction)) return 1;
    const Ray down{groundHitInfo.point + kUp * (kProbeLift / 2), -kUp};
    const RayHit face = Physics::Raycast(down, kProbeLift, Solids());
    if (face && face.point.y >= Feet().y && !IsWalkable(face.normal)) return 0;
    return slopeSpeed.Evaluate(slopeAngle / static_cast<float>(slopeLimit));
}

Vec3 PlayerMovement::GroundPull() const {
    if (!grounded || jumping) return {};
    const float fullPull = -Physics::Gravity().y * kPullSeconds;
    Vec3 pull;
    if (!IsWalkable(groundHitInfo.normal) && futureDirection.y <= kSlack) {
        pull.y = -fullPull;
    } else if (groundGap > kSlack && futureDirection.y <= kSlack) {
        // No faster than closes the gap: more would shove the body down the slope.
        pull.y = -std::min(fullPull, groundGap / Time::kStep);
    }
    const auto platform = groundHitInfo.collider->Body();
    if (platform && platform->IsKinematic())
        pull += GameUtils::GetVelocityAtPoint(*platform, groundHitInfo.point);
    return pull;
}

}  // namespace varuk
