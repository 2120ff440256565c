#pragma once

#include <array>

#include "engine/content/Type.h"

namespace varuk {

/// How a camera projects.
struct Lens {
    /// Makes the lens's fields those of a class that holds it as a base.
    template <class T>
    static void DescribeIn(Type<T>& type) {
        type.Field("fieldOfView", &Lens::fieldOfView);
        type.Field("nearClip", &Lens::nearClip);
        type.Field("farClip", &Lens::farClip);
        type.Field("orthographic", &Lens::orthographic);
        type.Field("orthographicSize", &Lens::orthographicSize);
    }

    /// From the bottom of the view to its top, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.08f;
    /// In perspective this is no knife: small things shrink away towards it, and buildings, the ground and
    /// the skyline stay beyond it in their plainest form.
    float farClip = 1000;
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
};

/// A lens at a place.
struct Viewpoint {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    Lens lens;
    /// Width over height.
    float aspect = 16.0f / 9;

    Vec3 Forward() const { return rotation * kForward; }
    /// From the world to clip space.
    Mat4 ViewProjection() const;
    /// Half the height of the view at that distance ahead, in metres.
    float HalfHeightAt(float distance) const;
    /// x and y run from 0 to 1 from the view's lower left corner; z is the distance ahead, negative behind.
    Vec3 Project(Vec3 worldPoint) const;
    /// The inverse of `Project`.
    Vec3 Unproject(Vec3 viewPoint) const;
};

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May be true of a box that passes just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace varuk
