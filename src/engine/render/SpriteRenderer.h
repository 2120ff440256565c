#pragma once

#include "engine/render/Effect.h"

namespace varuk {

/// One sheet, centred on its object and read looking along +Z.
class SpriteRenderer : public Effect {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Viewpoint& view, Color light) const override;

    Color color;
    /// In the object's space.
    Vec2 size{1};
    /// Whether it turns to the camera.
    bool billboard = false;
};

/// A soft dark patch under a person or a prop, which roots it to the ground where there is no shadow map.
/// The object's origin is taken to be on the ground; the patch fades as the object tips over.
class GroundShadow : public Effect {
public:
    static void Describe(Type<GroundShadow>& type);
    GroundShadow() { shape = SheetShape::Blob; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Viewpoint& view, Color light) const override;
    bool IsGroundShadow() const override { return true; }

    /// The width and depth of what casts it, in the object's space.
    Vec2 size{0.7f};
    Vec3 offset;
    float strength = 0.4f;
};

}  // namespace varuk
