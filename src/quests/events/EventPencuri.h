#pragma once

#include "core/foundation/SimpleFSM.h"
#include "engine/base/Math.h"
#include "player/interaction/IPunchableObject.h"
#include "quests/events/NPCEventBaseClass.h"
#include "quests/events/NPCVisitEvent.h"

namespace varuk {

class NPCPencuri;

/// The thief: a while after it fires, a thief comes to stand at the cooler box and makes off with a portion
/// of fried fish from the assembling table, unless the player punches him first.
class EventPencuri : public NPCVisitEvent {
public:
    static void Describe(Type<EventPencuri>& type);

    EventPencuri() : NPCVisitEvent(15) {}
    void EventStart() override;

    /// Whether the assembling table holds fried fish.
    static bool IsTombiGorengAvailable();
    void NpcArrivedAtCoolerBox();
    /// Takes a portion of fried fish, if there is one.
    void StealResourcesCleared();
    Handle<NPCPencuri> SpawnedNPC() const { return spawnedNPC; }

private:
    void OnStart() override { SubscribeToManager(); }
    void OnFrame() override;

    Handle<Object> coolerBoxPos;
    Handle<NPCPencuri> spawnedNPC;
};

/// The thief himself: walks to the cooler box, takes a fish from the table while standing there, and runs.
class NPCPencuri : public NPCEventBaseClass, public IPunchableObject {
public:
    enum class NPCState { Idle, WalkToTarget, Action, WalkToSpawn };

    static void Describe(Type<NPCPencuri>& type);

    /// `trapped` is not the thief's.
    void Spawn(Handle<Object> target, Handle<Object> spawnPoint, EventPencuri& manager, bool trapped);
    void WalkToTarget();
    void WalkToSpawn();
    void OnReachDestination();
    void Despawn();
    void PunchThief();
    /// Lands every time; only a punch before he turns to run sends him off.
    bool Punched(bool is1HitPunch) override;
    static bool IsTombiGorengAvailable() { return EventPencuri::IsTombiGorengAvailable(); }

    NPCState State() const { return _fsm.CurrentState(); }
    bool IsPunchable() const { return _isPunchable; }

private:
    void OnFrame() override;
    void Steal();

    simpleFSM<NPCState> _fsm;
    Handle<EventPencuri> _manager;
    bool _isPunchable = false;
    bool _isHit = false;
    float timer = 0;
    float stealingDur = 0;
};

}  // namespace varuk
