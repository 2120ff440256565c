#pragma once

#include "engine/scene/Component.h"
#include "quests/npc/NPCMover.h"

namespace varuk {

class AudioSource;
class GameEvent;
class NavAgent;
class NPCAnimationEvent;
class NPCAnimatorControllerScript;

/// A character that an incident brings to the stall: it walks or runs over the navigation mesh to a point,
/// stops with an idle pose, glides onto a spot and turns to face something.
class NPCEventBaseClass : public Component {
public:
    using ImpliedBase = NPCEventBaseClass;

    static void Describe(Type<NPCEventBaseClass>& type);

    static constexpr float CONTINOUS_SET_DEST_DELAY = 0.5f;
    static constexpr float DIST_TO_TARGET = 0.5f;
    static constexpr float TWEEN_TO_IDLE_POS_DUR = 0.125f;

    virtual float WalkSpeed() const { return walkSpeed; }
    virtual float RunSpeed() const { return runSpeed; }
    virtual void Init() { InitFSM(); }
    virtual void InitFSM() {}

    /// Heads for the target and follows it, twice a second.
    void SetDestinationToTarget(Handle<Object> target, bool isRunning, bool isRandomAnim,
                                int notRandomAnimType);
    void StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType);
    /// Glides onto the point, and turns as it does; -1 is the usual eighth of a second.
    void SnapToPosition(const Object& position, float customDur = -1);
    void RotateToFaceDirection(const Object& positionToFace);
    void TeleportToPos(const Object& position);

    Handle<Object> Target() const { return mover.Target(); }

protected:
    void OnCreate() override;
    /// The shown body's driver, which a randomised look may have picked after this was made.
    NPCAnimatorControllerScript* Anim();
    /// Level distance to the point.
    float HorizontalDistanceTo(const Object& point) const;
    float DistanceTo(const Object& point) const;
    /// Walks from the spawn point toward the target, to stop close by.
    void SetOff(Handle<Object> target, Handle<Object> spawnPoint);
    /// Runs back to the spawn point.
    void RunBack();
    /// Tells the event that its character has gone, and goes.
    void Leave(GameEvent* event);

    float walkSpeed = 1.75f;
    float runSpeed = 3;
    Handle<Object> _spawnPoint;
    Handle<Object> _targetPoint;
    Handle<NPCAnimatorControllerScript> _anim;
    Handle<AudioSource> _audioSource;
    Handle<NavAgent> _nmAgent;
    NPCMover mover;
    Handle<NPCAnimationEvent> _animEvent;
};

}  // namespace varuk
