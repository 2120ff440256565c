/*
 * Gives the characters of the incidents their shared way of moving: the calls pass the agent, the
 * animation driver and a speed to the mover, which does the walking, stopping and gliding.
 * OnCreate gathers those parts from the object and its children. A subclass sets the spawn and
 * target points, through SetOff or directly, and calls the moves from its own states. Leave ends
 * the visit by clearing the event and destroying the object.
 */
#include "quests/events/NPCEventBaseClass.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "quests/events/GameEvent.h"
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
    // Looked up again when the held driver is gone or its object is inactive. The result can still
    // be null, so callers check it or pass it on as it is.
    if (!_anim || !_anim->GetObject().IsActive()) _anim = GetInChildren<NPCAnimatorControllerScript>();
    return _anim.Get();
}

void NPCEventBaseClass::SetDestinationToTarget(Handle<Object> target, bool isRunning, bool isRandomAnim,
                                               int notRandomAnimType) {
    mover.WalkTo(*this, _nmAgent.Get(), Anim(), target, isRunning ? RunSpeed() : WalkSpeed(), isRunning,
                 isRandomAnim, notRandomAnimType);
}

void NPCEventBaseClass::StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType) {
    mover.Stop(*this, _nmAgent.Get(), Anim(), isSitting, isRandomAnim, notRandomAnimType);
}

void NPCEventBaseClass::SnapToPosition(const Object& position, float customDur) {
    // Only exactly -1 picks the default of 0.125 seconds; any other value, 0 included, is passed
    // on as the duration.
    NPCMover::SnapTo(GetObject(), position, customDur == -1 ? TWEEN_TO_IDLE_POS_DUR : customDur);
}

void NPCEventBaseClass::RotateToFaceDirection(const Object& positionToFace) {
    NPCMover::TurnToFace(GetObject(), positionToFace, TWEEN_TO_IDLE_POS_DUR);
}

void NPCEventBaseClass::SetOff(Handle<Object> target, Handle<Object> spawnPoint) {
    // Only prepares the trip: the walk itself begins with a later call to SetDestinationToTarget.
    if (_nmAgent) {
        _nmAgent->SetSpeed(walkSpeed);
        _nmAgent->SetStoppingDistance(0.1f);
    }
    _spawnPoint = spawnPoint;
    _targetPoint = target;
}

void NPCEventBaseClass::RunBack() {
    if (_nmAgent) _nmAgent->SetSpeed(runSpeed);
    SetDestinationToTarget(_spawnPoint, true, true, 0);
    if (NPCAnimatorControllerScript* anim = Anim()) anim->PlayRunning(true, 0);
}

void NPCEventBaseClass::Leave(GameEvent* event) {
    // The event is told while the character still exists. Without an event the object is destroyed
    // all the same.
    if (event) event->EventCleared();
    GetObject().Destroy();
}

void NPCEventBaseClass::TeleportToPos(const Object& position) {
    NPCMover::TeleportTo(GetObject(), _nmAgent.Get(), position);
}

float NPCEventBaseClass::HorizontalDistanceTo(const Object& point) const {
    return NPCMover::LevelDistance(GetObject(), point);
}

float NPCEventBaseClass::DistanceTo(const Object& point) const {
    return glm::distance(point.Position(), Position());
}

}  // namespace varuk
