/*
 * Turns collider triangles into walkable layers, tile by tile, and layers into polygon data for
 * Detour. NavBake::Of looks in the content's cache first; on a miss, Bake shares the tiles out
 * among threads, and a TileBaker takes each from triangles to height grids. MakeTile then makes
 * polygons from such a grid. It serves the bake itself and, later, callers that bring areas with
 * obstacles cut out, so both kinds of tile come from the same steps.
 */
#include "engine/navigation/detail/NavBake.h"

#include <atomic>
#include <deque>
#include <future>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/content/Content.h"

namespace varuk::detail {
namespace {

constexpr unsigned char kNoHeight = 0xff;
/// How many cells a polygon's edge may stray from the grid's.
constexpr float kEdgeError = 1.1f;

/// The last few bakes, so that coming back to a scene costs nothing.
struct BakeCache {
    // The oldest bake goes first, however often it was used, since a hit does not move its entry.
    // A mesh that still holds a dropped bake keeps it alive.
    static constexpr std::size_t kKept = 4;

    explicit BakeCache(const Content&) {}

    mutable std::deque<std::pair<NavInput, std::shared_ptr<const NavBake>>> entries;
};

// Compares the corners exactly and in order, so the same solids listed in another order are baked
// again. The cheap fields come first to spare that long comparison.
bool IsSame(const NavInput& a, const NavInput& b) {
    return a.settings == b.settings && a.volume.min == b.volume.min && a.volume.max == b.volume.max &&
           a.solids == b.solids;
}

// Rounded, because a plain cast would turn a quotient just below 6 into 5. The bake and MakeTile
// both use this, so they agree on which cells connect.
int StepCells(const NavMeshSettings& settings) {
    return static_cast<int>(std::round(settings.stepHeight / NavBake::kCellHeight));
}

Vec3 NormalOf(const Vec3* corners) {
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // A triangle without area has no direction, and normalizing it would give NaN. Its zero normal
    // later counts as too steep.
    return normal == Vec3() ? normal : glm::normalize(normal);
}

// Faces must wind so that their normals point outward. Only the sign of the product matters, so
// the normals stay unnormalized, and a point on a face counts as inside.
bool IsInside(const NavSolid& convex, Vec3 point) {
    for (std::size_t i = 0; i < convex.corners.size(); i += 3) {
        const Vec3* face = &convex.corners[i];
        if (glm::dot(glm::cross(face[1] - face[0], face[2] - face[0]), point - face[0]) > 0) return false;
    }
    return true;
}

/// Turns the solids in one tile into its layers.
class TileBaker {
public:
    // Takes the measures in cells. By default, radius 0.25 / 0.125 gives 2, height 1.7 / 0.05
    // gives 34, the border is 4 and the side 48 + 2 * 4 = 56. The small 1e-3 keeps a quotient just
    // above 2 from becoming 3.
    TileBaker(const NavBake& whole, IVec2 place)
        : bake(whole),
          tile(place),
          cell(whole.settings.cellSize),
          radius(static_cast<int>(std::ceil(whole.settings.radius / cell - 1e-3f))),
          height(static_cast<int>(std::ceil(whole.settings.height / NavBake::kCellHeight))),
          border(radius + 2),
          side(NavBake::kTileCells + 2 * border) {
        // The grid overlaps its neighbours by the border, so that walls just outside the tile
        // still push its floor back. With the bounds at 0 and tiles of 6, tile 1 covers 5.5 to
        // 12.5 along x. The tile's y runs along the world's z.
        box.min =
            bake.bounds.min + Vec3(tile.x, 0, tile.y) * bake.TileSize() - Vec3(border, 0, border) * cell;
        box.max = {box.min.x + side * cell, bake.bounds.max.y, box.min.z + side * cell};
    }

    std::vector<NavLayer> Bake(std::span<const NavSolid> solids, std::span<const Bounds> solidBounds) {
        const int step = StepCells(bake.settings);
        rcHeightfield field;
        rcCreateHeightfield(&context, field, side, side, &box.min.x, &box.max.x, cell, NavBake::kCellHeight);
        for (std::size_t i = 0; i < solids.size(); ++i) {
            if (solidBounds[i].Overlaps(box)) Rasterize(solids[i], field);
        }
        // This filter can make a low kerb walkable again, so it runs before the two that take
        // floors away.
        rcFilterLowHangingWalkableObstacles(&context, step, field);
        rcFilterLedgeSpans(&context, height, step, field);
        rcFilterWalkableLowHeightSpans(&context, height, field);

        rcCompactHeightfield floors;
        rcBuildCompactHeightfield(&context, height, step, field, floors);
        // Comes before the erosion, so that the agent's radius is also kept from the floors closed
        // here.
        for (std::size_t i = 0; i < solids.size(); ++i) {
            if (solids[i].isConvex && solidBounds[i].Overlaps(box)) Fill(solids[i], solidBounds[i], floors);
        }
        rcErodeWalkableArea(&context, radius, floors);

        rcHeightfieldLayerSet set;
        // Splits floors that lie above one another into separate flat grids and strips the border,
        // which leaves 48 x 48 cells.
        rcBuildHeightfieldLayers(&context, floors, border, height, set);
        std::vector<NavLayer> layers;
        for (int i = 0; i < set.nlayers; ++i) layers.push_back(Keep(set.layers[i], i));
        return layers;
    }

private:
    void Rasterize(const NavSolid& solid, rcHeightfield& field) {
        const float flattest = std::cos(glm::radians(bake.settings.maxSlope));
        for (std::size_t i = 0; i < solid.corners.size(); i += 3) {
            const Vec3* face = &solid.corners[i];
            // A steep or downward face is still rasterized, as something that blocks. At 45
            // degrees the limit is 0.707: level ground has 1 and passes, a wall has 0 and does
            // not.
            const unsigned char area = NormalOf(face).y > flattest ? RC_WALKABLE_AREA : RC_NULL_AREA;
            rcRasterizeTriangle(&context, &face[0].x, &face[1].x, &face[2].x, area, field, 1);
        }
    }

    /// Recast sees only surfaces, and would lay a floor inside any solid that is tall enough to stand in.
    void Fill(const NavSolid& solid, const Bounds& around, rcCompactHeightfield& floors) const {
        // A lower solid has no room inside for an agent to stand.
        if (around.Size().y < bake.settings.height) return;
        const glm::ivec3 first = glm::max((around.min - box.min) / cell, 0.0f);
        const glm::ivec3 last = glm::min((around.max - box.min) / cell, side - 1.0f);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const rcCompactCell& column = floors.cells[x + z * side];
                for (int i = column.index; i < column.index + column.count; ++i) {
                    // The test is made one step above the floor, so that floors on or just below
                    // the solid's top stay open. In a solid from 0 to 2, with a step of 0.3, the
                    // floor at 0 is tested at 0.3 and closed; the one at 2 is tested at 2.3 and
                    // kept.
                    const float knee = floors.spans[i].y * NavBake::kCellHeight + bake.settings.stepHeight;
                    const Vec3 point = box.min + Vec3((x + 0.5f) * cell, knee, (z + 0.5f) * cell);
                    if (point.y < around.max.y && IsInside(solid, point)) floors.areas[i] = RC_NULL_AREA;
                }
            }
        }
    }

    NavLayer Keep(const rcHeightfieldLayer& source, int floor) const {
        const int count = source.width * source.height;
        NavLayer layer{.heights = Bytes(source.heights, source.heights + count),
                       .areas = Bytes(source.areas, source.areas + count),
                       .connections = Bytes(source.cons, source.cons + count)};
        layer.header.tx = tile.x;
        layer.header.ty = tile.y;
        layer.header.tlayer = floor;
        layer.header.width = layer.header.height = NavBake::kTileCells;
        rcVcopy(layer.header.bmin, source.bmin);
        rcVcopy(layer.header.bmax, source.bmax);
        // Must come last: MakeTile reads the header and the grids filled in above.
        layer.plainTile = bake.MakeTile(layer, layer.areas);
        return layer;
    }

    const NavBake& bake;
    IVec2 tile;
    // Members are initialized in the order of declaration, and the constructor relies on it:
    // `radius` needs `cell`, `border` needs `radius`, and `side` needs `border`.
    float cell;
    // In cells.
    int radius;
    int height;
    int border;
    int side;
    Bounds box;
    // Logging and timers are off. Each baker has its own context, so the threads share none.
    rcContext context{false};
};

/// Calls `work` with each number below `count`, on several threads.
template <class F>
void InParallel(int count, F work) {
    std::atomic<int> next = 0;
    const auto drain = [&] {
        // The atomic counter hands out each number once, so a slow tile holds up one thread while
        // the others go on.
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::future<void>> workers;
    // The calling thread is one of them, hence the loop from 1. Where the hardware count is
    // unknown it is 0, and the caller does all the work.
    const int threads = std::min<int>(count, std::thread::hardware_concurrency());
    for (int i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, drain));
    drain();
    // Waits for the worker, and throws here what its work threw.
    for (auto& worker : workers) worker.get();
}

NavBake Bake(const NavInput& input) {
    NavBake bake{input.settings};
    std::vector<Bounds> solidBounds(input.solids.size());
    for (std::size_t i = 0; i < input.solids.size(); ++i) {
        for (const Vec3& corner : input.solids[i].corners) solidBounds[i].Include(corner);
        bake.bounds.Include(solidBounds[i]);
    }
    if (bake.bounds.IsEmpty()) return bake;
    // The headroom added on top lets the highest floor be stood on. The lower corner is rounded
    // down to whole units: solids from 0.4 to 10.2 give a grid from 0, and two tiles of 6.
    bake.bounds = {glm::floor(glm::max(bake.bounds.min, input.volume.min)),
                   glm::min(bake.bounds.max + kUp * input.settings.height, input.volume.max)};

    // Solids wholly outside the volume leave a negative size, which becomes no tiles.
    const glm::ivec3 tiles = glm::max(glm::ceil(bake.bounds.Size() / bake.TileSize()), 0.0f);
    std::vector<std::vector<NavLayer>> baked(tiles.x * tiles.z);
    InParallel(tiles.x * tiles.z, [&](int i) {
        // Each call writes its own slot and only reads `bake`, so no lock is needed. The layers
        // are joined afterwards in tile order, whichever thread finished first.
        baked[i] = TileBaker(bake, {i % tiles.x, i / tiles.x}).Bake(input.solids, solidBounds);
    });
    for (std::vector<NavLayer>& layers : baked) std::ranges::move(layers, std::back_inserter(bake.layers));
    return bake;
}

/// Detour's data for the polygons of a layer.
Bytes Serialize(const dtTileCachePolyMesh& mesh, const dtTileCacheLayerHeader& header,
                const NavMeshSettings& settings) {
    // Detour's query filter passes over polygons that have no flag set, so each gets one.
    const std::vector<unsigned short> walkable(mesh.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = walkable.data();
    params.polyCount = mesh.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = settings.height;
    params.walkableRadius = settings.radius;
    params.walkableClimb = settings.stepHeight;
    params.tileX = header.tx;
    params.tileY = header.ty;
    params.tileLayer = header.tlayer;
    params.cs = settings.cellSize;
    params.ch = NavBake::kCellHeight;
    rcVcopy(params.bmin, header.bmin);
    rcVcopy(params.bmax, header.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Fails when no polygon is left, among other cases. The empty result tells NavMesh to leave
    // that place bare.
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    const std::unique_ptr<unsigned char, decltype(&dtFree)> owned(data, dtFree);
    return Bytes(data, data + size);
}

}  // namespace

std::optional<Vec3> NavLayer::CellTop(IVec2 cell, float cellSize) const {
    // Callers may ask for cells beyond the tile's edge; RoughHeight does so when it tries the
    // neighbours.
    if (cell != glm::clamp(cell, 0, NavBake::kTileCells - 1)) return std::nullopt;
    const unsigned char height = heights[cell.x + cell.y * NavBake::kTileCells];
    if (height == kNoHeight) return std::nullopt;
    // The middle of the cell. With the layer's corner at (0, 1, 0), cells of 0.125 and a height of
    // 4, cell (2, 3) gives (0.3125, 1.2, 0.4375).
    return Vec3(header.bmin[0] + (cell.x + 0.5f) * cellSize, header.bmin[1] + height * NavBake::kCellHeight,
                header.bmin[2] + (cell.y + 0.5f) * cellSize);
}

std::shared_ptr<const NavBake> NavBake::Of(NavInput input, const Content& content) {
    auto& entries = content.Derived<BakeCache>().entries;
    for (const auto& [known, bake] : entries) {
        if (IsSame(known, input)) return bake;
    }
    // Baked before anything is dropped, so a bake that throws leaves the cache as it was. The
    // input is moved into its entry after this use.
    auto bake = std::make_shared<const NavBake>(Bake(input));
    if (entries.size() == BakeCache::kKept) entries.pop_front();
    entries.emplace_back(std::move(input), bake);
    return bake;
}

// These are the steps of Detour's own tile cache. That class is not used, because it drops changes beyond its
// fixed queues and cuts square corners around boxes.
Bytes NavBake::MakeTile(const NavLayer& layer, Bytes areas) const {
    dtTileCacheLayerHeader header = layer.header;
    // Detour's grid wants pointers it may write through, so it gets copies and the shared layer
    // stays untouched. The first step fills in `regions`.
    Bytes heights = layer.heights, connections = layer.connections, regions(areas.size());
    dtTileCacheLayer grid{&header, 0, heights.data(), areas.data(), connections.data(), regions.data()};

    dtTileCacheAlloc memory;
    dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&memory);
    dtTileCachePolyMesh* mesh = dtAllocTileCachePolyMesh(&memory);
    const int step = StepCells(settings);
    // Each step reads what the one before it made, and the first failure skips the rest.
    const bool isBuilt =
        dtStatusSucceed(dtBuildTileCacheRegions(&memory, grid, step)) &&
        dtStatusSucceed(dtBuildTileCacheContours(&memory, grid, step, kEdgeError, *contours)) &&
        dtStatusSucceed(dtBuildTileCachePolyMesh(&memory, *contours, *mesh));
    Bytes tile = isBuilt ? Serialize(*mesh, header, settings) : Bytes{};
    dtFreeTileCachePolyMesh(&memory, mesh);
    dtFreeTileCacheContourSet(&memory, contours);
    return tile;
}

}  // namespace varuk::detail
