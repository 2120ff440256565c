#pragma once

#include <deque>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TriangleSieve.h"
#include "engine/render/detail/GpuMeshes.h"
#include "engine/render/detail/GpuTextures.h"
#include "engine/render/detail/Shaders.h"

namespace varuk {

/// What lives in the driver, and the draw calls that all passes are made of.
class Gpu {
public:
    Gpu();
    ~Gpu();

    /// Readies a shader, the mesh and its pose; other uniforms may be set before `Submit`.
    void Prepare(const MeshDraw& draw, ShaderKind kind, unsigned features);
    void Submit(const MeshDraw& draw);
    /// With the present blend and depth state.
    void Draw(const DrawList& list, const Mat4& toClipSpace);
    /// One triangle over the whole viewport.
    void DrawCover();
    /// Rectangles over these parts of a viewport of that size in pixels, for a shader that finds its texels
    /// by the place of each pixel.
    void DrawCover(std::span<const Rect> parts, IVec2 viewport);

    Shaders shaders;
    TriangleSieve sieve;
    GpuMeshes meshes;
    GpuTextures textures;
    DrawStats stats;
    /// Whether a shader can read the pixel that it is drawn over.
    bool canFetchPixels = false;

private:
    void Submit(std::uint32_t first, std::uint32_t count);

    bool isSoftware = false;
    std::uint32_t unflushed = 0;
    /// Flushed batches that the driver may still be filling, the oldest first.
    std::deque<GLsync> waiting;
    GlVertexArray sheetLayout;
    GlVertexArray emptyLayout;
    GlBuffer sheetVertices;
    GlBuffer sheetIndices;
    std::vector<Mat4> pose;
    std::vector<glm::mat3x4> packedPose;
};

}  // namespace varuk
