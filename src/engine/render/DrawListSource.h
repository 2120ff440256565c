#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/scene/Layers.h"

namespace varuk {

/// Where a canvas is drawn.
struct CanvasPlacement {
    /// From the canvas's space to the world's, for a canvas in the world: it lies in the plane z = 0 and is
    /// read looking along +Z. Without it the canvas covers the screen, in pixels from the lower left corner.
    std::optional<Mat4> toWorld;
    /// In the world: its extent in its own space, for culling, and the layer by which cameras see it.
    Rect extent;
    Layer layer;
    /// In the world: whether it shows through what stands before it.
    bool onTop = false;
    /// On the screen, higher orders cover lower ones, and equal ones follow the order of adding.
    int order = 0;
};

/// What the renderer asks of a canvas. It is drawn between `The<RenderScene>().canvases.Add(this)` and
/// `Remove(this)`.
class DrawListSource {
public:
    virtual CanvasPlacement Placement() const = 0;
    /// Adds the shapes to an empty list. Called only when the canvas is seen, once for each camera.
    virtual void Draw(DrawList& list) = 0;

protected:
    ~DrawListSource() = default;
};

}  // namespace varuk
