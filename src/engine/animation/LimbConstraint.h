#pragma once

#include "engine/animation/Constraint.h"

namespace varuk {

/// Bends a limb so that its tip, a hand or a foot, takes the pose of this object. Clips then move this
/// object, which is how a foot stays on the ground whatever the hips do.
class LimbConstraint : public Constraint {
public:
    static void Describe(Type<LimbConstraint>& type);

private:
    /// The turn that brings a bone from where it points at rest onto +Z, kept while the bone and `outside`
    /// stay as they were.
    struct RestTurn {
        Vec3 bone{0};
        Vec3 outside{0};
        Quat undo{1, 0, 0, 0};
        bool isKnown = false;
    };

    void Solve() override;
    void Validate(Validation& validation) const override;
    Quat Undo(RestTurn& turn, Vec3 bone);

    /// Its parent is the knee or elbow, and that one's parent the hip or shoulder.
    Handle<Object> tip;
    /// Where the middle joint points, in the space of the limb's parent.
    Vec3 bend = kForward;
    /// The side of the straight, unturned limb that is the outside of the bend.
    Vec3 outside = kForward;
    RestTurn upperRest;
    RestTurn lowerRest;
};

}  // namespace varuk
