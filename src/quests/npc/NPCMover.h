#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class NavAgent;
class NPCAnimatorControllerScript;

/// The walking that the town's characters share: heading for a target over the navigation mesh and following
/// it as it moves, stopping with an idle pose, gliding onto a spot, turning and teleporting. The character's
/// component owns it and runs its refresh.
class NPCMover {
public:
    /// How often the goal follows the target.
    static constexpr float kRefreshSeconds = 0.5f;

    /// Plays the walk or the run; the agent and the driver may be missing.
    void WalkTo(Component& owner, NavAgent* agent, NPCAnimatorControllerScript* anim, Handle<Object> target,
                float speed, bool isRunning, bool isRandomAnim, int animType);
    /// Switches the agent off and plays the standing or sitting idle.
    void Stop(Component& owner, NavAgent* agent, NPCAnimatorControllerScript* anim, bool isSitting,
              bool isRandomAnim, int animType);
    /// Stops following, and leaves the agent and the pose as they are.
    void Halt(Component& owner) { owner.StopRoutine(routine); }
    Handle<Object> Target() const { return target; }

    /// Glides onto the place, turning as it goes.
    static void SnapTo(Object& self, const Object& place, float seconds);
    /// Turns, level, towards the place.
    static void TurnToFace(Object& self, const Object& place, float seconds);
    static void TeleportTo(Object& self, NavAgent* agent, const Object& place);
    static float LevelDistance(const Object& self, const Object& place);

private:
    Routine Follow(Handle<NavAgent> agent);

    Handle<Object> target;
    RoutineId routine;
};

}  // namespace varuk
