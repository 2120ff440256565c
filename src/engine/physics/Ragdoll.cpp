/*
 * Gives the bones named by a shape a body, a collider and, after the first, a joint to the body
 * above. All of it is built once on creation, kinematic and with collisions off, so that the
 * animation can move the bones. `SetLimp` then switches the same parts between following and
 * falling. `bodies` and `colliders` grow together, one entry each per limb found, so an index
 * means the same limb in both.
 */
#include "engine/physics/Ragdoll.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace varuk {

void RagdollLimb::Describe(Type<RagdollLimb>& type) {
    type.Field("bone", &RagdollLimb::bone);
    type.Field("to", &RagdollLimb::to);
    type.Field("radius", &RagdollLimb::radius);
    type.Field("center", &RagdollLimb::center);
    type.Field("mass", &RagdollLimb::mass);
    type.Field("swing", &RagdollLimb::swing);
    type.Field("twist", &RagdollLimb::twist);
    type.Field("hinge", &RagdollLimb::hinge);
}

void RagdollShape::Describe(Type<RagdollShape>& type) {
    type.Field("limbs", &RagdollShape::limbs);
    type.Field("layer", &RagdollShape::layer);
    type.Field("drag", &RagdollShape::drag);
    type.Field("angularDrag", &RagdollShape::angularDrag);
}
VARUK_REGISTER(RagdollShape);

void RagdollShape::Validate(Validation& validation) const {
    validation.Require(!limbs.empty(), "has no limbs");
    for (const RagdollLimb& limb : limbs) {
        validation.Require(!limb.bone.empty(), "has a limb without a bone");
        validation.Require(limb.radius > 0 && limb.mass > 0,
                           fmt::format("{} needs a radius and a mass", limb.bone));
    }
}

void Ragdoll::Describe(Type<Ragdoll>& type) {
    type.Order(kEngineOrder);
    type.Field("shape", &Ragdoll::shape).Required();
    type.State("limp", &Ragdoll::limp);
    type.Operation("SetLimp", &Ragdoll::SetLimp);
}
VARUK_REGISTER(Ragdoll);

void Ragdoll::Validate(Validation& validation) const {
    if (!shape) return;
    for (const RagdollLimb& limb : shape->limbs) {
        // Names are checked against this figure, since one shape serves many; a missing shape is
        // left to the required field.
        const Handle<Object> bone = GetObject().Find(limb.bone);
        validation.Require(bone, fmt::format("has no bone {}", limb.bone));
        if (bone && !limb.to.empty())
            validation.Require(bone->Find(limb.to), fmt::format("has no {} below {}", limb.to, limb.bone));
    }
}

void Ragdoll::OnCreate() {
    Build();
}

void Ragdoll::Build() {
    if (!shape) return;
    for (const RagdollLimb& limb : shape->limbs) {
        const Handle<Object> bone = GetObject().Find(limb.bone);
        if (!bone) continue;
        const Handle<Object> end = limb.to.empty() ? nullptr : bone->Find(limb.to);
        // Taken before the body is added. If the first limb's bone is missing, the next one found
        // becomes the main body and goes without a joint.
        const bool first = bodies.empty();
        // The fields are written directly, as a friend, which queues no rebuild as the setters
        // would.
        RigidBody& body = bone->Add<RigidBody>([&](RigidBody& made) {
            made.kinematic = true;
            made.detectCollisions = false;
            made.mass = limb.mass;
            made.drag = shape->drag;
            made.angularDrag = shape->angularDrag;
        });
        bodies.push_back(&body);

        // The limb runs along the axis of the bone's space that leads most nearly to its end.
        // In the bone's space, as the colliders' sizes are.
        const Vec3 reach = end ? bone->ToLocal(end->Position()) : Vec3();
        const float length = glm::length(reach);
        Collider* collider = nullptr;
        // An end joint that all but coincides with the bone gives no direction, so the limb
        // becomes a ball, as it does without an end.
        if (end && length > 1e-4f) {
            const Vec3 size = glm::abs(reach);
            // The capsule follows one of the bone's own axes: a reach of (0.05, -0.4, 0.02) has
            // its largest part in y and gives Y. Ties go to X, then to Y.
            const auto axis = size.x >= size.y && size.x >= size.z ? CapsuleCollider::Axis::X
                              : size.y >= size.z                   ? CapsuleCollider::Axis::Y
                                                                   : CapsuleCollider::Axis::Z;
            collider = &bone->Add<CapsuleCollider>([&](CapsuleCollider& made) {
                made.axis = axis;
                made.radius = limb.radius;
                // One radius more at each end, so that the round ends are centred on the joints: a
                // reach of 0.4 with radius 0.08 makes 0.56.
                made.height = length + 2 * limb.radius;
                made.center = reach * 0.5f;
            });
        } else {
            collider = &bone->Add<SphereCollider>([&](SphereCollider& made) {
                made.radius = limb.radius;
                made.center = limb.center;
            });
        }
        collider->SetEnabled(false);
        colliders.push_back(collider);
        if (shape->layer) bone->SetLayer(*shape->layer);
        // The other limbs hang from the nearest body above their bone. That is why the shape must
        // list a limb after the one it hangs from: otherwise the joint would pass over a body not
        // yet made.
        if (first) continue;
        const Vec3 along = length > 1e-4f ? reach / length : kUp;
        bone->Add<RagdollJoint>([&](RagdollJoint& made) {
            made.axis = along;
            made.swing = limb.swing;
            made.twist = limb.twist;
            made.hinge = limb.hinge;
        });
    }
}

// The animator is switched off before the bodies are let go, so that it no longer competes with
// physics for the bones. Calling this again with true stops limbs that are already falling.
void Ragdoll::SetLimp(bool value) {
    limp = value;
    if (const auto animator = Get<Animator>()) animator->SetEnabled(!value);
    for (const auto& collider : colliders)
        if (collider) collider->SetEnabled(value);
    for (const auto& body : bodies) {
        if (!body) continue;
        // Must come before the velocities: their setters ignore a kinematic body. Going limp thus
        // starts from rest, and on the way back the two calls do nothing.
        body->SetKinematic(!value);
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetDetectsCollisions(value);
    }
}

void Ragdoll::Knock(Vec3 impulse) {
    // While the figure follows its animation the impulse is dropped, not saved for later.
    if (const auto body = MainBody(); body && limp) body->AddForce(impulse, ForceMode::Impulse);
}

// Both limits must hold for each loose body: a speed of 0.03 with a spin of 0.3 is not settled.
// Kinematic and destroyed bodies are passed over, so a figure that is not limp, or has no bodies,
// counts as settled.
bool Ragdoll::IsSettled() const {
    for (const auto& body : bodies) {
        if (!body || body->IsKinematic()) continue;
        if (glm::length(body->Velocity()) > 0.05f || glm::length(body->AngularVelocity()) > 0.2f)
            return false;
    }
    return true;
}

}  // namespace varuk
