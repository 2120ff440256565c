#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/detail/Gl.h"

namespace varuk {

class MeshRenderer;

/// The driver's copies of meshes.
class GpuMeshes {
public:
    /// Binds the mesh, in the form that the renderer's morph weights give it; the renderer may be null.
    void Bind(const std::shared_ptr<const Mesh>& mesh, const MeshRenderer* renderer);
    /// Once a frame: frees what has not been drawn for long.
    void Sweep();

private:
    struct Entry {
        /// Keeps the address from being used again.
        std::shared_ptr<const Mesh> mesh;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        GlBuffer morphed;
        bool isMorphed = false;
        int idleFrames = 0;
    };

    static void Upload(Entry& entry);
    /// Fills `positions`, unless all weights are 0.
    bool Morph(const Mesh& mesh, const MeshRenderer& renderer);

    std::unordered_map<const Mesh*, Entry> entries;
    std::vector<Vec3> positions;
};

}  // namespace varuk
