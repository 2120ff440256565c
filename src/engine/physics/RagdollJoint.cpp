/*
 * Registers a joint between two bodies with the physics world, under the component's id. Creation
 * records one socket frame as seen from the limb and from its holder. Enabling and disabling only
 * flip a flag on that entry, so the rest pose survives a pause; destruction removes it.
 */
#include "engine/physics/RagdollJoint.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace varuk {

using detail::PhysicsWorld;
using detail::ToBullet;

void RagdollJoint::Describe(Type<RagdollJoint>& type) {
    type.Order(kEngineOrder);
    type.Field("connectedBody", &RagdollJoint::connectedBody);
    type.Field("anchor", &RagdollJoint::anchor);
    type.Field("axis", &RagdollJoint::axis);
    type.Field("swing", &RagdollJoint::swing);
    type.Field("twist", &RagdollJoint::twist);
    type.Field("hinge", &RagdollJoint::hinge);
}
VARUK_REGISTER(RagdollJoint);

void RagdollJoint::OnCreate() {
    const Handle<RigidBody> holder = Holder();
    // The socket's x axis runs along the limb; a hinge's z axis is the one it folds about.
    Quat turn = Rotation() * FromToRotation(kRight, axis);
    if (hinge) {
        const Vec3 limb = glm::normalize(Rotation() * axis);
        const Vec3 fold = Rotation() * *hinge;
        // Takes out the part of the fold axis that runs along the limb. With limb (0, 1, 0) and
        // fold (1, 1, 0), the pivot is (1, 0, 0), square to the limb as the rotation below needs.
        const Vec3 pivot = glm::normalize(fold - limb * glm::dot(fold, limb));
        turn = LookRotation(pivot, glm::cross(pivot, limb));
    }
    // Both frames below derive from this one socket, so they coincide in the pose at creation and
    // the limits count from there.
    const btTransform socket = ToBullet(GetObject().ToWorld(anchor), turn);
    GetWorld().Get<PhysicsWorld>().GetJoints().Edit(Id()) = {
        .limb = GetObject(),
        .holder = holder->GetObject(),
        .inLimb = ToBullet(Position(), Rotation()).inverseTimes(socket),
        .inHolder = ToBullet(holder->Position(), holder->Rotation()).inverseTimes(socket),
        .swing = swing,
        .twist = twist,
        .isHinge = hinge.has_value(),
    };
}

void RagdollJoint::OnEnable() {
    GetWorld().Get<PhysicsWorld>().GetJoints().Edit(Id()).isOn = true;
}

void RagdollJoint::OnDisable() {
    GetWorld().Get<PhysicsWorld>().GetJoints().Edit(Id()).isOn = false;
}

void RagdollJoint::OnDestroy() {
    GetWorld().Get<PhysicsWorld>().GetJoints().Remove(Id());
}

void RagdollJoint::Validate(Validation& validation) const {
    validation.Require(Get<RigidBody>(), "its object has no RigidBody");
    validation.Require(Holder() && Holder() != Get<RigidBody>(), "there is no other body to hang from");
    // A hinge along the limb, or of length zero, would leave nothing to normalize in `OnCreate`.
    validation.Require(!hinge || glm::length(glm::cross(*hinge, axis)) > 1e-3f * glm::length(*hinge),
                       "its hinge must lie across the limb");
}

Handle<RigidBody> RagdollJoint::Holder() const {
    const Object* parent = GetObject().Parent();
    // The search starts at the parent, so that it cannot find the object's own body.
    return connectedBody || !parent ? connectedBody : parent->GetInParent<RigidBody>();
}

}  // namespace varuk
