#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace varuk {

/// Cuts a box or an upright cylinder out of the navigation mesh while it is on, wherever its object goes.
/// Given neither `size` nor `radius`, it takes the shape of the object's `BoxCollider`.
class NavObstacle : public Component {
public:
    /// An upright box with rounded corners, in the world's space.
    struct Footprint {
        Vec3 center;
        /// Its own x axis, which is level.
        Vec3 across = kRight;
        Vec3 extents;
        float rounding = 0;
    };

    static void Describe(Type<NavObstacle>& type);

    Footprint GetFootprint() const;

private:
    void OnEnable() override { Touch(); }
    void OnDisable() override { Touch(); }
    void OnObjectChanged(ObjectChange change) override;
    void Validate(Validation& validation) const override;

    void Touch();

    Vec3 center;
    std::optional<Vec3> size;
    std::optional<float> radius;
    /// Of the cylinder.
    float height = 2;
};

}  // namespace varuk
