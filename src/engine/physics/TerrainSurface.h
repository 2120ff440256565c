#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace varuk {

/// Ground that is painted with a mix of textures. The engine has no terrain of its own: a component beside
/// the ground's collider may implement this.
class TerrainSurface {
public:
    virtual ~TerrainSurface() = default;

    /// The ground's extent from its object's position.
    virtual Vec3 Size() const = 0;
    /// The columns (along x) and rows (along z) of the map of weights.
    virtual IVec2 WeightMapSize() const = 0;
    /// One weight for each layer.
    virtual std::vector<float> WeightsAt(IVec2 sample) const = 0;
    virtual std::string TextureName(int layer) const = 0;
};

}  // namespace varuk
