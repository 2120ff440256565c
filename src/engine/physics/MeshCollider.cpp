/*
 * Builds the collision shape for a model's mesh, as a convex hull or as loose triangles. Shapes
 * are kept per world in a map keyed by model, convexity and scale, so equal colliders get the same
 * Bullet shape. The map holds weak pointers only: a shape dies with its last user.
 */
#include "engine/physics/MeshCollider.h"

#include <map>
#include <tuple>

#include "engine/modelling/Model.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/scene/World.h"

namespace varuk {
namespace {

/// Lets the colliders of one model at one scale share a shape for as long as any of them needs it.
struct MeshShapes {
    using Key = std::tuple<const Model*, bool, float, float, float>;

    std::map<Key, std::weak_ptr<btCollisionShape>> shapes;
};

}  // namespace

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("model", &MeshCollider::model).Required();
    type.Field("convex", &MeshCollider::convex);
}
VARUK_REGISTER(MeshCollider);

bool MeshCollider::IsConvex() const {
    const RigidBody* body = Body();
    // A moving body needs the hull, since Bullet's concave triangle meshes are meant for static or
    // kinematic objects.
    return convex || IsTrigger() || (body && !body->IsKinematic());
}

detail::Shape MeshCollider::MakeShape(Vec3 scale) const {
    if (!model) return detail::Shape::Sphere(0);
    auto& shapes = GetWorld().Get<MeshShapes>().shapes;
    const MeshShapes::Key key{model, IsConvex(), scale.x, scale.y, scale.z};
    if (auto shared = shapes[key].lock()) return {shared};

    // This also drops the empty entry that the lookup above has just made for `key`; the
    // assignment below puts it back.
    std::erase_if(shapes, [](const auto& entry) { return entry.second.expired(); });
    const Mesh& mesh = model->GetMesh();
    detail::Shape shape =
        IsConvex() ? detail::Shape::Hull(mesh, scale) : detail::Shape::Triangles(mesh, scale);
    shapes[key] = shape.bullet;
    return shape;
}

}  // namespace varuk
