#pragma once

#include "engine/render/MeshCache.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/detail/Gl.h"

namespace varuk {

/// The driver's copies of meshes.
class GpuMeshes {
public:
    /// What the runs of sifted draws refer to from now on.
    void SetSiftedIndices(std::span<const std::uint32_t> indices);
    /// Binds the draw's mesh, in the form that its renderer's morph weights give it.
    void Bind(const MeshDraw& draw);
    /// Once a frame.
    void Sweep() { copies.Sweep(); }

private:
    struct Copy {
        explicit Copy(const Mesh& mesh);

        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        GlBuffer morphed;
        bool hasIndices = false;
        bool isMorphed = false;
    };

    /// Fills `positions`, unless all weights are 0.
    bool ApplyMorphs(const Mesh& mesh, const MeshRenderer& renderer);

    MeshCache<Copy> copies;
    GlVertexArray uploading;
    GlBuffer siftedIndices;
    std::vector<Vec3> positions;
};

}  // namespace varuk
