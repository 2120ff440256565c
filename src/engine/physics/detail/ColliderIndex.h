#pragma once

#include <array>
#include <functional>

#include "engine/physics/detail/ColliderProxy.h"

namespace varuk::detail {

/// Finds colliders by place. It is apart from the simulation, which knows neither triggers nor single
/// colliders of a body, and moves only in steps.
class ColliderIndex {
public:
    using Accept = std::function<bool(const ColliderProxy&)>;

    struct Hit : ShapeHit {
        ColliderProxy* proxy;
    };

    /// Adds the collider, or follows it to its pose.
    void Put(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// Evens out the tree if much was added, as by a scene.
    void Tidy();

    /// Rises whenever a solid collider without a body on one of the layers is added, moved or removed: what
    /// stands still there can have changed only then.
    std::uint64_t FixedRevision(LayerMask layers) const;

    /// The nearest first.
    std::vector<Hit> Cast(const Placed& mover, const btVector3& direction, double distance,
                          const Accept& accept) const;
    // These two are in the order of IDs.
    std::vector<ColliderProxy*> Near(const Bounds& bounds, const Accept& accept) const;
    std::vector<ColliderProxy*> Overlapping(const Placed& placed, const Accept& accept) const;

private:
    void NoteChange(const ColliderProxy& proxy);

    btDbvt tree;
    int added = 0;
    std::array<std::uint64_t, 32> fixedChanges{};
};

}  // namespace varuk::detail
