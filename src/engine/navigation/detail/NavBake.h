#pragma once

#include <memory>
#include <span>
#include <vector>

#include <DetourTileCacheBuilder.h>

#include "engine/navigation/NavSurface.h"

namespace varuk::detail {

using Bytes = std::vector<unsigned char>;

/// One collider, as three corners for each triangle.
struct NavSolid {
    bool operator==(const NavSolid&) const = default;

    std::vector<Vec3> corners;
    bool isConvex = false;
};

struct NavInput {
    std::vector<NavSolid> solids;
    Bounds volume;
    NavMeshSettings settings;
};

/// One floor of one tile, as a grid from which obstacles can be cut.
struct NavLayer {
    /// Where the walkable cell's top is; none for a cell that is not walkable.
    std::optional<Vec3> CellTop(IVec2 cell, float cellSize) const;

    dtTileCacheLayerHeader header{};
    Bytes heights;
    Bytes areas;
    Bytes connections;
    /// Its polygons without any obstacle.
    Bytes plainTile;
};

/// All that follows from the colliders alone. It never changes, so worlds share it.
struct NavBake {
    static constexpr int kTileCells = 48;
    static constexpr float kCellHeight = 0.05f;

    /// Bakes on worker threads, unless the content's cache has the result for this very input.
    static std::shared_ptr<const NavBake> Of(NavInput input, const Content& content);

    /// Detour's data for a layer with these areas; empty when nothing is left to walk on.
    Bytes MakeTile(const NavLayer& layer, Bytes areas) const;
    float TileSize() const { return kTileCells * settings.cellSize; }

    NavMeshSettings settings;
    Bounds bounds;
    std::vector<NavLayer> layers;
};

}  // namespace varuk::detail
