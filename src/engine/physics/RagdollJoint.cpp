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
}
VARUK_REGISTER(RagdollJoint);

void RagdollJoint::OnCreate() {
    const Handle<RigidBody> holder = Holder();
    const btTransform socket =
        ToBullet(GetObject().ToWorld(anchor), Rotation() * FromToRotation(kRight, axis));
    GetWorld().Get<PhysicsWorld>().GetJoints().Edit(Id()) = {
        .limb = GetObject(),
        .holder = holder->GetObject(),
        .inLimb = ToBullet(Position(), Rotation()).inverseTimes(socket),
        .inHolder = ToBullet(holder->Position(), holder->Rotation()).inverseTimes(socket),
        .swing = swing,
        .twist = twist,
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
}

Handle<RigidBody> RagdollJoint::Holder() const {
    const Object* parent = GetObject().Parent();
    return connectedBody || !parent ? connectedBody : parent->GetInParent<RigidBody>();
}

}  // namespace varuk
