/*
 * Runs the visit of a thief who goes for the fried fish on the assembling table. When the event's
 * time to come is up, it either starts and has the thief spawned later, or clears itself because
 * the table holds no fish. From then on the thief's state machine leads: he walks to the cooler
 * box, stands there for the stealing time, calls back into the event to take the portion and
 * finish, and walks off to despawn. A punch before he turns back finishes the event with nothing
 * taken. Stock is read afresh at each of these points, since it can change between them.
 */
#include "quests/events/EventPencuri.h"

#include "business/rank/BusinessTierSystem.h"
#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "ui/notices/Notices.h"

namespace varuk {
namespace {

/// The work motion of taking a plate.
constexpr int kStealingMotion = 12;

Handle<FoodAssemblingTable> Table() {
    const auto kitchen = CookingSystem::Existing();
    // A missing kitchen yields a null table, which the callers treat as a table without fish.
    return kitchen ? kitchen->GetAsemblingTable() : nullptr;
}

}  // namespace

void EventPencuri::Describe(Type<EventPencuri>& type) {
    using Self = EventPencuri;
    type.Base<NPCVisitEvent>();
    type.Field("coolerBoxPos", &Self::coolerBoxPos).Required();
}
VARUK_REGISTER(EventPencuri);

void EventPencuri::OnFrame() {
    if (!IsTimeToCome()) return;
    if (IsTombiGorengAvailable()) {
        EventStart();
    } else {
        EventCleared();
    }
}

void EventPencuri::EventStart() {
    // The base step marks the event `Ongoing` before anything is spawned.
    GameEvent::EventStart();
    ShowNotice("notif-pencuri muncul");
    SpawnLater([this](Object& made) {
        // The made object may lack the thief component; then the handle is null and nobody is sent
        // off.
        spawnedNPC = made.Get<NPCPencuri>();
        if (spawnedNPC) spawnedNPC->Spawn(coolerBoxPos, spawnPoint, *this, false);
    });
}

bool EventPencuri::IsTombiGorengAvailable() {
    const auto table = Table();
    if (!table) return false;
    const auto* fish = table->GetIngredient(Ingredient::Tombi);
    return fish && fish->currentStock > 0;
}

void EventPencuri::NpcArrivedAtCoolerBox() {
    ShowNotice("notif-pencuri");
}

void EventPencuri::StealResourcesCleared() {
    const auto table = Table();
    // The stock is tested again here because the last portion may have gone while the thief stood
    // waiting; then he takes nothing and no notice is shown.
    if (!table || table->CurrentTombiStock() <= 0) return;
    // `Existing()` needs no null test here: `Table()` gives a table only when the kitchen exists.
    CookingSystem::Existing()->TakeStockFromTable(Ingredient::Tombi, 1);
    ShowNotice("notif-pencuriselesai");
}

void NPCPencuri::Describe(Type<NPCPencuri>& type) {
    using Self = NPCPencuri;
    type.Base<NPCEventBaseClass>();
    type.State("_isPunchable", &Self::_isPunchable);
    type.State("_isHit", &Self::_isHit);
    type.State("timer", &Self::timer);
}
VARUK_REGISTER(NPCPencuri);

void NPCPencuri::Spawn(Handle<Object> target, Handle<Object> spawnPoint, EventPencuri& manager, bool) {
    _fsm.Initialize({
        {NPCState::Idle, {}},
        {NPCState::WalkToTarget, {.OnUpdate = [this] { OnReachDestination(); }}},
        {NPCState::Action,
         {.OnEnter =
              [this] {
                  // Both values are set on entering the state, so the stealing time counts from
                  // his arrival and not from his spawning.
                  timer = 0;
                  stealingDur = _manager ? _manager->StealingDuration() : 0;
              },
          .OnUpdate = [this] { Steal(); }}},
        {NPCState::WalkToSpawn, {.OnUpdate = [this] { OnReachDestination(); }}},
    });
    // This may precede the setting of `_manager`, because `WalkToTarget` has no enter step; the
    // first step to read the manager is the entry into `Action`.
    _fsm.ChangeState(NPCState::WalkToTarget);
    _manager = &manager;
    SetOff(target, spawnPoint);
    _isPunchable = true;
    _isHit = false;
    SetDestinationToTarget(target, false, true, 0);
}

void NPCPencuri::WalkToTarget() {
    SetDestinationToTarget(_targetPoint, false, true, 0);
}

void NPCPencuri::OnReachDestination() {
    // Both walking states share this test, so the state checked below tells whether he has reached
    // the cooler box or his way out.
    if (!Target() || DistanceTo(*Target()) >= DIST_TO_TARGET) return;
    StopMoving(false, true, 0);
    if (_fsm.CurrentState() == NPCState::WalkToSpawn) return Despawn();
    SnapToPosition(*_targetPoint, TWEEN_TO_IDLE_POS_DUR);
    if (IsTombiGorengAvailable()) {
        _fsm.ChangeState(NPCState::Action);
        if (_manager) _manager->NpcArrivedAtCoolerBox();
    } else {
        WalkToSpawn();
    }
    if (NPCAnimatorControllerScript* anim = Anim()) anim->SetInteracting(true, false, kStealingMotion);
}

void NPCPencuri::Steal() {
    timer += Time::Delta();
    // With a stealing time of 2 and frames of 0.5 s, the timer reads 0.5, 1, 1.5 and then 2, so
    // the fourth update takes the fish. A time of 0 takes it on the first update.
    if (timer < stealingDur) return;
    if (_manager) {
        _manager->StealResourcesCleared();
        _manager->EventFinish();
    }
    if (NPCAnimatorControllerScript* anim = Anim()) anim->SetInteracting(false, true, 0);
    WalkToSpawn();
}

void NPCPencuri::WalkToSpawn() {
    RunBack();
    // From here on `Punched` returns early, so a fleeing thief earns the player nothing.
    _isPunchable = false;
    _fsm.ChangeState(NPCState::WalkToSpawn);
}

void NPCPencuri::Despawn() {
    _isPunchable = false;
    Leave(_manager.Get());
}

void NPCPencuri::OnFrame() {
    if (_fsm.StateInitialized()) _fsm.Update();
}

bool NPCPencuri::Punched(bool) {
    if (!_isPunchable) return true;
    if (const auto audio = AudioManager::Instance())
        audio->PlaySFXAtPoint("Dramatic Boom Short 2", Position());
    // This leads to `WalkToSpawn`, which clears `_isPunchable`; a second punch therefore stops at
    // the test above, and XP and challenge progress are given once.
    PunchThief();
    if (const auto rank = BusinessTierSystem::Existing()) rank->AddXP(rank->xp_UsirPencuri);
    if (const auto daily = DailyChallengeManager::Existing())
        daily->AddChallengeProgress(DailyChallengeObjEnum::StopMiscreants, 1);
    return true;
}

void NPCPencuri::PunchThief() {
    // The exchange sets the flag and returns its old value, so a repeated direct call does
    // nothing.
    if (std::exchange(_isHit, true)) return;
    if (_manager) _manager->EventFinish();
    WalkToSpawn();
}

}  // namespace varuk
