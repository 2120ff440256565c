/*
 * Solves a limb of two bones as a triangle whose sides are the bones and the line to this object,
 * then writes the local turns of both joints and the tip. `Validate` asks for three ancestors of
 * the tip because `Solve` follows them without a test. `Undo` supplies the turn that takes each
 * bone out of its rest direction.
 */
#include "engine/animation/LimbConstraint.h"

namespace varuk {
namespace {

/// A limb never quite straightens, so that its bend always has a direction.
constexpr float kFullReach = 0.9995f;

}  // namespace

void LimbConstraint::Describe(Type<LimbConstraint>& type) {
    type.Base<Constraint>();
    type.Field("tip", &LimbConstraint::tip).Required();
    type.Field("bend", &LimbConstraint::bend);
    type.Field("outside", &LimbConstraint::outside);
}
VARUK_REGISTER(LimbConstraint);

void LimbConstraint::Validate(Validation& validation) const {
    int ancestors = 0;
    for (const Object* link = tip ? tip->Parent() : nullptr; link; link = link->Parent()) ++ancestors;
    validation.Require(ancestors >= 3, "its tip needs two joints above it, and those a parent");
}

// Solved in the space of the limb's parent, where the figure's scale drops out.
void LimbConstraint::Solve() {
    Object& lower = *tip->Parent();
    Object& upper = *lower.Parent();
    const Object& base = *upper.Parent();
    const float upperLength = glm::length(lower.LocalPosition());
    const float lowerLength = glm::length(tip->LocalPosition());

    const Vec3 toGoal = base.ToLocal(Position()) - upper.LocalPosition();
    const Vec3 along = Normalized(toGoal);
    const Vec3 across = Normalized(ProjectOnPlane(bend, along));
    // A goal right on the upper joint, or a bend along the line to it, gives no plane to bend in,
    // so the limb keeps its pose.
    if (along == Vec3(0) || across == Vec3(0)) return;
    // Keeps the triangle possible: bones of 0.5 and 0.3 reach from about 0.2001 to 0.7996.
    const float reach = std::clamp(glm::length(toGoal), std::abs(upperLength - lowerLength) / kFullReach,
                                   (upperLength + lowerLength) * kFullReach);
    // The law of cosines. With both bones 1 and a reach of 1, the middle joint lies 0.5 along the
    // line and about 0.87 to its side.
    const float ahead = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    const Vec3 middle =
        along * ahead + across * std::sqrt(std::max(0.0f, upperLength * upperLength - ahead * ahead));

    // Both bones keep the same hinge axis, so that the limb does not twist at its middle.
    const Vec3 hinge = glm::cross(along, across);
    const auto pointing = [&](RestTurn& rest, Vec3 bone, Vec3 direction) {
        return LookRotation(direction, hinge) * Undo(rest, bone);
    };
    const Quat upperRotation = pointing(upperRest, lower.LocalPosition(), middle);
    const Quat lowerRotation = pointing(lowerRest, tip->LocalPosition(), along * reach - middle);
    const Quat tipRotation = glm::inverse(base.Rotation()) * Rotation();
    // The turns were found in the base's space, so each child's has its parent's new turn taken
    // out.
    Turn(upper, upperRotation);
    Turn(lower, glm::inverse(upperRotation) * lowerRotation);
    Turn(*tip, glm::inverse(lowerRotation) * tipRotation);
}

Quat LimbConstraint::Undo(RestTurn& turn, Vec3 bone) {
    // `bone` crossed with `outside` matches `along` crossed with `across` in `Solve`. Swapping the
    // order in one of them would roll the bones by half a circle.
    if (!turn.isKnown || turn.bone != bone || turn.outside != outside)
        turn = {bone, outside, glm::inverse(LookRotation(bone, glm::cross(bone, outside))), true};
    return turn.undo;
}

}  // namespace varuk
