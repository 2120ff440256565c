#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace varuk {

enum class PathState {
    None,      ///< no goal, or no mesh to walk on
    Complete,  ///< it ends at the mesh's nearest point to the goal
    Partial,   ///< that point is cut off, so it ends as near as one can get
};

struct NavPath {
    PathState state = PathState::None;
    /// From the start to the end, both included.
    std::vector<Vec3> corners;

    explicit operator bool() const { return state != PathState::None; }
    float Length() const;
};

/// Questions to the current world's navigation mesh, with its obstacles as they are at this moment.
namespace Navigation {

/// The nearest point of the mesh, at the height of the ground, if one lies within that distance.
std::optional<Vec3> Sample(Vec3 point, float maxDistance);
/// None when `from` is more than a few metres from the mesh.
NavPath FindPath(Vec3 from, Vec3 to);

}  // namespace Navigation
}  // namespace varuk
