/*
 * Connects a scene component to the walker that holds its goal, path and velocity. Enabling adds
 * the walker to the world's NavWorld, and disabling removes it. Queries that depend on the mesh go
 * through Current, which settles the walker first; the goal and velocity are read from it
 * directly.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/detail/NavWorld.h"

namespace varuk {

using detail::NavWorld;
using detail::Walker;

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Order(kEngineOrder);
    type.Field("speed", &NavAgent::speed);
    type.Field("acceleration", &NavAgent::acceleration);
    type.Field("angularSpeed", &NavAgent::angularSpeed);
    type.Field("stoppingDistance", &NavAgent::stoppingDistance);
    type.Field("radius", &NavAgent::radius);
    type.Field("avoidance", &NavAgent::avoidance);
    type.Field("avoidancePriority", &NavAgent::avoidancePriority);
    type.Field("mindsBystanders", &NavAgent::mindsBystanders);
    type.State("stopped", &NavAgent::stopped);
}
VARUK_REGISTER(NavAgent);

NavAgent::NavAgent() : walker(std::make_unique<Walker>(*this)) {}

// Defined here because the header only declares Walker, and unique_ptr needs the complete type to
// delete it.
NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 goal) {
    // While the agent is not running the goal is ignored, and the result reflects the state the
    // walker already has.
    if (IsRunning()) Current().SetGoal(goal);
    return walker->State() != PathState::None;
}

bool NavAgent::SetPath(const NavPath& path) {
    // Only the last corner is used, and the walker gets it as an ordinary goal. An empty path
    // returns false and keeps the present goal.
    return !path.corners.empty() && SetDestination(path.corners.back());
}

void NavAgent::ClearDestination() {
    Current().SetGoal(std::nullopt);
}

std::optional<Vec3> NavAgent::Destination() const {
    return walker->Goal();
}

bool NavAgent::Warp(Vec3 position) {
    GetObject().SetPosition(position);
    // The object moves first, so that Current settles the walker at the new position before Snap.
    walker->Leave();
    Current().Snap();
    return walker->IsOnMesh();
}

bool NavAgent::IsOnMesh() const {
    return Current().IsOnMesh();
}

Vec3 NavAgent::Velocity() const {
    return walker->Velocity();
}

NavPath NavAgent::Path() const {
    return Current().Path();
}

PathState NavAgent::GetPathState() const {
    return Current().State();
}

float NavAgent::RemainingDistance() const {
    if (!walker->Goal()) return 0;
    const NavPath path = Path();
    // A missing path gives infinity, so a comparison with a small distance does not mistake it for
    // arrival.
    return path ? path.Length() : kInfinity;
}

void NavAgent::OnEnable() {
    GetWorld().Get<NavWorld>().Add(*walker);
}

void NavAgent::OnDisable() {
    GetWorld().Get<NavWorld>().Remove(*walker);
    walker->Leave();
    walker->SetGoal(std::nullopt);
}

void NavAgent::Validate(Validation& validation) const {
    validation.Require(speed >= 0 && stoppingDistance >= 0,
                       "speed and stopping distance must not be negative");
    validation.Require(acceleration > 0 && radius > 0, "acceleration and radius must be above 0");
}

// Const queries can settle the walker too, since a const unique_ptr still gives access to a
// mutable object.
Walker& NavAgent::Current() const {
    if (IsRunning()) walker->Settle(GetWorld().Get<NavWorld>().Mesh());
    return *walker;
}

}  // namespace varuk
