/*
 * Builds the navigation mesh when it is first needed, keeps the obstacles cut out of it, and steps
 * the agents in the navigation phase. Surfaces and obstacles leave their changes here, and Mesh()
 * works them off: queued footprints first, then a build from the last surface added. Run() takes
 * that mesh, lets the walkers settle on it and then moves them in short steps. Walkers hold plain
 * pointers to the mesh, so they must leave it before it is destroyed.
 */
#include "engine/navigation/detail/NavWorld.h"

#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Entity.h"
#include "engine/time/Time.h"

namespace varuk::detail {
namespace {

using Footprint = NavObstacle::Footprint;

constexpr int kMaxCompany = 16;
/// A longer frame is walked in several steps.
constexpr float kLongestStep = 0.05f;
/// An obstacle is cut anew when its edge has moved about this far.
constexpr float kRecutDistance = 0.05f;

bool IsAlike(const Footprint& a, const Footprint& b) {
    // Turning is measured as the way a corner travels: with a horizontal extent of (3, 4), which
    // is 5 long, a change of 0.004 in `across` counts as 0.02.
    const float turned = glm::distance(a.across, b.across) * glm::length(Flat(a.extents));
    const float resized = glm::distance(a.extents, b.extents) + std::abs(a.rounding - b.rounding);
    return glm::distance(a.center, b.center) + turned + resized < kRecutDistance;
}

NavInput Gather(const NavSurface& surface) {
    const auto isScenery = [&](const ColliderProxy& proxy) {
        return !proxy.isTrigger && !proxy.body && surface.Layers().Contains(proxy.layer) &&
               !proxy.collider.GetInParent<NavAgent>() && !proxy.collider.GetInParent<NavObstacle>();
    };
    NavInput input{.volume = surface.Volume(), .settings = surface.Settings()};
    for (const ColliderProxy* proxy : The<PhysicsWorld>().Index().Near(input.volume, isScenery)) {
        input.solids.push_back({SurfaceOf(proxy->GetPlaced()), proxy->shape.IsConvex()});
    }
    return input;
}

}  // namespace

NavWorld::NavWorld() {
    avoidance.init(kMaxCompany, 1);
}

void NavWorld::Add(NavSurface& surface) {
    surfaces.push_back(&surface);
    DropMesh();
}

void NavWorld::Remove(NavSurface& surface) {
    if (surfaces.back() == &surface) DropMesh();
    std::erase(surfaces, &surface);
}

void NavWorld::DropMesh() {
    for (Walker* walker : walkers) walker->Leave();
    mesh.reset();
    isBuilt = false;
}

NavMesh* NavWorld::Mesh() {
    if (!queued.empty()) UpdateCuts();
    // The flag is set before the build, so one that fails or finds nothing to walk on is not tried
    // again until DropMesh().
    if (!surfaces.empty() && !std::exchange(isBuilt, true)) {
        Guarded(surfaces.back(), [this] { Build(*surfaces.back()); });
    }
    return mesh.get();
}

void NavWorld::Build(const NavSurface& surface) {
    auto bake = NavBake::Of(Gather(surface), surface.GetWorld().GetContent());
    if (bake->layers.empty()) return;
    mesh = std::make_unique<NavMesh>(std::move(bake), surface.Layers());
    mesh->Carve(Footprints(), Footprints());
}

void NavWorld::UpdateCuts() {
    std::vector<Footprint> changed;
    for (const auto& [id, obstacle] : std::exchange(queued, {})) {
        std::optional<Footprint> footprint;
        if (obstacle && obstacle->IsRunning()) footprint = obstacle->GetFootprint();
        if (const auto old = cuts.find(id); old != cuts.end()) {
            // The old footprint stays as the reference, so a slow drift adds up until it is worth
            // a cut. Past that, old and new are both listed, since the ground left behind must be
            // filled again.
            if (footprint && IsAlike(*footprint, old->second)) continue;
            changed.push_back(old->second);
            cuts.erase(old);
        }
        if (footprint) changed.push_back(cuts[id] = *footprint);
    }
    if (mesh && !changed.empty()) mesh->Carve(changed, Footprints());
}

std::vector<Footprint> NavWorld::Footprints() const {
    std::vector<Footprint> footprints;
    for (const auto& [id, footprint] : cuts) footprints.push_back(footprint);
    return footprints;
}

void NavWorld::Run(Phase phase) {
    if (phase != Phase::Navigation) return;
    NavMesh* current = Mesh();
    for (Walker* walker : walkers) walker->Settle(current);

    for (NavBystander* bystander : bystanders) bystander->Track(Time::Delta());
    // A frame of 0.12 s makes 3 steps of 0.04 s; a delta of 0 makes none, so nothing is divided by
    // 0.
    const int steps = static_cast<int>(std::ceil(Time::Delta() / kLongestStep));
    for (int step = 0; step < steps; ++step) {
        const float seconds = Time::Delta() / steps;
        for (Walker* walker : walkers) walker->Aim(seconds);
        for (Walker* walker : walkers) walker->Avoid(walkers, bystanders, avoidance);
        for (Walker* walker : walkers) walker->Move(seconds);
    }
}

}  // namespace varuk::detail
