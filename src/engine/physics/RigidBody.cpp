/*
 * Connects the component to its Bullet body through a proxy owned by the physics world. Setters
 * that change what the body is store the value and queue a rebuild; velocities and forces go
 * straight to Bullet. Whatever needs the live body goes through `Live`, which first applies the
 * queued changes, so a value read after a setter is up to date. The proxy exists from `OnCreate`
 * to `OnDestroy`, and outside that span calls fall back to plain defaults or do nothing.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace varuk {

using detail::BodyProxy;
using detail::FromBullet;
using detail::PhysicsWorld;
using detail::ToBullet;

namespace {

/// `arm` leads from the centre of mass to where the force acts.
void Push(btRigidBody& body, btVector3 force, const btVector3& arm, ForceMode mode) {
    // A zero force must not wake a sleeping body, which `activate` below would do.
    if (force.isZero()) return;
    // Bullet divides by the mass, so multiplying first cancels it: a velocity change of 3 on a
    // mass of 2 becomes an impulse of 6, and the speed changes by 3.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) force *= body.getMass();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyForce(force, arm);
    } else {
        body.applyImpulse(force, arm);
    }
    body.activate();
}

}  // namespace

void BodyConstraints::Describe(Type<BodyConstraints>& type) {
    type.Field("position", &BodyConstraints::position);
    type.Field("rotation", &BodyConstraints::rotation);
}

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Order(kEngineOrder);
    type.Field("kinematic", &RigidBody::kinematic);
    type.Field("mass", &RigidBody::mass);
    type.Field("drag", &RigidBody::drag);
    type.Field("angularDrag", &RigidBody::angularDrag);
    type.Field("gravity", &RigidBody::gravity);
    type.Field("freeze", &RigidBody::freeze);
    type.Field("detectCollisions", &RigidBody::detectCollisions);
    type.Field("interpolate", &RigidBody::interpolate);
    type.Operation("SetKinematic", &RigidBody::SetKinematic);
}
VARUK_REGISTER(RigidBody);

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    Rebuild();
    // At once, so that switching there and back also stops it.
    Live();
}

void RigidBody::SetMass(float value) {
    // Bullet takes a mass of 0 to mean a static body, so 0 and negative values become 0.0001.
    value = std::max(value, 1e-4f);
    if (std::exchange(mass, value) != value) Rebuild();
}

void RigidBody::SetUsesGravity(bool value) {
    if (std::exchange(gravity, value) != value) Rebuild();
}

void RigidBody::SetConstraints(BodyConstraints value) {
    if (std::exchange(freeze, value) != value) Rebuild();
}

void RigidBody::SetDetectsCollisions(bool value) {
    if (std::exchange(detectCollisions, value) != value) Rebuild();
}

Vec3 RigidBody::Velocity() const {
    BodyProxy* body = Live();
    return body ? FromBullet(body->Bullet().getLinearVelocity()) : Vec3();
}

void RigidBody::SetVelocity(Vec3 value) {
    BodyProxy* body = LiveDynamic();
    if (!body) return;
    body->Bullet().setLinearVelocity(ToBullet(value));
    // Comes after the new velocity is set, so that the frozen axes have the last word.
    body->ApplyConstraints();
    // Stopping a body leaves it asleep if it was; any other velocity has to wake it, or Bullet
    // would not move it.
    if (value != Vec3()) body->Bullet().activate();
}

Vec3 RigidBody::AngularVelocity() const {
    BodyProxy* body = Live();
    return body ? FromBullet(body->Bullet().getAngularVelocity()) : Vec3();
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    BodyProxy* body = LiveDynamic();
    if (!body) return;
    body->Bullet().setAngularVelocity(ToBullet(value));
    body->ApplyConstraints();
    if (value != Vec3()) body->Bullet().activate();
}

Vec3 RigidBody::WorldCenterOfMass() const {
    BodyProxy* body = LiveDynamic();
    // The proxy's centre is in the body's space, hence the rotation. Kinematic, off or hidden
    // bodies answer with their position.
    return body ? Position() + Rotation() * FromBullet(body->CenterOfMass()) : Position();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // Acting at the centre of mass leaves an arm of zero, so the force adds no spin.
    AddForceAt(force, WorldCenterOfMass(), mode);
}

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (BodyProxy* body = LiveDynamic()) {
        Push(body->Bullet(), ToBullet(force), ToBullet(worldPoint - WorldCenterOfMass()), mode);
    }
}

void RigidBody::MovePosition(Vec3 position) {
    // A kinematic body that is off or hidden has no next step to wait for, so it is placed at once
    // like a dynamic one.
    if (BodyProxy* body = kinematic ? Live() : nullptr) {
        body->nextPosition = position;
    } else {
        GetObject().SetPosition(position);
    }
}

void RigidBody::MoveRotation(Quat rotation) {
    if (BodyProxy* body = kinematic ? Live() : nullptr) {
        body->nextRotation = rotation;
    } else {
        GetObject().SetRotation(rotation);
    }
}

void RigidBody::Sleep() {
    if (BodyProxy* body = LiveDynamic()) body->Sleep();
}

bool RigidBody::IsSleeping() const {
    BodyProxy* body = LiveDynamic();
    // Bodies that are kinematic, off or hidden count as sleeping too.
    return !body || !body->Bullet().isActive();
}

void RigidBody::OnCreate() {
    proxy = &GetWorld().Get<PhysicsWorld>().Add(*this);
}

void RigidBody::OnStep() {
    // Puts back the true pose, which the last frame may have replaced with one in between, before
    // step code reads it.
    if (BodyProxy* body = interpolate ? Live() : nullptr) body->Show(1);
}

void RigidBody::OnFrame() {
    if (BodyProxy* body = interpolate ? Live() : nullptr) body->Show(Time::StepFraction());
}

void RigidBody::OnDestroy() {
    // The pointer is cleared before `Remove` runs, so a change reported meanwhile finds no proxy
    // to queue.
    if (proxy) GetWorld().Get<PhysicsWorld>().Remove(*std::exchange(proxy, nullptr));
}

void RigidBody::OnObjectChanged(ObjectChange change) {
    // A new parent can change which body the object belongs to, so more than the pose has to be
    // redone.
    if (change == ObjectChange::Parent) Rebuild();
    if (change == ObjectChange::Pose && proxy) {
        GetWorld().Get<PhysicsWorld>().Queue(*proxy, PhysicsWorld::Change::Pose);
    }
}

void RigidBody::Validate(Validation& validation) const {
    validation.Require(mass > 0, "the mass must be above 0");
    // `Get` finds one body per object, so a second one on the same object fails here.
    validation.Require(Get<RigidBody>() == this, "the object has a rigid body already");
}

// Only queues the work; the next `Sync` does it. Without a proxy there is nothing to bring up to
// date.
void RigidBody::Rebuild() {
    if (proxy) GetWorld().Get<PhysicsWorld>().Queue(*proxy, PhysicsWorld::Change::Anything);
}

BodyProxy* RigidBody::Live() const {
    if (!proxy) return nullptr;
    // Must come before the mode is read, since a queued change may switch the body on or off. Even
    // a plain getter such as `Velocity` can therefore make pending changes take effect.
    GetWorld().Get<PhysicsWorld>().Sync();
    return proxy->GetMode() == BodyProxy::Mode::Off ? nullptr : proxy;
}

}  // namespace varuk
