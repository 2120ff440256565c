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
constexpr int kStrikeIdle = 3;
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

Handle<FoodAssemblingTable> ServerStaff::Table() {
    if (const auto kitchen = CookingSystem::Existing()) assemblingTable = kitchen->GetAsemblingTable();
    return assemblingTable;
}

Handle<CustomerBaseClass> ServerStaff::Target() const {
    if (isTakeAwayOrder)
        return targetTakeAwayCustomer ? Handle<CustomerBaseClass>(targetTakeAwayCustomer.Get()) : nullptr;
    return targetCustomer ? Handle<CustomerBaseClass>(targetCustomer.Get()) : nullptr;
}

bool ServerStaff::Arrived(const Object& at) const {
    return glm::distance(at.Position(), Position()) < DIST_TO_TARGET;
}

void ServerStaff::Work(int motion) {
    if (_anim) _anim->SetInteracting(true, false, motion);
}

void ServerStaff::StopWorking() {
    if (_anim) _anim->SetInteracting(false, true, 0);
}

void ServerStaff::DropPlate() {
    if (const auto plate = std::exchange(heldVaruk, nullptr)) plate->Destroy();
    orderedVaruk = nullptr;
    orderedVarukProperties.clear();
}

bool ServerStaff::CheckOrders() {
    if (CurrState() != Idle && CurrState() != WalkToIdle) return false;
    if (!custSpawner) custSpawner = CustomerVarukTombiSpawner::Existing();
    if (!custSpawner || custSpawner->WaitingList().empty()) return false;
    if (!Table()) return false;
    targetCustomer = nullptr;
    targetTakeAwayCustomer = nullptr;
    for (const Handle<CustomerBaseClass>& customer : custSpawner->WaitingList()) {
        if (!customer) continue;
        Dish order = customer->GetCustomerOrder();
        if (auto* takeaway = dynamic_cast<CustomerTakeAway*>(customer.Get())) {
            isOrderedSambal = order.sambal;
            order.takeAway = true;
            if (!assemblingTable->IsOrderAvailableOnTable(order)) continue;
            targetTakeAwayCustomer = takeaway;
            isTakeAwayOrder = true;
            break;
        }
        if (auto* diner = dynamic_cast<CustomerVarukTombi*>(customer.Get())) {
            isOrderedSambal = order.sambal;
            order.takeAway = false;
            if (!assemblingTable->IsOrderAvailableOnTable(order)) continue;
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
    if (!Table()) return Go(Idle);
    const auto target = Target();
    if (!target || !target->IsWaitingToBeServed()) return MoveToIdlePosition();
    Dish order = target->GetCustomerOrder();
    order.takeAway = isTakeAwayOrder;
    const auto [item, properties] = assemblingTable->StaffGetVarukOrder(order);
    if (!item) return MoveToIdlePosition();
    orderedVaruk = item;
    orderedVarukProperties = properties;
    heldVaruk = MakeHeldCopy(*item, properties, *heldPos);
    if (const auto plate = heldVaruk->Get<PiringVaruk>()) {
        if (plate->CanvasNum()) plate->CanvasNum()->SetActive(false);
    } else if (!heldVaruk->Get<IItemProperties>()) {
        Log::Error("[TakeVarukUpdate] Item yang diinstansiasi tidak memiliki IItemProperties!");
    }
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
    if (!sambal || sambal->IsSambalOutOfStock()) {
        ShowNotice("popup-server-staff-cant-take-empty-sambal");
    } else if (heldVaruk) {
        sambal->StaffTakeSambal(heldVaruk);
        orderedVarukProperties = ItemPropertiesOf(heldVaruk);
    }
    Go(WalkToCustomer);
}

void ServerStaff::Serve() {
    const auto target = Target();
    // The customer may have given up, or been served by the player, in the last moment.
    if (!heldVaruk || !target || !target->IsWaitingToBeServed()) return Go(CancelServeCustomer);
    if (isTakeAwayOrder) {
        targetTakeAwayCustomer->StaffGiveVaruk(*heldVaruk);
    } else {
        targetCustomer->StaffGiveVaruk(*heldVaruk);
    }
    // A plate that was refused goes back to the table rather than into thin air.
    if (target->IsWaitingToBeServed()) return Go(CancelServeCustomer);
    targetCustomer = nullptr;
    targetTakeAwayCustomer = nullptr;
    DropPlate();
    Go(WalkToIdle);
}

void ServerStaff::ReturnVarukToStock() {
    if (!heldVaruk) return;
    if (!Table()) return Go(Idle);
    assemblingTable->StaffReturnOrder(orderedVarukProperties);
    DropPlate();
}

// The day

void ServerStaff::Init() {
    StaffBaseClass::Init();
    custSpawner = CustomerVarukTombiSpawner::Existing();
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

void ServerStaff::PayStaffAddDuration(int dur, bool usePopupMaxed) {
    StaffBaseClass::PayStaffAddDuration(dur, usePopupMaxed);
    if (CurrState() == Demo && staffRemainingDur >= 0) {
        Go(WalkToIdle);
        CheckOrders();
    }
}

void ServerStaff::StartShift() {
    StaffBaseClass::StartShift();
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
    take_varuk_dur = Duration(TAKE_VARUK_DUR);
    serve_food_dur = Duration(SERVE_FOOD_DUR);
}

void ServerStaff::OnFrame() {
    if (_fsm.StateInitialized()) _fsm.Update();
}

void ServerStaff::InitFSM() {
    if (fsmBuilt) return;
    fsmBuilt = true;
    _fsm.Initialize({
        {Idle, {}},
        {WalkToIdle,
         {.OnEnter =
              [this] {
                  SetDestinationToTarget(idlePos, false, false, 0);
                  CheckOrders();
              },
          .OnUpdate =
              [this] {
                  if (!Arrived(*idlePos)) return;
                  SnapToPosition(*idlePos);
                  StopMoving(false, true, 0);
                  Go(Idle);
                  CheckOrders();
              }}},
        {WalkToMejaVaruk,
         {.OnEnter = [this] { SetDestinationToTarget(mejaVarukPos, false, false, 0); },
          .OnUpdate =
              [this] {
                  if (!Arrived(*mejaVarukPos)) return;
                  SnapToPosition(*mejaVarukPos);
                  StopMoving(false, true, 0);
                  Go(TakeVaruk);
              }}},
        {TakeVaruk,
         {.OnEnter =
              [this] {
                  Work(kMotionTake);
                  timer = take_varuk_dur;
              },
          .OnUpdate =
              [this] {
                  timer -= Time::Delta();
                  if (timer <= 0) FinishTakeVaruk();
              },
          .OnExit = [this] { StopWorking(); }}},
        {WalkToMejaUlek,
         {.OnEnter = [this] { SetDestinationToTarget(mejaUlekPos, false, false, kWalkPlate); },
          .OnUpdate =
              [this] {
                  if (!Arrived(*mejaUlekPos)) return;
                  SnapToPosition(*mejaUlekPos);
                  StopMoving(false, true, 0);
                  Go(TakeSambal);
              }}},
        {TakeSambal,
         {.OnEnter =
              [this] {
                  Work(kMotionTake);
                  timer = take_varuk_dur;
              },
          .OnUpdate =
              [this] {
                  timer -= Time::Delta();
                  if (timer <= 0) FinishTakeSambal();
              },
          .OnExit = [this] { StopWorking(); }}},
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
                  if (!target || !target->IsWaitingToBeServed()) return Go(CancelServeCustomer);
                  const float apart = glm::distance(target->Position(), Position());
                  const bool wayDone =
                      _nmAgent && _nmAgent->IsEnabled() && _nmAgent->RemainingDistance() < kWayDone;
                  if (apart >= DIST_TO_TARGET && !(apart < kServeReach + 0.6f && wayDone) &&
                      apart >= kServeReach)
                      return;
                  StopMoving(false, true, 0);
                  RotateToFaceDirection(target->GetObject());
                  Go(ServeCustomer);
              }}},
        {ServeCustomer,
         {.OnEnter =
              [this] {
                  Work(kMotionServe);
                  timer = serve_food_dur;
              },
          .OnUpdate =
              [this] {
                  timer -= Time::Delta();
                  if (timer <= 0) Serve();
              },
          .OnExit = [this] { StopWorking(); }}},
        {CancelServeCustomer,
         {.OnEnter = [this] { SetDestinationToTarget(mejaVarukPos, false, false, kWalkPlate); },
          .OnUpdate =
              [this] {
                  if (!Arrived(*mejaVarukPos)) return;
                  StopMoving(false, true, 0);
                  ReturnVarukToStock();
                  Go(WalkToIdle);
              }}},
        {OffMap, {}},
        {Demo, {.OnEnter = [this] { SetDemoObjects(true); }, .OnExit = [this] { SetDemoObjects(false); }}},
    });
}

}  // namespace varuk
