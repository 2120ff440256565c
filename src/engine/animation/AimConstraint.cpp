/*
 * Turns a joint towards the weighted mean direction of its targets. Solve sums the directions,
 * moves the sum into the parent's space, splits it into yaw and pitch, limits both, and turns the
 * joint by a share that depends on the weights and on how far behind the target is.
 */
#include "engine/animation/AimConstraint.h"

namespace varuk {
namespace {

/// Within this angle of straight behind, a limited aim lets go. It would otherwise snap from one limit to the
/// other as the target passes.
constexpr float kLetGoAngle = 40;

}  // namespace

void AimConstraint::Source::Describe(Type<Source>& type) {
    type.Field("target", &Source::target).Required();
    type.Field("weight", &Source::weight);
}

void AimConstraint::Describe(Type<AimConstraint>& type) {
    type.Base<Constraint>();
    type.Field("sources", &AimConstraint::sources);
    type.Field("maxYaw", &AimConstraint::maxYaw);
    type.Field("maxPitch", &AimConstraint::maxPitch);
    type.Operation("SetTarget", &AimConstraint::SetTarget);
    type.Operation("SetWeight", &AimConstraint::SetWeight);
}
VARUK_REGISTER(AimConstraint);

void AimConstraint::Solve() {
    Vec3 direction{0};
    float total = 0;
    for (const auto& [target, share] : sources) {
        if (!target) continue;
        // Each direction is brought to length 1 first, so only the weight counts and not the
        // distance.
        direction += Normalized(target->Position() - Position()) * share;
        total += share;
    }
    // Without targets, or with targets that cancel each other out, there is no direction to aim
    // in, and the joint is left alone.
    if (Normalized(direction) == Vec3(0)) return;

    Object& joint = GetObject();
    if (joint.Parent()) direction = glm::inverse(joint.Parent()->Rotation()) * direction;
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    // Pitch is negative for a target above, hence the minus sign.
    const float pitch = glm::degrees(std::atan2(-direction.y, glm::length(Flat(direction))));
    // With `maxYaw` 60 and a target at yaw 160, hold is (180 - 160) / 40 = 0.5, and it reaches 0
    // straight behind. Limits of 140 and more never let go.
    const float hold = maxYaw < 180 - kLetGoAngle ? InverseLerp(180, 180 - kLetGoAngle, std::abs(yaw)) : 1;
    const Vec3 angles{std::clamp(pitch, -maxPitch, maxPitch), std::clamp(yaw, -maxYaw, maxYaw),
                      joint.LocalEuler().z};
    Turn(joint, FromEuler(angles), Clamp01(total) * hold);
}

}  // namespace varuk
