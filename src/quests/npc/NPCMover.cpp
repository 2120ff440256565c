/*
 * Walks a character after a target that may itself move: one routine per mover sets the agent's
 * destination again at a fixed interval. WalkTo stores the target before it starts the routine,
 * which reads that field on each pass, and keeps the routine's id so that a later walk or stop can
 * end it. Gliding, turning and teleporting are static and touch neither the target nor the
 * routine.
 */
#include "quests/npc/NPCMover.h"

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "quests/npc/NPCAnimatorControllerScript.h"

namespace varuk {

void NPCMover::WalkTo(Component& owner, NavAgent* agent, NPCAnimatorControllerScript* anim,
                      Handle<Object> goal, float speed, bool isRunning, bool isRandomAnim, int animType) {
    target = goal;
    if (agent) {
        agent->SetEnabled(true);
        agent->SetSpeed(speed);
    }
    // Ending the earlier walk's routine first keeps two loops from steering one character.
    owner.StopRoutine(routine);
    routine = owner.StartRoutine(Follow(agent));
    if (!anim) return;
    if (isRunning) {
        anim->PlayRunning(isRandomAnim, animType);
    } else {
        anim->PlayWalking(isRandomAnim, animType);
    }
}

Routine NPCMover::Follow(Handle<NavAgent> agent) {
    while (true) {
        // Tested on each pass, since either may go away during the wait; the loop then idles until
        // it is stopped.
        if (agent && target) agent->SetDestination(target->Position());
        co_await Seconds(kRefreshSeconds);
    }
}

void NPCMover::Stop(Component& owner, NavAgent* agent, NPCAnimatorControllerScript* anim, bool isSitting,
                    bool isRandomAnim, int animType) {
    owner.StopRoutine(routine);
    if (agent) agent->SetEnabled(false);
    if (!anim) return;
    if (isSitting) {
        anim->PlayIdleSitting(isRandomAnim, static_cast<float>(animType));
    } else {
        anim->PlayIdleStanding(isRandomAnim, animType);
    }
}

void NPCMover::SnapTo(Object& self, const Object& place, float seconds) {
    Tween::CancelAll(self);
    Tween::Move(self, place.Position(), seconds);
    Tween::Rotate(self, place.Rotation(), seconds);
}

void NPCMover::TurnToFace(Object& self, const Object& place, float seconds) {
    Vec3 toward = place.Position() - self.Position();
    toward.y = 0;
    // A place straight above or below leaves no level direction to look in, so the facing stays.
    if (glm::length(toward) < 1e-4f) return;
    Tween::Rotate(self, LookRotation(toward), seconds);
}

void NPCMover::TeleportTo(Object& self, NavAgent* agent, const Object& place) {
    if (agent && agent->IsEnabled()) {
        agent->Warp(place.Position());
    } else {
        self.SetPosition(place.Position());
    }
    self.SetRotation(place.Rotation());
}

float NPCMover::LevelDistance(const Object& self, const Object& place) {
    const Vec3 apart = place.Position() - self.Position();
    // Height is left out: a place 3 across, 4 along and 10 up is 5 away.
    return glm::length(Vec2(apart.x, apart.z));
}

}  // namespace varuk
