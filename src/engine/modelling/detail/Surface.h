#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace varuk::modelling {

/// The bare skin of one shape, in its own space.
struct Surface {
    struct Point {
        Vec3 position;
        Vec2 uv;
        float alpha = 1;
    };
    /// A triangle or a quad, wound like a mesh's triangles.
    struct Face {
        /// A triangle's last is -1.
        std::array<int, 4> points;
        /// The column and row, for patterns.
        IVec2 cell;
        /// Normals are never smoothed between groups.
        int group = 0;

        int Count() const { return points[3] < 0 ? 3 : 4; }
    };

    std::vector<Point> points;
    std::vector<Face> faces;
    /// Whether its cells have been merged, so that a pattern shows as its mean colour.
    bool isBlurred = false;

    int Add(Vec3 position, Vec2 uv = {}, float alpha = 1);
    /// Repeated corners are merged, so a quad may shrink to a triangle or to nothing.
    void AddFace(std::array<int, 4> corners, IVec2 cell = {}, int group = 0);
    /// Quads between two rows of points. They face whoever sees the rows run rightwards, `lower` below.
    void Join(const std::vector<int>& lower, const std::vector<int>& upper, int row, int group = 0);
    /// The outward normal, as long as the face is large.
    Vec3 AreaNormal(const Face& face) const;
    Bounds GetBounds() const;
};

/// From 0 to 1, always the same for the same numbers.
float Noise(std::uint32_t seed, std::uint32_t index);
std::uint32_t MixSeed(std::uint32_t seed, std::uint32_t index);
/// The same for points that coincide.
std::uint32_t SeedAt(Vec3 position);

/// The points with `steps - 1` more between each two, on a smooth curve through them all.
template <class V>
std::vector<V> Curved(const std::vector<V>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    if (steps <= 1 || count < 3) return points;
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<V> result;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const V a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // A point written twice is a sharp corner.
        if (b == c) continue;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            result.push_back(
                b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    if (!closed) result.push_back(points.back());
    return result;
}

/// The points with each span cut into `steps` and hanging down by `sag` in its middle.
template <class V>
std::vector<V> Sagging(const std::vector<V>& points, float sag, int steps) {
    std::vector<V> result;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            result.push_back(Lerp(points[i], points[i + 1], t));
            result.back().y -= sag * 4 * t * (1 - t);
        }
    }
    result.push_back(points.back());
    return result;
}

}  // namespace varuk::modelling
