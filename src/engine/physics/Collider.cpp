/*
 * Ties colliders to the physics world through a proxy, which is added on creation and taken out on
 * destruction. Setters and object events do not touch the simulation themselves: they queue the
 * proxy with the kind of change. The shape at the object's scale comes from MakeShape(), which
 * each collider type works out for itself. Queries on a single collider build a shape of their own
 * for the moment instead of using the proxy's.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Contacts.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace varuk {

using detail::PhysicsWorld;
using detail::Shape;

void Collision::Describe(Type<Collision>& type) {
    type.Field("other", &Collision::other);
    type.Field("point", &Collision::point);
    type.Field("normal", &Collision::normal);
    type.Field("relativeVelocity", &Collision::relativeVelocity);
}

void Collider::Describe(Type<Collider>& type) {
    type.Order(kEngineOrder);
    type.Field("trigger", &Collider::trigger);
    type.Field("material", &Collider::material);
    type.Field("center", &Collider::center);
    type.Operation("SetTrigger", &Collider::SetTrigger);
}

void Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) Reshape();
}

void Collider::SetCenter(Vec3 value) {
    if (std::exchange(center, value) != value) Reshape();
}

Handle<RigidBody> Collider::Body() const {
    // A body that is switched off is passed over and the search goes on above it, so the collider
    // may belong to one further up.
    for (Object* above = &GetObject(); above; above = above->Parent()) {
        RigidBody* body = above->Get<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Object& Collider::BodyObject() const {
    const RigidBody* body = Body();
    return body ? body->GetObject() : GetObject();
}

Bounds Collider::WorldBounds() const {
    const Shape shape = MakeShape(GetObject().Scale());
    // This takes a plain pointer into the shape, which must therefore stay alive in a local until
    // the bounds are taken.
    return detail::Placed{shape.bullet.get(), detail::PoseOf(*this)}.GetBounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Shape shape = MakeShape(GetObject().Scale());
    return detail::ClosestPoint({shape.bullet.get(), detail::PoseOf(*this)}, point);
}

void Collider::Reshape() {
    // The proxy is null before OnCreate() and after OnDestroy(), when there is nothing to update.
    if (proxy) GetWorld().Get<PhysicsWorld>().Queue(*proxy, PhysicsWorld::Change::Anything);
}

void Collider::OnCreate() {
    proxy = &GetWorld().Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDestroy() {
    // The proxy is cleared before the call, so a Reshape() during the removal does nothing.
    GetWorld().Get<PhysicsWorld>().Remove(*std::exchange(proxy, nullptr));
}

void Collider::OnObjectChanged(ObjectChange change) {
    // Another parent can mean another body, so this asks for more than a new pose.
    if (change == ObjectChange::Parent || change == ObjectChange::Layer) Reshape();
    if (change == ObjectChange::Pose && proxy) {
        GetWorld().Get<PhysicsWorld>().Queue(*proxy, PhysicsWorld::Change::Pose);
    }
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
}
VARUK_REGISTER(BoxCollider);

void BoxCollider::SetSize(Vec3 value) {
    if (std::exchange(size, value) != value) Reshape();
}

void BoxCollider::Validate(Validation& validation) const {
    validation.Require(size.x > 0 && size.y > 0 && size.z > 0, "the size must be above 0");
}

Shape BoxCollider::MakeShape(Vec3 scale) const {
    return Shape::Box(size * scale);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::radius);
}
VARUK_REGISTER(SphereCollider);

void SphereCollider::SetRadius(float value) {
    if (std::exchange(radius, value) != value) Reshape();
}

void SphereCollider::Validate(Validation& validation) const {
    validation.Require(radius > 0, "the radius must be above 0");
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
    scale = glm::abs(scale);
    // A radius of 0.5 at scale (1, -3, 2) becomes 1.5; without the absolute values the mirrored
    // axis would lose to the 2.
    return Shape::Sphere(radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("axis", &CapsuleCollider::axis);
}
VARUK_REGISTER(CapsuleCollider);

void CapsuleCollider::SetRadius(float value) {
    if (std::exchange(radius, value) != value) Reshape();
}

void CapsuleCollider::SetHeight(float value) {
    if (std::exchange(height, value) != value) Reshape();
}

void CapsuleCollider::Validate(Validation& validation) const {
    validation.Require(radius > 0 && height > 0, "the radius and the height must be above 0");
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    scale = glm::abs(scale);
    const int along = static_cast<int>(axis);
    // The two other axes widen it. Upright, with radius 0.5, height 2 and scale (1, 2, 3), the
    // radius becomes 1.5 and the height 4, and 4 - 2 * 1.5 = 1 is left for the part between the
    // round ends.
    const float scaledRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    return Shape::Capsule(scaledRadius, height * scale[along] - 2 * scaledRadius, along);
}

}  // namespace varuk
