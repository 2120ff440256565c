#include "engine/physics/detail/ColliderIndex.h"

namespace varuk::detail {
namespace {

/// Leaves are this much larger than their colliders, so that small moves leave the tree alone.
constexpr double kLeeway = 0.05;
constexpr double kLongestCast = 1e4;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Collector : btDbvt::ICollide {
    explicit Collector(const ColliderIndex::Accept& filter) : accept(filter) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        if (accept(*proxy)) found.push_back(proxy);
    }

    const ColliderIndex::Accept& accept;
    std::vector<ColliderProxy*> found;
};

}  // namespace

void ColliderIndex::NoteChange(const ColliderProxy& proxy) {
    if (!proxy.isTrigger && !proxy.body) ++fixedChanges.at(proxy.layer.index);
}

std::uint64_t ColliderIndex::FixedRevision(LayerMask layers) const {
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
        tree.update(proxy.leaf, volume, kLeeway);
        return;
    }
    volume.Expand(btVector3(kLeeway, kLeeway, kLeeway));
    proxy.leaf = tree.insert(volume, &proxy);
    ++added;
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    NoteChange(proxy);
    tree.remove(std::exchange(proxy.leaf, nullptr));
}

void ColliderIndex::Tidy() {
    if (std::exchange(added, 0) > 100) tree.optimizeTopDown(8);
}

std::vector<ColliderIndex::Hit> ColliderIndex::Cast(const Placed& mover, const btVector3& direction,
                                                    double distance, const Accept& accept) const {
    distance = std::min(distance, kLongestCast);
    btVector3 min, max, inverse;
    mover.shape->getAabb(btTransform(mover.pose.getBasis()), min, max);
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
        signs[i] = inverse[i] < 0;
    }
    const btVector3& from = mover.pose.getOrigin();
    Collector collector(accept);
    btAlignedObjectArray<const btDbvtNode*> stack;
    tree.rayTestInternal(tree.m_root, from, from + direction * distance, inverse, signs, distance, min, max,
                         stack, collector);

    std::vector<Hit> hits;
    for (ColliderProxy* proxy : collector.found) {
        if (const auto hit = detail::Cast(mover, direction, distance, proxy->GetPlaced())) {
            hits.push_back({*hit, proxy});
        }
    }
    std::ranges::sort(hits, {}, [](const Hit& hit) { return std::pair(hit.distance, hit.proxy->id); });
    return hits;
}

std::vector<ColliderProxy*> ColliderIndex::Near(const Bounds& bounds, const Accept& accept) const {
    Collector collector(accept);
    tree.collideTV(tree.m_root, VolumeOf(bounds), collector);
    std::ranges::sort(collector.found, {}, &ColliderProxy::id);
    return std::move(collector.found);
}

std::vector<ColliderProxy*> ColliderIndex::Overlapping(const Placed& placed, const Accept& accept) const {
    return Near(placed.GetBounds(), [&](const ColliderProxy& proxy) {
        return accept(proxy) && Overlap(placed, proxy.GetPlaced());
    });
}

}  // namespace varuk::detail
