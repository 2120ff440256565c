#pragma once

#include "engine/scene/Component.h"

namespace varuk {

namespace detail {
class BodyProxy;
}

enum class ForceMode {
    Force,           ///< newtons, during the next step
    Acceleration,    ///< the same, whatever the mass
    Impulse,         ///< newton seconds, at once
    VelocityChange,  ///< the same, whatever the mass
};

/// The world's axes along or about which physics may not move a body.
struct BodyConstraints {
    /// The values are sets of bits.
    enum class Axes { None, X, Y, XY, Z, XZ, YZ, All };

    static void Describe(Type<BodyConstraints>& type);

    bool operator==(const BodyConstraints&) const = default;

    Axes position = Axes::None;
    Axes rotation = Axes::None;
};

/// Makes the colliders on and below its object one body. Physics moves a dynamic body, and only code moves a
/// kinematic one; while the component is off, the colliders are static. Setting the object's position or
/// rotation puts the body there, and leaves the other of the two and the velocity alone.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    bool IsKinematic() const { return kinematic; }
    /// The body is at rest after a switch.
    void SetKinematic(bool value);
    float Mass() const { return mass; }
    void SetMass(float value);
    /// The share of its speed that it loses in a second.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }
    bool UsesGravity() const { return gravity; }
    void SetUsesGravity(bool value);
    BodyConstraints Constraints() const { return freeze; }
    void SetConstraints(BodyConstraints value);
    void FreezeRotation() { SetConstraints({freeze.position, BodyConstraints::Axes::All}); }
    /// Without it, the body's colliders count as switched off.
    bool DetectsCollisions() const { return detectCollisions; }
    void SetDetectsCollisions(bool value);
    /// Whether frames show the object between the last two steps. Steps always see its true pose.
    bool IsInterpolated() const { return interpolate; }
    void SetInterpolated(bool value) { interpolate = value; }

    // Setting a velocity and adding a force do nothing to a body that is kinematic, off or hidden.

    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    /// In radians a second, about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 value);
    Vec3 WorldCenterOfMass() const;
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    /// A kinematic body gets there in the next step, with the velocity that this takes; any other at once.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// Stops it until something moves, pushes or disturbs it.
    void Sleep();
    bool IsSleeping() const;

private:
    friend class Ragdoll;

    void OnCreate() override;
    void OnEnable() override { Rebuild(); }
    void OnStep() override;
    void OnFrame() override;
    void OnDisable() override { Rebuild(); }
    void OnDestroy() override;
    void OnObjectChanged(ObjectChange change) override;
    void Validate(Validation& validation) const override;

    void Rebuild();
    /// The proxy, brought up to date; null while the body is off or hidden.
    detail::BodyProxy* Live() const;
    detail::BodyProxy* LiveDynamic() const { return kinematic ? nullptr : Live(); }

    bool kinematic = false;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool gravity = true;
    BodyConstraints freeze;
    bool detectCollisions = true;
    bool interpolate = false;
    detail::BodyProxy* proxy = nullptr;
};

}  // namespace varuk
