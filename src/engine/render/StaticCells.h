#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/MeshRenderer.h"

namespace varuk {

/// Merges the opaque triangles of small static meshes by squares of the ground, so that neighbours share a
/// draw call. Each keeps a run of indices of its own and so is still culled, hidden and simplified singly.
class StaticCells {
public:
    struct Run {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct Member {
        Handle<MeshRenderer> renderer;
        std::shared_ptr<const Mesh> mesh;
        Mat4 matrix;
        Bounds bounds;
        int cell = 0;
        std::array<Run, kDetailCount> runs;
    };

    /// Takes in the renderers that are new to it. Call it before `Find` in each frame.
    void Update(std::span<MeshRenderer* const> renderers);
    /// Null when it has to be drawn alone: it was never merged, or has moved or changed since.
    const Member* Find(const MeshRenderer& renderer) const;
    /// Merges a cell's meshes of one level, if that has not been done since it last changed. Call it before
    /// reading a member's run of that level.
    void Prepare(int cell, Detail detail);
    /// In the world's space, once prepared.
    const std::shared_ptr<const Mesh>& MeshOf(int cell, Detail detail) const;

private:
    struct Cell {
        std::vector<int> memberIds;
        std::array<std::shared_ptr<const Mesh>, kDetailCount> meshes;
        bool isStale = false;
    };

    void Admit(MeshRenderer& renderer);
    void Rebuild(Cell& cell);

    std::unordered_map<int, Member> members;
    std::map<std::pair<int, int>, int> cellIndices;
    std::vector<Cell> cells;
};

/// Appends the vertices, moved into the world's space, and their triangles, which a mirroring matrix would
/// turn inside out. Gives the run of the triangles.
StaticCells::Run AppendInWorld(Mesh& into, std::span<const Vertex> vertices,
                               std::span<const std::uint32_t> indices, const Mat4& matrix);

}  // namespace varuk
