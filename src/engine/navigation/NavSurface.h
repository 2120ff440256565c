#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// Who a navigation mesh is made for, and how finely.
struct NavMeshSettings {
    static void Describe(Type<NavMeshSettings>& type);

    bool operator==(const NavMeshSettings&) const = default;

    /// The distance kept from walls and obstacles.
    float radius = 0.25f;
    float height = 1.7f;
    float stepHeight = 0.3f;
    float maxSlope = 45;
    float cellSize = 0.125f;
};

/// Gives its scene a navigation mesh, made from the solid colliders that are on when it is first needed.
/// Those under a `RigidBody`, a `NavAgent` or a `NavObstacle` are left out. Of several surfaces, the one
/// enabled last counts.
class NavSurface : public Component {
public:
    static void Describe(Type<NavSurface>& type);

    LayerMask Layers() const { return layers; }
    /// The space that the mesh may fill.
    Bounds Volume() const { return Bounds::Around(Position(), size); }
    const NavMeshSettings& Settings() const { return settings; }

    /// Makes the mesh again from the colliders as they are now. For what often changes, use obstacles.
    void Rebuild();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Validate(Validation& validation) const override;

    LayerMask layers = LayerMask::Of(Layer{});
    Vec3 size{200, 20, 200};
    NavMeshSettings settings;
};

}  // namespace varuk
