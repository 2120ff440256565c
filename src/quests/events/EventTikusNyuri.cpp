/*
 * Runs the visit of a rat that eats at the cart and takes a fish from the cooler box, together
 * with the mouse trap that can catch it. The event starts when its time comes and picks the rat's
 * goal by whether the trap is armed at that moment. The rat's state machine then walks, eats and
 * runs back, reporting to the event when it takes a fish, is punched or dies. Arming the trap
 * while a rat eats pulls that rat out of its meal and towards the trap. Death and disarming are
 * two timed routines, and the trap can be offered again only after its own has ended.
 */
#include "quests/events/EventTikusNyuri.h"

#include "business/rank/BusinessTierSystem.h"
#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleEmitter.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "restaurant/storage/StorageSystem.h"
#include "ui/notices/Notices.h"

namespace varuk {
namespace {

// The walk to the trap ends closer than this: at 0.3 the rat keeps going, at 0.2 it stops and
// dies.
constexpr float kTrapArrival = 0.25f;
constexpr float kDeathSeconds = 1;

Handle<CoolerBox> Cooler() {
    const auto storage = StorageSystem::Existing();
    return storage ? storage->GetCollerBox() : nullptr;
}

void PlayAt(std::string_view sound, Vec3 position) {
    if (const auto audio = AudioManager::Instance()) audio->PlaySFXAtPoint(sound, position);
}

// The other sound is stopped only when this one really starts; a call for a sound that already
// plays changes nothing, so it can be repeated without restarting the loop.
void Loop(const Handle<AudioSource>& play, const Handle<AudioSource>& stop) {
    if (!play || play->IsPlaying()) return;
    if (stop) stop->Stop();
    play->loop = true;
    play->Play();
}

}  // namespace

void EventTikusNyuri::Describe(Type<EventTikusNyuri>& type) {
    using Self = EventTikusNyuri;
    type.Base<NPCVisitEvent>();
    type.Field("gerobakPos", &Self::gerobakPos).Required();
    type.Field("mousetrapPos", &Self::mousetrapPos).Required();
    // The trap is optional, so the event tests it for null before each use.
    type.Field("trap", &Self::trap);
}
VARUK_REGISTER(EventTikusNyuri);

void EventTikusNyuri::OnStart() {
    SubscribeToManager();
    _spawnCountdown = 0;
}

void EventTikusNyuri::OnFrame() {
    // Unlike the thief's event, this one starts without a look at the stock; an empty cooler box
    // is dealt with when the rat takes its fish.
    if (IsTimeToCome()) EventStart();
}

void EventTikusNyuri::EventStart() {
    GameEvent::EventStart();
    ShowNotice("notif-tikusmuncul");
    // The answer is captured by value, so the rat spawned later goes where the trap's state at
    // this moment sends it.
    const bool trapped = trap && trap->IsTrapActive();
    SpawnLater([this, trapped](Object& made) {
        spawnedNPC = made.Get<NPCTikusNyuri>();
        if (spawnedNPC) spawnedNPC->Spawn(trapped ? mousetrapPos : gerobakPos, spawnPoint, *this, trapped);
    });
}

void EventTikusNyuri::EventCleared() {
    NPCVisitEvent::EventCleared();
    // This puts the trap back on offer, but leaves one that is still armed as it is, ready for the
    // next rat.
    if (trap) trap->ResetTrapStatus();
}

void EventTikusNyuri::StealResourcesCleared() {
    const auto box = Cooler();
    if (!box) return;
    // An empty box gives no fish and no notice. The write also lifts a negative count to zero: -2
    // becomes 0.
    if (box->CurrentCapacity() <= 0) {
        box->SetBoxCurrentCapacity(0);
        return;
    }
    box->ReduceStock(1);
    ShowNotice("notif-tikusselesainyuri");
}

void EventTikusNyuri::TrapActivated() {
    if (trap) trap->DeactivateTrap();
    // `Disarm` keeps the trap armed for another second, so the reset inside this call returns
    // without effect.
    EventCleared();
}

bool EventTikusNyuri::CanSpawnByTombiStock() {
    const auto box = Cooler();
    return box && box->CurrentCapacity() > 0;
}

void NPCTikusNyuri::Describe(Type<NPCTikusNyuri>& type) {
    using Self = NPCTikusNyuri;
    type.Base<NPCEventBaseClass>();
    type.Field("tombiObj", &Self::tombiObj);
    type.State("_isPunchable", &Self::_isPunchable);
    type.State("_isHit", &Self::_isHit);
    type.State("_trapActivated", &Self::_trapActivated);
    type.State("timer", &Self::timer);
}
VARUK_REGISTER(NPCTikusNyuri);

void NPCTikusNyuri::Spawn(Handle<Object> target, Handle<Object> spawnPoint, EventTikusNyuri& manager,
                          bool trapped) {
    _fsm.Initialize({
        {NPCState::Idle, {}},
        {NPCState::WalkToTarget, {.OnUpdate = [this] { OnReachDestination(); }}},
        {NPCState::Action,
         {.OnEnter =
              [this] {
                  timer = 0;
                  stealingDur = _manager ? _manager->StealingDuration() : 0;
                  ShowNotice("notif-tikusnyampe");
                  Loop(_eatSFX, _walkSFX);
              },
          .OnUpdate = [this] { Eat(); }}},
        {NPCState::WalkToTrap, {.OnUpdate = [this] { ReachTrap(); }}},
        {NPCState::WalkToSpawn, {.OnUpdate = [this] { OnReachDestination(); }}},
    });
    _manager = &manager;
    _isTrapped = trapped;
    // The sounds are looked up before `WalkToTarget` starts the walking loop. Either may be
    // missing; the handle then stays null, and its users test for that.
    if (const auto walk = GetObject().Find("Walk SFX")) _walkSFX = walk->Get<AudioSource>();
    if (const auto eat = GetObject().Find("Eat SFX")) _eatSFX = eat->Get<AudioSource>();
    _fsm.ChangeState(NPCState::WalkToTarget);
    SetOff(target, spawnPoint);
    _isPunchable = true;
    _isHit = false;
    // This walks to `_targetPoint` and not to the parameter, so it comes after `SetOff`.
    WalkToTarget();
}

void NPCTikusNyuri::WalkToTarget() {
    SetDestinationToTarget(_targetPoint, false, true, 0);
    Loop(_walkSFX, nullptr);
}

void NPCTikusNyuri::OnReachDestination() {
    if (!Target() || DistanceTo(*Target()) >= DIST_TO_TARGET) return;
    StopMoving(false, true, 0);
    if (_fsm.CurrentState() == NPCState::WalkToSpawn) {
        // The fish it carries is hidden before it leaves; `Eat` shows it again.
        if (tombiObj) tombiObj->SetActive(false);
        return Despawn();
    }
    SnapToPosition(*_targetPoint, TWEEN_TO_IDLE_POS_DUR);
    if (_isTrapped) {
        // Caught: nothing more is checked, so the death pose stays.
        _fsm.ChangeState(NPCState::Idle);
        StartRoutine(DieInTrap());
    } else {
        _fsm.ChangeState(NPCState::Action);
    }
}

void NPCTikusNyuri::Eat() {
    timer += Time::Delta();
    if (timer < stealingDur) return;
    if (_manager) _manager->StealResourcesCleared();
    if (tombiObj) tombiObj->SetActive(true);
    // The change of state also ends the calls to `Eat`, so one visit takes at most one fish.
    WalkToSpawn();
}

void NPCTikusNyuri::WalkToSpawn() {
    RunBack();
    // Coming from a meal, the walking loop takes over from the eating one. A rat punched on its
    // way in already has the walking loop playing, and it runs on unbroken.
    if (_walkSFX && !_walkSFX->IsPlaying()) Loop(_walkSFX, _eatSFX);
    _isPunchable = false;
    _fsm.ChangeState(NPCState::WalkToSpawn);
}

void NPCTikusNyuri::GoToTrap() {
    if (!_manager) return;
    SetDestinationToTarget(_manager->TrapPosition(), false, true, 0);
    // Leaving `Action` stops the eating timer, so a rat called away to the trap takes no fish on
    // the way.
    _fsm.ChangeState(NPCState::WalkToTrap);
}

void NPCTikusNyuri::ReachTrap() {
    const auto trapPoint = _manager ? _manager->TrapPosition() : nullptr;
    if (!trapPoint || DistanceTo(*trapPoint) >= kTrapArrival) return;
    StopMoving(false, false, 0);
    SnapToPosition(*trapPoint, TWEEN_TO_IDLE_POS_DUR);
    // As on arrival at an armed trap, `Idle` keeps this check from running again while the death
    // plays out.
    _fsm.ChangeState(NPCState::Idle);
    StartRoutine(DieInTrap());
}

Routine NPCTikusNyuri::DieInTrap() {
    // The flag is set before the first wait, so a second start of the routine ends here, and the
    // trap snaps once for each rat that dies.
    if (_trapActivated) co_return;
    _trapActivated = true;
    PlayTrapAnimation();
    if (_manager) _manager->TrapActivated();
    co_await Seconds(kDeathSeconds);
    // The trap, which began to wait after this, is disarmed first, so that this finds it ready again.
    co_await NextFrame();
    Despawn();
}

void NPCTikusNyuri::PlayTrapAnimation() {
    if (_walkSFX) _walkSFX->Stop();
    if (_eatSFX) _eatSFX->Stop();
    if (NPCAnimatorControllerScript* anim = Anim()) anim->SetInteracting(true, false, 0);
    PlayAt("Tikus Mati", Position());
}

void NPCTikusNyuri::Despawn() {
    _isPunchable = false;
    Leave(_manager.Get());
}

void NPCTikusNyuri::OnFrame() {
    if (_fsm.StateInitialized()) _fsm.Update();
}

bool NPCTikusNyuri::Punched(bool) {
    if (!_isPunchable) return true;
    PlayAt("Dramatic Boom Short 2", Position());
    // Clearing also sets `_isPunchable` to false, so further punches stop at the test above and
    // the challenge counts this rat once.
    ClearObstacle();
    if (const auto daily = DailyChallengeManager::Existing())
        daily->AddChallengeProgress(DailyChallengeObjEnum::StopMiscreants, 1);
    return true;
}

void NPCTikusNyuri::ClearObstacle() {
    // The XP below sits behind this guard, so even a direct second call gives none.
    if (std::exchange(_isHit, true)) return;
    if (_manager) _manager->EventFinish();
    WalkToSpawn();
    if (const auto rank = BusinessTierSystem::Existing()) rank->AddXP(rank->xp_UsirTikus);
}

// The three required objects are used without a null test when the trap is armed and toggled; the
// particle and the animator are optional and are tested before use.
void SetMouseTrap::Describe(Type<SetMouseTrap>& type) {
    using Self = SetMouseTrap;
    type.Field("poofParticle", &Self::poofParticle);
    type.Field("mouseTrapOff", &Self::mouseTrapOff).Required();
    type.Field("mouseTrapOn", &Self::mouseTrapOn).Required();
    type.Field("interactObj", &Self::interactObj).Required();
    type.Field("animator", &Self::animator);
    type.State("hasTrapActivateToday", &Self::hasTrapActivateToday);
    type.State("_isTrapActive", &Self::_isTrapActive);
    type.Operation("ActivateTrap", &Self::ActivateTrap);
}
VARUK_REGISTER(SetMouseTrap);

void SetMouseTrap::ActivateTrap() {
    // The flag outlives the disarming and falls only in `ResetTrapStatus`, so a sprung trap cannot
    // be armed again before that reset.
    if (hasTrapActivateToday) return;
    hasTrapActivateToday = true;
    _isTrapActive = true;
    mouseTrapOn->SetActive(true);
    mouseTrapOff->SetActive(false);
    interactObj->SetActive(false);
    ShowNotice("notif-perangkap-dipasang");
    PlayAt("Pasang Mouse Trap", Position());
    _activeRat = World::Current().FindFirst<NPCTikusNyuri>();
    // A rat in any other state keeps its course. If none is eating, the trap simply stays armed,
    // and the next `EventStart` sends its rat here.
    if (_activeRat && _activeRat->IsStealing()) _activeRat->GoToTrap();
}

void SetMouseTrap::DeactivateTrap() {
    StartRoutine(Disarm());
}

Routine SetMouseTrap::Disarm() {
    PlayAt("Mouse Trap Jepret", Position());
    if (animator) animator->Play("Mouse Trapped");
    co_await Seconds(1);
    if (poofParticle) poofParticle->Play();
    PlayAt("Poof", Position());
    // The trap counts as armed until this line, a second after the snap; a reset that comes
    // earlier is refused.
    _isTrapActive = false;
    ToggleTrap(false);
}

void SetMouseTrap::ToggleTrap(bool isActive) {
    mouseTrapOn->SetActive(isActive);
    mouseTrapOff->SetActive(!isActive);
}

void SetMouseTrap::ResetTrapStatus() {
    // A rat that was punched away leaves the trap armed: the interaction stays hidden and the
    // day's use stays spent.
    if (_isTrapActive) return;
    interactObj->SetActive(true);
    hasTrapActivateToday = false;
    _isTrapActive = false;
}

}  // namespace varuk
