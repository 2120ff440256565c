/*
 * Runs a dine-in customer's visit as a state machine: walk to the seat, wait for a plate, eat,
 * then walk or run to the exit. A plate from the player or from staff ends the wait through one
 * shared path, which fixes the price and whether the order was right before the meal starts. Later
 * steps read those stored results, so payment needs no plate any more. Running out of patience,
 * finishing the meal and being turned back all leave through `CustomerExit`, which frees the seat.
 */
#include "restaurant/customers/CustomerVarukTombi.h"

#include "business/rank/BusinessTierSystem.h"
#include "engine/Engine.h"
#include "player/hands/PickupPlaceScript.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/events/GameEventManager.h"
#include "quests/events/OtherEvents.h"
#include "quests/manager/QuestManager.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "restaurant/customers/CustomerCanvasScript.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "ui/notices/Notices.h"

namespace varuk {
namespace {

// Applied to two measures: the distance to the seat as `DistanceTo` gives it, and the level
// distance to the exit.
constexpr float kArrivalDistance = 1;
constexpr float kTutorialPatience = 500;
constexpr float kTutorialEatSeconds = 5;
/// The seated pose while eating.
constexpr int kEatingPose = 1;

bool IsInTutorial() {
    const auto quests = QuestManager::Existing();
    return quests && quests->isInTutorial;
}

}  // namespace

void CustomerVarukTombi::Describe(Type<CustomerVarukTombi>& type) {
    type.Base<CustomerBaseClass>();
    type.Field("randomEatDuration", &CustomerVarukTombi::randomEatDuration);
    type.State("eatDuration", &CustomerVarukTombi::eatDuration);
    type.State("IsNotPaying", &CustomerVarukTombi::IsNotPaying);
    type.State("hasBeenPunched", &CustomerVarukTombi::hasBeenPunched);
    type.Operation("GiveVaruk", &CustomerVarukTombi::GiveVaruk);
}
VARUK_REGISTER(CustomerVarukTombi);

// Has to come before `Spawn`, which ends the visit at once when there is no seat.
void CustomerVarukTombi::SetTargetSeat(Handle<VarukRestoSeatPos> seat) {
    targetSeat = seat;
    if (seat) seat->ReserveSeat(this);
}

void CustomerVarukTombi::InitFSM() {
    fsm.Initialize({
        {CustomerState::WalkToSeat,
         {.OnEnter = [this] { SetDestinationToTarget(&targetSeat->GetObject(), false, false, 0); },
          .OnUpdate =
              [this] {
                  // If the seat is gone, the customer stays in this state and the later lines,
                  // which dereference it, are not reached.
                  if (!targetSeat || DistanceTo(targetSeat->GetObject()) >= kArrivalDistance) return;
                  SnapToPosition(*targetSeat->CustomerSeatPos());
                  StopMoving(true, false, 0);
                  fsm.ChangeState(CustomerState::WaitForOrder);
                  // Once it sits, the table stays where it is.
                  targetSeat->Table()->OnCustomerArrivedOrLeaveTable();
              }}},
        {CustomerState::WaitForOrder,
         {.OnEnter = [this] { EnterWaitForOrder(); },
          .OnUpdate =
              [this] {
                  if (!WaitPatiently()) return;
                  // The order panel goes first, because hiding the panels afterwards would take
                  // the spoken line with it.
                  canvas->HideAllPanel(true);
                  canvas->ShowDialogue(CustomerDialogue::TooSlow);
                  CustomerExit(false, false, 0, CustomerState::WalkToDespawn);
              },
          .OnExit =
              [this] {
                  // Tied to leaving the state rather than to being served, so a customer who lost
                  // patience comes off the list too.
                  if (const auto spawner = CustomerVarukTombiSpawner::Existing())
                      spawner->RemoveFromWaitingList(this);
              }}},
        {CustomerState::Eat,
         {.OnEnter = [this] { EnterEat(); },
          .OnUpdate =
              [this] {
                  // This timer counted the patience before; `EnterEat` sets it back to 0 so that
                  // it now counts the meal.
                  timer += Time::Delta();
                  if (timer < eatDuration) return;
                  timer = 0;
                  StopMoving(true, false, 0);
                  if (targetSeat) targetSeat->EnableVarukVisual(false);
                  // The runaway leaves without `CustomerPay`, but `payAmount` stays stored, so
                  // `Punched` can still collect it on the way out.
                  if (IsNotPaying) {
                      ShowNotice("notif-customer-gabayar");
                      if (const auto incidents = GameEventManager::Existing())
                          incidents->FinishEvent<EventCustomerRunAwayNotPaying>();
                      return CustomerExit(true, false, 0, CustomerState::RunToDespawn);
                  }
                  CustomerPay();
                  CustomerExit(false, false, 0, CustomerState::WalkToDespawn);
              }}},
        {CustomerState::WalkToDespawn,
         {.OnEnter = [this] { EnterLeaving(); },
          .OnUpdate =
              [this] {
                  if (HorizontalDistanceTo(*despawnPosition) < kArrivalDistance) Despawn();
              }}},
        {CustomerState::RunToDespawn,
         {.OnEnter = [this] { EnterLeaving(); },
          .OnUpdate =
              [this] {
                  if (HorizontalDistanceTo(*despawnPosition) < kArrivalDistance) Despawn();
              }}},
    });
}

void CustomerVarukTombi::Spawn(Handle<Object> spawnpoint, Handle<Object> despawnPoint) {
    // The states must be in place before the first change of state at the end, and the seat must
    // be known by then, since entering `WalkToSeat` dereferences it.
    InitFSM();
    CustomerBaseClass::Spawn(spawnpoint, despawnPoint);
    if (!targetSeat) return Despawn();
    canvas->HideAllPanel(true);
    ArmGiveInteraction();
    fsm.ChangeState(CustomerState::WalkToSeat);
}

void CustomerVarukTombi::OnFrame() {
    // A customer that has not entered its first state yet has nothing to update.
    if (fsm.StateInitialized()) fsm.Update();
}

void CustomerVarukTombi::EnterWaitForOrder() {
    StopMoving(true, false, 0);
    OfferPlate();
    // The patience counts up from 0, so time left over from an earlier use of the timer would
    // shorten the wait.
    timer = 0;
    patience = IsInTutorial() ? kTutorialPatience : patienceDuration;
    // The order is drawn before the customer is listed and staff are called, so whoever reacts
    // finds it decided. The spawner also gives the customer its number as it lists it.
    DecideOrder();
    if (const auto spawner = CustomerVarukTombiSpawner::Existing()) spawner->AddToWaitingList(this);
    CallStaff();
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-6", "tutorial-6.5")) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find())
            tutorial->CustSitAtTableProgressQ6_5();
    }
}

void CustomerVarukTombi::GiveVaruk(Object& plate) {
    Serve(plate, true);
}

void CustomerVarukTombi::StaffGiveVaruk(Object& plate) {
    Serve(plate, false);
}

void CustomerVarukTombi::Serve(Object& plateObject, bool byPlayer) {
    // A plate that comes late, or twice, finds nobody waiting for it.
    if (!IsWaitingToBeServed() || !targetSeat) return;
    const auto plate = PlateOf(plateObject);
    const Handle<Object> visual = targetSeat->VarukVisual();
    const Handle<PiringVaruk> shown = visual ? visual->Get<PiringVaruk>() : nullptr;
    if (!plate || !shown) return;
    const Dish served = plate->GetDish();
    // Refused before anything has changed: the customer keeps waiting and the plate stays with
    // whoever brought it.
    if (served.takeAway) return ShowRefusal("ui-varuk-popup-customer-wrong-order");
    // Only a plate that is taken was used up: one refused still goes to whom it was made for.
    ReportPlateMadeForAnother(*plate);

    // The plate wakes first, so that it knows its portions' sizes before they are set.
    targetSeat->EnableVarukVisual(true);
    shown->SetItemProperties(plate->GetItemProperties());
    // A wrong order is still accepted; it shows in the price, the tip and the length of the meal.
    payAmount = GetPaymentAmount(served);
    isVarukOrderCorrect = CheckForOrderMatch(served);
    DisarmGiveInteraction();
    // The held plate is destroyed only after its portions have been copied to the one on the
    // table.
    if (byPlayer)
        if (const auto hands = PickupPlaceScript::Current()) hands->DestroyCurrHeldItem();
    // Comes last because `EnterEat` reads `isVarukOrderCorrect` to set how long the meal takes.
    fsm.ChangeState(CustomerState::Eat);
}

void CustomerVarukTombi::EnterEat() {
    canvas->HideAllPanel(true);
    StopMoving(true, false, kEatingPose);
    timer = 0;
    eatDuration =
        IsInTutorial() ? kTutorialEatSeconds : Random::Range(randomEatDuration.x, randomEatDuration.y);
    // A wrong order keeps the seat taken for twice as long: a draw of 10 seconds becomes 20. The
    // tutorial's fixed time is never doubled.
    if (!IsInTutorial() && !isVarukOrderCorrect) eatDuration *= 2;
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-14", "tutorial-15", false)) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find()) tutorial->GiveVarukQ15();
    }
}

void CustomerVarukTombi::CustomerPay() {
    // Drawn once and reused, so the card, the wallet and the statistics agree. With a price of 40
    // and a tip of 2, the wallet and the rank challenge get 42, while the statistics record 40 and
    // 2 apart.
    const float tip = DrawTip();
    canvas->ShowPay(payAmount, tip, true);
    // Must follow `ShowPay`, which hides the dialogue panel.
    SayHowItWent();
    ReceivePayment(payAmount + tip);
    if (const auto daily = DailyChallengeManager::Existing())
        daily->AddChallengeProgress(DailyChallengeObjEnum::ServeCust, 1);
    if (const auto rank = BusinessTierSystem::Existing()) {
        rank->AddChallengesProgress(LaundryTierObjTypeEnum::EarnMoney, payAmount + tip);
        // `CustomerExit` empties the seat but keeps `targetSeat`, so a caught runaway still earns
        // the table's experience.
        if (targetSeat && targetSeat->Table()) rank->AddXP(targetSeat->Table()->XpGain());
    }
    if (const auto stats = StatTrackingSystem::Existing()) {
        stats->AddTotalAndDailyStat(StatTypeEnum::MoneyGained, payAmount);
        stats->AddTotalAndDailyStat(StatTypeEnum::TipGained, tip);
        stats->AddTotalAndDailyStat(StatTypeEnum::CustomersServed, 1);
    }
}

void CustomerVarukTombi::CustomerExit(bool running, bool randomAnim, int animType, CustomerState exitState) {
    // Stores the gait and pose first, because the change of state below runs `EnterLeaving`, which
    // reads them.
    PrepareToLeave(running, randomAnim, animType);
    // The seat may hold someone else by now, and a second call must not push that customer out.
    if (targetSeat && targetSeat->Customer().Get() == this) {
        targetSeat->RemoveCustomer();
        if (const auto table = targetSeat->Table()) table->OnCustomerArrivedOrLeaveTable();
    }
    // One already leaving keeps its state, so a late call does not start the way out again.
    if (!IsWalkingBack()) fsm.ChangeState(exitState);
    DisarmGiveInteraction();
}

void CustomerVarukTombi::EnterLeaving() {
    SetDestinationToTarget(despawnPosition, isRunning, isRandomAnim, notRandomAnimType);
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-15", "tutorial-16", false)) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find())
            tutorial->WaitForCustomerToFinishEatingQ16();
    }
}

void CustomerVarukTombi::Despawn() {
    // Applies to a runaway who was caught as well, since `IsNotPaying` stays set after the
    // payment.
    if (IsNotPaying)
        if (const auto incidents = GameEventManager::Existing())
            incidents->ClearEvent<EventCustomerRunAwayNotPaying>();
    CustomerBaseClass::Despawn();
}

bool CustomerVarukTombi::Punched(bool) {
    // The flag makes a runaway pay once, however often it is hit before it reaches the exit.
    if (State() != CustomerState::RunToDespawn || !IsNotPaying || hasBeenPunched) return false;
    CustomerPay();
    hasBeenPunched = true;
    // It has paid after all.
    WithdrawNotice("notif-customer-gabayar");
    if (const auto daily = DailyChallengeManager::Existing())
        daily->AddChallengeProgress(DailyChallengeObjEnum::StopMiscreants, 1);
    return true;
}

void CustomerVarukTombi::CancelIncomingCustomer() {
    // One already seated is left to finish its visit.
    if (IsCustomerWalkingToSeat()) CustomerExit(false, false, 0, CustomerState::WalkToDespawn);
}

}  // namespace varuk
