#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class AudioSource;
class Collider;
class NavAgent;
class NPCAnimationEvent;
class NPCAnimatorControllerScript;

/// What a customer of either kind shares: walking over the navigation mesh, poses, snapping into place, and
/// the visit's ends that the spawner calls.
class CustomerBaseClass : public Component {
public:
    using ImpliedBase = CustomerBaseClass;

    static void Describe(Type<CustomerBaseClass>& type);

    virtual void InitFSM() {}
    virtual void Spawn(Handle<Object> spawnpos, Handle<Object> despawnpos);
    virtual void Despawn();
    virtual void SetCustNum(int num) { custNum = num; }
    /// Turns back a customer still on its way in; otherwise nothing.
    virtual void CancelIncomingCustomer() {}
    /// Whether it waits for its plate now.
    virtual bool IsWaitingToBeServed() const = 0;
    virtual bool IsWalkingBack() const = 0;

    /// Heads for the target and follows it, refreshing the way twice a second.
    void SetDestinationToTarget(Handle<Object> target, bool isRunning, bool isRandomAnim,
                                int notRandomAnimType);
    void StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType);
    /// Glides onto the place and turns as it does; a negative duration means a quarter of a second.
    void SnapToPosition(const Object& place, float duration = -1);
    void RotateToFaceDirection(const Object& place);
    void TeleportToPos(const Object& place);

    int CustNum() const { return custNum; }
    int customerGroupIdx = 0;
    Handle<Object> DespawnPosition() const { return despawnPosition; }

protected:
    void OnCreate() override;

    /// Level distance, as arrival at the exit is tested.
    float HorizontalDistanceTo(const Object& place) const;
    float DistanceTo(const Object& place) const;

    Handle<Object> spawnPosition;
    Handle<Object> despawnPosition;
    float walkSpeed = 1.75f;
    float runSpeed = 3;
    int custNum = 0;
    Handle<NavAgent> agent;
    Handle<AudioSource> audioSource;
    Handle<Collider> collider;
    Handle<NPCAnimatorControllerScript> anim;
    Handle<NPCAnimationEvent> animEvent;
    Handle<Object> targetPos;
    float timer = 0;

private:
    Routine RefreshDestination();

    RoutineId destinationRoutine;
};

}  // namespace varuk
