#pragma once

#include <vector>

#include "engine/render/Effect.h"

namespace varuk {

/// A ribbon through points, which turns its face to the camera.
class LineRenderer : public Effect {
public:
    static void Describe(Type<LineRenderer>& type);
    LineRenderer() { shape = SheetShape::Square; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Viewpoint& view, Color light) const override;

    /// In the world's space, or with `local` in the object's.
    std::vector<Vec3> points;
    bool local = false;
    float width = 0.05f;
    /// From 0 at the first point to 1 at the last.
    Gradient color;
    /// How often the shape or picture repeats along the whole line.
    float tiling = 1;

private:
    Vec3 PointAt(std::size_t index) const {
        return local ? GetObject().ToWorld(points[index]) : points[index];
    }
};

}  // namespace varuk
