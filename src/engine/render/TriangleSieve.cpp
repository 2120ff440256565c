/*
 * Cuts the triangles to be drawn down to those that face the viewer and are not hidden. Each mesh
 * is surveyed for planes, large triangles and clusters, which are then reused for its draws. In
 * each frame `Begin` has to come first, as it sets the view and fills the occlusion map from the
 * solid draws; `Sift` then tests draws, clusters and triangles in turn. Surviving indices go into
 * one shared list, which the next `Begin` clears.
 */
#include "engine/render/TriangleSieve.h"

#include <cstring>

namespace varuk {
namespace {

constexpr std::uint32_t kSmallestCluster = 10;
constexpr std::uint32_t kLargestCluster = 64;
constexpr float kClusterSpan = 1.2f;
/// A triangle hides things if it is at least this large and this wide, in metres. Slats and planks are
/// narrower: the gaps between them would be missed.
constexpr float kOccluderArea = 0.25f;
constexpr float kOccluderWidth = 0.3f;

bool IsRigid(const MeshDraw& draw) {
    return draw.mesh->joints.empty() && draw.mesh->morphs.empty();
}

}  // namespace

TriangleSieve::Survey::Survey(const Mesh& mesh) {
    const auto count = static_cast<std::uint32_t>(mesh.TriangleCount());
    planes.reserve(count);
    for (std::uint32_t triangle = 0; triangle < count; ++triangle) {
        const Vec3 a = mesh.vertices[mesh.indices[3 * triangle]].position;
        const Vec3 b = mesh.vertices[mesh.indices[3 * triangle + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[3 * triangle + 2]].position;
        const Vec3 normal = glm::cross(b - a, c - a);
        // The normal is left at its full length, as only the sign of the distance to the eye is
        // used. A triangle without area gets a zero plane and is never counted as facing.
        planes.emplace_back(normal, -glm::dot(normal, a));

        const Bounds own{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
        const float area = glm::length(normal) / 2;
        const bool isGround = normal.y > 1.9f * area && own.max.y < 0.5f;
        // Twice the area over the box's diagonal estimates the width. Half of a plank 0.2 by 4 has
        // an area of 0.4 but a width of about 0.2, and so is refused.
        if (area > kOccluderArea && 2 * area / glm::length(own.Size()) > kOccluderWidth && !isGround) {
            large.push_back(triangle);
        }

        Bounds grown = clusters.empty() ? Bounds() : clusters.back().bounds;
        grown.Include(own);
        const std::uint32_t size = clusters.empty() ? kLargestCluster : triangle - clusters.back().first;
        if (size >= kLargestCluster ||
            (size >= kSmallestCluster && glm::length(grown.Size()) > kClusterSpan)) {
            clusters.push_back({triangle, own});
        } else {
            clusters.back().bounds = grown;
        }
    }
    // This closing entry lets `cluster[1].first` be read as the end of the last real cluster.
    clusters.push_back({count, {}});
}

void TriangleSieve::Begin(const Mat4& toClipSpace, Vec4 viewer, std::span<const MeshDraw> solids) {
    viewProjection = toClipSpace;
    eye = viewer;
    indices.clear();
    map.Clear();
    for (const MeshDraw& draw : solids) {
        // The planes are those of the unbent mesh, so one with joints or morphs can't be used
        // here.
        if (IsRigid(draw) && !draw.isSkyline && Shows(draw.bounds)) AddOccluders(draw);
    }
}

void TriangleSieve::AddOccluders(const MeshDraw& draw) {
    const Survey& survey = surveys.Of(draw.mesh);
    // The survey lists large triangles in rising order, which this search needs. Runs count
    // indices, hence the division by 3.
    auto triangle = std::ranges::lower_bound(survey.large, draw.run.first / 3);
    const auto end = std::ranges::lower_bound(survey.large, (draw.run.first + draw.run.count) / 3);
    if (triangle == end) return;

    const Mat4 matrix = draw.Matrix();
    const Mat4 toClipSpace = viewProjection * matrix;
    // Moving the eye into the mesh's space once is cheaper than moving every plane into the
    // world's.
    const Vec4 localEye = glm::inverse(matrix) * eye;
    for (; triangle != end; ++triangle) {
        if (!(glm::dot(survey.planes[*triangle], localEye) > 0)) continue;
        const auto corner = [&](int i) {
            return toClipSpace * Vec4(draw.mesh->vertices[draw.mesh->indices[3 * *triangle + i]].position, 1);
        };
        map.AddTriangle(corner(0), corner(1), corner(2));
    }
}

void TriangleSieve::Sift(std::vector<MeshDraw>& draws) {
    for (MeshDraw& draw : draws) {
        if (!Shows(draw.bounds)) {
            draw.run.count = 0;
        } else if (IsRigid(draw)) {
            SiftTriangles(draw);
        }
    }
    std::erase_if(draws, [](const MeshDraw& draw) { return draw.run.count == 0; });
}

void TriangleSieve::SiftTriangles(MeshDraw& draw) {
    const Survey& survey = surveys.Of(draw.mesh);
    const Mat4 matrix = draw.Matrix();
    const Mat4 toClipSpace = viewProjection * matrix;
    const Vec4 localEye = glm::inverse(matrix) * eye;
    const std::uint32_t from = draw.run.first / 3;
    const std::uint32_t to = from + draw.run.count / 3;

    const std::size_t start = indices.size();
    indices.resize(start + draw.run.count);
    std::uint32_t* out = &indices[start];
    // Finds the last cluster that starts at or before the run. With clusters at 0 and 30 and a run
    // from triangle 40, it is the one at 30, whose first ten triangles are then skipped.
    auto cluster = std::ranges::upper_bound(survey.clusters, from, {}, &Cluster::first) - 1;
    for (; cluster->first < to; ++cluster) {
        if (!map.Shows(cluster->bounds, toClipSpace)) continue;
        const std::uint32_t end = std::min(cluster[1].first, to);
        for (std::uint32_t triangle = std::max(cluster->first, from); triangle < end; ++triangle) {
            // Copied either way, which is faster than a branch that cannot be foreseen.
            std::memcpy(out, &draw.mesh->indices[3 * triangle], 3 * sizeof *out);
            // A triangle that faces away leaves `out` where it was, so the next copy overwrites
            // it.
            out += 3 * (glm::dot(survey.planes[triangle], localEye) > 0);
        }
    }
    indices.resize(out - indices.data());
    // From here on the run refers to the shared list and no longer to the mesh's own indices,
    // which `isSifted` tells whoever draws it. A run left empty is erased by `Sift`.
    draw.run = {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(indices.size() - start)};
    draw.isSifted = true;
}

}  // namespace varuk
