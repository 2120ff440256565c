#include "restaurant/staff/SambalStaff.h"

#include "core/roles/StallRole.h"
#include "engine/Engine.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "restaurant/sambal/MejaUlekSambal.h"

namespace varuk {
namespace {

using enum StaffSambalState;

constexpr int kMotionGrind = 0;
constexpr int kStrikeIdle = 3;

}  // namespace

void SambalStaff::Describe(Type<SambalStaff>& type) {
    using Self = SambalStaff;
    type.Base<StaffBaseClass>();
    type.Field("idlePosWhilePlayerUsing", &Self::idlePosWhilePlayerUsing).Required();
    type.State("_timer", &Self::_timer);
    type.State("_ulekSambalDuration", &Self::_ulekSambalDuration);
    type.Operation("CheckAll", &Self::CheckAll);
}
VARUK_REGISTER(SambalStaff);

Handle<MejaUlekSambal> SambalStaff::Table() {
    const auto manager = MejaUlekSambalManager::Existing();
    _mejaUlek = manager ? manager->CurrentMejaUlek() : nullptr;
    return _mejaUlek;
}

bool SambalStaff::CanInitialize() const {
    const auto manager = MejaUlekSambalManager::Existing();
    return manager && manager->IsInitialize;
}

void SambalStaff::WaitForInitialize(std::function<void()> callback) {
    if (CanInitialize()) return callback();
    StartRoutine([](SambalStaff* self, std::function<void()> then) -> Routine {
        while (!self->CanInitialize()) co_await NextFrame();
        then();
    }(this, std::move(callback)));
}

bool SambalStaff::CheckSambalStock() {
    if (CurrState() != Idle && CurrState() != WalkToIdle) return false;
    const auto table = Table();
    if (!table || !table->CanStaffCreateSambal() || table->currentChiliStock < MIN_CHILI_TO_GRIND)
        return false;
    Go(UlekSambal);
    return true;
}

void SambalStaff::OnPlayerInteractingCart() {
    if (CurrState() == Idle || CurrState() == WalkToIdle) Go(WalkToWaitPos);
}

void SambalStaff::BackToIdlePos() {
    if (CurrState() == WalkToWaitPos || CurrState() == WaitForPlayerInteract) Go(WalkToIdle);
}

// The day

void SambalStaff::Place() {
    if (ShouldStrike()) {
        Go(Demo);
        if (_anim) _anim->PlayIdleStanding(false, kStrikeIdle);
        TeleportToPos(*demoPos);
        return;
    }
    Go(Idle);
    if (_anim) _anim->PlayIdleStanding(true, 0);
    TeleportToPos(*idlePos);
}

void SambalStaff::Init() {
    StaffBaseClass::Init();
    Place();
    if (CurrState() == Idle && StallRole::IsStallOpen()) WaitForInitialize([this] { CheckSambalStock(); });
}

void SambalStaff::PayStaffAddDuration(int dur, bool usePopupMaxed) {
    StaffBaseClass::PayStaffAddDuration(dur, usePopupMaxed);
    if (CurrState() == Demo && staffRemainingDur >= 0) {
        Go(WalkToIdle);
        CheckSambalStock();
    }
}

void SambalStaff::StartShift() {
    StaffBaseClass::StartShift();
    Place();
}

void SambalStaff::EndShift() {
    StaffBaseClass::EndShift();
    // A batch cut short by the night leaves the table to the player again.
    if (CurrState() == UlekSambal)
        if (const auto table = Table()) table->EnableMinigameInteract(true);
    Go(OffMap);
    if (_anim) _anim->SetInteracting(false, true, 0);
    StopMoving(false, true, 0);
    TeleportToPos(*offMapPos);
}

void SambalStaff::RecalculateBasicUpgradeStat() {
    StaffBaseClass::RecalculateBasicUpgradeStat();
    _ulekSambalDuration = Duration(ULEK_SAMBAL_DURATION);
}

void SambalStaff::OnFrame() {
    if (_fsm.StateInitialized()) _fsm.Update();
}

void SambalStaff::InitFSM() {
    if (fsmBuilt) return;
    fsmBuilt = true;
    _fsm.Initialize({
        {Idle, {.OnEnter = [this] { WaitForInitialize([this] { CheckSambalStock(); }); }}},
        {WalkToIdle,
         {.OnEnter =
              [this] {
                  const auto table = Table();
                  if (table && table->IsUsedByPlayer) return Go(WalkToWaitPos);
                  SetDestinationToTarget(idlePos, false, true, 0);
              },
          .OnUpdate =
              [this] {
                  if (FlatDistanceTo(*idlePos) >= DIST_TO_TARGET) return;
                  SnapToPosition(*idlePos);
                  StopMoving(false, true, 0);
                  Go(Idle);
              }}},
        {WalkToWaitPos,
         {.OnEnter = [this] { SetDestinationToTarget(idlePosWhilePlayerUsing, false, true, 0); },
          .OnUpdate =
              [this] {
                  if (FlatDistanceTo(*idlePosWhilePlayerUsing) >= DIST_TO_TARGET) return;
                  SnapToPosition(*idlePosWhilePlayerUsing);
                  StopMoving(false, true, 0);
                  Go(WaitForPlayerInteract);
              }}},
        {WaitForPlayerInteract, {}},
        {UlekSambal,
         {.OnEnter =
              [this] {
                  _timer = _ulekSambalDuration;
                  if (_anim) _anim->SetInteracting(true, false, kMotionGrind);
                  if (const auto table = Table()) table->EnableMinigameInteract(false);
              },
          .OnUpdate =
              [this] {
                  if (_timer <= 0) return;
                  _timer -= Time::Delta();
                  if (_timer > 0) return;
                  if (_anim) _anim->SetInteracting(false, true, 0);
                  if (const auto table = Table()) {
                      table->EnableMinigameInteract(true);
                      table->StaffFinishUlekSamble();
                  }
                  Go(Idle);
              }}},
        {OffMap, {}},
        {Demo, {.OnEnter = [this] { SetDemoObjects(true); }, .OnExit = [this] { SetDemoObjects(false); }}},
    });
}

}  // namespace varuk
