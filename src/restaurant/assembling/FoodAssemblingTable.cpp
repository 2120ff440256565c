/*
 * Runs the table where dishes are made, by the player in a close-up minigame or by staff in a
 * single call. For the player, PrepareVaruk leads from Idle to Ongoing, taps reach TakeStock, a
 * finished plate brings VarukReady, and AssembleVaruk sends the dish off. Both ways meet in
 * AddReadyVaruk, which writes the dish as a string onto a free slot, where TakeVaruk or
 * StaffGetVarukOrder later collects it. The current counts record what the player's plate took
 * from stock, so they must be cleared with the plate, or the next dish would inherit them.
 */
#include "restaurant/assembling/FoodAssemblingTable.h"

#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/audio/AudioManager.h"
#include "core/roles/ProgressRole.h"
#include "engine/Engine.h"
#include "player/hands/PickupPlaceScript.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "quests/story/QuestTriggers.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/kitchen/CloseUpView.h"
#include "restaurant/kitchen/ItemStock.h"
#include "restaurant/kitchen/KitchenChecks.h"
#include "restaurant/kitchen/PiringVaruk.h"
#include "restaurant/kitchen/PropertyFields.h"
#include "restaurant/staff/CookStaff.h"
#include "restaurant/staff/PlatterStaff.h"
#include "restaurant/staff/ServerStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/notices/Notices.h"
#include "world/storage/StockCounters.h"

namespace varuk {
namespace {

using enum VarukTombiMinigameState;

void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without an upgrade manager, takeaway counts as locked.
bool IsTakeawayOpen() {
    const auto upgrades = BusinessUpgradeManager::Existing();
    return upgrades && upgrades->IsFeatureUnlocked(BusinessFeatureIDEnum::Takeaway);
}

/// The string of a dish as the table writes it: sambal always "FALSE", and nobody's in particular.
std::string DishString(const Dish& dish, int custId = 0, std::optional<int> custNum = {}) {
    // The customer's ID is written only together with a number. A dish for nobody ends in "||0",
    // while one for ID 12 and number 3 ends in "|12|3". StaffReturnOrder reads the first three
    // fields by position, so their order here must match it.
    return fmt::format("{}|{}|{}|FALSE|{}|{}|{}", WriteBooleanWord(dish.tombi), WriteBooleanWord(dish.lalap),
                       WriteBooleanWord(dish.nasi), WriteBooleanWord(dish.takeAway),
                       custNum ? std::to_string(custId) : "", custNum.value_or(0));
}

}  // namespace

void VarukIngredientObject::Describe(Type<VarukIngredientObject>& type) {
    type.Base<AssemblingIngredientObject<Ingredient>>();
    type.Field("assemblingTable", &VarukIngredientObject::assemblingTable);
}
VARUK_REGISTER(VarukIngredientObject);

void VarukIngredientObject::OnInteract() {
    if (!_interactionEnable || !assemblingTable) return;
    // The base TakeIngredient, reached through the table's TakeStock, hides the counter. Showing
    // it again has to come after this call, or the counter would vanish with each ingredient
    // taken.
    assemblingTable->TakeStock(ingredient);
    if (canvas) canvas->ShowCanvas(true);
}

void VarukIngredientIndicator::Describe(Type<VarukIngredientIndicator>& type) {
    type.Base<AssemblingIngredientIndicator<Ingredient>>();
}
VARUK_REGISTER(VarukIngredientIndicator);

void ReadyVarukOrderVisual::Describe(Type<ReadyVarukOrderVisual>& type) {
    type.Field("plate", &ReadyVarukOrderVisual::plate).Required();
    type.Field("interaction", &ReadyVarukOrderVisual::interaction).Required();
}
VARUK_REGISTER(ReadyVarukOrderVisual);

bool ReadyVarukOrderVisual::IsFree() const {
    // Occupancy is not stored anywhere else: a slot is taken exactly while its plate has tombi. A
    // dish without tombi would leave its slot looking free.
    return !plate->HasTombi;
}

void UIMinigameVarukTombi::Describe(Type<UIMinigameVarukTombi>& type) {
    type.Field("UIObject", &UIMinigameVarukTombi::UIObject).Required();
    type.Field("exitButton", &UIMinigameVarukTombi::exitButton).Required();
    type.Field("resetButton", &UIMinigameVarukTombi::resetButton).Required();
    type.Field("assembleButton", &UIMinigameVarukTombi::assembleButton).Required();
    type.Field("takeAwayButton", &UIMinigameVarukTombi::takeAwayButton).Required();
    type.Field("ingredientIndicator", &UIMinigameVarukTombi::ingredientIndicator);
    type.Field("uiCanvas", &UIMinigameVarukTombi::uiCanvas).Required();
}
VARUK_REGISTER(UIMinigameVarukTombi);

// The exit button stays hidden until the opening animation is done, so the player cannot leave
// while the panel is still coming in. `onUIShow` may be empty.
void UIMinigameVarukTombi::ShowUI(std::function<void()> onUIShow) {
    UIObject->SetActive(true);
    exitButton->SetActive(false);
    uiCanvas->AnimationOpen({.onDoneAnimating = [this, onUIShow = std::move(onUIShow)] {
        exitButton->SetActive(true);
        if (onUIShow) onUIShow();
    }});
}

void UIMinigameVarukTombi::CloseUI() {
    // The object is switched off only when the closing animation ends; doing it at once would cut
    // the animation short.
    uiCanvas->AnimationClose({.onDoneAnimating = [this] { UIObject->SetActive(false); }});
}

void UIMinigameVarukTombi::ResetUI() {
    for (const auto& indicator : ingredientIndicator)
        if (indicator) indicator->ResetIndicator();
    for (const Handle<Object>* button : {&assembleButton, &takeAwayButton, &resetButton})
        Show(*button, false);
}

void UIMinigameVarukTombi::AddIngredient(Ingredient ingredient) {
    // Only the first indicator of a kind lights up. An ingredient without an indicator is ignored.
    for (const auto& indicator : ingredientIndicator)
        if (indicator && indicator->ingredient == ingredient) return indicator->IngredientAdded();
}

void UIMinigameVarukTombi::DisableExitButton(bool disable) {
    exitButton->SetActive(!disable);
}

void UIMinigameVarukTombi::ShowSendButtons(bool takeAwayToo) {
    assembleButton->SetActive(true);
    takeAwayButton->SetActive(takeAwayToo);
}

void UIMinigameVarukTombi::ShowResetButton() {
    resetButton->SetActive(true);
}

void FoodAssemblingTable::Describe(Type<FoodAssemblingTable>& type) {
    type.Base<BaseAssemblingSystem<Ingredient>>();
    type.Field("plateVisual", &FoodAssemblingTable::plateVisual).Required();
    type.Field("UI", &FoodAssemblingTable::UI).Required();
    type.Field("readyFoodVisual", &FoodAssemblingTable::readyFoodVisual);
    type.State("IsPlayerInteracting", &FoodAssemblingTable::IsPlayerInteracting);
    type.State("currentNasi", &FoodAssemblingTable::currentNasi);
    type.State("currentTombi", &FoodAssemblingTable::currentTombi);
    type.State("currentLalap", &FoodAssemblingTable::currentLalap);
    type.Operation("PrepareVaruk", &FoodAssemblingTable::PrepareVaruk);
    type.Operation("AssembleVaruk", &FoodAssemblingTable::AssembleVaruk);
    type.Operation("CancelAssemble", &FoodAssemblingTable::CancelAssemble);
    type.Operation("AddStock", &FoodAssemblingTable::AddStock);
}
VARUK_REGISTER(FoodAssemblingTable);

void FoodAssemblingTable::Validate(Validation& validation) const {
    // Each of the three kinds needs an entry, because StockOf and the methods that move stock
    // treat a missing one as empty and say nothing.
    for (const Ingredient kind : {Ingredient::Tombi, Ingredient::Nasi, Ingredient::Lalapan})
        validation.Require(GetIngredient(kind) != nullptr,
                           fmt::format("it needs a station for {}", EnumName(kind)));
    validation.Require(!readyFoodVisual.empty(), "it needs a place for finished dishes");
    // What stands on a new table comes from the save, through the cooking system.
    for (const auto& station : ingredients)
        validation.Require(station.currentStock == 0, "a table starts with no stock");
    RequireGivenItemsLeftToStation(GetObject(), validation);
}

// Stations start closed to taps, and the slots start empty and hidden. PrepareVaruk opens the
// stations when the player sits down to assemble.
void FoodAssemblingTable::OnCreate() {
    for (auto& station : ingredients)
        if (station.interaction) station.interaction->EnableInteraction(false);
    InitMinigame();
    for (const auto& slot : readyFoodVisual) EmptySlot(*slot);
}

void FoodAssemblingTable::InitMinigame() {
    // The states are registered once, so this method can run again to bring the table back to its
    // resting look.
    if (!fsm.StateInitialized()) {
        fsm.Initialize({
            {Idle, {}},
            {Ongoing,
             {.OnUpdate =
                  [this] {
                      // The plate is polled while the state is Ongoing. Leaving that state ends
                      // the polling, so the send buttons are shown once for each finished plate.
                      if (!plateVisual->IsVarukTombiFinish()) return;
                      fsm.ChangeState(VarukReady);
                      UI->ShowSendButtons(IsTakeawayOpen());
                  }}},
            {VarukReady, {}},
        });
    }
    fsm.ChangeState(Idle);
    plateVisual->ResetPiring();
    Show(assemblingInteraction, true);
    Show(restockInteraction, true);
    Show(assemblingCamera, false);
    DisplayStockCounter(false);
    UpdateVisual();
}

int FoodAssemblingTable::StockOf(Ingredient ingredient) const {
    // A kind without a station reads as 0, the same as an empty one.
    const auto* station = GetIngredient(ingredient);
    return station ? station->currentStock : 0;
}

bool FoodAssemblingTable::IsSlotReadyFoodAvailable() const {
    return std::ranges::any_of(readyFoodVisual, [](const auto& slot) { return slot && slot->IsFree(); });
}

int FoodAssemblingTable::ReadyPortions(Ingredient ingredient) const {
    return static_cast<int>(std::ranges::count_if(readyFoodVisual, [ingredient](const auto& slot) {
        return slot && !slot->IsFree() && slot->plate->HasIngredient(ingredient);
    }));
}

bool FoodAssemblingTable::IsIngredientOutOfStock() const {
    return std::ranges::any_of(ingredients, [](const auto& station) { return station.IsOutOfStock(); });
}

// Enabling also lifts the lock that TakeIngredient puts on a station after a take, which is how a
// new plate makes every kind available again.
void FoodAssemblingTable::EnableStationInteractions(bool enable) {
    for (auto& station : ingredients)
        if (station.interaction) station.interaction->EnableInteraction(enable);
}

void FoodAssemblingTable::DisplayStockCounter(bool show) {
    // Skips a request that repeats the last one. The flag follows only calls made here: a single
    // counter that TakeIngredient hides or a tap shows again does not change it.
    if (isCounterShown == show) return;
    isCounterShown = show;
    EnableCounterVisual(show);
}

void FoodAssemblingTable::EnableCounterVisual(bool show) {
    for (auto& station : ingredients)
        if (station.interaction && station.interaction->canvas) station.interaction->canvas->ShowCanvas(show);
}

void FoodAssemblingTable::UpdateVisual() {
    for (const auto& station : ingredients) station.UpdateVisual();
}

void FoodAssemblingTable::ActiveDeactiveInteraction(bool show) {
    // Ignored while a plate is being made, so that a request from elsewhere cannot bring back the
    // interaction that PrepareVaruk has hidden. EnableMinigameInteract has no such test.
    if (fsm.CurrentState() == Idle) Show(assemblingInteraction, show);
}

void FoodAssemblingTable::EnableMinigameInteract(bool show) {
    Show(assemblingInteraction, show);
}

// Both refusals come before anything is changed, so a refused player stays where they are. A free
// slot is demanded first, since the finished dish needs a place, and then empty hands.
void FoodAssemblingTable::PrepareVaruk() {
    if (!IsSlotReadyFoodAvailable()) return ShowRefusal("popup-assembling-table-full");
    const auto hands = PickupPlaceScript::Current();
    if (hands && hands->GetCurrHeldItem()) return ShowRefusal("wastafel-cant-interact-holding-object");

    UI->ShowUI();
    inputManager->EnableInput = true;
    EnableStationInteractions(true);
    DisplayStockCounter(true);
    plateVisual->ResetPiring();
    Show(assemblingInteraction, false);
    Show(restockInteraction, false);
    CloseUpView::Enter(*this, assemblingCamera);
    fsm.ChangeState(Ongoing);
    IsPlayerInteracting = true;
    if (const auto platter = FirstHiredStaff<PlatterStaff>(StaffTypeEnum::Platter))
        platter->PlayerStartsAssembling();
}

// Moves one unit from a station to the plate and counts it. The counts serve AssembleVaruk, which
// reads which kinds are present, and GiveBackPlate, which returns the units.
void FoodAssemblingTable::TakeStock(Ingredient ingredient) {
    auto* station = GetIngredient(ingredient);
    // IsOutOfStock looks at the number alone. An always available station keeps its starting 0, so
    // without the exception it could not be used at all.
    if (!station || (station->IsOutOfStock() && !station->alwaysAvailable)) return;
    station->TakeStock(1);
    UI->AddIngredient(ingredient);
    UI->ShowResetButton();
    if (station->interaction) station->interaction->TakeIngredient();
    plateVisual->AddIngredient(ingredient);
    switch (ingredient) {
        case Ingredient::Tombi:
            ++currentTombi;
            break;
        case Ingredient::Lalapan:
            ++currentLalap;
            break;
        case Ingredient::Nasi:
            ++currentNasi;
            break;
        default:
            break;
    }
}

// Leaves the close-up and undoes what PrepareVaruk set up. It does not touch the current counts:
// AssembleVaruk has cleared them before calling it, and CancelAssemble clears them afterwards.
void FoodAssemblingTable::EndAssembling() {
    UI->CloseUI();
    UI->ResetUI();
    inputManager->EnableInput = false;
    EnableStationInteractions(false);
    DisplayStockCounter(false);
    CloseUpView::Leave(*this, assemblingCamera);
    Show(assemblingInteraction, true);
    // The restock interaction comes back too: without it, the table could be filled only once.
    Show(restockInteraction, true);
    fsm.ChangeState(Idle);
    IsPlayerInteracting = false;
    if (const auto platter = FirstHiredStaff<PlatterStaff>(StaffTypeEnum::Platter))
        platter->PlayerDoneAssembling();
}

// Shared by the player's and the staff's way of making a dish, so both earn the same progress and
// experience. Each manager may be absent and is then passed over.
void FoodAssemblingTable::CountDish() {
    if (const auto rank = BusinessTierSystem::Existing()) {
        rank->AddChallengesProgress(LaundryTierObjTypeEnum::AssembleVaruk, 1);
        rank->AddXP(rank->xp_BikinVaruk);
    }
    if (const auto daily = DailyChallengeManager::Existing())
        daily->AddChallengeProgress(DailyChallengeObjEnum::AssembleVaruk, 1);
    // A dish made uses stock that a cook refills, and waits for a server.
    if (const auto cook = FirstHiredStaff<CookStaff>(StaffTypeEnum::Cook)) cook->CheckAll();
    if (const auto server = FirstHiredStaff<ServerStaff>(StaffTypeEnum::Server)) server->CheckAll();
}

// Called when a slot is emptied or stock arrives, the two things that can allow a platter to make
// a dish it could not make before.
void FoodAssemblingTable::WakePlatters() {
    AskHiredStaff<PlatterStaff>(StaffTypeEnum::Platter,
                                [](PlatterStaff& platter) { return platter.CheckAll(); });
}

void FoodAssemblingTable::AssembleVaruk(bool takeAway) {
    // A plate that is not finished cannot be sent, and a second call right after a sent plate
    // stops here because the state has already moved on.
    if (fsm.CurrentState() != VarukReady) return;
    UI->ResetUI();
    // The counts have to be read into the string before ResetIngredientCounter clears them. Two
    // units of one kind still give a single "has it" word.
    AddReadyVaruk(DishString({.tombi = currentTombi > 0,
                              .lalap = currentLalap > 0,
                              .nasi = currentNasi > 0,
                              .takeAway = takeAway}));
    plateVisual->ResetPiring();
    ResetIngredientCounter();
    // Tested after the new dish has taken its slot. While another slot is free the player stays in
    // the close-up and starts the next plate at once; when the last one was filled, the session
    // ends with a notice.
    if (IsSlotReadyFoodAvailable()) {
        EnableStationInteractions(true);
        fsm.ChangeState(Ongoing);
    } else {
        EndAssembling();
        ShowNotice("popup-assembling-table-full", {.bypassStopNotify = true});
    }
    CountDish();
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-12", "tutorial-13")) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find()) tutorial->FoodAssembledQ13();
    }
}

// Returns exactly what was taken. With 5 rice, one take leaves 4 in stock and 1 in the count, and
// this brings back 5 and 0. A kind that was not taken adds 0, which AddStock ignores, and clearing
// the counts means a second call returns nothing.
void FoodAssemblingTable::GiveBackPlate() {
    if (auto* rice = GetIngredient(Ingredient::Nasi)) rice->AddStock(currentNasi);
    if (auto* vegetables = GetIngredient(Ingredient::Lalapan)) vegetables->AddStock(currentLalap);
    if (auto* fish = GetIngredient(Ingredient::Tombi)) fish->AddStock(currentTombi);
    plateVisual->ResetPiring();
    ResetIngredientCounter();
}

// With `isQuitMinigame` the player leaves the table; without it the same session starts over with
// an empty plate. Either way the ingredients return to stock. In Idle there is no plate of the
// player's to return, so nothing happens.
void FoodAssemblingTable::CancelAssemble(bool isQuitMinigame) {
    if (fsm.CurrentState() == Idle) return;
    if (isQuitMinigame) {
        EndAssembling();
    } else {
        EnableStationInteractions(true);
        UI->ResetUI();
        fsm.ChangeState(Ongoing);
    }
    GiveBackPlate();
}

void FoodAssemblingTable::ResetIngredientCounter() {
    currentNasi = currentTombi = currentLalap = 0;
}

// Fills the first free slot in list order. When none is free the string is dropped without a sign,
// so a caller has to check IsSlotReadyFoodAvailable first.
void FoodAssemblingTable::AddReadyVaruk(const std::string& plateString) {
    for (const Handle<ReadyVarukOrderVisual>& slot : readyFoodVisual) {
        if (!slot || !slot->IsFree()) continue;
        slot->GetObject().SetActive(true);
        slot->plate->SetItemProperties(plateString);
        slot->interaction->GetObject().SetActive(true);
        ReadyVarukOrderVisual& taken = *slot;
        // The slot itself is the listener's key, which lets EmptySlot remove this handler again.
        // The captured reference points at the slot component, not at the loop's handle.
        slot->interaction->genericEvent.Add(slot.Get(), [this, &taken] { TakeVaruk(taken); });
        return;
    }
}

void FoodAssemblingTable::EmptySlot(ReadyVarukOrderVisual& slot) {
    slot.plate->ResetPiring();
    // Without this removal each new dish in the slot would add one more handler, and a single tap
    // would call TakeVaruk several times.
    slot.interaction->genericEvent.Remove(&slot);
    slot.interaction->GetObject().SetActive(false);
    slot.GetObject().SetActive(false);
}

void FoodAssemblingTable::TakeVaruk(ReadyVarukOrderVisual& slot) {
    const auto hands = PickupPlaceScript::Current();
    if (!hands) return;
    if (hands->GetCurrHeldItem()) return ShowRefusal("popup-need-empty-hand");
    // The plate must be taken while it still holds the dish, as EmptySlot resets it. Platters are
    // woken only after the slot is free, so that they find the room.
    slot.plate->TakePiring();
    EmptySlot(slot);
    PlaySFX("Pickup");
    WakePlatters();
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-13", "tutorial-14")) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find()) tutorial->TakeVarukQ14();
    }
}

void FoodAssemblingTable::ClearReadyVaruk() {
    for (const auto& slot : readyFoodVisual)
        if (slot) EmptySlot(*slot);
}

// Returns whether the stock was accepted, which AddStock needs to decide if the held item is used
// up. Only a player is turned away by a full station; staff may go past the maximum.
bool FoodAssemblingTable::RefilStock(Ingredient ingredient, int amount, bool byStaff) {
    auto* station = GetIngredient(ingredient);
    if (!station) return false;
    if (!byStaff && station->IsStockFull()) {
        ShowRefusal("ui-bakso-popup-stock-full");
        return false;
    }
    // The whole amount goes in, even past the maximum: a player who brings 5 to a station at 9 of
    // 10 leaves it at 14. The kitchen's count is updated after this, so that it sees the new
    // number.
    station->AddStock(amount);
    if (const auto kitchen = CookingSystem::Existing()) kitchen->UpdateTableStockCount();
    PlaySFX("Bakso Restock");
    WakePlatters();
    return true;
}

// Takes what the player holds. The refusals return before the held item is destroyed, so
// overcooked food or stock brought too early in the tutorial stays in hand.
void FoodAssemblingTable::AddStock(Handle<Object> stock) {
    const Handle<VarukIngredient> ready = stock ? stock->Get<VarukIngredient>() : nullptr;
    if (!ready) return;
    if (ready->isOvercooked) return ShowRefusal("pop-up-overcook");
    const auto progress = ProgressRole::Holder();
    if (ProgressRole::IsTutorialRunning() && progress && !progress->IsCompletedQuestClaimed("tutorial-4.2"))
        return ShowRefusal("finish-tutorial-first");
    // Copied out because destroying the held item may take `ready` with it, and the type is still
    // needed for the tutorial below.
    const Ingredient type = ready->type;
    const bool isStored = RefilStock(type, ready->stockAmount, false);
    if (isStored)
        if (const auto hands = PickupPlaceScript::Current()) hands->DestroyCurrHeldItem();
    CreditTutorialStock(type);
}

void FoodAssemblingTable::CreditTutorialStock(Ingredient type) {
    using Tutorial = QuestStoryTutorialSceneInstance;
    const auto tutorial = Tutorial::Find();
    if (!tutorial) return;
    // This step accepts whichever ingredient was brought and completes two quests in order. The
    // rice and tombi steps below also look at the type.
    if (Tutorial::IsStepDue("tutorial-4.2", "tutorial-4.3")) {
        tutorial->StartAndAutoCompleteQuest("tutorial-4.3");
        tutorial->StartAndAutoCompleteQuest("tutorial-5");
    } else if (type == Ingredient::Nasi && Tutorial::IsStepDue("tutorial-8", "tutorial-9")) {
        tutorial->PutRiceOnAssemblingQ9();
    } else if (type == Ingredient::Tombi && Tutorial::IsStepDue("tutorial-11", "tutorial-12")) {
        tutorial->PutTombiOnAssemblingQ12();
    }
}

// Consumes the object in any case, also when it carries no ingredient.
void FoodAssemblingTable::StaffAddStock(Object& stock) {
    if (const Handle<VarukIngredient> ready = stock.Get<VarukIngredient>())
        RefilStock(ready->type, ready->stockAmount, true);
    stock.Destroy();
}

// Makes the whole dish in one call, always with tombi, and returns false before changing anything
// when a slot or an ingredient is lacking. Rice and vegetables are required only if the order has
// them: an order without rice goes through with a rice stock of 0.
bool FoodAssemblingTable::StaffAssembleVaruk(const Dish& order, int targetCustId, int targetCustNum) {
    const bool nasi = order.nasi;
    const bool lalap = order.lalap;
    // A dish is made of what is there, into a slot that is free.
    if (!IsSlotReadyFoodAvailable() || CurrentTombiStock() <= 0 || (nasi && CurrentNasiStock() <= 0) ||
        (lalap && CurrentLalapStock() <= 0))
        return false;
    AddReadyVaruk(DishString({.tombi = true, .lalap = lalap, .nasi = nasi, .takeAway = order.takeAway},
                             targetCustId, targetCustNum));
    if (nasi) TakeStockQuietly(Ingredient::Nasi);
    TakeStockQuietly(Ingredient::Tombi);
    if (lalap) TakeStockQuietly(Ingredient::Lalapan);
    if (const auto kitchen = CookingSystem::Existing()) kitchen->UpdateTableStockCount();
    // While the player is at the table, the plate, the counts and the state belong to their dish.
    // Resetting them here would lose ingredients already taken from stock.
    if (!IsPlayerInteracting) {
        plateVisual->ResetPiring();
        ResetIngredientCounter();
        fsm.ChangeState(Idle);
    }
    CountDish();
    return true;
}

// Lowers the stock without touching the plate, the indicators or the current counts, which
// describe the player's dish only.
void FoodAssemblingTable::TakeStockQuietly(Ingredient ingredient) {
    if (auto* station = GetIngredient(ingredient)) station->TakeStock(1);
}

bool FoodAssemblingTable::CheckForOrderMatch(const PiringVaruk& plate, const Dish& order) {
    // The match is exact in both directions: a plate with rice does not serve an order without it.
    // The test for tombi also keeps empty slots from matching a plain order.
    return plate.HasTombi && plate.IsTakeAway == order.takeAway && plate.HasRice == order.nasi &&
           plate.HasLalap == order.lalap;
}

bool FoodAssemblingTable::IsOrderAvailableOnTable(const Dish& order) const {
    return std::ranges::any_of(
        readyFoodVisual, [&](const auto& slot) { return slot && CheckForOrderMatch(*slot->plate, order); });
}

std::pair<const BuildItem*, std::string> FoodAssemblingTable::StaffGetVarukOrder(const Dish& order) {
    for (const auto& slot : readyFoodVisual) {
        if (!slot || !CheckForOrderMatch(*slot->plate, order)) continue;
        // Item and properties are read before EmptySlot resets the plate, or the server would
        // carry away an empty dish.
        std::pair<const BuildItem*, std::string> dish{slot->plate->PickedUpItem(),
                                                      slot->plate->GetItemProperties()};
        EmptySlot(*slot);
        // A slot is free again: a platter that found them all full may make the next dish.
        WakePlatters();
        return dish;
    }
    // No match gives a null item and an empty string, so the caller must test the first member.
    return {};
}

// Turns a returned dish back into stock, one unit for each of its first three fields that reads as
// true. If the first and third do, one tombi and one rice come back. A field that is missing or
// unreadable counts as false, and the later fields are not looked at.
void FoodAssemblingTable::StaffReturnOrder(const std::string& plateString) {
    const auto fields = SplitPropertyFields(plateString);
    const auto has = [&](std::size_t field) {
        return field < fields.size() && ReadBooleanWord(fields[field]).value_or(false);
    };
    if (has(0)) SetStock(Ingredient::Tombi, 1);
    if (has(1)) SetStock(Ingredient::Lalapan, 1);
    if (has(2)) SetStock(Ingredient::Nasi, 1);
}

void FoodAssemblingTable::ReduceStock(Ingredient ingredient, int amount) {
    auto* station = GetIngredient(ingredient);
    // Taking more than there is leaves 0: a stock of 2 reduced by 5 ends at 0.
    if (station && !station->IsOutOfStock()) station->TakeStock(amount);
}

// Adds to the stock and does not replace it: an amount of 1 turns 3 into 4. StaffReturnOrder
// depends on this to return single units.
void FoodAssemblingTable::SetStock(Ingredient ingredient, int amount) {
    if (auto* station = GetIngredient(ingredient)) station->AddStock(amount);
}

}  // namespace varuk
