/*
 * Holds one event of play and a developers' trial. The first starts as soon as it is executed,
 * marks a random diner as not paying and clears itself when there is nobody to pick. The trial
 * passes through its states one at a time: its start spawns a walker that goes to a point and
 * idles, and its finish begins a countdown in OnFrame that ends in EventCleared.
 */
#include "quests/events/OtherEvents.h"

#include "engine/Engine.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"

namespace varuk {
namespace {

constexpr float kClearSeconds = 10;

}  // namespace

void EventCustomerRunAwayNotPaying::Describe(Type<EventCustomerRunAwayNotPaying>& type) {
    type.Base<GameEvent>();
}
VARUK_REGISTER(EventCustomerRunAwayNotPaying);

void EventCustomerRunAwayNotPaying::ExecuteEvent() {
    // The condition is checked here as well, and the event then goes straight through to its start
    // without a delay.
    if (!CheckForTriggerCondition()) return;
    InitializeEvent();
    EventStart();
}

void EventCustomerRunAwayNotPaying::EventStart() {
    GameEvent::EventStart();
    std::vector<Handle<CustomerVarukTombi>> candidates;
    if (const auto spawner = CustomerVarukTombiSpawner::Existing())
        for (const auto& diner : spawner->DineInCustomers())
            if (diner && !diner->IsWalkingBack()) candidates.push_back(diner);
    // The event has started by now, and a marked diner is what would end it. With nobody to mark
    // it is cleared at once, or it would stay running.
    if (candidates.empty()) return EventCleared();
    // The upper bound is exclusive: three candidates give an index from 0 to 2. The list must not
    // be empty here, which the return above ensures.
    candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))]->IsNotPaying =
        true;
}

void TestNPC::Describe(Type<TestNPC>& type) {
    type.Base<NPCEventBaseClass>();
    type.KeptUnplaced("the walker of the developers' trial event, which is no part of play");
    type.State("currentState", &TestNPC::currentState);
}
VARUK_REGISTER(TestNPC);

void TestNPC::SpawnNPC(Handle<Object> spawnPos, Handle<Object> destination) {
    _spawnPoint = spawnPos;
    _targetPoint = destination;
    // Built on the first call only; a further call sends the same walker off again.
    if (!_fsm.StateInitialized()) Init();
    _fsm.ChangeState(NPCState::Walk);
}

void TestNPC::InitFSM() {
    _fsm.Initialize({
        {NPCState::Idle, {.OnEnter = [] { Log::Info("HI! Im IDLING NOW!"); }}},
        {NPCState::Walk,
         {.OnEnter = [this] { SetDestinationToTarget(_targetPoint, false, true, 0); },
          .OnUpdate =
              [this] {
                  if (!_targetPoint || HorizontalDistanceTo(*_targetPoint) >= DIST_TO_TARGET) return;
                  SnapToPosition(*_targetPoint, TWEEN_TO_IDLE_POS_DUR);
                  StopMoving(false, true, 0);
                  // Idle has no OnUpdate, so the walker rests there until SpawnNPC is called
                  // again.
                  _fsm.ChangeState(NPCState::Idle);
              }}},
    });
}

void TestNPC::OnFrame() {
    if (!_fsm.StateInitialized()) return;
    _fsm.Update();
    currentState = _fsm.CurrentState() == NPCState::Idle ? "Idle" : "Walk";
}

void TestingEventObstacle::Describe(Type<TestingEventObstacle>& type) {
    using Self = TestingEventObstacle;
    type.Base<GameEvent>();
    type.KeptUnplaced("a trial run through every state of an event, for developers, and no part of play");
    type.Field("npc", &Self::npc).Required();
    type.Field("spawnPos", &Self::spawnPos).Required();
    type.Field("idlePos", &Self::idlePos).Required();
    type.Field("startTrigger", &Self::startTrigger).Required();
    type.Field("finishTrigger", &Self::finishTrigger).Required();
    type.Field("canBeTriggered", &Self::canBeTriggered);
    type.State("_clearCountdown", &Self::_clearCountdown);
    type.State("_timer", &Self::_timer);
    type.Operation("EventStart", &Self::EventStart);
    type.Operation("EventFinish", &Self::EventFinish);
}
VARUK_REGISTER(TestingEventObstacle);

void TestingEventObstacle::InitializeEvent() {
    GameEvent::InitializeEvent();
    // The triggers follow the state: the start trigger is active while the event waits, the finish
    // trigger while it runs, and neither once it has finished.
    startTrigger->SetActive(true);
    finishTrigger->SetActive(false);
    Log::Info("EVENT IS INITIALIZE.");
}

void TestingEventObstacle::EventStart() {
    GameEvent::EventStart();
    startTrigger->SetActive(false);
    finishTrigger->SetActive(true);
    Log::Info("EVENT IS STARTED, AND STILL ONGOING.");
    Object& made = npc->Spawn({.parent = &GetObject()});
    if (const auto walker = made.Get<TestNPC>()) walker->SpawnNPC(spawnPos, idlePos);
}

void TestingEventObstacle::EventFinish() {
    GameEvent::EventFinish();
    // OnFrame needs both the flag and a timer above 0 before it counts. Finishing again during the
    // countdown starts the ten seconds afresh.
    _timer = kClearSeconds;
    _clearCountdown = true;
    startTrigger->SetActive(false);
    finishTrigger->SetActive(false);
    Log::Info("EVENT IS FINISHED, BUT NOT CLEARED.");
}

void TestingEventObstacle::EventCleared() {
    GameEvent::EventCleared();
    Log::Info("EVENT IS CLEARED, AND WAIT TO BE INITALIZE AGAIN.");
}

void TestingEventObstacle::OnFrame() {
    if (!_clearCountdown || _timer <= 0) return;
    _timer -= Time::Delta();
    // With half-second frames, the twentieth after the finish brings 10 down to 0 and clears the
    // event.
    if (_timer > 0) return;
    EventCleared();
    _timer = 0;
    _clearCountdown = false;
}

}  // namespace varuk
