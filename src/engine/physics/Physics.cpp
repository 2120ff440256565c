/*
 * Answers ray, shape and overlap queries against the collider index of the current world. Rays are
 * spheres of radius 0 and spheres are capsules whose ends coincide, so every cast ends in
 * `CapsuleCast` or `CapsuleCastAll`. Those turn the capsule into a Bullet shape with a pose, and
 * the index finds the colliders that pass the filter. Overlaps take the same route without a
 * direction.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace varuk::Physics {
namespace {

using namespace detail;

// The filter is captured by value, so the returned function does not depend on the caller's copy.
ColliderIndex::Accept Accepting(const QueryFilter& filter) {
    return [filter](const ColliderProxy& proxy) {
        return filter.layers.Contains(proxy.layer) && (filter.triggers == Triggers::Hit || !proxy.isTrigger);
    };
}

/// A capsule for a query, which may shrink to a sphere or a point.
class Probe {
public:
    // Bullet measures a capsule's height between the centres of its round ends, along y. From (0,
    // 0, 0) to (0, 2, 0) with radius 0.5 gives height 2 round (0, 1, 0), and 3 from tip to tip.
    explicit Probe(const Capsule& capsule)
        : shape(capsule.radius, glm::distance(capsule.from, capsule.to)),
          pose(btQuaternion::getIdentity(), ToBullet((capsule.from + capsule.to) / 2.0f)) {
        const btVector3 axis = ToBullet(capsule.to - capsule.from);
        // Coinciding ends have no direction to normalize; the identity rotation serves, as a
        // sphere looks the same from all sides.
        if (!axis.fuzzyZero()) pose.setRotation(shortestArcQuat(btVector3(0, 1, 0), axis.normalized()));
    }

    // The result points into this probe, which must outlive its use.
    Placed GetPlaced() const { return {&shape, pose}; }

private:
    btCapsuleShape shape;
    btTransform pose;
};

RayHit AsRayHit(const ColliderIndex::Hit& hit) {
    return {hit.proxy->collider, FromBullet(hit.point), FromBullet(hit.normal),
            static_cast<float>(hit.distance), hit.triangle};
}

std::vector<Handle<Collider>> Overlapping(const Placed& placed, const QueryFilter& filter) {
    std::vector<Handle<Collider>> found;
    for (ColliderProxy* proxy : The<PhysicsWorld>().Index().Overlapping(placed, Accepting(filter))) {
        found.emplace_back(proxy->collider);
    }
    return found;
}

}  // namespace

Vec3 Gravity() {
    return The<PhysicsWorld>().Gravity();
}

RayHit Raycast(const Ray& ray, float distance, QueryFilter filter) {
    return SphereCast(ray, 0, distance, filter);
}

RayHit Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    // The direction is normalized later, so the length has to go in as the distance: from (0, 0,
    // 0) to (0, 0, 4) casts along (0, 0, 1) for 4. Equal points give no hit.
    return Raycast({from, to - from}, glm::distance(from, to), filter);
}

RayHit SphereCast(const Ray& ray, float radius, float distance, QueryFilter filter) {
    return CapsuleCast({ray.origin, ray.origin, radius}, ray.direction, distance, filter);
}

RayHit CapsuleCast(const Capsule& capsule, Vec3 direction, float distance, QueryFilter filter) {
    const btVector3 along = ToBullet(direction);
    // Without a direction there is nothing to normalize, so the cast reports a miss, even if the
    // capsule touches something.
    if (along.fuzzyZero()) return {};
    const Probe probe(capsule);
    const auto hit =
        The<PhysicsWorld>().Index().First(probe.GetPlaced(), along.normalized(), distance, Accepting(filter));
    return hit ? AsRayHit(*hit) : RayHit{};
}

std::vector<RayHit> RaycastAll(const Ray& ray, float distance, QueryFilter filter) {
    return SphereCastAll(ray, 0, distance, filter);
}

std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float distance, QueryFilter filter) {
    return CapsuleCastAll({ray.origin, ray.origin, radius}, ray.direction, distance, filter);
}

std::vector<RayHit> CapsuleCastAll(const Capsule& capsule, Vec3 direction, float distance,
                                   QueryFilter filter) {
    std::vector<RayHit> hits;
    const btVector3 along = ToBullet(direction);
    if (along.fuzzyZero()) return hits;
    const Probe probe(capsule);
    for (const ColliderIndex::Hit& hit : The<PhysicsWorld>().Index().Cast(
             probe.GetPlaced(), along.normalized(), distance, Accepting(filter))) {
        hits.push_back(AsRayHit(hit));
    }
    return hits;
}

std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    return OverlapCapsule({center, center, radius}, filter);
}

std::vector<Handle<Collider>> OverlapCapsule(const Capsule& capsule, QueryFilter filter) {
    // The temporary probe lives until the end of the full expression, and so through the whole
    // query.
    return Overlapping(Probe(capsule).GetPlaced(), filter);
}

std::vector<Handle<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation, QueryFilter filter) {
    // `box` owns the shape that the raw pointer below refers to, so it must stay alive until the
    // query returns.
    const Shape box = Shape::Box(size);
    return Overlapping({box.bullet.get(), ToBullet(center, rotation)}, filter);
}

}  // namespace varuk::Physics
