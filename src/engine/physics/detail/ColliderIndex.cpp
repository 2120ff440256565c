/*
 * Keeps colliders in a Bullet tree of boxes and answers casts and overlap queries in two stages.
 * The tree first yields candidates by their enlarged boxes, filtered by the caller's `Accept`, and
 * then exact shape tests decide. Casts share scratch buffers, so a cast must not start another on
 * the same index from its filter. Results are ordered by distance or ID, which makes them
 * independent of the tree's layout. Put and Remove also count changes of fixed solids by layer,
 * from which FixedRevision is summed.
 */
#include "engine/physics/detail/ColliderIndex.h"

namespace varuk::detail {
namespace {

/// Leaves are this much larger than their colliders, so that small moves leave the tree alone.
constexpr double kLeeway = 0.05;
// Also keeps an endless cast finite: infinity times a direction's zero component would not be a
// number.
constexpr double kLongestCast = 1e4;
/// A cast can stop short of a collider's box by no more than this: its skin, the accuracy of the distances
/// it is made of and the rounding of the boxes to floats are all far smaller.
constexpr double kEntrySlack = 0.01;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Collector : btDbvt::ICollide {
    Collector(const ColliderIndex::Accept& filter, std::vector<ColliderProxy*>& into)
        : accept(filter), found(into) {}

    using ICollide::Process;
    // Runs for each leaf whose box passes, so the filter is asked before any exact shape test.
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        if (accept(*proxy)) found.push_back(proxy);
    }

    const ColliderIndex::Accept& accept;
    std::vector<ColliderProxy*>& found;
};

/// Where the mover's box, sent along the direction, first comes within `kEntrySlack` of the bounds; beyond
/// the sweep's distance when it never does.
double Entry(const btVector3& from, const btVector3& direction, const ColliderIndex::Sweep& sweep,
             const Bounds& bounds) {
    // Treats the mover as a point and grows the bounds by its box instead. A mover reaching 0.5
    // each way from x = 0 towards bounds of 3 to 4 enters at 3 - 0.5 - 0.01 = 2.49. Starting at 0
    // means that one already inside enters at once.
    double enter = 0;
    double leave = sweep.distance;
    for (int i = 0; i < 3; ++i) {
        const double low = bounds.min[i] - sweep.moverMax[i] - kEntrySlack;
        const double high = bounds.max[i] - sweep.moverMin[i] + kEntrySlack;
        // Without movement on this axis the mover is either within the range all the way or never,
        // and dividing by 0 is avoided.
        if (direction[i] == 0) {
            if (from[i] < low || from[i] > high) return kInfinity;
            continue;
        }
        const double toLow = (low - from[i]) / direction[i];
        const double toHigh = (high - from[i]) / direction[i];
        enter = std::max(enter, std::min(toLow, toHigh));
        leave = std::min(leave, std::max(toLow, toHigh));
    }
    return enter <= leave ? enter : kInfinity;
}

}  // namespace

void ColliderIndex::NoteChange(const ColliderProxy& proxy) {
    // Uses the layer and flags of the moment. A collider about to change its layer has to be
    // removed under the old one first, or the old layer's count does not rise.
    if (!proxy.isTrigger && !proxy.body) ++fixedChanges.at(proxy.layer.index);
}

std::uint64_t ColliderIndex::FixedRevision(LayerMask layers) const {
    // The counts only grow, so two sums tell of a change if they are for the same layers. For
    // layers 0 and 2 with counts 4 and 7 the sum is 11.
    std::uint64_t sum = 0;
    for (std::size_t layer = 0; layer < fixedChanges.size(); ++layer) {
        if (layers.bits >> layer & 1u) sum += fixedChanges[layer];
    }
    return sum;
}

void ColliderIndex::Put(ColliderProxy& proxy) {
    NoteChange(proxy);
    proxy.bounds = proxy.GetPlaced().GetBounds();
    btDbvtVolume volume = VolumeOf(proxy.bounds);
    if (proxy.leaf) {
        // Does nothing while the new box still fits in the leaf's enlarged one: a box from 0 to 1
        // is stored as -0.05 to 1.05, so a move of 0.03 changes only `bounds`.
        tree.update(proxy.leaf, volume, kLeeway);
        return;
    }
    volume.Expand(btVector3(kLeeway, kLeeway, kLeeway));
    // The leaf keeps the proxy's address, so the proxy must not move in memory or die before
    // Remove.
    proxy.leaf = tree.insert(volume, &proxy);
    ++added;
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    NoteChange(proxy);
    // The collider must be in the tree. Clearing `leaf` is what makes `IsPresent` false.
    tree.remove(std::exchange(proxy.leaf, nullptr));
}

void ColliderIndex::Tidy() {
    // The count restarts even if nothing is rebuilt, so two rounds of 60 do not add up to a
    // rebuild; 101 in one round do.
    if (std::exchange(added, 0) > 100) tree.optimizeTopDown(8);
}

ColliderIndex::Sweep ColliderIndex::Candidates(const Placed& mover, const btVector3& direction,
                                               double distance, const Accept& accept) const {
    Sweep sweep{.distance = std::min(distance, kLongestCast)};
    // Only the rotation is used, so the box is relative to the mover's origin, and the ray adds
    // the position. The direction must have length 1 for the distance to hold.
    mover.shape->getAabb(btTransform(mover.pose.getBasis()), sweep.moverMin, sweep.moverMax);
    btVector3 inverse;
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
        signs[i] = inverse[i] < 0;
    }
    const btVector3& from = mover.pose.getOrigin();
    candidates.clear();
    Collector collector(accept, candidates);
    tree.rayTestInternal(tree.m_root, from, from + direction * sweep.distance, inverse, signs, sweep.distance,
                         sweep.moverMin, sweep.moverMax, stack, collector);
    sweep.found = candidates;
    return sweep;
}

std::vector<ColliderIndex::Hit> ColliderIndex::Cast(const Placed& mover, const btVector3& direction,
                                                    double distance, const Accept& accept) const {
    const Sweep sweep = Candidates(mover, direction, distance, accept);
    std::vector<Hit> hits;
    for (ColliderProxy* proxy : sweep.found) {
        // Qualified, because the member of the same name would hide the free function.
        if (const auto hit = detail::Cast(mover, direction, sweep.distance, proxy->GetPlaced())) {
            hits.push_back({*hit, proxy});
        }
    }
    std::ranges::sort(hits, {}, [](const Hit& hit) { return std::pair(hit.distance, hit.proxy->id); });
    return hits;
}

// The candidates are tried from the nearest box on, and those whose boxes lie beyond the nearest hit so far
// are passed over: they can neither come first nor tie.
std::optional<ColliderIndex::Hit> ColliderIndex::First(const Placed& mover, const btVector3& direction,
                                                       double distance, const Accept& accept) const {
    const Sweep sweep = Candidates(mover, direction, distance, accept);
    const btVector3& from = mover.pose.getOrigin();
    ahead.clear();
    for (ColliderProxy* proxy : sweep.found) {
        // Uses the exact bounds, so it also drops candidates that only the leaves' leeway let in.
        const double entry = Entry(from, direction, sweep, proxy->bounds);
        if (entry <= sweep.distance) ahead.emplace_back(entry, proxy);
    }
    std::ranges::sort(ahead, {}, [](const auto& each) { return std::pair(each.first, each.second->id); });
    std::optional<Hit> first;
    for (const auto& [entry, proxy] : ahead) {
        // With entries at 1, 3 and 6 and hits at 4 and 3.5 for the first two, the third is never
        // cast against. An equal entry is still tried, as it may tie and have the lower ID.
        if (first && entry > first->distance) break;
        const auto hit = detail::Cast(mover, direction, sweep.distance, proxy->GetPlaced());
        if (hit &&
            (!first || std::pair(hit->distance, proxy->id) < std::pair(first->distance, first->proxy->id)))
            first = Hit{*hit, proxy};
    }
    return first;
}

std::vector<ColliderProxy*> ColliderIndex::Near(const Bounds& bounds, const Accept& accept) const {
    std::vector<ColliderProxy*> found;
    Collector collector(accept, found);
    // Tests the enlarged leaves, so a collider slightly outside the bounds can be among the
    // results.
    tree.collideTV(tree.m_root, VolumeOf(bounds), collector);
    std::ranges::sort(found, {}, &ColliderProxy::id);
    return found;
}

std::vector<ColliderProxy*> ColliderIndex::Overlapping(const Placed& placed, const Accept& accept) const {
    return Near(placed.GetBounds(), [&](const ColliderProxy& proxy) {
        // The filter goes first, which spares rejected colliders the costlier shape test.
        return accept(proxy) && Overlap(placed, proxy.GetPlaced());
    });
}

}  // namespace varuk::detail
