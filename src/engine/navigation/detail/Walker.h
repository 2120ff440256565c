#pragma once

#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBystander.h"
#include "engine/navigation/detail/NavMesh.h"

namespace varuk::detail {

/// The moving half of a `NavAgent`. It is made of the pieces of Detour's crowd rather than that class, which
/// knows no priorities and finds paths only frames later.
class Walker {
public:
    explicit Walker(NavAgent& owner);

    /// Catches up with the mesh, which may be null, and with moves of the object.
    void Settle(NavMesh* current);
    /// Stands still and lets go of the mesh; the goal stays.
    void Leave();
    /// Leaves out the gentle slide from where the object stood onto the mesh.
    void Snap();
    void SetGoal(std::optional<Vec3> value);

    // A step: each of these for all walkers, in this order.
    void Aim(float seconds);
    void Avoid(std::span<Walker* const> all, std::span<NavBystander* const> bystanders,
               dtObstacleAvoidanceQuery& query);
    void Move(float seconds);

    bool IsOnMesh() const { return mesh != nullptr; }
    const std::optional<Vec3>& Goal() const { return goal; }
    PathState State() const { return state; }
    Vec3 Velocity() const { return velocity; }
    NavPath Path() const;

private:
    NavMesh::Spot Here() const;
    void StandAt(const NavMesh::Spot& spot);
    void Plan();
    bool YieldsTo(const Walker& other) const;
    void WatchProgress(float seconds);
    void PlaceObject();

    NavAgent& agent;
    /// Set while it stands on that mesh.
    NavMesh* mesh = nullptr;
    /// The version of the mesh when last looked at; 0 for never.
    int version = 0;
    dtPathCorridor corridor;
    /// Where it last left or found the object.
    Vec3 seen;
    /// From its place on the mesh to the object, which closes this gap at a walk.
    Vec3 lag;

    std::optional<Vec3> goal;
    PathState state = PathState::None;
    /// A change of the mesh may have opened a better way.
    bool isPlanStale = false;
    float sincePlan = 0;

    /// How far it may still go, if the end of its path is in sight.
    float wayLeft = kInfinity;
    /// The velocity that it would like, the one that it steers for among others, and the one that it has.
    Vec3 wish;
    Vec3 steering;
    Vec3 velocity;
    /// The way out of those that it overlaps.
    Vec3 overlap;
    bool hasCompany = false;
    float blockedFor = 0;
    /// While this lasts it ignores the others, so that nobody is stuck for good.
    float squeezingFor = 0;
};

}  // namespace varuk::detail
