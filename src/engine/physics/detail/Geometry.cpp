/*
 * Builds Bullet shapes from sizes and meshes, and answers casts, overlaps and closest points by
 * measuring the gap between two convex shapes. A triangle mesh is taken apart for this: Bullet's
 * tree hands over the triangles near the query, and each is measured as a small convex shape of
 * its own. Casts step forward by the measured gap until it has nearly closed. The surface is read
 * off separately, as triangles in world space. Nothing is kept between calls.
 */
#include "engine/physics/detail/Geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/modelling/Mesh.h"

namespace varuk::detail {
namespace {

/// A cast stops this short of the surface, where there is still a direction between the two.
constexpr double kSkin = 1e-5;
/// A flatter approach than this sine counts as passing by.
constexpr double kGrazing = 1e-4;
constexpr int kMaxCastRounds = 32;
/// An object scaled to nothing still gets a shape that Bullet can work with.
constexpr float kSmallest = 1e-3f;

struct Gap {
    double width;
    /// On the second shape, and from there towards the first.
    btVector3 point;
    btVector3 normal;
};

/// None when the two convex shapes touch.
std::optional<Gap> GapBetween(const Placed& a, const Placed& b) {
    // Only the rounding of `a` is reduced by its `shrink`; that of `b` counts in full, so the
    // order of the arguments matters for a shrunk shape.
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(a.shape), a.pose,
                                   static_cast<const btConvexShape*>(b.shape), b.pose, btVector3(0, 1, 0),
                                   found)) {
        return std::nullopt;
    }
    // The witnesses lie on the cores: a sphere is a point and a capsule a line, each with a margin around it.
    const btVector3 between = found.witnesses[0] - found.witnesses[1];
    const double width =
        between.length() - std::max(a.shape->getMargin() - a.shrink, 0.0) - b.shape->getMargin();
    // Below this width the direction between the witnesses is mostly rounding error, and at zero
    // it could not be normalized.
    if (width <= kSkin / 100) return std::nullopt;
    const btVector3 normal = between.normalized();
    return Gap{width, found.witnesses[1] + normal * b.shape->getMargin(), normal};
}

/// Advances to the plane that separates the two until that plane is the surface.
std::optional<ShapeHit> CastConvex(Placed mover, const btVector3& direction, double distance,
                                   const Placed& target) {
    const btVector3 start = mover.pose.getOrigin();
    double travelled = 0;
    for (int round = 0; round < kMaxCastRounds; ++round) {
        const std::optional<Gap> gap = GapBetween(mover, target);
        if (!gap) break;
        // The normal points from the target to the mover, so `closing` is the share of each unit
        // travelled that narrows the gap: 1 head on, 0 when sliding past.
        const double closing = -direction.dot(gap->normal);
        if (closing < kGrazing) break;
        const double reach = travelled + gap->width / closing;
        // The target lies wholly behind the separating plane, so if even the plane is out of
        // range, the target is too.
        if (reach > distance) break;
        // `reach` includes the last sliver of the gap. Straight down onto a floor 1 away, the
        // first round moves to 0.99999; the second finds a gap of 0.00001 and returns 1.
        if (gap->width < 2 * kSkin) return ShapeHit{reach, gap->point, gap->normal};
        travelled = reach - kSkin / closing;
        mover.pose.setOrigin(start + direction * travelled);
    }
    return std::nullopt;
}

// The shape must not be convex. The only shape of that kind built here is the triangle mesh, which
// is what makes the cast valid.
const btBvhTriangleMeshShape& AsTriangles(const Placed& placed) {
    return *static_cast<const btBvhTriangleMeshShape*>(placed.shape);
}

/// Hands `visit` each triangle as a convex shape in the mesh's space, with its number.
template <class F>
struct TriangleVisitor : btTriangleCallback {
    explicit TriangleVisitor(F function) : visit(function) {}

    void processTriangle(btVector3* corners, int, int index) override {
        // The triangle lives only for the length of the visit, so `visit` must not keep a
        // reference to it. Its margin is zero because a rounding would thicken the face and shift
        // the measured gap.
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        visit(triangle, index);
    }

    F visit;
};

template <class F>
void ForEachTriangle(const Placed& mesh, F visit) {
    TriangleVisitor visitor(visit);
    AsTriangles(mesh).processAllTriangles(&visitor, AsTriangles(mesh).getLocalAabbMin(),
                                          AsTriangles(mesh).getLocalAabbMax());
}

std::optional<ShapeHit> CastTriangles(const Placed& mover, const btVector3& direction, double distance,
                                      const Placed& mesh) {
    const btTransform start = mesh.pose.inverseTimes(mover.pose);
    // A vector times a basis multiplies by the transpose, which for a rotation is the inverse:
    // this turns the direction into the mesh's space.
    const btVector3 along = direction * mesh.pose.getBasis();
    btVector3 min, max;
    // The box is taken with the mover's rotation but at the origin, since the sweep below adds the
    // positions itself.
    mover.shape->getAabb(btTransform(start.getBasis()), min, max);

    std::optional<ShapeHit> nearest;
    TriangleVisitor visitor([&](const btTriangleShape& triangle, int index) {
        btVector3 face;
        triangle.calcNormal(face);
        // Skips faces seen from behind or edge on. Written as a negation, the test also drops a
        // triangle whose normal came out as NaN.
        if (!(face.dot(along) < -kGrazing)) return;
        // Each hit shortens the range for the triangles that follow, so a later hit is never
        // farther than the one it replaces, whatever order the tree visits them in.
        const double reach = nearest ? nearest->distance : distance;
        if (const auto hit = CastConvex(mover, direction, reach, {&triangle, mesh.pose})) {
            nearest = hit;
            nearest->triangle = index;
        }
    });
    // Bullet leaves the `const` off this search.
    const_cast<btBvhTriangleMeshShape&>(AsTriangles(mesh))
        .performConvexcast(&visitor, start.getOrigin(), start.getOrigin() + along * distance, min, max);
    return nearest;
}

/// The shape's corners, or enough points on it when it is round.
std::vector<Vec3> OutlinePoints(const btConvexShape& shape) {
    std::vector<Vec3> points;
    if (shape.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(shape);
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) {
            btVector3 corner;
            polyhedron.getVertex(i, corner);
            points.push_back(FromBullet(corner));
        }
        return points;
    }
    // Six rings of twelve directions give 72 points. No direction is square to a main axis, where
    // a capsule's whole side would be equally far out: the rings at -1 and 1 degrees find both
    // ends of an upright one, and the yaws from 15 those of a lying one.
    for (const float pitch : {-80.0f, -45.0f, -1.0f, 1.0f, 45.0f, 80.0f}) {
        for (int yaw = 15; yaw < 360; yaw += 30) {
            const Vec3 direction = FromEuler(Vec3(pitch, yaw, 0)) * kForward;
            points.push_back(FromBullet(shape.localGetSupportingVertex(ToBullet(direction))));
        }
    }
    return points;
}

std::vector<Vec3> ConvexSurface(const Placed& placed) {
    const std::vector<Vec3> points = OutlinePoints(*static_cast<const btConvexShape*>(placed.shape));
    btConvexHullComputer hull;
    // Reads the points in place as floats, one `Vec3` apart, so there must be at least one point.
    hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    std::vector<Vec3> corners;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* first = &hull.edges[hull.faces[face]];
        const int hub = first->getSourceVertex();
        // Cuts the face into a fan around `hub`. A face 0-1-2-3 starts with the edge 0-1, then
        // gives the triangles 0-1-2 and 0-2-3, and stops at the edge that leads back to 0.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace()) {
            for (const int vertex : {hub, edge->getSourceVertex(), edge->getTargetVertex()}) {
                corners.push_back(FromBullet(placed.pose * hull.vertices[vertex]));
            }
        }
    }
    return corners;
}

}  // namespace

Shape Shape::Box(Vec3 size) {
    // Bullet wants half the size. A size of (2, -4, 0) becomes half extents of (1, 2, 0.0005).
    auto box = std::make_shared<btBoxShape>(ToBullet(glm::max(glm::abs(size), kSmallest) / 2.0f));
    // Sharp edges, so that boxes set side by side leave no groove.
    box->setMargin(0);
    return {box};
}

Shape Shape::Sphere(float radius) {
    return {std::make_shared<btSphereShape>(std::max(radius, kSmallest))};
}

Shape Shape::Capsule(float radius, float length, int axis) {
    if (length < kSmallest) return Sphere(radius);
    radius = std::max(radius, kSmallest);
    if (axis == 0) return {std::make_shared<btCapsuleShapeX>(radius, length)};
    if (axis == 2) return {std::make_shared<btCapsuleShapeZ>(radius, length)};
    return {std::make_shared<btCapsuleShape>(radius, length)};
}

Shape Shape::Hull(const Mesh& mesh, Vec3 scale) {
    // Without faces or with next to no scale there is no hull to build, so a sphere of the
    // smallest radius stands in. A scale that is zero on one axis only still goes on.
    if (mesh.indices.empty() || glm::length(scale) < kSmallest) return Sphere(0);
    auto hull = std::make_shared<btConvexHullShape>();
    for (const Vertex& vertex : mesh.vertices) hull->addPoint(ToBullet(vertex.position * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(kSink);
    // The points were added without updating the bounds, so this must come after the last of them
    // and after the margin, which the bounds include.
    hull->recalcLocalAabb();
    return {hull};
}

Shape Shape::Triangles(const Mesh& mesh, Vec3 scale) {
    if (mesh.indices.empty() || glm::length(scale) < kSmallest) return Sphere(0);
    // The shape only refers to the triangles. Both live in one block, and the returned pointer
    // shares ownership of that block while pointing at the shape; `triangles` is declared first so
    // that it is destroyed last.
    struct Data {
        btTriangleMesh triangles;
        std::optional<btBvhTriangleMeshShape> shape;
    };
    const auto data = std::make_shared<Data>();
    const auto corner = [&](std::size_t i) {
        return ToBullet(mesh.vertices[mesh.indices[i]].position * scale);
    };
    const std::size_t second = scale.x * scale.y * scale.z < 0 ? 2 : 1;  // a mirror turns faces inside out
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // With a scale of (-1, 1, 1) the corners 0, 1, 2 are added as 0, 2, 1, so that the front
        // stays in front for casts, which ignore backs.
        data->triangles.addTriangle(corner(i), corner(i + second), corner(i + 3 - second));
    }
    return {{data, &data->shape.emplace(&data->triangles, true)}};
}

bool Shape::IsRound() const {
    return IsConvex() && !bullet->isPolyhedral();
}

Bounds Placed::GetBounds() const {
    btVector3 min, max;
    shape->getAabb(pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}

std::optional<ShapeHit> Cast(const Placed& mover, const btVector3& direction, double distance,
                             const Placed& target) {
    return target.shape->isConvex() ? CastConvex(mover, direction, distance, target)
                                    : CastTriangles(mover, direction, distance, target);
}

bool Overlap(const Placed& a, const Placed& b) {
    // Puts the convex shape first. Two triangle meshes give false without being measured.
    if (!a.shape->isConvex()) return b.shape->isConvex() && Overlap(b, a);
    if (b.shape->isConvex()) return !GapBetween(a, b);

    bool touches = false;
    TriangleVisitor visitor([&](const btTriangleShape& triangle, int) {
        touches = touches || !GapBetween(a, {&triangle, b.pose});
    });
    // The bounds of `a` in the mesh's space limit the visit to triangles that could touch it.
    btVector3 min, max;
    a.shape->getAabb(b.pose.inverseTimes(a.pose), min, max);
    AsTriangles(b).processAllTriangles(&visitor, min, max);
    return touches;
}

Vec3 ClosestPoint(const Placed& target, Vec3 point) {
    const btSphereShape dot(0);
    const Placed probe{&dot, btTransform(btQuaternion::getIdentity(), ToBullet(point))};
    Gap nearest{kInfinity, ToBullet(point), {}};
    const auto consider = [&](const Placed& convex) {
        // No gap means that the point lies in the solid or on it, and then it is its own closest
        // point, at width 0.
        const Gap gap = GapBetween(probe, convex).value_or(Gap{0, ToBullet(point), {}});
        if (gap.width < nearest.width) nearest = gap;
    };
    if (target.shape->isConvex()) {
        consider(target);
    } else {
        ForEachTriangle(target, [&](const btTriangleShape& triangle, int) {
            consider({&triangle, target.pose});
        });
    }
    return FromBullet(nearest.point);
}

std::vector<Vec3> SurfaceOf(const Placed& placed) {
    if (placed.shape->isConvex()) return ConvexSurface(placed);
    std::vector<Vec3> corners;
    ForEachTriangle(placed, [&](const btTriangleShape& triangle, int) {
        // The corners keep their order, and with it the winding that `Triangles` gave them.
        for (const btVector3& corner : triangle.m_vertices1)
            corners.push_back(FromBullet(placed.pose * corner));
    });
    return corners;
}

}  // namespace varuk::detail
