#include "quests/events/NPCEventBaseClass.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "quests/npc/NPCAnimatorControllerScript.h"

namespace varuk {
namespace {

/// Avoidance priorities run from 0 to 98, so that someone always makes way.
constexpr int kPriorities = 99;

}  // namespace

void NPCEventBaseClass::Describe(Type<NPCEventBaseClass>& type) {
    type.Field("walkSpeed", &NPCEventBaseClass::walkSpeed);
    type.Field("runSpeed", &NPCEventBaseClass::runSpeed);
}

void NPCEventBaseClass::OnCreate() {
    _anim = GetInChildren<NPCAnimatorControllerScript>();
    _nmAgent = Get<NavAgent>();
    if (_nmAgent) {
        _nmAgent->SetAvoidancePriority(Random::Range(0, kPriorities));
        _nmAgent->SetEnabled(false);
    }
    _audioSource = Get<AudioSource>();
    _animEvent = GetInChildren<NPCAnimationEvent>();
}

NPCAnimatorControllerScript* NPCEventBaseClass::Anim() {
    if (!_anim || !_anim->GetObject().IsActive()) _anim = GetInChildren<NPCAnimatorControllerScript>();
    return _anim.Get();
}

void NPCEventBaseClass::SetDestinationToTarget(Handle<Object> target, bool isRunning, bool isRandomAnim,
                                               int notRandomAnimType) {
    _target = target;
    if (_nmAgent) {
        _nmAgent->SetEnabled(true);
        _nmAgent->SetSpeed(isRunning ? RunSpeed() : WalkSpeed());
    }
    StopRoutine(_setDestinationCoroutine);
    _setDestinationCoroutine = StartRoutine(RefreshDestination());
    if (NPCAnimatorControllerScript* anim = Anim()) {
        if (isRunning) {
            anim->PlayRunning(isRandomAnim, notRandomAnimType);
        } else {
            anim->PlayWalking(isRandomAnim, notRandomAnimType);
        }
    }
}

Routine NPCEventBaseClass::RefreshDestination() {
    while (true) {
        if (_nmAgent && _target) _nmAgent->SetDestination(_target->Position());
        co_await Seconds(CONTINOUS_SET_DEST_DELAY);
    }
}

void NPCEventBaseClass::StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType) {
    StopRoutine(_setDestinationCoroutine);
    if (_nmAgent) _nmAgent->SetEnabled(false);
    NPCAnimatorControllerScript* anim = Anim();
    if (!anim) return;
    if (isSitting) {
        anim->PlayIdleSitting(isRandomAnim, static_cast<float>(notRandomAnimType));
    } else {
        anim->PlayIdleStanding(isRandomAnim, notRandomAnimType);
    }
}

void NPCEventBaseClass::SnapToPosition(const Object& position, float customDur) {
    const float seconds = customDur == -1 ? TWEEN_TO_IDLE_POS_DUR : customDur;
    Object& self = GetObject();
    Tween::CancelAll(self);
    Tween::Move(self, position.Position(), seconds);
    Tween::Rotate(self, position.Rotation(), seconds);
}

void NPCEventBaseClass::RotateToFaceDirection(const Object& positionToFace) {
    Vec3 toward = positionToFace.Position() - Position();
    toward.y = 0;
    if (glm::length(toward) < 1e-4f) return;
    Tween::Rotate(GetObject(), LookRotation(toward), TWEEN_TO_IDLE_POS_DUR);
}

void NPCEventBaseClass::TeleportToPos(const Object& position) {
    if (_nmAgent && _nmAgent->IsEnabled()) {
        _nmAgent->Warp(position.Position());
    } else {
        GetObject().SetPosition(position.Position());
    }
    GetObject().SetRotation(position.Rotation());
}

float NPCEventBaseClass::HorizontalDistanceTo(const Object& point) const {
    const Vec3 apart = point.Position() - Position();
    return glm::length(Vec2(apart.x, apart.z));
}

float NPCEventBaseClass::DistanceTo(const Object& point) const {
    return glm::distance(point.Position(), Position());
}

}  // namespace varuk
