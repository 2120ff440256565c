/*
 * Keeps a Detour mesh of baked tiles, cuts obstacles out of it, and finds spots and routes on it.
 * Carve starts from the baked areas, clears the cells under the obstacles and swaps in the new
 * tile through SetTile. A query begins with Nearest, which gives a polygon and a point; FindRoute
 * joins two such spots, and Corners pulls the route tight and sets it on the real ground. Heights
 * come from the baked grid first, then from the colliders. Carve also raises `version` and retires
 * the island numbers, because the caches of ground and islands are tied to polygons that it may
 * replace.
 */
#include "engine/navigation/detail/NavMesh.h"

#include "engine/base/Log.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace varuk::detail {
namespace {

using Footprint = NavObstacle::Footprint;

constexpr int kMaxTilePolygons = 256;
constexpr int kSearchNodes = 16384;
constexpr int kMaxCorners = 256;
constexpr float kFootholdReach = 3;
/// Polygons are flat where the ground is not, so searches for them look this much higher and lower.
constexpr float kHeightSlack = 1;

/// The level distance from the footprint's edge; not above 0 inside.
float DistanceOutside(const Footprint& footprint, Vec3 point) {
    const Vec3 from = point - footprint.center;
    const Vec2 local(glm::dot(from, footprint.across), glm::dot(from, glm::cross(footprint.across, kUp)));
    const Vec2 extents(footprint.extents.x, footprint.extents.z);
    return glm::length(glm::max(glm::abs(local) - extents, 0.0f)) - footprint.rounding;
}

// True if an agent with its feet here would overlap the obstacle in height and come within its
// radius. The two extra cells also catch floors just above the top: one at 2.05 over a box that
// ends at 2 is still cut.
bool Blocks(const Footprint& footprint, Vec3 feet, const NavMeshSettings& settings) {
    return feet.y < footprint.center.y + footprint.extents.y + 2 * NavBake::kCellHeight &&
           feet.y + settings.height > footprint.center.y - footprint.extents.y &&
           DistanceOutside(footprint, feet) <= settings.radius;
}

bool MayTouch(const Footprint& footprint, const NavLayer& layer, const NavMeshSettings& settings) {
    // A circle around the box at any turn, so this may say yes too often, which costs time but
    // cuts nothing wrong. Height is left to Blocks.
    const float reach = glm::length(Flat(footprint.extents)) + footprint.rounding + settings.radius;
    const Vec3& center = footprint.center;
    return center.x + reach > layer.header.bmin[0] && center.x - reach < layer.header.bmax[0] &&
           center.z + reach > layer.header.bmin[2] && center.z - reach < layer.header.bmax[2];
}

void Cut(const Footprint& footprint, const NavLayer& layer, const NavMeshSettings& settings, Bytes& areas) {
    for (int z = 0; z < NavBake::kTileCells; ++z) {
        for (int x = 0; x < NavBake::kTileCells; ++x) {
            const std::optional<Vec3> top = layer.CellTop({x, z}, settings.cellSize);
            // Cells are only ever cleared, so the order of the footprints makes no difference.
            if (top && Blocks(footprint, *top, settings)) areas[x + z * NavBake::kTileCells] = 0;
        }
    }
}

template <class F>
struct PolygonVisitor : dtPolyQuery {
    explicit PolygonVisitor(F function) : visit(function) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        // Detour may deliver the polygons in several batches, and the function is copied for each,
        // so it must keep its state by reference.
        std::for_each_n(polygons, count, visit);
    }

    F visit;
};

}  // namespace

NavMesh::NavMesh(std::shared_ptr<const NavBake> baked, LayerMask groundLayers)
    : bake(std::move(baked)), ground(groundLayers), tiles(bake->layers.size()), islands(tiles.size()) {
    const Vec3 origin = bake->bounds.min;
    const dtNavMeshParams params{{origin.x, origin.y, origin.z},
                                 bake->TileSize(),
                                 bake->TileSize(),
                                 static_cast<int>(tiles.size()),
                                 kMaxTilePolygons};
    // Detour packs tile, polygon and a salt of at least 10 bits into one reference. With 32 bits,
    // 256 polygons take 8, which leaves 14 for at most 16384 tiles.
    if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, kSearchNodes))) {
        throw Fault("the navigation mesh has too many tiles");
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) SetTile(i, bake->layers[i].plainTile);
}

void NavMesh::SetTile(std::size_t layer, Bytes data) {
    const dtTileCacheLayerHeader& place = bake->layers[layer].header;
    // Detour reads the tile straight from our buffer, so the old tile must leave the mesh before
    // its bytes are replaced.
    mesh.removeTile(mesh.getTileRefAt(place.tx, place.ty, place.tlayer), nullptr, nullptr);
    Bytes& tile = tiles[layer] = std::move(data);
    if (tile.empty()) return;
    // This is how a polygon finds its layer again.
    reinterpret_cast<dtMeshHeader*>(tile.data())->userId = static_cast<unsigned>(layer);
    // With flags of 0 Detour does not own the data; `tiles` must keep it for as long as the tile
    // is in the mesh.
    mesh.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr);
}

void NavMesh::Carve(std::span<const Footprint> changed, std::span<const Footprint> present) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const NavLayer& layer = bake->layers[i];
        const auto touches = [&](const Footprint& footprint) {
            return MayTouch(footprint, layer, bake->settings);
        };
        // `changed` needs the old place of a moved obstacle as well as the new one, or its old
        // hole would stay.
        if (std::ranges::none_of(changed, touches)) continue;
        // Starts from the uncut areas, so ground grows back where an obstacle has left. For the
        // same reason `present` must list the unchanged obstacles too.
        Bytes areas = layer.areas;
        for (const Footprint& footprint : present) {
            if (touches(footprint)) Cut(footprint, layer, bake->settings, areas);
        }
        // If no cell was cut, the baked tile serves again without a rebuild.
        SetTile(i, areas == layer.areas ? layer.plainTile : bake->MakeTile(layer, areas));
    }
    ++version;
    // Retires the earlier island numbers without touching the slots. If the next number is 5,
    // slots holding less than 5 now count as unmarked.
    firstIsland = nextIsland;
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    return Nearest(point, maxDistance, [](const Spot&) { return true; });
}

std::optional<NavMesh::Spot> NavMesh::Foothold(Vec3 point) const {
    // Prefers a spot near the feet's own height, within 0.6 for a step of 0.3. Beside a ledge 1
    // high, the floor 2 away wins over the closer ledge; if nothing is level, the nearest spot
    // will do.
    const float rise = 2 * bake->settings.stepHeight;
    const auto level = Nearest(point, kFootholdReach,
                               [&](const Spot& spot) { return std::abs(spot.point.y - point.y) < rise; });
    return level ? level : Nearest(point, kFootholdReach);
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float maxDistance, const Accept& accept) const {
    std::optional<Spot> nearest;
    float least = maxDistance;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        Spot spot{polygon};
        query.closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
        spot.point.y = RoughHeight(spot);
        const float distance = glm::distance(spot.point, point);
        // A spot at exactly the greatest distance still counts. `accept` comes second, so it is
        // asked only about spots that are near enough.
        if (distance > least || !accept(spot)) return;
        least = distance;
        nearest = spot;
    });

    // Detour visits every tile position in the box, also far outside the mesh.
    const Vec3 center = glm::clamp(point, bake->bounds.min, bake->bounds.max);
    // From a centre within the bounds, a box this large covers the whole mesh, so even an endless
    // search stops.
    const float widest = glm::length(bake->bounds.Size());
    // The box grows through 0.5, 1.5, 4.5 and so on, while `least` shrinks with each find. A spot
    // found at 1.2 in the second round ends the search, as nothing nearer can lie outside a box of
    // 1.5.
    for (float reach = 0.5f;; reach *= 3) {
        const Vec3 extents = Vec3(std::min({reach, least, widest})) + kUp * kHeightSlack;
        query.queryPolygons(&center.x, &extents.x, &filter, &visitor);
        if (reach >= least || reach >= widest) return nearest;
    }
}

float NavMesh::RoughHeight(const Spot& spot) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(spot.polygon, &tile, &polygon);
    const NavLayer& layer = bake->layers[tile->header->userId];
    const float size = bake->settings.cellSize;
    const Vec2 inTile(spot.point.x - layer.header.bmin[0], spot.point.z - layer.header.bmin[2]);
    // Rounded down and not cut towards 0, so that a point just before the tile's edge gives cell
    // -1, not 0.
    const IVec2 cell = glm::floor(inTile / size);
    // A polygon's edge can lie just beyond the walkable cells.
    for (const int z : {0, -1, 1}) {
        for (const int x : {0, -1, 1}) {
            if (const auto top = layer.CellTop(cell + IVec2(x, z), size)) return top->y;
        }
    }
    // No walkable cell nearby, so the height the spot came with has to do.
    return spot.point.y;
}

// The casts through 32 unsigned bits keep a negative z from spilling its sign over the bits of x.
std::size_t NavMesh::GroundCellHash::operator()(const GroundCell& cell) const {
    const std::uint64_t place =
        std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32 | static_cast<std::uint32_t>(cell.z);
    return std::hash<std::uint64_t>()(place * 0x9e3779b97f4a7c15ull ^ cell.polygon);
}

// Sweeps a sphere of no size straight down, from half a step above the point to a whole step below
// it: for 0.4, from +0.2 to -0.4. Triggers and colliders with a body do not count as ground.
std::optional<float> NavMesh::CastGround(Vec3 point, float step) const {
    const btSphereShape dot(0);
    const auto hit = The<PhysicsWorld>().Index().First(
        {&dot, btTransform(btQuaternion::getIdentity(), ToBullet(point + kUp * step / 2.0f))}, ToBullet(-kUp),
        1.5f * step, [&](const ColliderProxy& proxy) {
            return !proxy.isTrigger && !proxy.body && ground.Contains(proxy.layer);
        });
    if (!hit) return std::nullopt;
    return static_cast<float>(hit->point.y());
}

Vec3 NavMesh::OnGround(const Spot& spot) const {
    // Walkers tread the same few paths in every frame. Where a cell lies on one face, its height follows from
    // the face, which its four corners found.
    constexpr float kCell = 0.1f;
    constexpr float kSame = 1e-4f;
    constexpr std::size_t kMostCells = 1 << 16;
    const ColliderIndex& index = The<PhysicsWorld>().Index();
    // A cached face holds while the fixed colliders and the mesh are unchanged. The limit on
    // entries keeps the cache from growing without end.
    if (const std::uint64_t revision = index.FixedRevision(ground);
        revision != groundRevision || version != groundVersion || groundFaces.size() > kMostCells) {
        groundFaces.clear();
        groundRevision = revision;
        groundVersion = version;
    }
    const float step = bake->settings.stepHeight + 2 * NavBake::kCellHeight;
    const Vec3 rough(spot.point.x, RoughHeight(spot), spot.point.z);
    // The polygon is part of the key, so that floors above one another do not share a face.
    const GroundCell cell{spot.polygon, static_cast<std::int32_t>(std::floor(rough.x / kCell)),
                          static_cast<std::int32_t>(std::floor(rough.z / kCell))};
    // The entry stays even if no flat face is found, so the corners of an uneven cell are not cast
    // again on each call.
    auto [entry, isNew] = groundFaces.try_emplace(cell);
    GroundFace& face = entry->second;
    if (isNew) {
        const btSphereShape dot(0);
        std::vector<ColliderIndex::Hit> corners;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec3 from((cell.x + corner.x) * kCell, rough.y + step / 2, (cell.z + corner.y) * kCell);
            const auto hit =
                index.First({&dot, btTransform(btQuaternion::getIdentity(), ToBullet(from))}, ToBullet(-kUp),
                            1.5f * step, [&](const ColliderProxy& proxy) {
                                return !proxy.isTrigger && !proxy.body && ground.Contains(proxy.layer);
                            });
            if (!hit) break;
            corners.push_back(*hit);
        }
        if (corners.size() == 4) {
            face.point = FromBullet(corners[0].point);
            face.normal = FromBullet(corners[0].normal);
            // All four corners must lie on one collider and in one plane. The lower limit on the
            // normal keeps the division by its y, further down, from blowing up.
            face.isFlat =
                face.normal.y > 0.1f && std::ranges::all_of(corners, [&](const ColliderIndex::Hit& hit) {
                    const Vec3 point = FromBullet(hit.point);
                    return hit.proxy == corners[0].proxy &&
                           glm::distance(FromBullet(hit.normal), face.normal) < kSame &&
                           std::abs(glm::dot(point - face.point, face.normal)) < kSame;
                });
        }
    }
    if (face.isFlat) {
        const Vec3 offset = rough - face.point;
        // The height at which the point lies in the face's plane. With the normal (-0.6, 0.8, 0),
        // a point 0.04 further along x lies 0.03 higher.
        return {rough.x, face.point.y - (face.normal.x * offset.x + face.normal.z * offset.z) / face.normal.y,
                rough.z};
    }
    const std::optional<float> height = CastGround(rough, step);
    return height ? Vec3(rough.x, *height, rough.z) : rough;
}

NavMesh::Route NavMesh::FindRoute(const Spot& start, Vec3 goal) {
    // A goal may be any distance from the mesh; the route leads to the spot nearest to it.
    Spot end = Nearest(goal, kInfinity).value_or(start);
    Route route{PathState::Complete, std::vector<dtPolyRef>(kLongestRoute), end.point};
    int count = 0;

    // A straight line is cheaper than a search, and straighter.
    float along = 0;
    Vec3 wallNormal;
    query.raycast(start.polygon, &start.point.x, &end.point.x, &filter, &along, &wallNormal.x,
                  route.polygons.data(), &count, kLongestRoute);
    // The ray ignores height, so it can arrive on the floor below the goal. What counts is whether
    // it ended in the goal's own polygon.
    if (count == 0 || route.polygons[count - 1] != end.polygon) {
        const int island = IslandOf(start.polygon);
        const auto isReachable = [&](const Spot& spot) { return IslandSlot(spot.polygon) == island; };
        // A search for a goal that is cut off would spread over the whole island first. The
        // nearest spot on the start's own island replaces it.
        if (!isReachable(end)) {
            end = Nearest(goal, kInfinity, isReachable).value_or(start);
            route.state = PathState::Partial;
        }
        query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter,
                       route.polygons.data(), &count, kLongestRoute);
        if (count == 0) return {};
        // The search can also run out of nodes or of room for polygons, and then stops short of
        // the end.
        if (route.polygons[count - 1] != end.polygon) route.state = PathState::Partial;
        // `route.end` still holds the first choice of end, so it is moved to the last polygon
        // reached.
        query.closestPointOnPoly(route.polygons[count - 1], &end.point.x, &route.end.x, nullptr);
    }
    route.polygons.resize(count);
    return route;
}

std::vector<Vec3> NavMesh::Corners(Vec3 start, Vec3 end, std::span<const dtPolyRef> polygons) const {
    std::array<Vec3, kMaxCorners> corners;
    std::array<dtPolyRef, kMaxCorners> entered{};
    int count = 0;
    // At most 256 corners are kept. `polygons` must not be empty, as its last one is read below.
    query.findStraightPath(&start.x, &end.x, polygons.data(), static_cast<int>(polygons.size()),
                           &corners[0].x, nullptr, entered.data(), &count, kMaxCorners);

    std::vector<Vec3> turns;
    for (int i = 0; i < count; ++i) {
        // Detour also lists vertices of the mesh that happen to lie on a straight stretch.
        const bool isOnTheWay =
            i > 0 && i + 1 < count &&
            Angle(Flat(corners[i] - turns.back()), Flat(corners[i + 1] - corners[i])) < 0.1f;
        // Detour gives no polygon for the final corner, so the last of the route stands in. The
        // first corner is kept in any case, which gives `turns.back()` something to return.
        if (!isOnTheWay) turns.push_back(OnGround({entered[i] ? entered[i] : polygons.back(), corners[i]}));
    }
    return turns;
}

// Numbers islands when first asked: it floods from the polygon over the links and marks what it
// reaches, so afterwards the slots of the whole island can be compared directly.
int NavMesh::IslandOf(dtPolyRef polygon) {
    if (IslandSlot(polygon) >= firstIsland) return IslandSlot(polygon);
    const int island = IslandSlot(polygon) = nextIsland++;
    std::vector<dtPolyRef> open{polygon};
    while (!open.empty()) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* reached = nullptr;
        mesh.getTileAndPolyByRefUnsafe(open.back(), &tile, &reached);
        open.pop_back();
        for (unsigned link = reached->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef neighbour = tile->links[link].ref;
            // Marks and tests in one go, so a polygon enters `open` once even if several
            // neighbours lead to it.
            if (std::exchange(IslandSlot(neighbour), island) != island) open.push_back(neighbour);
        }
    }
    return island;
}

int& NavMesh::IslandSlot(dtPolyRef polygon) {
    std::vector<int>& inTile = islands[mesh.decodePolyIdTile(polygon)];
    const std::size_t index = mesh.decodePolyIdPoly(polygon);
    // New slots are 0, which reads as unmarked as long as the numbering starts above 0. Growing
    // moves the slots, so a returned reference must not be kept across another call.
    if (index >= inTile.size()) inTile.resize(index + 1);
    return inTile[index];
}

}  // namespace varuk::detail
