#pragma once

#include "engine/render/MeshCache.h"
#include "engine/render/Prominence.h"
#include "engine/render/StaticCells.h"

namespace varuk {

/// How one run of triangles looks once materials, slots and colours are worked in.
struct SurfaceLook {
    static SurfaceLook Of(const MeshRenderer& renderer, const MeshSection& section);

    Color color;
    const Texture* texture = nullptr;
    Vec2 tiling{1};
    Blend blend = Blend::Opaque;
    float glow = 0;
    bool plain = false;

    bool operator==(const SurfaceLook&) const = default;
};

/// One draw call.
struct MeshDraw {
    /// From the mesh's space to the world's, unless it has joints.
    Mat4 Matrix() const { return renderer ? fade * renderer->GetObject().Matrix() : Mat4(1); }

    std::shared_ptr<const Mesh> mesh;
    StaticCells::Run run;
    /// Null for a merged mesh.
    const MeshRenderer* renderer = nullptr;
    /// Applied after the object's own matrix: shrinks it as it fades.
    Mat4 fade{1};
    SurfaceLook look;
    Bounds bounds;
    float distance = 0;
    bool isSkyline = false;
    /// Whether the run is of a `TriangleSieve`'s indices rather than the mesh's.
    bool isSifted = false;
};

/// Works out which triangles a camera and the sun have to draw, and in which order.
class MeshQueue {
public:
    struct View {
        Viewpoint viewpoint;
        LayerMask mask = LayerMask::All();
        /// The layers that are always drawn in full and cast no shadows.
        LayerMask skyline;
        float detail = 1;
        bool areLampsLit = true;
        /// What the shadow map covers, if one is drawn.
        std::optional<Frustum> shadows;
        Vec3 toLight = kUp;
    };

    void Gather(std::span<MeshRenderer* const> renderers, const View& view);

    /// Near to far.
    std::vector<MeshDraw> opaque;
    /// `Blend::Shade`, in no order, to be drawn before all in `blended`. The first puts together, in the
    /// world's space, those of rigid meshes that are not tinted otherwise than by colour.
    std::vector<MeshDraw> shades;
    /// In no order.
    std::vector<MeshDraw> blended;
    /// High to low.
    std::vector<MeshDraw> casters;

private:
    /// A merged member that is to be drawn.
    struct Piece {
        const StaticCells::Member* member;
        Detail detail;
        float distance;
    };

    void Consider(const MeshRenderer& renderer, const View& view, const Frustum& frustum);
    void AddSections(MeshDraw draw, const View& view, bool isOpaqueMerged);
    /// Whether it goes into the batch of shades.
    bool Batch(const MeshDraw& shade);
    /// Of what `batching` holds, made again only when that differs from the last two views'.
    const std::shared_ptr<const Mesh>& BatchedMesh();
    void AddCaster(MeshDraw draw);
    void JoinPieces(std::vector<Piece>& pieces, std::vector<MeshDraw>& draws);

    /// The vertices and triangles of a mesh's shade sections, by the first index of each.
    struct ShadeParts {
        struct Part {
            std::uint32_t firstIndex = 0;
            std::vector<Vertex> vertices;
            std::vector<std::uint32_t> indices;
        };
        explicit ShadeParts(const Mesh& mesh);
        std::vector<Part> parts;
    };

    /// A shade section of a rigid mesh, as the batch has it.
    struct BatchedShade {
        std::shared_ptr<const Mesh> mesh;
        std::uint32_t firstIndex = 0;
        Mat4 matrix;
        Color tint;

        bool operator==(const BatchedShade&) const = default;
    };
    /// The batch of a view, which views that batch the same shades draw again, as the minimap and the main
    /// camera take turns.
    struct ShadeBatch {
        std::vector<BatchedShade> shades;
        std::shared_ptr<const Mesh> mesh;
    };

    StaticCells cells;
    MeshCache<ShadeParts> shadeParts;
    std::vector<BatchedShade> batching;
    MeshDraw batchDraw;
    std::array<ShadeBatch, 2> batches;
    std::size_t lastBatch = 0;
    std::vector<Piece> seenPieces;
    std::vector<Piece> castingPieces;
};

}  // namespace varuk
