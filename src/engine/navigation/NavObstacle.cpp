/*
 * Works out the upright, rounded box that an obstacle takes from the mesh, and queues the obstacle
 * with NavWorld when that shape may have changed. Enabling, disabling and a new pose all go
 * through Touch, which hands over the component and not a footprint.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/detail/NavWorld.h"
#include "engine/physics/Collider.h"

namespace varuk {

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Order(kEngineOrder);
    type.Field("center", &NavObstacle::center);
    type.Field("size", &NavObstacle::size);
    type.Field("radius", &NavObstacle::radius);
    type.Field("height", &NavObstacle::height);
}
VARUK_REGISTER(NavObstacle);

NavObstacle::Footprint NavObstacle::GetFootprint() const {
    const Object& object = GetObject();
    const Vec3 scale = glm::abs(object.Scale());
    // A cylinder is a box without width or depth, so its rounding alone makes the circle. The
    // wider of the two level scales counts: radius 0.5 at scale (1, 1, 2) gives 1.
    if (radius) {
        return {.center = object.ToWorld(center),
                .extents = kUp * (height * scale.y / 2),
                .rounding = *radius * std::max(scale.x, scale.z)};
    }
    // A size of its own hides the collider. Otherwise `center` is an offset from the collider's
    // centre.
    const BoxCollider* box = size ? nullptr : Get<BoxCollider>().Get();
    const Vec3 middle = box ? box->Center() + center : center;
    const Vec3 scaledSize = (box ? box->Size() : size.value_or(Vec3(1))) * scale;

    // A box that has toppled gets the upright one around it, turned to the more level of two of its axes.
    const Vec3 level =
        std::abs(object.Right().y) < std::abs(object.Forward().y) ? object.Right() : object.Forward();
    // Right and forward are perpendicular, so they cannot both be upright, and the flattened one
    // keeps some length to look along.
    const Quat upright = LookRotation(Flat(level));
    // The object's rotation as seen from the upright frame. For a box that was merely turned about
    // the vertical it is the identity, and the extents stay half the scaled size.
    const Mat4 tilt = glm::mat4_cast(glm::conjugate(upright) * Rotation());
    return {object.ToWorld(middle), upright * kRight,
            Bounds::Around({}, scaledSize).Transformed(tilt).Extents()};
}

void NavObstacle::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Pose && IsRunning()) Touch();
}

void NavObstacle::Validate(Validation& validation) const {
    validation.Require(!size || !radius, "give a size or a radius, not both");
    validation.Require(size || radius || Get<BoxCollider>(), "it needs a size, a radius or a BoxCollider");
}

void NavObstacle::Touch() {
    GetWorld().Get<detail::NavWorld>().Queue(*this);
}

}  // namespace varuk
