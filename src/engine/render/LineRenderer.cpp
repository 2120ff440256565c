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

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (std::size_t i = 0; i < points.size(); ++i) bounds.Include(Bounds::Around(PointAt(i), Vec3(width)));
    return bounds;
}

void LineRenderer::Draw(DrawList& list, const Viewpoint& view, Color light) const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(PointAt(i - 1), PointAt(i));
    if (length == 0) return;

    std::array<DrawList::Vertex, 2> before{};
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = PointAt(i);
        const Vec3 previous = PointAt(i == 0 ? 0 : i - 1);
        const Vec3 along = PointAt(std::min(i + 1, points.size() - 1)) - previous;
        const Vec3 sight = view.lens.orthographic ? view.Forward() : point - view.position;
        const Vec3 side = Normalized(glm::cross(sight, along)) * (width / 2);
        travelled += glm::distance(previous, point) / length;

        const Pixel pixel = Pixel::From(color.Evaluate(travelled) * light);
        const std::array<DrawList::Vertex, 2> here{
            {{point - side, {travelled * tiling, 1}, pixel}, {point + side, {travelled * tiling, 0}, pixel}}};
        if (i > 0) list.AddQuad({before[0], before[1], here[1], here[0]}, SheetTexture());
        before = here;
    }
}

}  // namespace varuk
