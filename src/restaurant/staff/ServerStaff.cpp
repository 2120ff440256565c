/*
 * Carries finished plates from the assembling table to waiting customers, adding sambal on the way
 * when it was ordered. CheckOrders picks the customer and the states then run table, sambal table
 * if needed, customer, and back to idle. The target, isTakeAwayOrder and isOrderedSambal are set
 * there and stay in force for the whole trip, while heldVaruk and orderedVarukProperties describe
 * the plate in hand. Whether the customer still waits is tested at several steps, and a trip that
 * fails with a plate in hand goes through CancelServeCustomer to return it to the table.
 */
#include "restaurant/staff/ServerStaff.h"

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/customers/TakeAwayQueueArea.h"
#include "restaurant/kitchen/PiringVaruk.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "ui/notices/Notices.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"

namespace varuk {
namespace {

using enum ServerStaffStateEnum;

constexpr int kMotionTake = 12;
constexpr int kMotionServe = 13;
constexpr int kWalkPlate = 2;
/// A seated customer cannot be walked up to: this near, the plate can be handed over.
constexpr float kServeReach = 0.9f;
/// Where the way ends short of its goal, the agent has come as near as it can.
constexpr float kWayDone = 0.1f;

Handle<MejaUlekSambal> SambalTable() {
    const auto manager = MejaUlekSambalManager::Existing();
    return manager ? manager->CurrentMejaUlek() : nullptr;
}

}  // namespace

void ServerStaff::Describe(Type<ServerStaff>& type) {
    using Self = ServerStaff;
    type.Base<StaffBaseClass>();
    type.Field("mejaVarukPos", &Self::mejaVarukPos).Required();
    type.Field("mejaUlekPos", &Self::mejaUlekPos).Required();
    type.Field("heldPos", &Self::heldPos).Required();
    type.State("timer", &Self::timer);
    type.State("isTakeAwayOrder", &Self::isTakeAwayOrder);
    type.State("isOrderedSambal", &Self::isOrderedSambal);
    type.Operation("CheckOrders", &Self::CheckOrders);
}
VARUK_REGISTER(ServerStaff);

// The flag decides which of the two handles counts, so it must be set together with the handle. A
// null result means that the customer of this trip is gone.
Handle<CustomerBaseClass> ServerStaff::Target() const {
    if (isTakeAwayOrder)
        return targetTakeAwayCustomer ? Handle<CustomerBaseClass>(targetTakeAwayCustomer.Get()) : nullptr;
    return targetCustomer ? Handle<CustomerBaseClass>(targetCustomer.Get()) : nullptr;
}

// Destroys the plate without giving it back to the table. It also clears the properties, so a
// caller that wants to return the order has to do that first.
void ServerStaff::DropPlate() {
    if (const auto plate = std::exchange(heldVaruk, nullptr)) plate->Destroy();
    orderedVaruk = nullptr;
    orderedVarukProperties.clear();
}

bool ServerStaff::CheckOrders() {
    // The targets are cleared below, so a search in the middle of a trip would lose the customer
    // being served.
    if (CurrState() != Idle && CurrState() != WalkToIdle) return false;
    if (!custSpawner) custSpawner = CustomerVarukTombiSpawner::Existing();
    if (!custSpawner || custSpawner->WaitingList().empty()) return false;
    const auto table = AssemblingTable();
    if (!table) return false;
    targetCustomer = nullptr;
    targetTakeAwayCustomer = nullptr;
    // The first customer in list order whose exact order is ready on the table is taken; others
    // are passed over without blocking the list.
    for (const Handle<CustomerBaseClass>& customer : custSpawner->WaitingList()) {
        if (!customer) continue;
        Dish order = customer->GetCustomerOrder();
        if (auto* takeaway = dynamic_cast<CustomerTakeAway*>(customer.Get())) {
            // Written before the availability test, so a customer who is passed over sets it too.
            // The loop stops at the chosen one, which leaves that customer's value in place.
            isOrderedSambal = order.sambal;
            order.takeAway = true;
            if (!table->IsOrderAvailableOnTable(order)) continue;
            targetTakeAwayCustomer = takeaway;
            isTakeAwayOrder = true;
            break;
        }
        if (auto* diner = dynamic_cast<CustomerVarukTombi*>(customer.Get())) {
            isOrderedSambal = order.sambal;
            order.takeAway = false;
            if (!table->IsOrderAvailableOnTable(order)) continue;
            targetCustomer = diner;
            isTakeAwayOrder = false;
            break;
        }
    }
    if (!targetCustomer && !targetTakeAwayCustomer) return false;
    Go(WalkToMejaVaruk);
    return true;
}

void ServerStaff::MoveToIdlePosition() {
    Go(WalkToIdle);
}

void ServerStaff::FinishTakeVaruk() {
    const auto table = AssemblingTable();
    if (!table) return Go(Idle);
    const auto target = Target();
    // Tested before a plate is taken, so that there is nothing to return when the customer has
    // stopped waiting.
    if (!target || !target->IsWaitingToBeServed()) return MoveToIdlePosition();
    // The order is read again instead of being kept from CheckOrders, and the takeaway flag is
    // added because the table tells the two kinds apart.
    Dish order = target->GetCustomerOrder();
    order.takeAway = isTakeAwayOrder;
    const auto [item, properties] = table->StaffGetVarukOrder(order);
    // The plate seen by CheckOrders may be gone by the time the worker arrives.
    if (!item) return MoveToIdlePosition();
    orderedVaruk = item;
    orderedVarukProperties = properties;
    heldVaruk = MakeHeldCopy(*item, properties, *heldPos);
    if (const auto plate = heldVaruk->Get<PiringVaruk>()) {
        if (plate->CanvasNum()) plate->CanvasNum()->SetActive(false);
    } else if (!heldVaruk->Get<IItemProperties>()) {
        Log::Error("[TakeVarukUpdate] Item yang diinstansiasi tidak memiliki IItemProperties!");
    }
    // Sambal is optional for the delivery: when it has run out, a notice is shown and the plate
    // goes out without it.
    if (!isOrderedSambal) return Go(WalkToCustomer);
    const auto sambal = SambalTable();
    if (!sambal || sambal->IsSambalOutOfStock()) {
        ShowNotice("popup-server-staff-cant-take-empty-sambal");
        return Go(WalkToCustomer);
    }
    Go(WalkToMejaUlek);
}

void ServerStaff::FinishTakeSambal() {
    const auto sambal = SambalTable();
    // Tested once more on arrival, because the stock may have run out during the walk.
    if (!sambal || sambal->IsSambalOutOfStock()) {
        ShowNotice("popup-server-staff-cant-take-empty-sambal");
    } else if (heldVaruk) {
        sambal->StaffTakeSambal(heldVaruk);
        // Read back from the plate after the sambal is added, since ReturnVarukToStock gives the
        // table these properties and would otherwise describe the plate as it was before.
        orderedVarukProperties = ItemPropertiesOf(heldVaruk);
    }
    Go(WalkToCustomer);
}

void ServerStaff::Serve() {
    const auto target = Target();
    // The customer may have given up, or been served by the player, in the last moment.
    if (!heldVaruk || !target || !target->IsWaitingToBeServed()) return Go(CancelServeCustomer);
    // Target() was not null, so the handle that the flag selects can be dereferenced here.
    if (isTakeAwayOrder) {
        targetTakeAwayCustomer->StaffGiveVaruk(*heldVaruk);
    } else {
        targetCustomer->StaffGiveVaruk(*heldVaruk);
    }
    // A plate that was refused goes back to the table rather than into thin air.
    if (target->IsWaitingToBeServed()) return Go(CancelServeCustomer);
    targetCustomer = nullptr;
    targetTakeAwayCustomer = nullptr;
    // The plate in hand is a copy made for carrying, so it is destroyed once the customer has been
    // served.
    DropPlate();
    Go(WalkToIdle);
}

void ServerStaff::ReturnVarukToStock() {
    if (!heldVaruk) return;
    const auto table = AssemblingTable();
    if (!table) return Go(Idle);
    // Has to come before DropPlate, which clears the properties passed here.
    table->StaffReturnOrder(orderedVarukProperties);
    DropPlate();
}

// The day

void ServerStaff::Init() {
    StaffBaseClass::Init();
    custSpawner = CustomerVarukTombiSpawner::Existing();
    TakePost();
}

void ServerStaff::StartShift() {
    StaffBaseClass::StartShift();
    // Runs Init again, so the spawner is looked up anew and the post is taken for this shift.
    Init();
}

void ServerStaff::EndShift() {
    StaffBaseClass::EndShift();
    DropPlate();
    targetCustomer = nullptr;
    targetTakeAwayCustomer = nullptr;
    Go(OffMap);
    StopWorking();
    StopMoving(false, true, 0);
    TeleportToPos(*offMapPos);
}

void ServerStaff::RecalculateBasicUpgradeStat() {
    StaffBaseClass::RecalculateBasicUpgradeStat();
    // One duration serves both stops: taking the plate and taking the sambal.
    take_varuk_dur = Duration(TAKE_VARUK_DUR);
    serve_food_dur = Duration(SERVE_FOOD_DUR);
}

void ServerStaff::InitFSM() {
    if (fsmBuilt) return;
    fsmBuilt = true;
    _fsm.Initialize({
        {Idle, {}},
        {WalkToIdle,
         {.OnEnter =
              [this] {
                  // The walk is started before the search. In the other order, a job found by
                  // CheckOrders would have its walk overwritten by the one to the idle spot.
                  WalkTo(idlePos);
                  CheckOrders();
              },
          .OnUpdate =
              [this] {
                  if (!ArriveAt(idlePos)) return;
                  // Searches once more on arrival, for orders that became ready during the walk.
                  Go(Idle);
                  CheckOrders();
              }}},
        {WalkToMejaVaruk, WalkThen(mejaVarukPos, TakeVaruk)},
        {TakeVaruk, TimedWork(kMotionTake, take_varuk_dur, [this] { FinishTakeVaruk(); })},
        {WalkToMejaUlek, WalkThen(mejaUlekPos, TakeSambal, kWalkPlate)},
        {TakeSambal, TimedWork(kMotionTake, take_varuk_dur, [this] { FinishTakeSambal(); })},
        {WalkToCustomer,
         {.OnEnter =
              [this] {
                  const auto target = Target();
                  if (!target) return Go(CancelServeCustomer);
                  SetDestinationToTarget(&target->GetObject(), false, false, kWalkPlate);
              },
          .OnUpdate =
              [this] {
                  const auto target = Target();
                  // Asked during the whole walk, so the worker turns back as soon as the customer
                  // stops waiting.
                  if (!target || !target->IsWaitingToBeServed()) return Go(CancelServeCustomer);
                  const float apart = glm::distance(target->Position(), Position());
                  const bool wayDone =
                      _nmAgent && _nmAgent->IsEnabled() && _nmAgent->RemainingDistance() < kWayDone;
                  // One of three conditions is enough to stop: being within DIST_TO_TARGET, within
                  // 0.9, or within 1.5 when the agent has less than 0.1 of its way left. At 1.2
                  // apart with 0.05 left, the last one holds and the plate is served; at 1.6
                  // neither of the last two does, even with the way done.
                  if (apart >= DIST_TO_TARGET && !(apart < kServeReach + 0.6f && wayDone) &&
                      apart >= kServeReach)
                      return;
                  StopMoving(false, true, 0);
                  RotateToFaceDirection(target->GetObject());
                  Go(ServeCustomer);
              }}},
        {ServeCustomer, TimedWork(kMotionServe, serve_food_dur, [this] { Serve(); })},
        {CancelServeCustomer,
         {.OnEnter = [this] { WalkTo(mejaVarukPos, kWalkPlate); },
          .OnUpdate =
              [this] {
                  if (FlatDistanceTo(*mejaVarukPos) >= DIST_TO_TARGET) return;
                  StopMoving(false, true, 0);
                  // The plate is returned before WalkToIdle is entered, because entering that
                  // state searches for orders and the table should have the plate back by then.
                  ReturnVarukToStock();
                  Go(WalkToIdle);
              }}},
        {OffMap, {}},
        {Demo, DemoState()},
    });
}

}  // namespace varuk
