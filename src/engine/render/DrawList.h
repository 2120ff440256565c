#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace varuk {

/// The texture coordinate of a vertex that shows only its colour.
inline const Vec2 kNoTexture{-1e4f};
/// All of a texture, upright: the coordinates at a rectangle's lower left and upper right corner.
inline const Rect kWholeTexture{{0, 1}, {1, 0}};

struct DrawVertex {
    Vec2 position;
    Vec2 uv = kNoTexture;
    Color color;
};

/// The look of a rounded box. Lengths are in the units of the box's rectangle.
struct BoxStyle {
    Color fill;
    /// With it, the fill shades from `fill` at the top to this.
    std::optional<Color> fillBottom;
    /// Top left, top right, bottom right, bottom left; each is limited to half the shorter side.
    Vec4 radius{0};
    /// The border lies inside the rectangle.
    float borderWidth = 0;
    Color borderColor = kClear;
    Color shadowColor = kClear;
    /// The width of the shadow's soft edge, half of which lies outside the box.
    float shadowBlur = 0;
    Vec2 shadowOffset;
};

struct DrawPlate;

/// Flat shapes in the order in which they are painted, with y up. They are transformed and clipped as they
/// are added, so a list costs one draw call for each change of texture. Textures must outlive the frame.
class DrawList {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };
    /// A run of indices that share a texture, which may be null.
    struct Batch {
        const Texture* texture = nullptr;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// Empties the list and resets the transform and the clips.
    void Clear();
    /// From the space of the shapes that follow to the canvas's; depth is dropped.
    void SetTransform(const Mat4& value);
    /// The size of a pixel in the canvas's space, over which edges are smoothed. 1 on the screen.
    void SetPixelSize(float value) { pixelSize = value; }

    /// Until the matching pop, only what lies within this rounded rectangle (under the present transform)
    /// and all earlier clips is kept.
    void PushClip(const Rect& rect, float radius = 0);
    void PopClip();

    /// Vertex colours multiply the texture.
    void AddTriangles(std::span<const DrawVertex> corners, std::span<const std::uint32_t> triangles,
                      const Texture* texture = nullptr);
    /// `uv.min` is the texture coordinate at `rect.min`, and `uv.max` that at `rect.max`.
    void AddQuad(const Rect& rect, Color color, const Texture* texture = nullptr,
                 const Rect& uv = kWholeTexture);
    /// With smooth edges. A circle is a square with a large radius.
    void AddBox(const Rect& rect, const BoxStyle& style);
    /// Four corners in order round a quad in space, neither transformed nor clipped.
    void AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture);
    /// The same from its middle and the vectors to its right and its top edge, showing the whole texture.
    void AddSheet(Vec3 center, Vec3 right, Vec3 up, Color color, const Texture* texture);
    /// The plate's picture, with its area moved by `toCanvas` and faded by `alpha`. Neither transformed nor
    /// clipped.
    void AddPlate(std::shared_ptr<const DrawPlate> plate, const Mat4& toCanvas, float alpha);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }
    /// Those whose pictures the list shows, which are to be painted before it is drawn.
    const std::vector<std::shared_ptr<const DrawPlate>>& Plates() const { return plates; }
    bool IsEmpty() const { return batches.empty(); }
    /// Whether both hold the same shapes, in the same order and with the same textures.
    bool HasSameShapes(const DrawList& other) const;
    /// The triangles whose bounds pass the test, in their batches: the part that is to be drawn.
    DrawList Keeping(const std::function<bool(const Bounds&)>& keeps) const;
    /// Around the triangles of one batch.
    Rect AreaOf(const Batch& batch) const;

private:
    /// Keeps the points p with dot(xy, p) + z >= 0.
    using Edge = Vec3;

    Vec2 Transformed(Vec2 point) const { return origin + axisX * point.x + axisY * point.y; }
    float LocalPixelSize() const;
    void AddClipped(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    static Vertex Placed(const DrawVertex& vertex);
    void Append(const DrawVertex& vertex);
    /// Puts the indices from `first` on into a batch.
    void CloseBatch(std::size_t first, const Texture* texture);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<std::shared_ptr<const DrawPlate>> plates;

    Vec2 origin;
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    float pixelSize = 1;
    std::vector<Edge> clipEdges;
    std::vector<std::size_t> clipStarts;
    /// Scratch space, kept to spare allocations.
    std::vector<DrawVertex> placed;
    std::vector<DrawVertex> polygon;
};

/// Shapes that are painted once into a picture of their own, from which a list lays them, faded and moved as
/// a whole, as a window that opens is.
struct DrawPlate {
    /// In the space of the list at rest.
    DrawList shapes;
    /// Whole pixels around the shapes, which the picture covers.
    Rect area;
    /// A render target of the area's size.
    std::shared_ptr<Texture> picture;
};

}  // namespace varuk
