#pragma once

#include <string>

#include "core/foundation/SimpleFSM.h"
#include "quests/events/GameEvent.h"
#include "quests/events/NPCEventBaseClass.h"

namespace varuk {

class Template;

/// Picks one diner, who will eat and then run off without paying; the diner reports the end.
class EventCustomerRunAwayNotPaying : public GameEvent {
public:
    static void Describe(Type<EventCustomerRunAwayNotPaying>& type);

    void EventStart() override;
    void ExecuteEvent() override;

private:
    void OnStart() override { SubscribeToManager(); }
};

/// A walking character for trying the incidents out.
class TestNPC : public NPCEventBaseClass {
public:
    enum class NPCState { Idle, Walk };

    static void Describe(Type<TestNPC>& type);

    void SpawnNPC(Handle<Object> spawnPos, Handle<Object> destination);
    void InitFSM() override;
    NPCState State() const { return _fsm.CurrentState(); }

private:
    void OnFrame() override;

    std::string currentState;
    simpleFSM<NPCState> _fsm;
};

/// For trying the incidents out: two triggers start and finish it, and it clears itself ten seconds later.
class TestingEventObstacle : public GameEvent {
public:
    static void Describe(Type<TestingEventObstacle>& type);

    void InitializeEvent() override;
    void EventStart() override;
    void EventFinish() override;
    void EventCleared() override;
    bool CheckForTriggerCondition() override { return canBeTriggered; }
    void ExecuteEvent() override { InitializeEvent(); }

private:
    void OnStart() override { SubscribeToManager(); }
    void OnFrame() override;

    const Template* npc = nullptr;
    Handle<Object> spawnPos;
    Handle<Object> idlePos;
    Handle<Object> startTrigger;
    Handle<Object> finishTrigger;
    bool canBeTriggered = false;
    bool _clearCountdown = false;
    float _timer = 0;
};

}  // namespace varuk
