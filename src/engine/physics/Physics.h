#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace varuk {

/// Every layer but the third, "IgnoreRaycast".
inline constexpr LayerMask kQueryLayers = ~LayerMask::Of(Layer{2});

enum class Triggers { Hit, Ignore };

/// Which colliders a query sees: `{groundMask, Triggers::Ignore}`.
struct QueryFilter {
    LayerMask layers = kQueryLayers;
    Triggers triggers = Triggers::Hit;
};

/// Where a cast met a collider. False when it met none, or that collider has been destroyed since.
struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// How far the ray or shape got.
    float distance = 0;
    /// Which triangle of a `MeshCollider` that is not convex; otherwise -1.
    int triangle = -1;

    explicit operator bool() const { return collider != nullptr; }
};

struct Capsule {
    /// The centres of its two round ends.
    Vec3 from;
    Vec3 to;
    float radius = 0;
};

/// Questions to the current world. They see every object where it is at this moment, also while paused.
/// A cast passes out of a collider that it starts inside. Directions need not have unit length.
namespace Physics {

Vec3 Gravity();

RayHit Raycast(const Ray& ray, float distance = kInfinity, QueryFilter filter = {});
RayHit Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
RayHit SphereCast(const Ray& ray, float radius, float distance, QueryFilter filter = {});
RayHit CapsuleCast(const Capsule& capsule, Vec3 direction, float distance, QueryFilter filter = {});

// One hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float distance = kInfinity, QueryFilter filter = {});
std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float distance, QueryFilter filter = {});
std::vector<RayHit> CapsuleCastAll(const Capsule& capsule, Vec3 direction, float distance,
                                   QueryFilter filter = {});

// In the order in which the colliders were made.
std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
std::vector<Handle<Collider>> OverlapCapsule(const Capsule& capsule, QueryFilter filter = {});
std::vector<Handle<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation, QueryFilter filter = {});

}  // namespace Physics
}  // namespace varuk
