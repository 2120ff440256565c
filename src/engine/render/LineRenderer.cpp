/*
 * Builds a ribbon that faces the camera, anew for each `Draw`. It measures the line first, then
 * gives each point a sideways offset and its share of the length, and finally cuts the stretches
 * between points into quads. The shares drive both the colour and the place in the picture.
 */
#include "engine/render/LineRenderer.h"

namespace varuk {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Effect>();
    type.Field("points", &LineRenderer::points);
    type.Field("local", &LineRenderer::local);
    type.Field("width", &LineRenderer::width);
    type.Field("color", &LineRenderer::color);
    type.Field("tiling", &LineRenderer::tiling);
}
VARUK_REGISTER(LineRenderer);

// Each point is padded on all axes, because the ribbon may turn any way to face the camera.
Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (std::size_t i = 0; i < points.size(); ++i) bounds.Include(Bounds::Around(PointAt(i), Vec3(width)));
    return bounds;
}

void LineRenderer::Draw(DrawList& list, const Viewpoint& view, Color light) const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(PointAt(i - 1), PointAt(i));
    // With no points, a single one or all in one place there is nothing to draw, and the shares
    // below would divide by zero.
    if (length == 0) return;

    struct Edge {
        Vec3 point;
        Vec3 side;
        /// From 0 at the first point to 1 at the last.
        float travelled;
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = PointAt(i);
        const Vec3 previous = PointAt(i == 0 ? 0 : i - 1);
        // At an inner point this runs from the point before to the one after, so both stretches
        // share one edge at a bend. At the ends the missing neighbour is the point itself.
        const Vec3 along = PointAt(std::min(i + 1, points.size() - 1)) - previous;
        // Orthographic sight lines are all parallel; in perspective each point has its own.
        const Vec3 sight = view.lens.orthographic ? view.Forward() : point - view.position;
        travelled += glm::distance(previous, point) / length;
        edges.push_back({point, Normalized(glm::cross(sight, along)) * (width / 2), travelled});
    }

    // A sheet's picture is not repeated by the sampler, so each repeat along the line is a quad of its own.
    constexpr float kMostRepeats = 2000;
    // Outside this range each stretch is a single quad, which bounds the number of quads.
    const bool repeats = tiling > 0 && tiling <= kMostRepeats;
    const auto add = [&](const Edge& from, const Edge& to, float fromU, float toU) {
        const Pixel fromPixel = Pixel::From(color.Evaluate(from.travelled) * light);
        const Pixel toPixel = Pixel::From(color.Evaluate(to.travelled) * light);
        list.AddQuad({DrawList::Vertex{from.point - from.side, {fromU, 1}, fromPixel},
                      DrawList::Vertex{from.point + from.side, {fromU, 0}, fromPixel},
                      DrawList::Vertex{to.point + to.side, {toU, 0}, toPixel},
                      DrawList::Vertex{to.point - to.side, {toU, 1}, toPixel}},
                     SheetTexture());
    };
    const auto at = [](const Edge& from, const Edge& to, float t) {
        return Edge{Lerp(from.point, to.point, t), Lerp(from.side, to.side, t),
                    Lerp(from.travelled, to.travelled, t)};
    };
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const Edge& from = edges[i - 1];
        const Edge& to = edges[i];
        const float fromU = from.travelled * tiling;
        const float toU = to.travelled * tiling;
        // Points in the same place have equal `fromU` and `toU`, which would divide by zero below.
        if (!repeats || toU <= fromU) {
            add(from, to, fromU, toU);
            continue;
        }
        // A stretch from 0.5 to 1.25 becomes two quads, with picture coordinates 0.5 to 1 and 0 to
        // 0.25, which meet two thirds of the way along.
        for (float u = fromU; u < toU;) {
            const float tile = std::floor(u);
            const float next = std::min(tile + 1, toU);
            add(at(from, to, (u - fromU) / (toU - fromU)), at(from, to, (next - fromU) / (toU - fromU)),
                u - tile, next - tile);
            u = next;
        }
    }
}

}  // namespace varuk
