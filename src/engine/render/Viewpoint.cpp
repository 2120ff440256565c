#include "engine/render/Viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace varuk {
namespace {

/// Where a perspective view really ends: beyond any skyline.
constexpr float kHorizon = 3000;

}  // namespace

Mat4 Viewpoint::ViewProjection() const {
    const float half = lens.orthographicSize;
    const Mat4 projection =
        lens.orthographic
            ? glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, lens.nearClip, lens.farClip)
            : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearClip, kHorizon);
    return projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

float Viewpoint::HalfHeightAt(float distance) const {
    return lens.orthographic ? lens.orthographicSize
                             : distance * std::tan(glm::radians(lens.fieldOfView) / 2);
}

Vec3 Viewpoint::Project(Vec3 worldPoint) const {
    const Vec3 local = glm::inverse(rotation) * (worldPoint - position);
    const float half = HalfHeightAt(local.z == 0 ? 1e-6f : local.z);
    return {0.5f + Vec2(local) / (2 * half * Vec2(aspect, 1)), local.z};
}

Vec3 Viewpoint::Unproject(Vec3 viewPoint) const {
    const Vec2 across = (Vec2(viewPoint) - 0.5f) * 2.0f * HalfHeightAt(viewPoint.z) * Vec2(aspect, 1);
    return position + rotation * Vec3(across, viewPoint.z);
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
    });
}

}  // namespace varuk
