/*
 * Draws occluding triangles into a grid of depth samples, then tells whether a box could be seen
 * past them. `Clear` has to come first, as it also gives `depths` its size. `AddTriangle` cuts
 * each triangle at the near plane and passes the pieces to `Fill`, which keeps the nearest depth
 * at each sample; `Shows` compares those with the nearest depth of a box.
 */
#include "engine/render/OcclusionMap.h"

#include <array>

namespace varuk {
namespace {

// Depth is sampled at the corners of cells, so the samples reach all four edges of the view.
constexpr int kColumns = 192;
constexpr int kRows = 108;
constexpr int kStride = kColumns + 1;
constexpr float kDepthSlack = 2e-5f;

Vec3 ToCells(const Vec4& clip) {
    const Vec3 point = Vec3(clip) / clip.w;
    return {(point.x + 1) * (kColumns / 2), (point.y + 1) * (kRows / 2), point.z};
}

/// Negative before the near plane.
float Ahead(const Vec4& clip) {
    return clip.z + clip.w;
}

int CellBelow(float value, int last) {
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(last)));
}

}  // namespace

void OcclusionMap::Clear() {
    depths.assign(kStride * (kRows + 1), 1.0f);
}

void OcclusionMap::AddTriangle(const Vec4& a, const Vec4& b, const Vec4& c) {
    const std::array corners{a, b, c};
    std::array<Vec3, 4> kept;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec4& from = corners[i];
        const Vec4& to = corners[(i + 1) % 3];
        if (Ahead(from) >= 0) kept[count++] = ToCells(from);
        if ((Ahead(from) >= 0) == (Ahead(to) >= 0)) continue;
        // With `Ahead` at 1 and -3, the edge crosses the near plane 1 / (1 + 3), or a quarter, of
        // the way along. One corner behind the plane thus leaves four corners, hence the fan
        // below.
        kept[count++] = ToCells(Lerp(from, to, Ahead(from) / (Ahead(from) - Ahead(to))));
    }
    for (int i = 2; i < count; ++i) Fill(kept[0], kept[i - 1], kept[i]);
}

void OcclusionMap::Fill(Vec3 a, Vec3 b, Vec3 c) {
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    const Vec3 normal = glm::cross(b - a, c - a);
    // `normal.z` is twice the area in cells, so triangles under half a cell are dropped, which
    // also keeps the next division away from zero.
    if (std::abs(normal.z) < 1 || c.y < 0 || a.y > kRows) return;
    const float depthPerColumn = -normal.x / normal.z;

    const auto crossing = [](const Vec3& from, const Vec3& to, float y) {
        return to.y > from.y ? from + (to - from) * ((y - from.y) / (to.y - from.y)) : from;
    };
    for (int y = CellBelow(std::ceil(a.y), kRows), top = CellBelow(c.y, kRows); y <= top; ++y) {
        Vec3 left = crossing(a, c, y);
        Vec3 right = y < b.y ? crossing(a, b, y) : crossing(b, c, y);
        if (left.x > right.x) std::swap(left, right);
        // `CellBelow` clamps, so without this a span wholly off one side would be written into the
        // edge column.
        if (right.x < 0 || left.x > kColumns) continue;
        float* row = &depths[y * kStride];
        for (int x = CellBelow(std::ceil(left.x), kColumns), last = CellBelow(right.x, kColumns); x <= last;
             ++x) {
            row[x] = std::min(row[x], left.z + (x - left.x) * depthPerColumn);
        }
    }
}

bool OcclusionMap::Shows(const Bounds& box, const Mat4& toClipSpace) const {
    const Vec3 size = box.Size();
    std::array<Vec4, 8> corners{toClipSpace * Vec4(box.min, 1)};
    for (int axis = 0, count = 1; axis < 3; ++axis, count *= 2) {
        // The transform is linear, so adding a scaled matrix column for each axis doubles the
        // corners from 1 to 2, 4 and 8.
        for (int i = 0; i < count; ++i) corners[count + i] = corners[i] + toClipSpace[axis] * size[axis];
    }

    const auto behind = std::ranges::count_if(corners, [](const Vec4& corner) { return Ahead(corner) < 0; });
    // A box that straddles the near plane cannot be projected, so it counts as shown.
    if (behind > 0) return behind < 8;
    Vec3 low(kInfinity);
    Vec3 high(-kInfinity);
    for (const Vec4& corner : corners) {
        const Vec3 point = ToCells(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    if (high.x < 0 || high.y < 0 || low.x > kColumns || low.y > kRows) return false;

    // The samples just outside the box count too, so that it shows as soon as it peeps round an edge.
    const int first = CellBelow(low.x, kColumns);
    // A box from 10.4 to 12.3 is tested at columns 10 to 13.
    const int last = CellBelow(high.x + 1, kColumns);
    for (int y = CellBelow(high.y + 1, kRows), bottom = CellBelow(low.y, kRows); y >= bottom; --y) {
        for (int x = first; x <= last; ++x) {
            if (depths[y * kStride + x] + kDepthSlack >= low.z) return true;
        }
    }
    return false;
}

}  // namespace varuk
