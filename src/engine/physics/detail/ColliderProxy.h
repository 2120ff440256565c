#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Geometry.h"

namespace varuk::detail {

class BodyProxy;

inline btTransform PoseOf(const Collider& collider) {
    return ToBullet(collider.GetObject().ToWorld(collider.Center()), collider.Rotation());
}

/// What the physics world knows of a collider, as of its last sync.
struct ColliderProxy {
    explicit ColliderProxy(Collider& component) : collider(component), id(component.Id()) {}

    /// Whether queries and the simulation see it.
    bool IsPresent() const { return leaf != nullptr; }
    /// Whether it is solid, and physics does not move it.
    bool IsFixed() const { return standIn != nullptr; }
    bool Meets(const ColliderProxy& other) const { return meets.Contains(other.layer); }
    Placed GetPlaced() const { return {shape.bullet.get(), pose}; }

    Collider& collider;
    const int id;

    bool isQueued = false;
    /// More than its pose has changed.
    bool needsRebuild = true;
    /// Its trigger contacts have to be looked for again.
    bool hasChanged = false;

    Shape shape;
    Vec3 scale;
    btTransform pose;
    Bounds bounds;
    Layer layer;
    LayerMask meets;
    bool isTrigger = false;
    BodyProxy* body = nullptr;
    /// Its pose as seen from a dynamic body's object.
    btTransform offset;
    btDbvtNode* leaf = nullptr;
    /// Stands for it in the simulation, unless it is a trigger or belongs to a dynamic body.
    std::unique_ptr<btRigidBody> standIn;
};

}  // namespace varuk::detail
