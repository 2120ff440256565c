#include "engine/modelling/detail/Shading.h"

namespace varuk::modelling {
namespace {

constexpr float kCornerShade = 0.34f;
constexpr float kUndersideShade = 0.14f;
constexpr float kFootShade = 0.16f;

/// How much surface lies around each point of a coarse grid. Looking into it just off a vertex tells how
/// hemmed in that is, smoothly and without casting rays.
class Crowding {
public:
    explicit Crowding(const Bounds& bounds) {
        const float longest = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z, 1e-3f});
        cell = std::max(std::min(longest / 36, 0.12f), longest / 80);
        origin = bounds.min - Vec3(cell * kMargin);
        size = glm::ivec3(bounds.Size() / cell) + 2 * kMargin + 2;
        counts.resize(static_cast<std::size_t>(size.x) * size.y * size.z);
    }

    float CellSize() const { return cell; }

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
        // Lines fan out from the corner opposite the shortest edge, so slivers cost little.
        while (glm::distance(b, c) > std::min(glm::distance(a, b), glm::distance(a, c)))
            std::tie(a, b, c) = std::tuple(b, c, a);
        const int lines = Steps(b, c);
        for (int line = 0; line <= lines; ++line) {
            const Vec3 end = b + (c - b) * ((line + 0.5f) / (lines + 1));
            const int steps = Steps(a, end) + 1;
            const Vec3 step = (end - a) / (cell * steps);
            Vec3 p = (a - origin) / cell + 0.5f;
            for (int i = 0; i <= steps; ++i, p += step) Fill(p);
        }
    }

    /// About 1 beside a wall.
    float At(Vec3 position) const {
        const Vec3 p = (position - origin) / cell;
        const glm::ivec3 low = glm::floor(p);
        if (glm::any(glm::lessThan(low, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(low, size - 1)))
            return 0;
        const Vec3 t = p - Vec3(low);
        const auto alongX = [&](int y, int z) {
            const std::uint8_t* pair = &counts[IndexOf(low + glm::ivec3(0, y, z))];
            return glm::mix<float>(pair[0] & ~kFilled, pair[1] & ~kFilled, t.x);
        };
        return glm::mix(glm::mix(alongX(0, 0), alongX(1, 0), t.y), glm::mix(alongX(0, 1), alongX(1, 1), t.y),
                        t.z) /
               9;
    }

private:
    static constexpr int kMargin = 2;
    /// A count's top bit says that the cell itself holds surface.
    static constexpr std::uint8_t kFilled = 128;

    int Steps(Vec3 from, Vec3 to) const { return static_cast<int>(glm::distance(from, to) / cell * 1.2f); }
    std::size_t IndexOf(glm::ivec3 p) const {
        return (static_cast<std::size_t>(p.z) * size.y + p.y) * size.x + p.x;
    }

    void Fill(glm::ivec3 p) {
        // Byte stores may alias any member, so what the loop needs is held in locals.
        std::uint8_t* const cells = counts.data();
        const std::size_t own = IndexOf(p);
        if (cells[own] & kFilled) return;
        cells[own] |= kFilled;
        const auto row = static_cast<std::size_t>(size.x);
        const std::size_t plane = row * static_cast<std::size_t>(size.y);
        std::uint8_t* const corner = cells + own - plane - row - 1;
        for (std::size_t z = 0; z < 3 * plane; z += plane) {
            for (std::size_t y = z; y < z + 3 * row; y += row) {
                ++corner[y];
                ++corner[y + 1];
                ++corner[y + 2];
            }
        }
    }

    float cell;
    Vec3 origin;
    glm::ivec3 size;
    std::vector<std::uint8_t> counts;
};

}  // namespace

void BakeShade(Mesh& mesh, std::span<const float> strengths) {
    std::size_t opaque = 0;
    for (const MeshSection& section : mesh.sections)
        opaque += section.blend == Blend::Opaque ? section.indexCount : 0;
    if (opaque == 0 || std::ranges::max(strengths) <= 0) return;

    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    Bounds bounds;
    for (std::size_t i = 0; i < opaque; ++i) bounds.Include(corner(i));
    Crowding crowding(bounds);
    for (std::size_t i = 0; i < opaque; i += 3) crowding.AddTriangle(corner(i), corner(i + 1), corner(i + 2));

    const float cell = crowding.CellSize();
    const bool stands = std::abs(bounds.min.y) < cell;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (strengths[i] <= 0) continue;
        Vertex& vertex = mesh.vertices[i];
        const auto crowdAt = [&](float cells) {
            return crowding.At(vertex.position + vertex.Normal() * cell * cells);
        };
        float shade = kCornerShade * Clamp01(0.55f * crowdAt(2.5f) + 0.35f * crowdAt(4.5f));
        shade += kUndersideShade * Clamp01(-vertex.Normal().y);
        if (stands)
            shade +=
                kFootShade * Clamp01(1 - vertex.position.y / (3 * cell)) * (1 - std::abs(vertex.Normal().y));
        // Shade takes more blue than red, which keeps corners warm where grey would look dirty.
        const Vec3 kept = glm::max(1.f - shade * strengths[i] * Vec3(0.92f, 1, 1.04f), 0.f);
        for (int channel = 0; channel < 3; ++channel) vertex.color[channel] *= kept[channel];
    }
}

}  // namespace varuk::modelling
