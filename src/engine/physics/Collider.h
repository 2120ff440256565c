#pragma once

#include <vector>

#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Component.h"

namespace varuk {

class RigidBody;

namespace detail {
struct ColliderProxy;
struct Shape;
}  // namespace detail

/// A solid or a trigger volume that follows its object. It belongs to the nearest enabled `RigidBody` on or
/// above that object, and is static without one.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// A trigger stops nothing, and reports what is inside it; see Contacts.h.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// Null stands for the usual surface.
    const PhysicsMaterial* Material() const { return material; }
    void SetMaterial(const PhysicsMaterial* value) { material = value; }
    /// In the object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    /// The body that it belongs to, if any.
    Handle<RigidBody> Body() const;
    /// The body's object, or its own when it has no body.
    Object& BodyObject() const;

    // These are in the world's space, and also work while the collider is off.

    Bounds WorldBounds() const;
    /// The point itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    /// For the physics world: the shape at the object's scale.
    virtual detail::Shape MakeShape(Vec3 scale) const = 0;

protected:
    /// To be called when `MakeShape` would give something else.
    void Reshape();

private:
    friend class Ragdoll;

    void OnCreate() override;
    void OnEnable() override { Reshape(); }
    void OnDisable() override { Reshape(); }
    void OnDestroy() override;
    void OnObjectChanged(ObjectChange change) override;

    bool trigger = false;
    const PhysicsMaterial* material = nullptr;
    Vec3 center;
    detail::ColliderProxy* proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    void Validate(Validation& validation) const override;
    detail::Shape MakeShape(Vec3 scale) const override;

    Vec3 size{1};
};

/// It stays round: the largest of the object's scales counts.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    friend class Ragdoll;

    void Validate(Validation& validation) const override;
    detail::Shape MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value);

private:
    friend class Ragdoll;

    void Validate(Validation& validation) const override;
    detail::Shape MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;
};

}  // namespace varuk
