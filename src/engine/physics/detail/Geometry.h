#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/base/Math.h"

namespace varuk {
struct Mesh;
}

// Exact questions about shapes. All are answered from Bullet's distance between two convex shapes, because
// its own casts round off edges and give only approximate normals.
namespace varuk::detail {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

/// How deep a fast body may enter a surface in one step: enough to be in contact in the next.
inline constexpr double kSink = 0.005;

/// A convex solid, or triangles. Copies share the data.
struct Shape {
    static Shape Box(Vec3 size);
    static Shape Sphere(float radius);
    /// Along axis 0, 1 or 2, with `length` between the centres of its ends.
    static Shape Capsule(float radius, float length, int axis);
    static Shape Hull(const Mesh& mesh, Vec3 scale);
    static Shape Triangles(const Mesh& mesh, Vec3 scale);

    bool IsConvex() const { return bullet->isConvex(); }
    bool IsRound() const;

    std::shared_ptr<btCollisionShape> bullet;
};

/// A shape somewhere in the world, for the length of a call.
struct Placed {
    const btCollisionShape* shape = nullptr;
    btTransform pose;
    /// Taken off its rounding.
    double shrink = 0;

    Bounds GetBounds() const;
};

struct ShapeHit {
    double distance = 0;
    btVector3 point;
    btVector3 normal;
    int triangle = -1;
};

/// Where the convex `mover` first meets `target` along a unit direction. It passes through a solid or a
/// triangle that it starts in, and through triangles from behind.
std::optional<ShapeHit> Cast(const Placed& mover, const btVector3& direction, double distance,
                             const Placed& target);
/// One of the two must be convex.
bool Overlap(const Placed& a, const Placed& b);
Vec3 ClosestPoint(const Placed& target, Vec3 point);
/// Three corners for each triangle of the surface, wound as in a `Mesh`.
std::vector<Vec3> SurfaceOf(const Placed& placed);

}  // namespace varuk::detail
