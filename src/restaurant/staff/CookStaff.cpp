/*
 * Runs the restaurant's cook as a state machine with two supply lines, rice from rack to cooker to
 * table and fish from cooler box to pan to table. The Check methods look for a job, store its
 * targets in shared fields and start its first walk; from there each state leads to the next until
 * WalkToIdle, which looks for work again. Between states the cook carries a held copy of the item.
 * Racks, utensils and the box can change while the cook walks or works, so states test their
 * targets again and either give up or take the goods back. EndShift can interrupt any state and
 * undoes what that state had claimed.
 */
#include "restaurant/staff/CookStaff.h"

#include "business/delivery/DeliverySystem.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/kitchen/ItemStock.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"
#include "world/storage/GeneralStorageRackManager.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {
namespace {

using enum StaffCookStateEnum;

// The work motions and walks of the body's graph.
constexpr int kMotionWork = 0;
constexpr int kMotionPour = 3;
constexpr int kMotionLift = 4;
constexpr int kMotionCooler = 5;
constexpr int kMotionTakeOut = 6;
constexpr int kMotionPutDown = 10;
constexpr int kMotionPlate = 12;
constexpr int kMotionWait = 15;
// Walk variants match the load: the sack walk serves both the way to the cooker and the way back
// to the rack, the plate walk is for fried fish, and the arms walk is for cooked rice.
constexpr int kWalkArms = 1;
constexpr int kWalkPlate = 2;
constexpr int kWalkSack = 4;

// Kitchen, Racks and Box can each come back null, so every caller tests the result before using
// it.
Handle<CookingSystem> Kitchen() {
    return CookingSystem::Existing();
}

Handle<GeneralStorageRackManager> Racks() {
    return GeneralStorageRackManager::Existing();
}

Handle<CoolerBox> Box() {
    const auto storage = StorageSystem::Existing();
    return storage ? storage->GetCollerBox() : nullptr;
}

Handle<Object> StaffSpot(const UtensilBaseClass* utensil) {
    return utensil ? utensil->StaffPos() : nullptr;
}

// Finished food does not count as cooking. A cook arriving with raw goods may therefore use a
// cooker or pan that still holds a finished batch, and gets that batch back in exchange.
bool IsCooking(const RiceCooker& cooker) {
    return cooker.CurrState() == RiceCookerState::Cooking;
}

bool IsCooking(const FryingPan& pan) {
    return pan.CurrState() == FryingPanState::Cooking;
}

// The two overloads let WalkToUtensil ask for a replacement without knowing which kind of utensil
// it deals with. Without a kitchen the target stays as it was.
void TakeNext(Handle<RiceCooker>& cooker) {
    if (const auto kitchen = Kitchen()) cooker = kitchen->GetRiceCooker();
}

void TakeNext(Handle<FryingPan>& pan) {
    if (const auto kitchen = Kitchen()) pan = kitchen->GetFryingPan();
}

}  // namespace

void CookStaff::Describe(Type<CookStaff>& type) {
    using Self = CookStaff;
    type.Base<StaffBaseClass>();
    type.Field("rakBerasPos", &Self::rakBerasPos).Required();
    type.Field("platePos", &Self::platePos).Required();
    type.Field("coolerBoxPos", &Self::coolerBoxPos).Required();
    // This anchor and the three below are where held copies are placed: raw fish here, then the
    // rice sack, the cooked rice and the fish tray. They are dereferenced without a null test when
    // something is carried, so the scene has to set them.
    type.Field("pickablePos", &Self::pickablePos).Required();
    type.Field("karungBerasPos", &Self::karungBerasPos).Required();
    type.Field("bakulNasiPos", &Self::bakulNasiPos).Required();
    type.Field("piringTombiPos", &Self::piringTombiPos).Required();
    type.State("timer", &Self::timer);
    type.State("ambilBerasDur", &Self::ambilBerasDur);
    type.State("taruhNasiDur", &Self::taruhNasiDur);
    type.Operation("CheckAll", &Self::CheckAll);
}
VARUK_REGISTER(CookStaff);

// Replaces whatever is held; a null item just leaves the hands empty. The old load is cleared
// first, so properties must not refer to _heldItemProperties, which would be empty by the time it
// is copied. Item and properties are remembered beside the visible copy because PutRiceAway may
// need them to spawn a crate.
void CookStaff::Carry(const BuildItem* item, const std::string& properties, Object& anchor) {
    DestroyHeldItems();
    if (!item) return;
    _heldItem = item;
    _heldItemProperties = properties;
    _heldObject = MakeHeldCopy(*item, properties, anchor);
}

void CookStaff::Carry(const CookedResult& food, Object& anchor) {
    Carry(food.item, food.properties, anchor);
}

// The level flag is set after Carry, since Carry clears it through DestroyHeldItems. It stays off
// when no copy was made.
void CookStaff::CarryTray(const CookedResult& fish) {
    Carry(fish, *piringTombiPos);
    isHeldLevel = _heldObject != nullptr;
}

// Keeps the tray flat by overwriting its rotation each late frame with zero pitch and roll,
// whatever the hand does. Only the cook's heading is kept, plus a quarter turn: facing (0, 0, 1)
// gives atan2(0, 1) = 0 and a yaw of 90, facing (1, 0, 0) gives 90 and a yaw of 180.
void CookStaff::OnLateFrame() {
    if (!isHeldLevel || !_heldObject) return;
    const Vec3 facing = GetObject().Forward();
    const float yaw = glm::degrees(std::atan2(facing.x, facing.z));
    _heldObject->SetRotation(FromEuler({0, yaw + 90, 0}));
}

// Only hides the copy. It has to outlive the motion, because the utensil or the table is given
// this same object when the timer runs out.
void CookStaff::HideHeld() {
    if (_heldObject) _heldObject->SetActive(false);
}

// Safe to call with empty hands. It also resets the level flag, so the next load is not turned
// like a tray unless CarryTray asks for it.
void CookStaff::DestroyHeldItems() {
    if (const auto held = std::exchange(_heldObject, nullptr)) held->Destroy();
    _heldItem = nullptr;
    _heldItemProperties.clear();
    isHeldLevel = false;
}

// For a rack that was already told of the cook through StaffStartTakingItem. A rack that is merely
// reserved has its reservedStaff cleared directly instead, as EndShift does for WalkToRakBeras.
void CookStaff::ReleaseRack() {
    if (const auto rack = std::exchange(_riceStorageTarget, nullptr)) rack->StaffCancelTakeItem();
}

// Tries three places in turn: the rack the cook reserved, another empty rack, and finally a
// delivery crate, so the rice is not lost when the racks are full. It may be called without a
// target rack, in which case it begins with the second. The cook's own copy is destroyed at the
// end in every case.
void CookStaff::PutRiceAway() {
    const auto copy = _heldObject;
    bool stored = copy && _riceStorageTarget && _riceStorageTarget->StaffDonePutItem(*copy);
    if (stored) {
        _riceStorageTarget->reservedStaff = nullptr;
        _riceStorageTarget = nullptr;
    } else {
        ReleaseRack();
        // Someone filled the rack meanwhile: the first empty one takes it, else it comes back as a crate.
        const auto racks = Racks();
        const auto other = racks ? racks->GetEmptyRack(false) : nullptr;
        if (copy && other && other->IsEmpty()) stored = other->StaffDonePutItem(*copy);
        if (!stored && _heldItem)
            if (const auto deliveries = DeliverySystem::Existing())
                deliveries->SpawnDeliveryCrate(*_heldItem, _heldItemProperties);
    }
    DestroyHeldItems();
}

// Work search

bool CookStaff::IsFree() const {
    // Walking back to the idle spot counts as free, so a new job can start without the cook first
    // reaching it. OffMap does not count, which makes every Check method refuse once the shift has
    // ended.
    return CurrState() == Idle || CurrState() == WalkToIdle;
}

bool CookStaff::CheckAll() {
    // The order is the priority: finished food first, then new fish, then new rice. Evaluation
    // stops at the first check that starts a job, so one call never starts two.
    return CheckAnyFinishCooking() || CheckTombiStock() || CheckRiceStock();
}

bool CookStaff::CheckAnyFinishCooking() {
    if (!IsFree() || !AssemblingTable()) return false;
    // Rice is looked at before fish. Each call considers just the one cooker and the one pan that
    // the kitchen names.
    const auto kitchen = Kitchen();
    if (!kitchen) return false;
    // A cooker that cannot be emptied, because the table's rice is full, must not keep the cook from the
    // rest.
    if (const auto cooker = kitchen->FindRiceCookerThatFinishCooking();
        cooker && CheckDoneCookingRice(cooker))
        return true;
    if (const auto pan = kitchen->FindFryingPanThatFinishCooking(); pan && CheckDoneCookingFish(pan))
        return true;
    return false;
}

bool CookStaff::CheckDoneCookingRice(Handle<RiceCooker> cooker) {
    const auto table = AssemblingTable();
    // Room on the table is tested before setting out, since cooked rice has no other destination
    // once it is out of the cooker.
    if (!IsFree() || !cooker || !table || !table->HasRoomFor(Ingredient::Nasi)) return false;
    _riceCookerTarget = cooker;
    Go(WalkToTakeRice);
    return true;
}

bool CookStaff::CheckDoneCookingFish(Handle<FryingPan> pan) {
    const auto table = AssemblingTable();
    if (!IsFree() || !pan || !table) return false;
    const FryingPanState state = pan->CurrState();
    if (state != FryingPanState::DoneCooking && state != FryingPanState::Overcooked) return false;
    // Burnt fish is taken out whatever the table holds.
    if (state != FryingPanState::Overcooked && !table->HasRoomFor(Ingredient::Tombi)) return false;
    _fryingPanTarget = pan;
    Go(WalkToTakeFish);
    return true;
}

bool CookStaff::CheckTombiStock() {
    const auto table = AssemblingTable();
    if (!IsFree() || !table) return false;
    const auto kitchen = Kitchen();
    // The count of what is already frying goes into the question, so fish on its way to the table
    // is taken into account before more is started.
    if (!kitchen || !table->HasRoomFor(Ingredient::Tombi, kitchen->CurrentFryinpanCooking())) return false;
    const auto pan = kitchen->GetFryingPan();
    const auto box = Box();
    if (!pan || !box || box->CurrentCapacity() < 1) return false;
    // Neither the pan nor the box is reserved here, so both may change during the walk. TakeFish
    // tests the box's capacity again, and WalkToCookFish tests the pan on arrival.
    _fryingPanTarget = pan;
    _coolerBoxTarget = box;
    Go(WalkToCoolerBox);
    return true;
}

bool CookStaff::CheckRiceStock() {
    const auto table = AssemblingTable();
    if (!IsFree() || !table) return false;
    const auto kitchen = Kitchen();
    // What the cookers hold is on its way to the table: no second batch for room that the first fills.
    if (!kitchen || !table->HasRoomFor(Ingredient::Nasi, kitchen->RicePortionsInCookers())) return false;
    const auto cooker = kitchen->GetRiceCooker();
    const auto racks = Racks();
    if (!cooker || !racks || !racks->IsRiceAvailable()) return false;
    const auto rack = racks->GetRackWithRiceStock();
    if (!rack) return false;
    // Nothing is claimed until all tests have passed, so a false result leaves no rack reserved.
    // From here on, every way out of the job has to give the reservation back.
    _riceCookerTarget = cooker;
    _riceStorageTarget = rack;
    rack->reservedStaff = this;
    Go(WalkToRakBeras);
    return true;
}

// The day

void CookStaff::Init() {
    StaffBaseClass::Init();
    // The first search for work waits until the game is initialized, and happens only if the cook
    // could take the post.
    if (TakePost()) GameManager::WaitUntilInitialize(this, [this] { CheckAll(); });
}

void CookStaff::StartShift() {
    StaffBaseClass::StartShift();
    // Clears any leftover load before Init can start a new job.
    DestroyHeldItems();
    Init();
}

void CookStaff::EndShift() {
    StaffBaseClass::EndShift();
    // What the cook carries at closing is destroyed, not put back into storage.
    DestroyHeldItems();
    // Undoes what the interrupted state had claimed. This must come before Go(OffMap), which
    // replaces the state, and before the targets are cleared below, since the cases need both.
    // States without a case hold no claim: in WalkToCookRice, for example, the rack was already
    // let go when the sack was lifted.
    switch (CurrState()) {
        case WalkToRakBeras:
            if (const auto rack = std::exchange(_riceStorageTarget, nullptr)) rack->reservedStaff = nullptr;
            break;
        case TakeRice:
        case WalkToReturnRice:
        case ReturnRiceToRack:
            ReleaseRack();
            break;
        case StartCooking:
            if (_riceCookerTarget) {
                // StartCooking switched the player's interactions off for the length of the
                // motion. Taking is allowed again only if there is finished rice to take.
                _riceCookerTarget->EnableGiveInteraction(true);
                if (_riceCookerTarget->CurrState() == RiceCookerState::DoneCooking)
                    _riceCookerTarget->EnableTakeInteraction(true);
            }
            break;
        case TakeCookedRice:
            if (_riceCookerTarget) _riceCookerTarget->EnableTakeInteraction(true);
            break;
        case CookFish:
            if (_fryingPanTarget) {
                _fryingPanTarget->EnableGiveInteraction(true);
                if (_fryingPanTarget->IsFinishCooking()) _fryingPanTarget->EnableTakeInteraction(true);
            }
            break;
        case TakeFriedFish:
            if (_fryingPanTarget) _fryingPanTarget->EnableTakeInteraction(true);
            break;
        case TakeFish:
        case ReturnFishToCooler:
            // Both of these states open the box on entry and would close it only when their timer
            // runs out.
            if (_coolerBoxTarget) _coolerBoxTarget->OpenBox(false);
            break;
        default:
            break;
    }
    _riceCookerTarget = nullptr;
    _fryingPanTarget = nullptr;
    _coolerBoxTarget = nullptr;
    Go(OffMap);
    StopWorking();
    StopMoving(false, true, 0);
    TeleportToPos(*offMapPos);
}

void CookStaff::RecalculateBasicUpgradeStat() {
    StaffBaseClass::RecalculateBasicUpgradeStat();
    // States copy these values into the timer when they are entered. An upgrade therefore counts
    // from the next motion on, while one already running keeps its old length.
    ambilBerasDur = Duration(AMBIL_BERAS_DUR);
    ambilNasiDur = Duration(AMBIL_NASI_DUR);
    taruhNasiDur = Duration(TARUH_NASI_DUR);
    ambilTombiDur = Duration(AMBIL_TOMBI_DUR);
    taruhTombiDur = Duration(TARUH_TOMBI_DUR);
    taruhTombiGorengDur = Duration(TARUH_TOMBI_GORENG_DUR);
}

// The states

State CookStaff::PutOnTable(int motion, const float& duration, bool hideHeld) {
    // The duration is captured by reference, not by value: the state table is built once, and a
    // copy would freeze the length from before any upgrade. Callers must therefore pass a field of
    // the cook, not a temporary.
    return {.OnEnter = [this, &duration] { timer = duration; },
            .OnUpdate =
                [this, motion, hideHeld] {
                    Work(motion);
                    if (hideHeld) HideHeld();
                    if (!Tick()) return;
                    // The table takes over the object, so the handle is cleared without destroying
                    // it; the DestroyHeldItems that follows then only resets the remaining fields.
                    // Without a table the copy is destroyed instead.
                    if (const auto table = AssemblingTable(); table && _heldObject) {
                        table->StaffAddStock(*_heldObject);
                        _heldObject = nullptr;
                    }
                    DestroyHeldItems();
                    Go(WalkToIdle);
                },
            .OnExit = [this] { StopWorking(); }};
}

// Brings raw goods to a cooker or pan. If the target disappears, on entry or on the way, another
// is sought; if there is none, or the utensil is cooking on arrival, the cook goes to the back
// state to return the goods. The target is a reference to the cook's field because it is filled in
// long after the table is built.
template <class Utensil>
State CookStaff::WalkToUtensil(Handle<Utensil>& target, StaffCookStateEnum work, StaffCookStateEnum back,
                               int variant) {
    const auto headFor = [this, &target, back, variant] {
        if (!target) TakeNext(target);
        if (!target) return Go(back);
        WalkTo(StaffSpot(target.Get()), variant);
    };
    return {.OnEnter = headFor, .OnUpdate = [this, &target, work, back, headFor] {
                if (!target) headFor();
                if (!target || !ArriveAt(StaffSpot(target.Get()))) return;
                Go(IsCooking(*target) ? back : work);
            }};
}

// The walk with empty hands to fetch finished food. No replacement is sought when the target
// disappears, as there is nothing to bring back; WalkToIdle looks for the next job.
template <class Utensil>
State CookStaff::WalkToCollect(Handle<Utensil>& target, StaffCookStateEnum take) {
    return {.OnEnter = [this, &target] { WalkTo(StaffSpot(target.Get())); },
            .OnUpdate =
                [this, &target, take] {
                    if (!target) return Go(WalkToIdle);
                    const auto spot = StaffSpot(target.Get());
                    if (!spot || FlatDistanceTo(*spot) >= DIST_TO_TARGET) return;
                    // The food may have been taken while the cook was walking, so it is tested
                    // again at the spot.
                    if (!target->IsFinishCooking()) return Go(WalkToIdle);
                    ArriveAt(spot);
                    Go(take);
                }};
}

void CookStaff::InitFSM() {
    // The table is built once per cook. Its handlers keep this and references to the cook's
    // fields, so the cook must stay at the same address while the table is in use.
    if (fsmBuilt) return;
    fsmBuilt = true;
    _fsm.Initialize({
        {Idle, {}},
        {WalkToRakBeras, WalkThen(rakBerasPos, TakeRice)},
        {TakeRice,
         {.OnEnter =
              [this] {
                  // The rack may have been emptied during the walk. StaffStartTakingItem has not
                  // been called yet, so clearing the reservation is enough here.
                  if (!_riceStorageTarget || _riceStorageTarget->IsEmpty()) {
                      if (const auto rack = std::exchange(_riceStorageTarget, nullptr))
                          rack->reservedStaff = nullptr;
                      return Go(WalkToIdle);
                  }
                  _riceStorageTarget->StaffStartTakingItem();
                  timer = ambilBerasDur;
                  Work(kMotionLift);
              },
          .OnUpdate =
              [this] {
                  if (!Tick()) return;
                  const auto rack = _riceStorageTarget;
                  const auto stored = rack ? rack->StoredPickable() : nullptr;
                  const auto stock = stored ? stored->Get<VarukStock>() : nullptr;
                  // Only rice: the player may have put something else there meanwhile.
                  if (!stock || stock->type != Ingredient::Nasi) {
                      ReleaseRack();
                      return Go(WalkToIdle);
                  }
                  // Item and properties are read while the rack still holds them, before it is
                  // told that the taking is done. Clearing the target afterwards ends the cook's
                  // claim on the rack.
                  Carry(rack->StoredItem(), ItemPropertiesOf(stored->GetObject()), *karungBerasPos);
                  rack->StaffDoneTakingItem();
                  _riceStorageTarget = nullptr;
                  Go(WalkToCookRice);
              },
          .OnExit = [this] { StopWorking(); }}},
        {WalkToCookRice, WalkToUtensil(_riceCookerTarget, StartCooking, WalkToReturnRice, kWalkSack)},
        {WaitRiceCooker,
         {.OnUpdate =
              [this] {
                  Work(kMotionWait);
                  if (_riceCookerTarget && _riceCookerTarget->CurrState() == RiceCookerState::DoneCooking)
                      Go(StartCooking);
              },
          .OnExit = [this] { StopWorking(); }}},
        {StartCooking,
         {.OnEnter =
              [this] {
                  if (!_heldObject) return Go(WalkToIdle);
                  if (!_riceCookerTarget || _riceCookerTarget->CurrState() == RiceCookerState::Cooking)
                      return Go(WalkToReturnRice);
                  // Keeps the player from using the cooker during the motion. It comes after the
                  // guards, so an early exit leaves the interactions untouched.
                  _riceCookerTarget->EnableGiveInteraction(false);
                  timer = taruhNasiDur;
                  Work(kMotionPour);
                  if (_riceCookerTarget->CurrState() == RiceCookerState::DoneCooking)
                      _riceCookerTarget->EnableTakeInteraction(false);
              },
          .OnUpdate =
              [this] {
                  Work(kMotionWork);
                  HideHeld();
                  if (!Tick()) return;
                  if (!_riceCookerTarget || !_heldObject) {
                      // The cooker went with an upgrade: the sack is still the cook's.
                      if (_heldObject) _heldObject->SetActive(true);
                      return Go(_heldObject ? WalkToReturnRice : WalkToIdle);
                  }
                  // A non-empty result is the finished batch the cooker gave up in exchange for
                  // the raw rice. It goes straight to the table, which saves a separate trip to
                  // collect it.
                  const CookedResult back = _riceCookerTarget->OnStaffGiveItem(*_heldObject);
                  DestroyHeldItems();
                  if (!back) {
                      _riceCookerTarget = nullptr;
                      return Go(WalkToIdle);
                  }
                  _riceCookerTarget->EnableTakeInteraction(false);
                  _riceCookerTarget = nullptr;
                  Carry(back, *bakulNasiPos);
                  Go(WalkToPlate);
              },
          .OnExit = [this] { StopWorking(); }}},
        {WalkToTakeRice, WalkToCollect(_riceCookerTarget, TakeCookedRice)},
        {TakeCookedRice,
         {.OnEnter =
              [this] {
                  if (!_riceCookerTarget) return Go(WalkToIdle);
                  _riceCookerTarget->EnableTakeInteraction(false);
                  timer = ambilNasiDur;
                  Work(kMotionTakeOut);
              },
          .OnUpdate =
              [this] {
                  if (!Tick()) return;
                  // The target is cleared along with the taking, whether or not any rice comes
                  // out.
                  const auto cooker = std::exchange(_riceCookerTarget, nullptr);
                  const CookedResult rice = cooker ? cooker->OnStaffTakeItem() : CookedResult{};
                  if (!rice) return Go(WalkToIdle);
                  Carry(rice, *bakulNasiPos);
                  Go(WalkToPlate);
              },
          .OnExit = [this] { StopWorking(); }}},
        {WalkToPlate, WalkThen(platePos, PutOnPlate, kWalkArms)},
        {PutOnPlate, PutOnTable(kMotionPutDown, taruhNasiDur, true)},
        {WalkToCoolerBox, WalkThen(coolerBoxPos, TakeFish)},
        {TakeFish,
         {.OnEnter =
              [this] {
                  if (!_coolerBoxTarget) _coolerBoxTarget = Box();
                  if (!_coolerBoxTarget || _coolerBoxTarget->CurrentCapacity() < 1) return Go(WalkToIdle);
                  timer = ambilTombiDur;
                  Work(kMotionCooler);
                  _coolerBoxTarget->OpenBox(true);
              },
          .OnUpdate =
              [this] {
                  if (!Tick()) return;
                  // Clearing the target here means the box is closed once, just below, and not
                  // again by EndShift. The capacity is read again because the last fish may have
                  // gone while the timer ran.
                  const auto box = std::exchange(_coolerBoxTarget, nullptr);
                  if (!box) return Go(WalkToIdle);
                  const auto [fish, properties] = box->CurrentCapacity() > 0
                                                      ? box->StaffTakeItem()
                                                      : std::pair<const BuildItem*, std::string>{};
                  box->OpenBox(false);
                  if (!fish) return Go(WalkToIdle);
                  Carry(fish, properties, *pickablePos);
                  Go(WalkToCookFish);
              },
          .OnExit = [this] { StopWorking(); }}},
        {WalkToCookFish, WalkToUtensil(_fryingPanTarget, CookFish, WalkToReturnFish)},
        {WaitCookFish,
         {.OnUpdate =
              [this] {
                  if (_fryingPanTarget && _fryingPanTarget->IsFinishCooking()) Go(CookFish);
              }}},
        {CookFish,
         {.OnEnter =
              [this] {
                  if (!_heldObject) return Go(WalkToIdle);
                  // The pan may have been lost or put to use since the walk ended; the raw fish
                  // then goes back to the cooler.
                  if (!_fryingPanTarget || _fryingPanTarget->CurrState() == FryingPanState::Cooking)
                      return Go(WalkToReturnFish);
                  _fryingPanTarget->EnableGiveInteraction(false);
                  timer = taruhTombiDur;
                  Work(kMotionPutDown);
                  if (_fryingPanTarget->IsFinishCooking()) _fryingPanTarget->EnableTakeInteraction(false);
              },
          .OnUpdate =
              [this] {
                  if (!Tick()) return;
                  if (!_fryingPanTarget || !_heldObject)
                      return Go(_heldObject ? WalkToReturnFish : WalkToIdle);
                  // Works like the cooker: raw fish goes in, and a batch the pan had finished
                  // comes back. The raw copy is destroyed before the tray is made.
                  const CookedResult back = _fryingPanTarget->OnStaffGiveItem(*_heldObject);
                  DestroyHeldItems();
                  if (!back) {
                      _fryingPanTarget = nullptr;
                      return Go(WalkToIdle);
                  }
                  _fryingPanTarget->EnableTakeInteraction(false);
                  _fryingPanTarget = nullptr;
                  // Burnt fish handed back goes in the bin, never onto the table.
                  if (back.isOvercooked) return Go(WalkToIdle);
                  CarryTray(back);
                  Go(WalkToPlateFish);
              },
          .OnExit = [this] { StopWorking(); }}},
        {WalkToTakeFish, WalkToCollect(_fryingPanTarget, TakeFriedFish)},
        {TakeFriedFish,
         {.OnEnter =
              [this] {
                  if (!_fryingPanTarget) return Go(WalkToIdle);
                  _fryingPanTarget->EnableTakeInteraction(false);
                  Work(kMotionTakeOut);
                  timer = ambilTombiDur;
              },
          .OnUpdate =
              [this] {
                  if (!Tick()) return;
                  const auto pan = std::exchange(_fryingPanTarget, nullptr);
                  const CookedResult fish = pan ? pan->OnStaffTakeItem() : CookedResult{};
                  // Burnt fish has left the pan by now but is never carried, so the pan is cleared
                  // and nothing reaches the table.
                  if (!fish || fish.isOvercooked) {
                      DestroyHeldItems();
                      return Go(WalkToIdle);
                  }
                  CarryTray(fish);
                  Go(WalkToPlateFish);
              },
          .OnExit = [this] { StopWorking(); }}},
        {WalkToPlateFish, WalkThen(platePos, PutFishOnPlate, kWalkPlate)},
        {PutFishOnPlate, PutOnTable(kMotionPlate, taruhTombiGorengDur, false)},
        {Demo, DemoState()},
        {OffMap, {}},
        {WalkToIdle,
         {.OnEnter =
              [this] {
                  // The walk is set going first, so the cook heads home if CheckAll finds nothing;
                  // if it finds a job, that job's walk replaces this one.
                  WalkTo(idlePos);
                  CheckAll();
              },
          .OnUpdate =
              [this] {
                  if (!ArriveAt(idlePos)) return;
                  Go(Idle);
                  // A second look on arrival, since work may have turned up during the walk. Idle
                  // has no handlers of its own, so afterwards a new job has to come from a call to
                  // one of the Check methods.
                  CheckAll();
              }}},
        {WalkToReturnRice,
         {.OnEnter =
              [this] {
                  if (!_heldObject) return Go(WalkToIdle);
                  const auto racks = Racks();
                  _riceStorageTarget = racks ? racks->GetEmptyRack(false) : nullptr;
                  if (!_riceStorageTarget || !_riceStorageTarget->IsEmpty()) {
                      _riceStorageTarget = nullptr;
                      // With no empty rack to walk to, the rice is dealt with on the spot:
                      // PutRiceAway looks once more for a rack and otherwise spawns a crate.
                      PutRiceAway();
                      return Go(WalkToIdle);
                  }
                  _riceStorageTarget->reservedStaff = this;
                  // The rack is told of the cook just as when rice is taken, so a return that is
                  // broken off can be undone the same way, through ReleaseRack.
                  _riceStorageTarget->StaffStartTakingItem();
                  WalkTo(rakBerasPos, kWalkSack);
              },
          .OnUpdate =
              [this] {
                  if (!_riceStorageTarget) return Go(WalkToIdle);
                  if (ArriveAt(rakBerasPos)) Go(ReturnRiceToRack);
              }}},
        {ReturnRiceToRack,
         {.OnEnter =
              [this] {
                  if (!_riceStorageTarget || !_heldObject) {
                      ReleaseRack();
                      return Go(WalkToIdle);
                  }
                  timer = taruhNasiDur;
                  Work(kMotionLift);
              },
          .OnUpdate =
              [this] {
                  if (!Tick()) return;
                  // The rack may have been filled during the motion; PutRiceAway handles that, so
                  // the cook can go idle whatever the outcome.
                  PutRiceAway();
                  Go(WalkToIdle);
              },
          .OnExit = [this] { StopWorking(); }}},
        {WalkToReturnFish,
         {.OnEnter =
              [this] {
                  _coolerBoxTarget = Box();
                  if (!_coolerBoxTarget) return Go(WalkToIdle);
                  WalkTo(coolerBoxPos);
              },
          .OnUpdate =
              [this] {
                  if (!_coolerBoxTarget) return Go(WalkToIdle);
                  if (ArriveAt(coolerBoxPos)) Go(ReturnFishToCooler);
              }}},
        {ReturnFishToCooler,
         {.OnEnter =
              [this] {
                  if (!_coolerBoxTarget) _coolerBoxTarget = Box();
                  if (!_coolerBoxTarget || !_heldObject) return Go(WalkToIdle);
                  timer = taruhTombiDur;
                  Work(kMotionCooler);
                  _coolerBoxTarget->OpenBox(true);
              },
          .OnUpdate =
              [this] {
                  if (!Tick()) return;
                  const auto box = std::exchange(_coolerBoxTarget, nullptr);
                  if (box && _heldObject) {
                      box->StaffStoreItem(*_heldObject);
                      box->OpenBox(false);
                  }
                  DestroyHeldItems();
                  Go(WalkToIdle);
              },
          .OnExit = [this] { StopWorking(); }}},
    });
}

}  // namespace varuk
