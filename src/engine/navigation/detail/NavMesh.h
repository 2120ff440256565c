#pragma once

#include <unordered_map>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/detail/NavBake.h"

namespace varuk::detail {

/// A world's navigation mesh: a bake, less its obstacles.
class NavMesh {
public:
    static constexpr int kLongestRoute = 1024;

    /// A point on a polygon. Its height is good to a few centimetres; `OnGround` gives the true one.
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    struct Route {
        PathState state = PathState::None;
        std::vector<dtPolyRef> polygons;
        Vec3 end;
    };

    NavMesh(std::shared_ptr<const NavBake> baked, LayerMask groundLayers);

    /// Makes the tiles that the `changed` footprints touch anew, with all of `present` cut out.
    void Carve(std::span<const NavObstacle::Footprint> changed,
               std::span<const NavObstacle::Footprint> present);
    /// Grows whenever polygons were replaced.
    int Version() const { return version; }

    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const;
    /// Where someone at that point would stand: on the same level if possible, and within a few metres.
    std::optional<Spot> Foothold(Vec3 point) const;
    Route FindRoute(const Spot& start, Vec3 goal);
    /// From `start` to `end` through these polygons.
    std::vector<Vec3> Corners(Vec3 start, Vec3 end, std::span<const dtPolyRef> polygons) const;
    /// The true height under the spot, from the colliders of the ground layers.
    Vec3 OnGround(const Spot& spot) const;

    dtNavMeshQuery& Query() { return query; }
    const dtQueryFilter& Filter() const { return filter; }

private:
    using Accept = std::function<bool(const Spot&)>;

    void SetTile(std::size_t layer, Bytes data);
    std::optional<Spot> Nearest(Vec3 point, float maxDistance, const Accept& accept) const;
    float RoughHeight(const Spot& spot) const;
    /// The same number for all polygons between which one can walk.
    int IslandOf(dtPolyRef polygon);
    int& IslandSlot(dtPolyRef polygon);

    std::shared_ptr<const NavBake> bake;
    LayerMask ground;
    /// One for each layer; Detour works inside them.
    std::vector<Bytes> tiles;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    int version = 1;

    /// The height under a point of the ground's colliders, the first of them from above.
    std::optional<float> CastGround(Vec3 point, float step) const;

    /// For `OnGround`, the face under each cell of the ground that lies all on one plane, by polygon and
    /// cell, kept while the ground's colliders stay where they are. Elsewhere, as over an edge, it casts each
    /// time.
    struct GroundFace {
        bool isFlat = false;
        Vec3 point;
        Vec3 normal;
    };
    struct GroundCell {
        dtPolyRef polygon;
        std::int32_t x;
        std::int32_t z;
        bool operator==(const GroundCell&) const = default;
    };
    struct GroundCellHash {
        std::size_t operator()(const GroundCell& cell) const;
    };
    mutable std::unordered_map<GroundCell, GroundFace, GroundCellHash> groundFaces;
    mutable std::uint64_t groundRevision = 0;
    mutable int groundVersion = 0;

    /// By tile and polygon, filled in on demand. Numbers below `firstIsland` are from before the last change.
    std::vector<std::vector<int>> islands;
    int firstIsland = 1;
    int nextIsland = 1;
};

}  // namespace varuk::detail
