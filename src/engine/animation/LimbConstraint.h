#pragma once

#include "engine/animation/Constraint.h"

namespace varuk {

/// Bends a limb so that its tip, a hand or a foot, takes the pose of this object. Clips then move this
/// object, which is how a foot stays on the ground whatever the hips do.
class LimbConstraint : public Constraint {
public:
    static void Describe(Type<LimbConstraint>& type);

private:
    void Solve() override;
    void Validate(Validation& validation) const override;

    /// Its parent is the knee or elbow, and that one's parent the hip or shoulder.
    Handle<Object> tip;
    /// Where the middle joint points, in the space of the limb's parent.
    Vec3 bend = kForward;
    /// The side of the straight, unturned limb that is the outside of the bend.
    Vec3 outside = kForward;
};

}  // namespace varuk
