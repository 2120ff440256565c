/*
 * Collects points and faces that refer to them by index, and derives repeatable pseudo-random
 * numbers from seeds and positions. Add returns the index that AddFace and Join expect.
 */
#include "engine/modelling/detail/Surface.h"

namespace varuk::modelling {

int Surface::Add(Vec3 position, Vec2 uv, float alpha) {
    points.push_back({position, uv, alpha});
    return static_cast<int>(points.size()) - 1;
}

void Surface::AddFace(std::array<int, 4> corners, IVec2 cell, int group) {
    Face face{{-1, -1, -1, -1}, cell, group};
    int count = 0;
    for (int corner : corners) {
        // Unused slots hold -1, so a corner of -1 is skipped like a repeated one: {5, 5, 6, 7} is
        // stored as {5, 6, 7, -1}.
        if (std::ranges::find(face.points, corner) == face.points.end()) face.points[count++] = corner;
    }
    if (count >= 3) faces.push_back(face);
}

void Surface::Join(const std::vector<int>& lower, const std::vector<int>& upper, int row, int group) {
    // `upper` needs at least as many points as `lower`.
    for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
        AddFace({lower[i], upper[i], upper[i + 1], lower[i + 1]}, {i, row}, group);
    }
}

Vec3 Surface::AreaNormal(const Face& face) const {
    const auto at = [&](int corner) { return points[face.points[corner]].position; };
    // Half the cross product of the diagonals; a triangle reuses its first point as the fourth.
    return 0.5f * glm::cross(at(2) - at(0), at(face.Count() == 4 ? 3 : 0) - at(1));
}

Bounds Surface::GetBounds() const {
    Bounds bounds;
    for (const Point& point : points) bounds.Include(point.position);
    return bounds;
}

std::uint32_t MixSeed(std::uint32_t seed, std::uint32_t index) {
    std::uint32_t bits = seed * 0x9e3779b1u + index + 0x7f4a7c15u;
    bits = (bits ^ (bits >> 16)) * 0x85ebca6bu;
    bits = (bits ^ (bits >> 13)) * 0xc2b2ae35u;
    return bits ^ (bits >> 16);
}

float Noise(std::uint32_t seed, std::uint32_t index) {
    // A float holds the remaining 24 bits exactly, so the result stays below 1.
    return static_cast<float>(MixSeed(seed, index) >> 8) / (1 << 24);
}

std::uint32_t SeedAt(Vec3 position) {
    const glm::ivec3 cell = glm::round(position * 2000.f);
    return MixSeed(MixSeed(cell.x, cell.y), cell.z);
}

}  // namespace varuk::modelling
