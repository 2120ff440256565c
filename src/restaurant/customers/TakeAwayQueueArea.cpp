/*
 * Runs the takeaway counter and its chairs, and takes each customer there from spawning through
 * queueing, ordering and paying to leaving. A place and its customer point at each other: the
 * customer reserves the place before walking to it, and the place's arrival event moves the
 * customer's state machine on. Leaving the counter raises its leave event, which calls up the next
 * customer from the chairs. A customer needs its place set before Spawn, and every way out goes
 * through CustomerExit, so that the place is freed again. The area's tier follows the business
 * upgrade and decides which table and chairs are in use.
 */
#include "restaurant/customers/TakeAwayQueueArea.h"

#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "player/hands/PickupPlaceScript.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "progression/stats/StatTrackingSystem.h"
#include "restaurant/customers/CustomerCanvasScript.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "ui/notices/Notices.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

constexpr float kArrivalDistance = 1;
/// A takeaway customer's patience lasts through the queue as well.
constexpr float kPatienceForTheQueue = 1.5f;

}  // namespace

// A place

void QueueWaitPos::Describe(Type<QueueWaitPos>& type) {
    type.Field("type", &QueueWaitPos::type);
    type.Field("waitPosVisual", &QueueWaitPos::waitPosVisual);
    type.Field("OnCustomerArrived", &QueueWaitPos::OnCustomerArrived);
    type.Field("OnCustomerLeave", &QueueWaitPos::OnCustomerLeave);
    type.State("IsActive", &QueueWaitPos::isActive);
}
VARUK_REGISTER(QueueWaitPos);

// The customer is cleared before the event is raised, because a listener may fill the place again
// at once. The other way round, that new reservation would be wiped.
void QueueWaitPos::RemoveCustomer() {
    customer = nullptr;
    OnCustomerLeave.Raise();
}

// A null template takes the old chair away and leaves the place bare.
void QueueWaitPos::SetVisual(const Template* chair) {
    if (waitPosVisual) waitPosVisual->Destroy();
    waitPosVisual = nullptr;
    if (chair) waitPosVisual = &chair->Spawn({.parent = &GetObject()});
}

// The area

void TakeAwayAreaUpgradeContainer::Describe(Type<TakeAwayAreaUpgradeContainer>& type) {
    using Self = TakeAwayAreaUpgradeContainer;
    type.Field("tier", &Self::tier);
    type.Field("upgradeDescStringID", &Self::upgradeDescStringID).Names(TextIds());
    type.Field("waitingTable", &Self::waitingTable).Required();
    type.Field("chairTemplate", &Self::chairTemplate);
    type.Field("upgradePrice", &Self::upgradePrice);
    type.Field("unlockedSeat", &Self::unlockedSeat);
}

void TakeAwayQueueArea::Describe(Type<TakeAwayQueueArea>& type) {
    using Self = TakeAwayQueueArea;
    type.Field("takeAwayCharge", &Self::takeAwayCharge);
    type.Field("currentCustomerPos", &Self::currentCustomerPos).Required();
    type.Field("customerWaitPos", &Self::customerWaitPos);
    type.Field("upgradeContainer", &Self::upgradeContainer);
    type.State("currentTakeAwayAreaTier", &Self::currentTakeAwayAreaTier);
    type.Operation("CheckForNextQueue", &Self::CheckForNextQueue);
    type.Operation("ResetQueueArea", &Self::ResetQueueArea);
}
VARUK_REGISTER(TakeAwayQueueArea);

void TakeAwayQueueArea::Validate(Validation& validation) const {
    validation.Require(!upgradeContainer.empty(), "the takeaway area needs a tier");
    for (const TakeAwayAreaUpgradeContainer& tier : upgradeContainer) {
        validation.Require(tier.unlockedSeat <= static_cast<int>(customerWaitPos.size()),
                           "a tier uses more chairs of the queue than there are");
    }
}

// Everything is hidden first, so that ApplyTier only has to switch on what the tier uses. Without
// an upgrade manager the area stays hidden.
void TakeAwayQueueArea::InitializeAwake() {
    GameManager::WaitUntilInitialize(this, [this] {
        for (const Handle<QueueWaitPos>& spot : customerWaitPos)
            if (spot) spot->GetObject().SetActive(false);
        for (const TakeAwayAreaUpgradeContainer& tier : upgradeContainer)
            if (tier.waitingTable) tier.waitingTable->SetActive(false);
        const auto upgrades = BusinessUpgradeManager::Existing();
        if (!upgrades) return;
        if (IsUnlocked()) {
            Unlock();
        } else {
            // This listener hangs on its own Lifetime rather than on the area, so it can end after
            // the first unlock while the upgrade listener below stays.
            upgrades->OnFeatureUnlocked.Add(&waitingForUnlock.emplace(),
                                            [this](BusinessFeatureIDEnum feature) {
                                                if (feature != BusinessFeatureIDEnum::Takeaway) return;
                                                Unlock();
                                                waitingForUnlock.reset();
                                            });
        }
        upgrades->OnFeatureUpgraded.Add(this, [this](BusinessFeatureIDEnum feature) {
            if (feature == BusinessFeatureIDEnum::Takeaway) Unlock();
        });
    });
}

void TakeAwayQueueArea::Release() {
    if (const auto upgrades = BusinessUpgradeManager::Existing()) upgrades->OnFeatureUpgraded.Remove(this);
}

bool TakeAwayQueueArea::IsUnlocked() const {
    const auto upgrades = BusinessUpgradeManager::Existing();
    return upgrades && upgrades->IsFeatureUnlocked(BusinessFeatureIDEnum::Takeaway);
}

// The feature counts its tiers from 0 and the area from 1: a currTier of 0 selects the record with
// tier 1.
void TakeAwayQueueArea::Unlock() {
    const auto upgrades = BusinessUpgradeManager::Existing();
    const auto feature = upgrades ? upgrades->GetFeature(BusinessFeatureIDEnum::Takeaway) : nullptr;
    if (!feature) return;
    currentTakeAwayAreaTier = feature->currTier + 1;
    ApplyTier();
}

// A tier without a record changes nothing, so the table and chairs of the tier before stay. Chairs
// are only ever switched on here; a record with fewer seats would not take any away.
void TakeAwayQueueArea::ApplyTier() {
    const auto record =
        std::ranges::find(upgradeContainer, currentTakeAwayAreaTier, &TakeAwayAreaUpgradeContainer::tier);
    if (record == upgradeContainer.end()) return;
    // The old table goes off before the new one comes on, so a table shared by two tiers ends up
    // on.
    if (currentWaitingTable) currentWaitingTable->SetActive(false);
    currentWaitingTable = record->waitingTable;
    if (currentWaitingTable) currentWaitingTable->SetActive(true);
    // With 5 seats in the record and 3 places in the scene, 3 are used.
    const int seats = std::min(record->unlockedSeat, static_cast<int>(customerWaitPos.size()));
    for (int index = 0; index < seats; ++index) {
        const Handle<QueueWaitPos>& spot = customerWaitPos[static_cast<std::size_t>(index)];
        if (!spot) continue;
        spot->GetObject().SetActive(true);
        spot->SetActivePos();
        spot->SetVisual(record->chairTemplate);
    }
}

Handle<QueueWaitPos> TakeAwayQueueArea::GetCustomerTargetPosition() const {
    // The counter needs only to be free; IsActive is asked of the chairs alone, since ApplyTier
    // marks only those.
    if (currentCustomerPos && currentCustomerPos->IsFree()) return currentCustomerPos;
    for (const Handle<QueueWaitPos>& spot : customerWaitPos)
        if (spot && spot->IsFree() && spot->IsActive()) return spot;
    return nullptr;
}

Handle<CustomerTakeAway> TakeAwayQueueArea::GetCurrentWaitingCustomer() const {
    if (!currentCustomerPos || !currentCustomerPos->Customer()) return nullptr;
    return dynamic_cast<CustomerTakeAway*>(currentCustomerPos->Customer().Get());
}

// Compares CurrentPatience() over the taken chairs; on a tie the earlier place in customerWaitPos
// wins. A chair counts as taken from its reservation, so someone still walking to it can be called
// up too.
void TakeAwayQueueArea::CheckForNextQueue() {
    Handle<QueueWaitPos> longest;
    for (const Handle<QueueWaitPos>& spot : customerWaitPos) {
        if (!spot || !spot->Customer()) continue;
        if (!longest || spot->Customer()->CurrentPatience() > longest->Customer()->CurrentPatience())
            longest = spot;
    }
    if (!longest) return;
    const auto customer = dynamic_cast<CustomerTakeAway*>(longest->Customer().Get());
    if (customer) customer->GoToQueuePos(currentCustomerPos);
    // GoToQueuePos has already pointed the customer at the counter, so its own exit will no longer
    // free this chair. It has to be freed here.
    longest->RemoveCustomer();
}

// No leave event is raised, so clearing the counter doesn't call anyone up from a queue that is
// being emptied as well.
void TakeAwayQueueArea::ResetQueueArea() {
    if (currentCustomerPos) currentCustomerPos->ResetQueueWaitPos();
    for (const Handle<QueueWaitPos>& spot : customerWaitPos)
        if (spot) spot->ResetQueueWaitPos();
}

// The customer

void CustomerTakeAway::Describe(Type<CustomerTakeAway>& type) {
    type.Base<CustomerBaseClass>();
    type.State("hasQueued", &CustomerTakeAway::hasQueued);
    type.Operation("GiveVaruk", &CustomerTakeAway::GiveVaruk);
}
VARUK_REGISTER(CustomerTakeAway);

// Reserving now, not on arrival, keeps GetCustomerTargetPosition from giving the same place to two
// customers. A null spot only clears the target, and Spawn then despawns the customer.
void CustomerTakeAway::SetTargetQueuePos(Handle<QueueWaitPos> spot) {
    targetQueuePos = spot;
    if (!spot) return;
    spot->ReservePosition(this);
    spot->OnCustomerArrived.Add(this, [this] {
        const bool atCounter = targetQueuePos->GetPositionType() == PositionType::TakeAwayPos;
        fsm.ChangeState(atCounter ? CustomerTakeAwayState::WaitForOrder
                                  : CustomerTakeAwayState::WaitForQueue);
    });
}

void CustomerTakeAway::ForgetArrival() {
    if (targetQueuePos) targetQueuePos->OnCustomerArrived.Remove(this);
}

void CustomerTakeAway::GoToQueuePos(Handle<QueueWaitPos> spot) {
    hasQueued = true;
    // This must come before the new target is set, since it unsubscribes from whatever
    // targetQueuePos holds at that moment.
    ForgetArrival();
    SetTargetQueuePos(spot);
    fsm.ChangeState(CustomerTakeAwayState::WalkToQueuePos);
}

void CustomerTakeAway::InitFSM() {
    fsm.Initialize({
        {CustomerTakeAwayState::WalkToQueuePos,
         {.OnEnter = [this] { SetDestinationToTarget(&targetQueuePos->GetObject(), false, false, 0); },
          .OnUpdate =
              [this] {
                  if (!targetQueuePos || DistanceTo(targetQueuePos->GetObject()) >= kArrivalDistance) return;
                  ArrivedAtSpot();
              }}},
        {CustomerTakeAwayState::WaitForQueue,
         {.OnEnter = [this] { StopMoving(true, false, 0); },
          .OnUpdate =
              [this] {
                  // WaitPatiently returns true once the patience is used up. Going on to the
                  // counter doesn't reset timer or patience, so time spent in the chair counts
                  // there too.
                  if (WaitPatiently()) RunOutOfPatience();
              }}},
        {CustomerTakeAwayState::WaitForOrder,
         {.OnEnter =
              [this] {
                  StopMoving(false, false, 0);
                  OfferPlate();
                  DecideOrder();
                  if (const auto spawner = CustomerVarukTombiSpawner::Existing())
                      spawner->AddToWaitingList(this);
                  CallStaff(true);
              },
          .OnUpdate =
              [this] {
                  if (WaitPatiently()) RunOutOfPatience();
              },
          .OnExit =
              [this] {
                  // Done on exit, so that being served and running out of patience both take the
                  // customer off the list.
                  if (const auto spawner = CustomerVarukTombiSpawner::Existing())
                      spawner->RemoveFromWaitingList(this);
              }}},
        {CustomerTakeAwayState::WalkToDespawn,
         {.OnEnter =
              [this] { SetDestinationToTarget(despawnPosition, isRunning, isRandomAnim, notRandomAnimType); },
          .OnUpdate =
              [this] {
                  if (HorizontalDistanceTo(*despawnPosition) < kArrivalDistance) Despawn();
              }}},
    });
}

void CustomerTakeAway::Spawn(Handle<Object> spawnpoint, Handle<Object> despawnPoint) {
    // The states must be in place before the ChangeState at the end of Spawn.
    InitFSM();
    CustomerBaseClass::Spawn(spawnpoint, despawnPoint);
    if (!targetQueuePos) return Despawn();
    canvas->HideAllPanel(true);
    ArmGiveInteraction();
    timer = 0;
    // A patienceDuration of 40 gives a patience of 60.
    patience = kPatienceForTheQueue * patienceDuration;
    fsm.ChangeState(CustomerTakeAwayState::WalkToQueuePos);
}

void CustomerTakeAway::OnFrame() {
    // Frames that come before the first state is set are skipped.
    if (fsm.StateInitialized()) fsm.Update();
}

void CustomerTakeAway::ArrivedAtSpot() {
    // Copied, so that all the steps work on the same place even if a listener changes
    // targetQueuePos.
    const Handle<QueueWaitPos> spot = targetQueuePos;
    SnapToPosition(spot->GetObject());
    StopMoving(true, false, 0);
    spot->OnCustomerArrived.Raise();
    // Arrival is reported once per reservation; the next customer to take the place subscribes
    // afresh.
    spot->OnCustomerArrived.RemoveAll();
}

void CustomerTakeAway::RunOutOfPatience() {
    canvas->HideAllPanel(true);
    canvas->ShowDialogue(CustomerDialogue::TooSlow);
    // Leaves without paying; at the counter this also frees the place for the next in the queue.
    CustomerExit(false, false, 0, CustomerTakeAwayState::WalkToDespawn);
}

void CustomerTakeAway::GiveVaruk(Object& plate) {
    Serve(plate, true);
}

void CustomerTakeAway::StaffGiveVaruk(Object& plate) {
    Serve(plate, false);
}

void CustomerTakeAway::Serve(Object& plateObject, bool byPlayer) {
    // A plate that comes late, or twice, finds nobody waiting for it.
    if (!IsWaitingToBeServed()) return;
    const auto plate = PlateOf(plateObject);
    if (!plate) return;
    const Dish served = plate->GetDish();
    // A refused customer keeps its state and goes on waiting, and the player keeps the plate.
    if (!served.takeAway) return ShowRefusal("ui-varuk-popup-take-away-wrong-order");
    // Only a plate that is taken was used up: one refused still goes to whom it was made for.
    ReportPlateMadeForAnother(*plate);
    payAmount = GetPaymentAmount(served);
    // A packed plate that doesn't match the order is still taken and paid for; the result is only
    // noted.
    isVarukOrderCorrect = CheckForOrderMatch(served);
    DisarmGiveInteraction();
    if (byPlayer)
        if (const auto hands = PickupPlaceScript::Current()) hands->DestroyCurrHeldItem();
    // CustomerPay reads the payAmount set above, and has to run before the exit starts the walk
    // away.
    CustomerPay();
    CustomerExit(false, false, 0, CustomerTakeAwayState::WalkToDespawn);
}

void CustomerTakeAway::CustomerPay() {
    // Drawn once and kept, so that the canvas, the payment, the rank and the statistics all get
    // the same tip.
    const float tip = DrawTip();
    const auto area = TakeAwayQueueArea::Existing();
    // With a payAmount of 10 and a charge of 1, money is 12; a tip of 3 makes the payment 15. The
    // statistics record the 12 and the 3 separately.
    const float money = payAmount + 2 * (area ? area->TakeAwayCharge() : 0);
    canvas->ShowPay(money, tip, false);
    SayHowItWent();
    ReceivePayment(money + tip);
    if (const auto daily = DailyChallengeManager::Existing())
        daily->AddChallengeProgress(DailyChallengeObjEnum::ServeTakeawayCust, 1);
    if (const auto rank = BusinessTierSystem::Existing()) {
        rank->AddChallengesProgress(LaundryTierObjTypeEnum::EarnMoney, money + tip);
        rank->AddXP(rank->xp_ServeTakeAway);
    }
    if (const auto stats = StatTrackingSystem::Existing()) {
        stats->AddTotalAndDailyStat(StatTypeEnum::TakeawayMoneyGained, money);
        stats->AddTotalAndDailyStat(StatTypeEnum::TipGained, tip);
        stats->AddTotalAndDailyStat(StatTypeEnum::TakeawayCustomersServed, 1);
    }
}

void CustomerTakeAway::CustomerExit(bool running, bool randomAnim, int animType,
                                    CustomerTakeAwayState exitState) {
    PrepareToLeave(running, randomAnim, animType);
    // Otherwise a customer turned back on its way in would stay subscribed to the place, and the
    // next one's arrival there would set it waiting again.
    ForgetArrival();
    // The place may have been reset and reserved by someone else meanwhile, so it is freed only if
    // it still holds this customer.
    if (targetQueuePos && targetQueuePos->Customer().Get() == this) targetQueuePos->RemoveCustomer();
    // A second call while already walking back doesn't enter the exit state again.
    if (!IsWalkingBack()) fsm.ChangeState(exitState);
    DisarmGiveInteraction();
}

// Customers already sitting in a chair or waiting at the counter are in other states and stay.
void CustomerTakeAway::CancelIncomingCustomer() {
    // Turning back one called up would free the counter and call up the next, and so empty the queue.
    if (State() == CustomerTakeAwayState::WalkToQueuePos && !hasQueued)
        CustomerExit(false, false, 0, CustomerTakeAwayState::WalkToDespawn);
}

}  // namespace varuk
