#pragma once

#include <array>
#include <functional>
#include <span>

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

    /// What a cast may hit: the colliders whose boxes the mover's box passes through, until the next cast.
    struct Sweep {
        double distance;
        btVector3 moverMin;
        btVector3 moverMax;
        std::span<ColliderProxy* const> found;
    };

    /// The nearest first; of those at the same distance, the first made.
    std::vector<Hit> Cast(const Placed& mover, const btVector3& direction, double distance,
                          const Accept& accept) const;
    /// The hit that `Cast` lists first, found without casting against what lies beyond it.
    std::optional<Hit> First(const Placed& mover, const btVector3& direction, double distance,
                             const Accept& accept) const;
    // These two are in the order of IDs.
    std::vector<ColliderProxy*> Near(const Bounds& bounds, const Accept& accept) const;
    std::vector<ColliderProxy*> Overlapping(const Placed& placed, const Accept& accept) const;

private:
    Sweep Candidates(const Placed& mover, const btVector3& direction, double distance,
                     const Accept& accept) const;
    void NoteChange(const ColliderProxy& proxy);

    btDbvt tree;
    // Kept from cast to cast, which spares each its own.
    mutable btAlignedObjectArray<const btDbvtNode*> stack;
    mutable std::vector<ColliderProxy*> candidates;
    mutable std::vector<std::pair<double, ColliderProxy*>> ahead;
    int added = 0;
    std::array<std::uint64_t, 32> fixedChanges{};
};

}  // namespace varuk::detail
