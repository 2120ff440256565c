#pragma once

#include <optional>

#include "engine/physics/RigidBody.h"

namespace varuk {

/// Hangs its object's body from another, like a limb in its socket; the two do not collide. The pose in which
/// they are created is the one from which the limits count.
class RagdollJoint : public Component {
public:
    static void Describe(Type<RagdollJoint>& type);

private:
    friend class Ragdoll;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Validate(Validation& validation) const override;

    Handle<RigidBody> Holder() const;

    /// The nearest body above the object, unless given.
    Handle<RigidBody> connectedBody;
    /// The pivot, and the direction of the limb, in the object's space.
    Vec3 anchor;
    Vec3 axis = kUp;
    /// How far the limb may lean to any side, and turn about itself, in degrees.
    float swing = 45;
    float twist = 20;
    /// For a knee or an elbow: the axis, in the object's space, about which the limb folds one way only, by
    /// up to `swing` degrees from its rest pose (a positive turn about it), and no other way.
    std::optional<Vec3> hinge;
};

}  // namespace varuk
