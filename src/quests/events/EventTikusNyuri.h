#pragma once

#include "core/foundation/SimpleFSM.h"
#include "engine/base/Math.h"
#include "player/interaction/IPunchableObject.h"
#include "quests/events/NPCEventBaseClass.h"
#include "quests/events/NPCVisitEvent.h"

namespace varuk {

class Animator;
class AudioSource;
class NPCTikusNyuri;
class ParticleEmitter;
class SetMouseTrap;

/// The rat: a while after it fires, a rat runs to the cart, eats for a few seconds and makes off with a fish
/// from the cooler box. A punch chases it off; a rat that meets the armed mouse trap dies in it.
class EventTikusNyuri : public NPCVisitEvent {
public:
    static void Describe(Type<EventTikusNyuri>& type);

    EventTikusNyuri() : NPCVisitEvent(5) {}
    void EventStart() override;
    void EventCleared() override;

    /// Takes a fish from the cooler box, if it holds one.
    void StealResourcesCleared();
    /// The trap snaps shut on the rat.
    void TrapActivated();
    /// Whether the cooler box holds fish; the rat comes either way.
    static bool CanSpawnByTombiStock();

    Handle<Object> TrapPosition() const { return mousetrapPos; }
    Handle<NPCTikusNyuri> SpawnedNPC() const { return spawnedNPC; }

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<Object> gerobakPos;
    Handle<Object> mousetrapPos;
    Handle<SetMouseTrap> trap;
    Handle<NPCTikusNyuri> spawnedNPC;
};

/// The rat itself: runs to the cart or to the armed trap, eats, and runs back carrying a fish.
class NPCTikusNyuri : public NPCEventBaseClass, public IPunchableObject {
public:
    enum class NPCState { Idle, WalkToTarget, Action, WalkToTrap, WalkToSpawn };

    static void Describe(Type<NPCTikusNyuri>& type);

    void Spawn(Handle<Object> target, Handle<Object> spawnPoint, EventTikusNyuri& manager, bool trapped);
    void WalkToTarget();
    void WalkToSpawn();
    void GoToTrap();
    bool IsStealing() const { return _fsm.CurrentState() == NPCState::Action; }
    void OnReachDestination();
    void Despawn();
    void ClearObstacle();
    void PlayTrapAnimation();
    /// Lands every time; only the first punch before it turns to run chases it off.
    bool Punched(bool is1HitPunch) override;

    NPCState State() const { return _fsm.CurrentState(); }
    bool HasDiedInTrap() const { return _trapActivated; }

private:
    void OnFrame() override;
    void Eat();
    void ReachTrap();
    Routine DieInTrap();

    Handle<Object> tombiObj;
    simpleFSM<NPCState> _fsm;
    Handle<EventTikusNyuri> _manager;
    bool _isTrapped = false;
    bool _isPunchable = false;
    bool _isHit = false;
    bool _trapActivated = false;
    float timer = 0;
    float stealingDur = 0;
    Handle<AudioSource> _walkSFX;
    Handle<AudioSource> _eatSFX;
};

/// The stall's mouse trap: armed once a day by its interaction; it catches the rat that comes to it, and is
/// offered again once the rat is gone.
class SetMouseTrap : public Component {
public:
    static void Describe(Type<SetMouseTrap>& type);

    /// Once a day; a rat that is eating now goes for it.
    void ActivateTrap();
    /// Snaps shut, and a second later is disarmed.
    void DeactivateTrap();
    void ToggleTrap(bool isActive);
    bool IsTrapActive() const { return _isTrapActive; }
    /// Offers the trap again, unless it is armed.
    void ResetTrapStatus();

private:
    Routine Disarm();

    Handle<ParticleEmitter> poofParticle;
    Handle<Object> mouseTrapOff;
    Handle<Object> mouseTrapOn;
    Handle<Object> interactObj;
    Handle<Animator> animator;
    bool hasTrapActivateToday = false;
    bool _isTrapActive = false;
    Handle<NPCTikusNyuri> _activeRat;
};

}  // namespace varuk
