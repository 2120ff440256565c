#pragma once

#include <optional>

#include "engine/modelling/Mesh.h"
#include "engine/render/Picture.h"

namespace varuk {

/// A look that is laid over a model's own, or over one of its named sections.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// Multiplies the model's colours, so a section that is to be painted is modelled white.
    Color color;
    const Picture* picture = nullptr;
    /// How often the picture repeats across and up.
    Vec2 tiling{1};
    /// Without it, a section keeps its own, unless an alpha below 1 makes it transparent.
    std::optional<Blend> blend;
    /// How far it shows whatever light falls on it.
    float glow = 0;
    /// Whether the model's own colours count as white, as for a placement ghost.
    bool plain = false;
};

}  // namespace varuk
