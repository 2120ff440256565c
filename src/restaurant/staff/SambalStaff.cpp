/*
 * Grinds sambal in batches and gives way to the player, with the state machine deciding where the
 * worker stands. Entering Idle looks for work, and a finished batch returns to Idle, so grinding
 * repeats while the table allows it and the chili lasts. OnPlayerInteractingCart and BackToIdlePos
 * are the two calls that move the worker aside and back; neither interrupts a batch. The table is
 * looked up afresh through its manager at each use.
 */
#include "restaurant/staff/SambalStaff.h"

#include "core/roles/StallRole.h"
#include "engine/Engine.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "restaurant/sambal/MejaUlekSambal.h"

namespace varuk {
namespace {

using enum StaffSambalState;

constexpr int kMotionGrind = 0;

}  // namespace

void SambalStaff::Describe(Type<SambalStaff>& type) {
    using Self = SambalStaff;
    type.Base<StaffBaseClass>();
    type.Field("idlePosWhilePlayerUsing", &Self::idlePosWhilePlayerUsing).Required();
    type.State("_timer", &Self::timer);
    type.State("_ulekSambalDuration", &Self::_ulekSambalDuration);
    type.Operation("CheckAll", &Self::CheckAll);
}
VARUK_REGISTER(SambalStaff);

// Gives null when there is no manager, so callers test the result.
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
    // The worker and the callback go in as parameters, not captures: a coroutine keeps its
    // parameters in its own frame, while the captures would die with this temporary lambda at the
    // first suspension.
    StartRoutine([](SambalStaff* self, std::function<void()> then) -> Routine {
        while (!self->CanInitialize()) co_await NextFrame();
        then();
    }(this, std::move(callback)));
}

bool SambalStaff::CheckSambalStock() {
    // Also makes a late callback from WaitForInitialize harmless, since one arriving in another
    // state starts nothing.
    if (CurrState() != Idle && CurrState() != WalkToIdle) return false;
    const auto table = Table();
    // With 4 chili the table is left alone, with 5 a batch can start.
    if (!table || !table->CanStaffCreateSambal() || table->currentChiliStock < MIN_CHILI_TO_GRIND)
        return false;
    Go(UlekSambal);
    return true;
}

void SambalStaff::OnPlayerInteractingCart() {
    if (CurrState() == Idle || CurrState() == WalkToIdle) Go(WalkToWaitPos);
}

void SambalStaff::BackToIdlePos() {
    // If the table is still marked as used by the player, entering WalkToIdle sends the worker
    // straight back to the waiting spot, so that mark has to be cleared before this call.
    if (CurrState() == WalkToWaitPos || CurrState() == WaitForPlayerInteract) Go(WalkToIdle);
}

// The day

void SambalStaff::Init() {
    StaffBaseClass::Init();
    if (TakePost() && StallRole::IsStallOpen()) WaitForInitialize([this] { CheckSambalStock(); });
}

void SambalStaff::StartShift() {
    StaffBaseClass::StartShift();
    TakePost();
}

void SambalStaff::EndShift() {
    StaffBaseClass::EndShift();
    // A batch cut short by the night leaves the table to the player again.
    if (CurrState() == UlekSambal)
        if (const auto table = Table()) table->EnableMinigameInteract(true);
    // Comes after the test for UlekSambal above, which depends on the old state; that state has no
    // OnExit to hand the table back.
    Go(OffMap);
    StopWorking();
    StopMoving(false, true, 0);
    TeleportToPos(*offMapPos);
}

void SambalStaff::RecalculateBasicUpgradeStat() {
    StaffBaseClass::RecalculateBasicUpgradeStat();
    _ulekSambalDuration = Duration(ULEK_SAMBAL_DURATION);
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
                  if (ArriveAt(idlePos)) Go(Idle);
              }}},
        {WalkToWaitPos,
         {.OnEnter = [this] { SetDestinationToTarget(idlePosWhilePlayerUsing, false, true, 0); },
          .OnUpdate =
              [this] {
                  if (ArriveAt(idlePosWhilePlayerUsing)) Go(WaitForPlayerInteract);
              }}},
        {WaitForPlayerInteract, {}},
        {UlekSambal,
         {.OnEnter =
              [this] {
                  // Loaded with the full duration, and the batch ends when it has run out.
                  timer = _ulekSambalDuration;
                  Work(kMotionGrind);
                  if (const auto table = Table()) table->EnableMinigameInteract(false);
              },
          .OnUpdate =
              [this] {
                  // Once: the batch is done at the moment the time runs out.
                  if (timer <= 0 || !Tick()) return;
                  // Needed here because this state has no OnExit to stop the motion.
                  StopWorking();
                  // Looked up again, as another table may have become the current one since the
                  // batch began.
                  if (const auto table = Table()) {
                      table->EnableMinigameInteract(true);
                      table->StaffFinishUlekSamble();
                  }
                  Go(Idle);
              }}},
        {OffMap, {}},
        {Demo, DemoState()},
    });
}

}  // namespace varuk
