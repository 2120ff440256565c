/*
 * Plates meals for waiting customers and keeps the table in vegetables, as one state machine fed
 * by two checks. CheckAssembly leads through Assembling to FinishPlate and back to Idle;
 * CheckLalapStock sends the worker to a crate, back to idlePos with a copy of its content in hand,
 * and on to restocking. The customer or crate is stored before its state is entered and tested
 * again when the work ends, since either may have changed meanwhile. The timed states share one
 * timer, reset on entry. Finished jobs lead back to CheckAll, so work chains on without an outside
 * call.
 */
#include "restaurant/staff/PlatterStaff.h"

#include "business/delivery/DeliveryCrate.h"
#include "business/delivery/DeliverySystem.h"
#include "core/game/GameManager.h"
#include "core/roles/StallRole.h"
#include "engine/Engine.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/customers/CustomerBaseClass.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/customers/TakeAwayQueueArea.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

using enum StaffPlatterStateEnum;

constexpr int kMotionWork = 0;
constexpr int kMotionPutDown = 10;
constexpr int kWalkArms = 1;
/// A crate lies on the ground among others: near enough is near enough.
constexpr float kCrateReach = 1.25f;

// The customer's class tells a takeaway, and FinishPlate writes the answer into its copy of the
// order before handing that to the table.
bool IsTakeaway(const CustomerBaseClass& customer) {
    return dynamic_cast<const CustomerTakeAway*>(&customer) != nullptr;
}

// Asked when a customer is picked and again when the plate is finished. The hasAssembledByStaff
// mark keeps a customer whose plate is already made from getting a second one.
bool MayAssembleFor(const CustomerBaseClass& customer) {
    return customer.IsWaitingToBeServed() && !customer.hasAssembledByStaff;
}

}  // namespace

void PlatterStaff::Describe(Type<PlatterStaff>& type) {
    using Self = PlatterStaff;
    type.Base<StaffBaseClass>();
    // This position and heldItemPos are dereferenced without a null test, so both have to be set.
    type.Field("idlePosWhilePlayerAssembling", &Self::idlePosWhilePlayerAssembling).Required();
    type.Field("heldItemPos", &Self::heldItemPos).Required();
    type.Field("lalapStockBuildItem", &Self::lalapStockBuildItem);
    type.State("isPlayerAssembling", &Self::isPlayerAssembling);
    type.State("timer", &Self::timer);
    type.State("assemblingDur", &Self::assemblingDur);
    type.Operation("CheckAll", &Self::CheckAll);
}
VARUK_REGISTER(PlatterStaff);

// Fish is needed whatever the order; rice and vegetables count just when ordered. With 2 fish, 0
// rice and 1 vegetable, an order with lalap but no nasi passes, and the same order with nasi
// fails.
bool PlatterStaff::StocksAllow(const FoodAssemblingTable& table, const CustomerBaseClass& customer) {
    if (table.CurrentTombiStock() <= 0) return false;
    const Dish order = customer.GetCustomerOrder();
    return (!order.nasi || table.CurrentNasiStock() > 0) && (!order.lalap || table.CurrentLalapStock() > 0);
}

// Plates come before restocking, as the second check runs only if the first took no job. On the
// way to idle the first one refuses, so just a crate can be picked then.
bool PlatterStaff::CheckAll() {
    return CheckAssembly() || CheckLalapStock();
}

bool PlatterStaff::CheckAssembly() {
    if (isPlayerAssembling || CurrState() != Idle) return false;
    const auto table = AssemblingTable();
    // Without fish no order could pass StocksAllow, so the waiting list is not searched at all.
    if (!table || !table->IsSlotReadyFoodAvailable() || table->CurrentTombiStock() <= 0) return false;
    const auto spawner = CustomerVarukTombiSpawner::Existing();
    if (!spawner) return false;
    // The first customer in list order whose order can be met wins; one whose order lacks stock is
    // passed over and does not hold up those behind.
    for (const Handle<CustomerBaseClass>& customer : spawner->WaitingList()) {
        if (!customer || !MayAssembleFor(*customer) || !StocksAllow(*table, *customer)) continue;
        _cust = customer;
        Go(Assembling);
        return true;
    }
    return false;
}

void PlatterStaff::FinishPlate() {
    // Emptied up front, so that both early returns below leave no old customer behind.
    const auto customer = std::exchange(_cust, nullptr);
    if (!customer || !MayAssembleFor(*customer)) return;
    // The stocks may have been used up meanwhile: a plate is made only from what is there.
    const auto table = AssemblingTable();
    if (!table || !table->IsSlotReadyFoodAvailable() || !StocksAllow(*table, *customer)) return;
    Dish order = customer->GetCustomerOrder();
    order.takeAway = IsTakeaway(*customer);
    // The mark is set only when the table accepts the plate; after a refusal the customer can be
    // picked again. The object id given here is the kind of id WrongCustomerServed compares with.
    if (table->StaffAssembleVaruk(order, customer->GetObject().Id(), customer->CustNum()))
        customer->hasAssembledByStaff = true;
}

bool PlatterStaff::CheckLalapStock() {
    if (CurrState() != Idle && CurrState() != WalkToIdle) return false;
    const auto table = AssemblingTable();
    if (!table) return false;
    if (!table->HasRoomFor(Ingredient::Lalapan)) return false;
    const auto deliveries = DeliverySystem::Existing();
    _targetLalapCrate = deliveries ? deliveries->GetCrateContainingItem(lalapStockBuildItem) : nullptr;
    if (!_targetLalapCrate || _targetLalapCrate->isStaffInteracting || _targetLalapCrate->IsEmptied())
        return false;
    Go(WalkToCrate);
    return true;
}

// Works just during the walk to the crate with this id; once InteractCrate has begun, the call
// changes nothing. The state has to change before CheckAll, because CheckLalapStock refuses in
// WalkToCrate.
void PlatterStaff::CancelWalkCrate(const std::string& crateId) {
    if (CurrState() != WalkToCrate || !_targetLalapCrate || _targetLalapCrate->CrateID() != crateId) return;
    _targetLalapCrate = nullptr;
    Go(WalkToIdle);
    CheckAll();
}

void PlatterStaff::PlayerStartsAssembling() {
    // Set whatever the state, so a worker out on a crate errand finds CheckAssembly closed when it
    // gets back to Idle.
    isPlayerAssembling = true;
    if (CurrState() != Idle && CurrState() != Assembling) return;
    // An unfinished plate is dropped at no cost to the stocks, since the table is not asked to
    // assemble before FinishPlate. Leaving Assembling also stops the work motion through its
    // OnExit.
    _cust = nullptr;
    Go(Idle);
    Tween::Move(GetObject(), idlePosWhilePlayerAssembling->Position(), TWEEN_TO_IDLE_POS_DUR);
}

void PlatterStaff::PlayerDoneAssembling() {
    // Cleared before the state test, so a worker still on an errand may assemble again once it is
    // idle.
    isPlayerAssembling = false;
    if (CurrState() != Idle) return;
    Go(Idle);
    Tween::Move(GetObject(), idlePos->Position(), TWEEN_TO_IDLE_POS_DUR);
    CheckAll();
}

// Taking the mark off makes the customer eligible for a new plate. A busy worker is not
// interrupted; it looks again when its job is over.
void PlatterStaff::WrongCustomerServed(int targetCustId) {
    if (const auto spawner = CustomerVarukTombiSpawner::Existing()) {
        for (const Handle<CustomerBaseClass>& customer : spawner->WaitingList()) {
            if (!customer || !customer->hasAssembledByStaff || customer->GetObject().Id() != targetCustId)
                continue;
            customer->hasAssembledByStaff = false;
            break;
        }
    }
    if (CurrState() == Idle || CurrState() == WalkToIdle) CheckAll();
}

// The day

void PlatterStaff::Init() {
    StaffBaseClass::Init();
    // TakePost stands first so that it runs even when the stall is closed; only the search for
    // work depends on both.
    if (TakePost() && StallRole::IsStallOpen())
        GameManager::WaitUntilInitialize(this, [this] { CheckAll(); });
}

void PlatterStaff::StartShift() {
    StaffBaseClass::StartShift();
    TakePost();
}

void PlatterStaff::EndShift() {
    StaffBaseClass::EndShift();
    // Nothing is left half done: the crate is free again, and vegetables in hand go onto the table.
    if (_targetLalapCrate) _targetLalapCrate->isStaffInteracting = false;
    _targetLalapCrate = nullptr;
    if (const auto held = std::exchange(_heldObject, nullptr)) {
        if (const auto table = AssemblingTable()) {
            table->StaffAddStock(*held);
        } else {
            held->Destroy();
        }
    }
    _cust = nullptr;
    // Hand and targets are emptied before this, because OffMap has no callbacks that could finish
    // a job left over.
    Go(OffMap);
    StopWorking();
    StopMoving(false, true, 0);
    TeleportToPos(*offMapPos);
}

void PlatterStaff::RecalculateBasicUpgradeStat() {
    StaffBaseClass::RecalculateBasicUpgradeStat();
    // Worked out from the constants and not from the present values, so repeated calls do not pile
    // one upgrade on another.
    assemblingDur = Duration(ASSEMBLING_DUR);
    pickupCrateDur = Duration(PICKUP_CRATE_DUR);
    putStockDur = Duration(PUT_STOCK_DUR);
}

void PlatterStaff::InitFSM() {
    if (fsmBuilt) return;
    fsmBuilt = true;
    _fsm.Initialize({
        {Idle, {}},
        {Assembling,
         {.OnEnter =
              [this] {
                  timer = 0;
                  Work(kMotionWork);
              },
          .OnUpdate =
              [this] {
                  // Counts up: with a duration of 3 and frames of 0.5 seconds, the sixth update
                  // reaches 3.0 and finishes the plate.
                  timer += Time::Delta();
                  if (timer < assemblingDur) return;
                  FinishPlate();
                  // Idle has to come before CheckAll, as CheckAssembly refuses in other states.
                  // The next plate can start within this same update.
                  Go(Idle);
                  CheckAll();
              },
          .OnExit = [this] { StopWorking(); }}},
        {OffMap, {}},
        {WalkToCrate,
         {.OnEnter =
              [this] {
                  if (_targetLalapCrate)
                      SetDestinationToTarget(&_targetLalapCrate->GetObject(), false, false, 0);
              },
          .OnUpdate =
              [this] {
                  if (!_targetLalapCrate || _targetLalapCrate->IsEmptied()) return Go(WalkToIdle);
                  // At 1.3 away the walk goes on, at 1.2 it ends.
                  if (FlatDistanceTo(_targetLalapCrate->GetObject()) >= kCrateReach) return;
                  StopMoving(false, true, 0);
                  RotateToFaceDirection(_targetLalapCrate->GetObject());
                  Go(InteractCrate);
              }}},
        {InteractCrate,
         {.OnEnter =
              [this] {
                  timer = 0;
                  if (!_targetLalapCrate) return Go(WalkToIdle);
                  Work(kMotionWork);
                  _targetLalapCrate->isStaffInteracting = true;
              },
          .OnUpdate =
              [this] {
                  timer += Time::Delta();
                  if (timer < pickupCrateDur) return;
                  timer = 0;
                  const auto crate = std::exchange(_targetLalapCrate, nullptr);
                  if (!crate || crate->IsEmptied() || !crate->Content()) return Go(WalkToIdle);
                  crate->isStaffInteracting = false;
                  // The copy is made from the crate's content and properties before the crate is
                  // told that the item was taken.
                  _heldObject = MakeHeldCopy(*crate->Content(), crate->ItemProperties(), *heldItemPos);
                  crate->StaffDoneTakingItem();
                  Go(WalkToRestock);
              },
          .OnExit = [this] { StopWorking(); }}},
        {WalkToRestock,
         {.OnEnter = [this] { WalkTo(idlePos, kWalkArms); },
          .OnUpdate =
              [this] {
                  // The idle spot doubles as the place from which the table is restocked.
                  if (!ArriveAt(idlePos)) return;
                  Go(Restocking);
              }}},
        {Restocking,
         {.OnEnter =
              [this] {
                  timer = 0;
                  Work(kMotionPutDown);
              },
          .OnUpdate =
              [this] {
                  timer += Time::Delta();
                  if (timer < putStockDur) return;
                  timer = 0;
                  // The handle leaves the hand before the stock is added, so EndShift cannot add
                  // the same item again.
                  if (const auto held = std::exchange(_heldObject, nullptr)) {
                      if (const auto table = AssemblingTable()) {
                          table->StaffAddStock(*held);
                      } else {
                          held->Destroy();
                      }
                  }
                  Go(WalkToIdle);
              },
          .OnExit = [this] { StopWorking(); }}},
        {WalkToIdle,
         {.OnEnter = [this] { WalkTo(idlePos); },
          .OnUpdate =
              [this] {
                  if (!ArriveAt(idlePos)) return;
                  Go(Idle);
                  CheckAll();
              }}},
        {Demo, DemoState()},
    });
}

}  // namespace varuk
