#pragma once

#include "engine/render/MeshCache.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/OcclusionMap.h"

namespace varuk {

/// Takes out of draws the triangles that face away, lie outside the view or stand behind walls. Judging a
/// triangle here takes a few nanoseconds; a software driver spends over a hundred on it.
class TriangleSieve {
public:
    /// Starts a view. `eye` is the viewer's position with w = 1, or for a parallel view the direction towards
    /// the viewer with w = 0. The large triangles of `solids` are what hides things.
    void Begin(const Mat4& viewProjection, Vec4 eye, std::span<const MeshDraw> solids);
    /// Removes the draws that cannot be seen. Those of rigid meshes become `isSifted`, with runs of
    /// `Indices`.
    void Sift(std::vector<MeshDraw>& draws);
    bool Shows(const Bounds& bounds) const { return !bounds.IsEmpty() && map.Shows(bounds, viewProjection); }

    const std::vector<std::uint32_t>& Indices() const { return indices; }
    /// Once a frame.
    void Sweep() { surveys.Sweep(); }

private:
    /// Neighbouring triangles, up to the next cluster's first.
    struct Cluster {
        std::uint32_t first = 0;
        Bounds bounds;
    };
    /// What is worked out once for a mesh. All numbers count triangles.
    struct Survey {
        explicit Survey(const Mesh& mesh);

        std::vector<Vec4> planes;
        /// Ends with an empty one.
        std::vector<Cluster> clusters;
        std::vector<std::uint32_t> large;
    };

    void AddOccluders(const MeshDraw& draw);
    void SiftTriangles(MeshDraw& draw);

    MeshCache<Survey> surveys;
    OcclusionMap map;
    Mat4 viewProjection;
    Vec4 eye;
    std::vector<std::uint32_t> indices;
};

}  // namespace varuk
