#pragma once

#include "engine/scene/Component.h"

// The engine simulates nothing in two dimensions. Whatever does so derives its shapes from `Collider2D` and
// calls these listeners, which mirror those of Contacts.h.
namespace varuk {

class Collider2D : public Component {};

struct Collision2D {
    static void Describe(Type<Collision2D>& type) { type.Field("other", &Collision2D::other); }

    Handle<Collider2D> other;
};

class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class CollisionListener2D {
public:
    virtual ~CollisionListener2D() = default;

    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
};

}  // namespace varuk
