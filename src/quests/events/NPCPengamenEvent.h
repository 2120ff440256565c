#pragma once

#include <string>

#include "core/foundation/SimpleFSM.h"
#include "engine/scene/Event.h"
#include "player/interaction/IPunchableObject.h"
#include "quests/events/GameEvent.h"
#include "quests/events/NPCEventBaseClass.h"

namespace varuk {

class AudioSource;
class NPCPengamen;
class ParticleEmitter;
class Template;

/// The busker: a while after it fires, a street singer walks up to a spot before the stall and sings until
/// the player punches him away. While he sings, nobody tips.
class NPCPengamenEvent : public GameEvent {
public:
    static void Describe(Type<NPCPengamenEvent>& type);

    void InitializeEvent() override;
    void EventStart() override;
    void EventCleared() override;
    /// A busker left from an earlier day still holds the spot: a second would sing inside him.
    bool IsEventAvailable() override;
    void ExecuteEvent() override { InitializeEvent(); }

    /// Whether the newest busker is about and his song sounds.
    bool IsAnyNPCSinging() const;
    void SpawnPengamen();
    Handle<NPCPengamen> CurrentSingingNPC() const { return _currentSingingNPC; }

private:
    void OnStart() override { SubscribeToManager(); }
    void OnFrame() override;

    const Template* npc = nullptr;
    Handle<Object> spawnPos;
    Handle<Object> singPos;
    float npcSpawnDelay = 5;
    float _spawnTimer = 0;
    Handle<NPCPengamen> _currentSingingNPC;
};

/// The busker himself: walks to his spot, sings there, and runs back the way he came once punched.
class NPCPengamen : public NPCEventBaseClass, public IPunchableObject {
public:
    enum class NPCState { WalkToTarget, Action, WalkToSpawn };

    static void Describe(Type<NPCPengamen>& type);

    void SpawnNPC(Handle<Object> spawnPos, Handle<Object> destination, NPCPengamenEvent& manager);
    /// Lands every time; only the first drives him off.
    bool Punched(bool is1HitPunch) override;
    void ClearObstacle();
    void Despawn();
    void OnReachDestination() { Despawn(); }
    void InitFSM() override;

    Handle<varuk::AudioSource> AudioSource() const { return audioSource; }
    NPCState State() const { return _fsm.CurrentState(); }
    bool IsPunchable() const { return _isPunchable; }

    Event<> OnSingingStarted;
    Event<> OnSingingFinished;

private:
    void OnFrame() override;
    Routine Sing();

    std::string currentState;
    simpleFSM<NPCState> _fsm;
    Handle<varuk::AudioSource> audioSource;
    Handle<ParticleEmitter> singingEffect;
    bool _isPunchable = true;
    Handle<NPCPengamenEvent> _manager;
};

}  // namespace varuk
