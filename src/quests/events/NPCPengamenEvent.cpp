/*
 * Runs a street singer's visit from a delayed spawn to his departure. InitializeEvent loads a
 * timer, OnFrame counts it down to EventStart, and that spawns the singer and hands him his two
 * points and the event. His own state machine walks him to the spot, starts the song and holds him
 * there until a punch sends him back. The punch finishes the event; reaching the spawn point again
 * clears it and destroys him.
 */
#include "quests/events/NPCPengamenEvent.h"

#include "business/rank/BusinessTierSystem.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "ui/notices/Notices.h"

namespace varuk {
namespace {

// Indexed by the numeric value of NPCState, so the order here must follow the enum's.
constexpr const char* kStateNames[] = {"WalkToTarget", "Action", "WalkToSpawn"};

}  // namespace

void NPCPengamenEvent::Describe(Type<NPCPengamenEvent>& type) {
    using Self = NPCPengamenEvent;
    type.Base<GameEvent>();
    type.Field("npc", &Self::npc).Required();
    type.Field("spawnPos", &Self::spawnPos).Required();
    type.Field("singPos", &Self::singPos).Required();
    type.Field("npcSpawnDelay", &Self::npcSpawnDelay);
    type.State("_spawnTimer", &Self::_spawnTimer);
}
VARUK_REGISTER(NPCPengamenEvent);

void NPCPengamenEvent::InitializeEvent() {
    GameEvent::InitializeEvent();
    _spawnTimer = npcSpawnDelay;
}

void NPCPengamenEvent::OnFrame() {
    // Zero or less means that no spawn is pending, which is also how EventCleared calls one off.
    // With a delay of 5 and frames of half a second, the tenth frame brings the timer to 0 and
    // starts the event; later frames stop here. The delay must be above 0 for this countdown to
    // start anything.
    if (_spawnTimer <= 0) return;
    _spawnTimer -= Time::Delta();
    if (_spawnTimer <= 0) EventStart();
}

void NPCPengamenEvent::EventStart() {
    GameEvent::EventStart();
    SpawnPengamen();
}

void NPCPengamenEvent::EventCleared() {
    GameEvent::EventCleared();
    _spawnTimer = 0;
}

bool NPCPengamenEvent::IsEventAvailable() {
    return IsAvailableByRestaurantAndTime() &&
           !(_currentSingingNPC && _currentSingingNPC->GetObject().IsActive());
}

bool NPCPengamenEvent::IsAnyNPCSinging() const {
    const auto busker = _currentSingingNPC;
    if (!busker || !busker->GetObject().IsActive()) return false;
    const auto song = busker->AudioSource();
    return song && song->IsPlaying();
}

void NPCPengamenEvent::SpawnPengamen() {
    Object& made = npc->Spawn({.parent = &GetObject()});
    const auto busker = made.Get<NPCPengamen>();
    if (!busker) return;
    // This only sets him walking. The song begins in a later state, so the listeners added below
    // are in place before either event is raised.
    busker->SpawnNPC(spawnPos, singPos, *this);
    ShowRunningNotice("notif-pengamen-spawn");
    busker->OnSingingFinished.Add(this, [this] { EventFinish(); });
    busker->OnSingingStarted.Add(this, [this] { ShowRunningNotice("notif-pengamen-singing"); });
    _currentSingingNPC = busker;
}

void NPCPengamen::Describe(Type<NPCPengamen>& type) {
    using Self = NPCPengamen;
    type.Base<NPCEventBaseClass>();
    type.Field("audioSource", &Self::audioSource);
    type.Field("singingEffect", &Self::singingEffect);
    type.Field("OnSingingStarted", &Self::OnSingingStarted);
    type.Field("OnSingingFinished", &Self::OnSingingFinished);
    type.State("currentState", &Self::currentState);
    type.State("_isPunchable", &Self::_isPunchable);
}
VARUK_REGISTER(NPCPengamen);

void NPCPengamen::SpawnNPC(Handle<Object> spawnPos, Handle<Object> destination, NPCPengamenEvent& manager) {
    _manager = &manager;
    _spawnPoint = spawnPos;
    _targetPoint = destination;
    GetObject().SetPosition(spawnPos->Position());
    GetObject().SetRotation(spawnPos->Rotation());
    if (!audioSource) audioSource = Get<varuk::AudioSource>();
    // The states have to exist before ChangeState. They are built once, and a further call merely
    // sends him walking again.
    if (!_fsm.StateInitialized()) Init();
    _fsm.ChangeState(NPCState::WalkToTarget);
}

void NPCPengamen::InitFSM() {
    _fsm.Initialize({
        {NPCState::WalkToTarget,
         {.OnEnter = [this] { SetDestinationToTarget(_targetPoint, false, true, 0); },
          .OnUpdate =
              [this] {
                  // The level distance ignores height, so a spot on a step can still be reached.
                  // At 0.4 he has arrived; at exactly 0.5 he walks on.
                  if (!_targetPoint || HorizontalDistanceTo(*_targetPoint) >= DIST_TO_TARGET) return;
                  SnapToPosition(*_targetPoint);
                  StopMoving(false, true, 0);
                  _fsm.ChangeState(NPCState::Action);
              }}},
        {NPCState::Action,
         {.OnEnter =
              [this] {
                  // This state has no OnUpdate: he stays in it, even after the song has run out,
                  // until ClearObstacle moves him on.
                  if (singingEffect) singingEffect->Play();
                  StartRoutine(Sing());
              }}},
        {NPCState::WalkToSpawn,
         {.OnEnter = [this] { SetDestinationToTarget(_spawnPoint, true, true, 0); },
          .OnUpdate =
              [this] {
                  if (!_spawnPoint || HorizontalDistanceTo(*_spawnPoint) >= DIST_TO_TARGET) return;
                  SnapToPosition(*_spawnPoint);
                  StopMoving(false, true, 0);
                  OnReachDestination();
              }}},
    });
}

Routine NPCPengamen::Sing() {
    OnSingingStarted.Raise();
    if (audioSource) audioSource->Play();
    co_await NextFrame();
}

void NPCPengamen::OnFrame() {
    // Frames may come before SpawnNPC has built the states, and there is no current state to read
    // until then.
    if (!_fsm.StateInitialized()) return;
    _fsm.Update();
    currentState = kStateNames[static_cast<int>(_fsm.CurrentState())];
}

bool NPCPengamen::Punched(bool) {
    // ClearObstacle lowers this flag, so later punches still count as landed but earn no second XP
    // or challenge progress.
    if (!_isPunchable) return true;
    ClearObstacle();
    if (const auto rank = BusinessTierSystem::Existing()) rank->AddXP(rank->xp_UsirPengamen);
    if (const auto daily = DailyChallengeManager::Existing())
        daily->AddChallengeProgress(DailyChallengeObjEnum::StopMiscreants, 1);
    return true;
}

void NPCPengamen::ClearObstacle() {
    // Already on his way back: running on would finish the event and raise OnSingingFinished
    // again. A punch on the way in does pass, and turns him round before he has sung.
    if (_fsm.CurrentState() == NPCState::WalkToSpawn) return;
    if (singingEffect) singingEffect->Stop();
    if (_manager) _manager->EventFinish();
    _fsm.ChangeState(NPCState::WalkToSpawn);
    _isPunchable = false;
    if (audioSource) {
        audioSource->loop = false;
        audioSource->Stop();
    }
    OnSingingFinished.Raise();
}

void NPCPengamen::Despawn() {
    // Switched off before the event is cleared, so that IsEventAvailable and IsAnyNPCSinging
    // already count him as gone while EventCleared runs.
    GetObject().SetActive(false);
    Leave(_manager.Get());
}

}  // namespace varuk
