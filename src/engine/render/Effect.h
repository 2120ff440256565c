#pragma once

#include "engine/modelling/Mesh.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/SheetShape.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

namespace varuk {

/// The base of what is drawn as see-through sheets rather than from a model: particles, lines and sprites.
class Effect : public Component {
public:
    static void Describe(Type<Effect>& type);

    /// Empty while there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Adds its sheets in the world's space, with their colours multiplied by `light`.
    virtual void Draw(DrawList& list, const Viewpoint& view, Color light) const = 0;
    /// Whether it lies on the ground, under all other effects.
    virtual bool IsGroundShadow() const { return false; }

    /// Each sheet shows the texture, else the picture, else the shape.
    std::shared_ptr<Texture> texture;
    const Picture* picture = nullptr;
    SheetShape shape = SheetShape::Soft;
    /// `Opaque` counts as `Transparent`.
    Blend blend = Blend::Transparent;
    /// Whether it darkens with the night, as steam and dust do.
    bool lit = false;
    /// Whether it shows through what stands before it.
    bool onTop = false;

protected:
    /// Null for a plain square.
    const Texture* SheetTexture() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace varuk
