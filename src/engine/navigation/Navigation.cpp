/*
 * Answers questions about places and paths by asking the current world's NavMesh, if it has one. A
 * point is first put on a polygon; a path is then a route of polygons, drawn tight into corners.
 * Without a mesh or a foothold the answers are empty.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/detail/NavWorld.h"

namespace varuk {

using detail::NavMesh;
using detail::NavWorld;

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> Navigation::Sample(Vec3 point, float maxDistance) {
    // The mesh lies a little above the ground, so the limit is applied to the true point.
    constexpr float kSlack = 0.2f;
    const NavMesh* mesh = The<NavWorld>().Mesh();
    const auto spot = mesh ? mesh->Nearest(point, maxDistance + kSlack) : std::nullopt;
    if (!spot) return std::nullopt;
    const Vec3 found = mesh->OnGround(*spot);
    // With a limit of 1 the search reaches 1.2, and a spot whose ground turns out 1.05 away is
    // dropped here.
    return glm::distance(found, point) <= maxDistance ? std::optional(found) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    NavMesh* mesh = The<NavWorld>().Mesh();
    const auto start = mesh ? mesh->Foothold(from) : std::nullopt;
    if (!start) return {};
    const NavMesh::Route route = mesh->FindRoute(*start, to);
    if (route.state == PathState::None) return {};
    // The path begins at the foothold, which can lie some way from `from`.
    return {route.state, mesh->Corners(start->point, route.end, route.polygons)};
}

}  // namespace varuk
