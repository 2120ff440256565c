#pragma once

#include "engine/physics/Collider.h"

namespace varuk {

class Model;

/// The surface of a model. Prefer boxes: they are cheaper, and solid inside.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    /// `RayHit::triangle` counts the triangles of this model's finest mesh.
    const Model* GetModel() const { return model; }
    /// Whether it is the hull around the model: when so set, as a trigger, and on a dynamic body.
    bool IsConvex() const;

private:
    detail::Shape MakeShape(Vec3 scale) const override;

    const Model* model = nullptr;
    bool convex = false;
};

}  // namespace varuk
