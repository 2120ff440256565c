#include "restaurant/customers/CustomerBaseClass.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "quests/npc/NPCAnimatorControllerScript.h"

namespace varuk {
namespace {

constexpr float kSnapSeconds = 0.25f;
constexpr float kRefreshSeconds = 0.5f;
/// Avoidance priorities run from 0 to 98, so that someone always makes way.
constexpr int kPriorities = 99;

}  // namespace

void CustomerBaseClass::Describe(Type<CustomerBaseClass>& type) {
    using Self = CustomerBaseClass;
    type.Field("walkSpeed", &Self::walkSpeed);
    type.Field("runSpeed", &Self::runSpeed);
    type.State("customerGroupIdx", &Self::customerGroupIdx);
    type.State("custNum", &Self::custNum);
    type.State("timer", &Self::timer);
}

void CustomerBaseClass::OnCreate() {
    agent = Get<NavAgent>();
    audioSource = Get<AudioSource>();
    collider = Get<Collider>();
    anim = Get<NPCAnimatorControllerScript>();
    animEvent = Get<NPCAnimationEvent>();
    if (agent) agent->SetAvoidancePriority(Random::Range(0, kPriorities));
}

void CustomerBaseClass::Spawn(Handle<Object> spawnpos, Handle<Object> despawnpos) {
    spawnPosition = spawnpos;
    despawnPosition = despawnpos;
}

void CustomerBaseClass::Despawn() {
    StopRoutine(destinationRoutine);
}

void CustomerBaseClass::SetDestinationToTarget(Handle<Object> target, bool isRunning, bool isRandomAnim,
                                               int notRandomAnimType) {
    targetPos = target;
    if (agent) {
        agent->SetEnabled(true);
        agent->SetSpeed(isRunning ? runSpeed : walkSpeed);
    }
    StopRoutine(destinationRoutine);
    destinationRoutine = StartRoutine(RefreshDestination());
    if (!anim) return;
    if (isRunning) {
        anim->PlayRunning(isRandomAnim, notRandomAnimType);
    } else {
        anim->PlayWalking(isRandomAnim, notRandomAnimType);
    }
}

Routine CustomerBaseClass::RefreshDestination() {
    while (true) {
        if (agent && targetPos) agent->SetDestination(targetPos->Position());
        co_await Seconds(kRefreshSeconds);
    }
}

void CustomerBaseClass::StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType) {
    StopRoutine(destinationRoutine);
    if (agent) agent->SetEnabled(false);
    if (!anim) return;
    if (isSitting) {
        anim->PlayIdleSitting(isRandomAnim, static_cast<float>(notRandomAnimType));
    } else {
        anim->PlayIdleStanding(isRandomAnim, notRandomAnimType);
    }
}

void CustomerBaseClass::SnapToPosition(const Object& place, float duration) {
    const float seconds = duration < 0 ? kSnapSeconds : duration;
    Object& self = GetObject();
    Tween::CancelAll(self);
    Tween::Move(self, place.Position(), seconds);
    Tween::Rotate(self, place.Rotation(), seconds);
}

void CustomerBaseClass::RotateToFaceDirection(const Object& place) {
    Vec3 toward = place.Position() - Position();
    toward.y = 0;
    if (glm::length(toward) < 1e-4f) return;
    Tween::Rotate(GetObject(), LookRotation(toward), kSnapSeconds);
}

void CustomerBaseClass::TeleportToPos(const Object& place) {
    if (agent && agent->IsEnabled()) {
        agent->Warp(place.Position());
    } else {
        GetObject().SetPosition(place.Position());
    }
    GetObject().SetRotation(place.Rotation());
}

float CustomerBaseClass::HorizontalDistanceTo(const Object& place) const {
    const Vec3 apart = place.Position() - Position();
    return glm::length(Vec2(apart.x, apart.z));
}

float CustomerBaseClass::DistanceTo(const Object& place) const {
    return glm::distance(place.Position(), Position());
}

}  // namespace varuk
