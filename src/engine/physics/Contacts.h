#pragma once

#include "engine/physics/Collider.h"

// A component hears of contacts by also deriving from one of these listeners. Calls come after a physics
// step, to the collider's object and to its body's. docs/physics.md has the rules.
namespace varuk {

class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later step for which the contact lasts.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when `other` was switched off or is being destroyed; it is then not `IsRunning`.
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// Two solid colliders touching, as one of them sees it.
struct Collision {
    static void Describe(Type<Collision>& type);

    Handle<Collider> other;
    Vec3 point;
    /// Away from the other.
    Vec3 normal;
    /// The other's velocity less its own, before the impact.
    Vec3 relativeVelocity;
};

class CollisionListener {
public:
    virtual ~CollisionListener() = default;

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};

}  // namespace varuk
