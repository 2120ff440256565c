#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace varuk {

namespace detail {
class Walker;
}

/// How carefully an agent steers around others. With `None` it walks through them.
enum class Avoidance { None, Low, High };

/// Walks its object, whose origin is at its feet, over the navigation mesh in game time. Switching it off
/// forgets the goal and leaves the object to others. Without a mesh it stands, and keeps its goal.
class NavAgent : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    NavAgent();
    ~NavAgent() override;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float value) { acceleration = value; }
    /// Degrees a second with which it turns to face where it goes; 0 leaves the rotation alone.
    float AngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float value) { angularSpeed = value; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    /// The room that it takes among other agents.
    float Radius() const { return radius; }
    Avoidance GetAvoidance() const { return avoidance; }
    /// Whether it steers round those without an agent, such as the player.
    bool MindsBystanders() const { return mindsBystanders; }
    void SetAvoidance(Avoidance value) { avoidance = value; }
    /// From 0 to 99. An agent makes way for those with the same or a lower number.
    int AvoidancePriority() const { return avoidancePriority; }
    void SetAvoidancePriority(int value) { avoidancePriority = value; }

    /// Heads for the nearest point to `goal` that it can reach; cheap enough for every frame. Tells whether
    /// it has a path now. An agent that is off takes no goal.
    bool SetDestination(Vec3 goal);
    /// Heads for the path's end.
    bool SetPath(const NavPath& path);
    void ClearDestination();
    /// The goal as it was given.
    std::optional<Vec3> Destination() const;
    /// A stopped agent brakes, and keeps its goal.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value) { stopped = value; }
    /// Puts the object there, at rest, and onto the mesh if the agent is on and that is near; tells whether
    /// it is on the mesh. The goal stays.
    bool Warp(Vec3 position);

    bool IsOnMesh() const;
    Vec3 Velocity() const;
    /// From where it stands.
    NavPath Path() const;
    PathState GetPathState() const;
    /// Along the path; 0 without a goal, and infinite with a goal but no path.
    float RemainingDistance() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Validate(Validation& validation) const override;

    /// The walker, in line with the mesh and the object as they are now.
    detail::Walker& Current() const;

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 360;
    float stoppingDistance = 0;
    float radius = 0.3f;
    Avoidance avoidance = Avoidance::High;
    int avoidancePriority = 50;
    bool mindsBystanders = false;
    bool stopped = false;
    std::unique_ptr<detail::Walker> walker;
};

}  // namespace varuk
