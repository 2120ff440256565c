#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class BuildItem;
class Material;
class MeshRenderer;

/// Marks the object that carries a ghost by the point with which the item meets a surface. Its +Y points away
/// from a floor or a ceiling, and its +Z away from a wall.
class PivotHelper : public Component {
public:
    /// Makes the item's ghost, hung under a pivot at the origin. Unless the item names a preview, the ghost
    /// is the meshes and colliders of its own template, and nothing of it that would act.
    static PivotHelper& MakeGhost(const BuildItem& item);

    Object& Ghost() const { return *GetObject().Children().front(); }
};

/// On a ghost's pivot: finds out whether the item would overlap something there, and tints the ghost. It asks
/// the physics world at once, so the answer is never that of an earlier pose.
class PlaceObjCollisionDetector : public Component {
public:
    bool Detect();

    /// In the pivot's space.
    Vec3 awayFromSurface = kUp;
    LayerMask blockingLayers;
    const Material* placeableMat = nullptr;
    const Material* unplaceableMat = nullptr;

private:
    void OnCreate() override;

    bool Overlaps(const Bounds& volume) const;

    std::vector<Handle<MeshRenderer>> meshes;
    /// The ghost's colliders, in the pivot's space.
    std::vector<Bounds> volumes;
};

}  // namespace varuk
