#pragma once

#include <map>

#include "engine/navigation/detail/Walker.h"
#include "engine/scene/World.h"

namespace varuk::detail {

/// Holds the mesh of the surface that counts, keeps its obstacles cut out, and moves the agents.
class NavWorld : public Service {
public:
    NavWorld();

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);
    /// The mesh is made again when next needed.
    void DropMesh();
    void Add(Walker& walker) { walkers.push_back(&walker); }
    void Remove(Walker& walker) { std::erase(walkers, &walker); }
    void Add(NavBystander& bystander) { bystanders.push_back(&bystander); }
    void Remove(NavBystander& bystander) { std::erase(bystanders, &bystander); }
    /// Has the obstacle looked at before the mesh is next used.
    void Queue(NavObstacle& obstacle) { queued[obstacle.Id()] = obstacle; }

    /// Up to date; null when there is no surface, or nothing to walk on.
    NavMesh* Mesh();

private:
    void Run(Phase phase) override;
    void Build(const NavSurface& surface);
    void UpdateCuts();
    std::vector<NavObstacle::Footprint> Footprints() const;

    std::vector<NavSurface*> surfaces;
    std::unique_ptr<NavMesh> mesh;
    bool isBuilt = false;
    // Both by the obstacle's ID.
    std::map<int, Handle<NavObstacle>> queued;
    std::map<int, NavObstacle::Footprint> cuts;
    std::vector<Walker*> walkers;
    std::vector<NavBystander*> bystanders;
    dtObstacleAvoidanceQuery avoidance;
};

}  // namespace varuk::detail
