/*
 * Turns boxes, quads and triangles into one vertex and index buffer, split into batches by
 * texture. Flat shapes pass through AddTriangles, which applies the transform, tests them against
 * the clip edges and cuts them where needed; quads in space and plates skip those steps. Both
 * paths append indices first or last but end in CloseBatch, which extends the last batch or opens
 * a new one. Boxes are built as concentric rings whose outermost band fades to nothing, which
 * smooths their edges. Transform, pixel size and clips are state that affects only the shapes
 * added afterwards.
 */
#include "engine/render/DrawList.h"

#include <cstring>

namespace varuk {
namespace {

constexpr std::array<std::uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
constexpr int kMostSteps = 16;

/// For each number of steps, the directions of the points of a rounded corner, from the left round to the
/// top, as the first corner is traced; the others are the same turned.
using CornerDirections = std::array<std::array<Vec2, kMostSteps + 1>, kMostSteps + 1>;
// Row `steps` holds steps + 1 directions from angle pi down to pi / 2. With 2 steps these are 180,
// 135 and 90 degrees. The table is built once, on the first call.
const CornerDirections& DirectionsOfCorners() {
    static const CornerDirections directions = [] {
        CornerDirections made{};
        for (int steps = 0; steps <= kMostSteps; ++steps) {
            for (int step = 0; step <= steps; ++step) {
                const float angle = (2 - static_cast<float>(step) / std::max(steps, 1)) * kPi / 2;
                made[steps][step] = {std::cos(angle), std::sin(angle)};
            }
        }
        return made;
    }();
    return directions;
}

/// The outline of a rounded rectangle, which can be grown and shrunk keeping its number of points.
class RoundedOutline {
public:
    // `radii` is limited by `halfSide`, so `halfSide` must stay declared before it: members are
    // initialised in the order of declaration.
    RoundedOutline(const Rect& box, Vec4 radius, float pixelSize)
        : rect(box), halfSide(std::min(box.Size().x, box.Size().y) / 2), radii(glm::min(radius, halfSide)) {
        const float largest = std::max({radii.x, radii.y, radii.z, radii.w, 0.0f});
        // Finer steps for larger corners, by the square root of the radius in pixels: 16 pixels
        // give 4 * 1.5 = 6 steps and 28 points in all, and from about 114 pixels on the limit of
        // 16 holds. Radius 0 gives 0 steps, one point for each corner.
        steps = std::min(static_cast<int>(std::ceil(std::sqrt(largest / pixelSize) * 1.5f)), kMostSteps);
    }

    std::uint32_t PointCount() const { return 4 * (steps + 1); }

    /// Visits the points clockwise, `grow` outside the outline.
    template <class Visit>
    void Trace(float grow, Visit visit) const {
        static const Vec2 kCorners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        const std::array<Vec2, kMostSteps + 1>& directions = DirectionsOfCorners()[steps];
        // Shrinking stops at half the shorter side, where the outline has collapsed to a line or a
        // point; beyond that it would turn inside out.
        grow = std::max(grow, -halfSide);
        for (int corner = 0; corner < 4; ++corner) {
            // A sharp corner has a single point and stays sharp when grown. With a radius, that
            // point would be pushed along one direction only instead of out along both axes.
            const float radius = steps == 0 ? 0 : std::max(radii[corner] + grow, 0.0f);
            const Vec2 center = rect.Center() + kCorners[corner] * (rect.Size() * 0.5f + grow - radius);
            for (int step = 0; step <= steps; ++step) {
                // Each corner is a quarter turn clockwise from the one before.
                Vec2 direction = directions[step];
                for (int turn = 0; turn < corner; ++turn) direction = {direction.y, -direction.x};
                visit(center + radius * direction);
            }
        }
    }

private:
    Rect rect;
    float halfSide;
    Vec4 radii;
    int steps = 0;
};

/// Rings from the outside in, joined by bands.
class Rings {
public:
    // Room for `most` rings: six indices for each point in every band between two rings, and at
    // most three for each in the centre. Four points and four rings reserve 16 corners and 84
    // indices.
    explicit Rings(const RoundedOutline& shape, int most) : outline(shape), count(shape.PointCount()) {
        corners.reserve(count * most);
        triangles.reserve(count * (6 * (most - 1) + 3));
    }

    template <class ColorAt>
    void AddShaded(float grow, ColorAt colorAt) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        outline.Trace(grow, [&](Vec2 point) { corners.push_back({point, kNoTexture, colorAt(point)}); });
        // The first ring has none before it to join. Later ones pair point i with point i of the
        // previous ring, which lies `count` places earlier; this works because all rings have the
        // same number of points.
        for (std::uint32_t i = 0; first > 0 && i < count; ++i) {
            const std::uint32_t a = first + i;
            const std::uint32_t b = first + (i + 1) % count;
            triangles.insert(triangles.end(), {a - count, b - count, b, a - count, b, a});
        }
    }
    void Add(float grow, Color color) {
        AddShaded(grow, [&](Vec2) { return color; });
    }
    // Fans out from the first point of the last ring, which covers it because the outline is
    // convex. At least one ring must have been added, or `first` would wrap below zero.
    void FillCenter() {
        const auto first = static_cast<std::uint32_t>(corners.size()) - count;
        for (std::uint32_t i = first + 1; i + 1 < first + count; ++i) {
            triangles.insert(triangles.end(), {first, i, i + 1});
        }
    }

    std::vector<DrawVertex> corners;
    std::vector<std::uint32_t> triangles;

private:
    RoundedOutline outline;
    std::uint32_t count;
};

Rings ShadowOf(const Rect& rect, const BoxStyle& style, float pixelSize) {
    constexpr int kBands = 4;
    const float blur = std::max(style.shadowBlur, pixelSize);
    const Rect moved{rect.min + style.shadowOffset, rect.max + style.shadowOffset};
    Rings rings({moved, glm::max(style.radius, blur / 2), pixelSize * 2}, kBands + 1);
    for (int band = 0; band <= kBands; ++band) {
        const float t = static_cast<float>(band) / kBands;
        // The opacity follows a smooth curve from the outer ring to the inner: 0, 0.16, 0.5, 0.84
        // and 1 times the shadow's own. Half of it falls on the moved outline itself, where the
        // ring's growth is 0.
        rings.Add(blur * (0.5f - t), style.shadowColor.WithAlpha(style.shadowColor.a * t * t * (3 - 2 * t)));
    }
    // The hole left in the middle begins blur / 2 inside the moved outline, so a smaller shift
    // keeps it beneath the box. With a blur of 12 and an offset of 4, 4 < 6 leaves the centre out
    // and spares painting it.
    const bool isCovered = style.fill.a >= 1 && glm::length(style.shadowOffset) < blur / 2;
    if (!isCovered) rings.FillCenter();
    return rings;
}

// For an edge with a unit normal this is the distance from it in canvas units, positive on the
// side that is kept.
float Side(Vec3 edge, Vec2 point) {
    return glm::dot(Vec2(edge), point) + edge.z;
}

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    plates.clear();
    clipEdges.clear();
    clipStarts.clear();
    SetTransform(Mat4(1));
    // The pixel size is reset too, so a list that is not for the screen needs SetPixelSize again
    // after each Clear.
    pixelSize = 1;
}

void DrawList::SetTransform(const Mat4& value) {
    axisX = value[0];
    axisY = value[1];
    origin = value[3];
}

// A canvas pixel measured in the shapes' own units: under a scale of 2 it is 0.5. The longer axis
// decides, and the floor avoids dividing by zero when the transform flattens everything.
float DrawList::LocalPixelSize() const {
    return pixelSize / std::max({glm::length(axisX), glm::length(axisY), 1e-6f});
}

void DrawList::PushClip(const Rect& rect, float radius) {
    // Recorded before the early return, so that an empty clip also has an entry for its PopClip to
    // remove.
    clipStarts.push_back(clipEdges.size());
    const float turn = axisX.x * axisY.y - axisX.y * axisY.x;
    // This edge scores -1 at every point, so nothing passes until it is popped.
    if (rect.IsEmpty() || turn == 0) return clipEdges.push_back({0, 0, -1});

    std::vector<Vec2> points;
    RoundedOutline(rect, Vec4(radius), LocalPixelSize()).Trace(0, [&](Vec2 p) {
        points.push_back(Transformed(p));
    });
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 along = points[(i + 1) % points.size()] - points[i];
        // Points that nearly coincide give no reliable direction, and normalising a zero length
        // would yield NaN.
        if (glm::length(along) < pixelSize * 0.01f) continue;
        // The points run clockwise, so the inside lies to the right of each side. A mirroring
        // transform reverses that, which the sign of `turn` corrects. For a top side from (0, 50)
        // to (100, 50) the edge is (0, -1, 50), and a point at y = 60 scores -10.
        const Vec2 inwards = glm::normalize(Vec2(along.y, -along.x)) * glm::sign(turn);
        clipEdges.emplace_back(inwards, -glm::dot(inwards, points[i]));
    }
}

void DrawList::PopClip() {
    if (clipStarts.empty()) return;
    // Cuts back to the length before the matching push, which leaves the edges of outer clips in
    // force.
    clipEdges.resize(clipStarts.back());
    clipStarts.pop_back();
}

void DrawList::AddTriangles(std::span<const DrawVertex> corners, std::span<const std::uint32_t> triangles,
                            const Texture* texture) {
    placed.clear();
    Rect around{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const DrawVertex& corner : corners) {
        placed.push_back({Transformed(corner.position), texture ? corner.uv : kNoTexture, corner.color});
        around = {glm::min(around.min, placed.back().position), glm::max(around.max, placed.back().position)};
    }
    bool isCut = false;
    for (const Edge& edge : clipEdges) {
        // Within an edge where all corners of the rectangle round them are: the clip is convex.
        const bool isWithin = std::min({Side(edge, around.min), Side(edge, around.max),
                                        Side(edge, {around.min.x, around.max.y}),
                                        Side(edge, {around.max.x, around.min.y})}) >= 0;
        if (isWithin) continue;
        const auto outside =
            std::ranges::count_if(placed, [&](const auto& v) { return Side(edge, v.position) < 0; });
        // Wholly beyond one edge means wholly outside the convex clip. Returning here is clean, as
        // neither vertices nor indices have been added yet.
        if (outside == std::ssize(placed)) return;
        isCut |= outside > 0;
    }

    const std::size_t first = indices.size();
    if (isCut) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            AddClipped(placed[triangles[i]], placed[triangles[i + 1]], placed[triangles[i + 2]]);
        }
    } else {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        indices.resize(first + triangles.size());
        // The given indices count from this call's first corner, so they are moved past the
        // vertices already present: with 100 of them, 0, 1, 2 become 100, 101, 102.
        for (std::size_t i = 0; i < triangles.size(); ++i) indices[first + i] = base + triangles[i];
        vertices.resize(base + placed.size());
        for (std::size_t i = 0; i < placed.size(); ++i) vertices[base + i] = Placed(placed[i]);
    }
    CloseBatch(first, texture);
}

// Cuts the triangle by one edge after another. Each pass appends the surviving outline behind the
// old one and then erases the old, so the result of one edge is the input of the next. An outline
// that vanishes stays empty and yields no triangles.
void DrawList::AddClipped(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    polygon = {a, b, c};
    for (const Edge& edge : clipEdges) {
        const std::size_t count = polygon.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copies, not references: the pushes below may reallocate the polygon.
            const DrawVertex from = polygon[i];
            const DrawVertex to = polygon[(i + 1) % count];
            const float fromSide = Side(edge, from.position);
            const float toSide = Side(edge, to.position);
            if (fromSide >= 0) polygon.push_back(from);
            if ((fromSide >= 0) == (toSide >= 0)) continue;
            // The sides differ in sign here, so the divisor is never 0. Sides of 3 and -1 give t =
            // 0.75, the point where the line crosses the edge.
            const float t = fromSide / (fromSide - toSide);
            polygon.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                               Lerp(from.color, to.color, t)});
        }
        polygon.erase(polygon.begin(), polygon.begin() + count);
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const DrawVertex& vertex : polygon) Append(vertex);
    // A convex outline of n points becomes a fan of n - 2 triangles.
    for (std::uint32_t i = first + 1; i + 1 < vertices.size(); ++i)
        indices.insert(indices.end(), {first, i, i + 1});
}

DrawList::Vertex DrawList::Placed(const DrawVertex& vertex) {
    return {Vec3(vertex.position, 0), vertex.uv, Pixel::From(vertex.color)};
}

void DrawList::Append(const DrawVertex& vertex) {
    vertices.push_back(Placed(vertex));
}

void DrawList::CloseBatch(std::size_t first, const Texture* texture) {
    const auto count = static_cast<std::uint32_t>(indices.size() - first);
    if (count == 0) return;
    // Only a change between two textures opens a batch. Plain shapes join whatever comes before,
    // and a plain batch takes on the first texture that follows: plain, A, plain, B makes two
    // batches. This relies on plain vertices carrying kNoTexture.
    if (batches.empty() || (texture && batches.back().texture && texture != batches.back().texture)) {
        batches.push_back({texture, static_cast<std::uint32_t>(first), 0});
    }
    if (texture) batches.back().texture = texture;
    batches.back().count += count;
}

void DrawList::AddQuad(const Rect& rect, Color color, const Texture* texture, const Rect& uv) {
    const DrawVertex corners[] = {{rect.min, uv.min, color},
                                  {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
                                  {rect.max, uv.max, color},
                                  {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}};
    AddTriangles(corners, kQuad, texture);
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture) {
    const std::size_t first = indices.size();
    // The indices come first because they are based on the vertex count before the corners are
    // added.
    for (std::uint32_t index : kQuad) indices.push_back(vertices.size() + index);
    for (const Vertex& corner : corners) {
        vertices.push_back({corner.position, texture ? corner.uv : kNoTexture, corner.color});
    }
    CloseBatch(first, texture);
}

// `right` and `up` are half extents: lengths of 1 and 2 make a sheet 2 wide and 4 high.
void DrawList::AddSheet(Vec3 center, Vec3 right, Vec3 up, Color color, const Texture* texture) {
    const Pixel pixel = Pixel::From(color);
    AddQuad({{{center - right - up, {0, 1}, pixel},
              {center - right + up, {0, 0}, pixel},
              {center + right + up, {1, 0}, pixel},
              {center + right - up, {1, 1}, pixel}}},
            texture);
}

void DrawList::AddPlate(std::shared_ptr<const DrawPlate> plate, const Mat4& toCanvas, float alpha) {
    const Pixel pixel = Pixel::From(kWhite.WithAlpha(alpha));
    const Rect& area = plate->area;
    const auto at = [&](float x, float y) { return Vec3(Vec2(toCanvas * Vec4(x, y, 0, 1)), 0); };
    AddQuad({{{at(area.min.x, area.min.y), {0, 1}, pixel},
              {at(area.min.x, area.max.y), {0, 0}, pixel},
              {at(area.max.x, area.max.y), {1, 0}, pixel},
              {at(area.max.x, area.min.y), {1, 1}, pixel}}},
            plate->picture.get());
    // Moved only now, since the area and the picture are read through it above. Holding the plate
    // keeps its picture alive as long as the list refers to it.
    plates.push_back(std::move(plate));
}

// Compares bytes rather than numbers, so 0 and -0 count as different. The cheap comparison of
// batches comes first. Plates count only through the texture pointers in the batches, not through
// what is painted in them.
bool DrawList::HasSameShapes(const DrawList& other) const {
    const auto sameBytes = [](const auto& a, const auto& b) {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), std::span(a).size_bytes()) == 0);
    };
    const auto sameBatch = [](const Batch& a, const Batch& b) {
        return a.texture == b.texture && a.first == b.first && a.count == b.count;
    };
    return std::ranges::equal(batches, other.batches, sameBatch) && sameBytes(indices, other.indices) &&
           sameBytes(vertices, other.vertices);
}

DrawList DrawList::Keeping(const std::function<bool(const Bounds&)>& keeps) const {
    DrawList part;
    // All vertices are copied, even unused ones, so that the kept indices remain valid without
    // renumbering.
    part.vertices = vertices;
    for (const Batch& batch : batches) {
        const auto first = static_cast<std::uint32_t>(part.indices.size());
        for (std::uint32_t i = batch.first; i < batch.first + batch.count; i += 3) {
            Bounds around;
            for (std::uint32_t corner = i; corner < i + 3; ++corner)
                around.Include(vertices[indices[corner]].position);
            if (keeps(around)) {
                part.indices.insert(part.indices.end(), &indices[i], &indices[i] + 3);
            }
        }
        const auto count = static_cast<std::uint32_t>(part.indices.size()) - first;
        if (count > 0) part.batches.push_back({batch.texture, first, count});
    }
    return part;
}

Rect DrawList::AreaOf(const Batch& batch) const {
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (std::uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
        const Vec2 point(vertices[indices[i]].position);
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

void DrawList::AddBox(const Rect& rect, const BoxStyle& style) {
    if (rect.IsEmpty()) return;
    const float pixel = LocalPixelSize();
    if (style.shadowColor.a > 0) {
        const Rings shadow = ShadowOf(rect, style, pixel);
        AddTriangles(shadow.corners, shadow.triangles);
    }

    const Color bottom = style.fillBottom.value_or(style.fill);
    // The colour is linear in height, so setting it at the ring's points is enough for the
    // triangles between them to carry the shade.
    const auto fillAt = [&](Vec2 p) {
        return Lerp(bottom, style.fill, InverseLerp(rect.min.y, rect.max.y, p.y));
    };
    const bool hasBorder = style.borderWidth > 0 && style.borderColor.a > 0;
    const bool hasFill = style.fill.a > 0 || bottom.a > 0;
    if (!hasBorder && !hasFill) return;

    Rings rings({rect, style.radius, pixel}, 4);
    // The outer ring has the colour of what it borders with no opacity, so only the opacity fades
    // across the one pixel centred on the outline.
    rings.Add(pixel / 2, (hasBorder ? style.borderColor : style.fill).WithAlpha(0));
    // A border is at least a pixel wide, which keeps the rings in order from the outside in. With
    // a pixel of 1 and a border of 2 they lie at 0.5, -0.5, -1.5 and -2.5; without a border, at
    // 0.5 and -0.5.
    const float inset = hasBorder ? std::max(style.borderWidth, pixel) : 0;
    if (hasBorder) {
        rings.Add(-pixel / 2, style.borderColor);
        rings.Add(pixel / 2 - inset, style.borderColor);
    }
    rings.AddShaded(-pixel / 2 - inset, fillAt);
    if (hasFill) rings.FillCenter();
    AddTriangles(rings.corners, rings.triangles);
}

}  // namespace varuk
