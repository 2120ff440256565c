/*
 * Runs the rice cooker and the frying pan as small state machines: raw stock is loaded, a timer
 * cooks it, and the finished batch waits until the player or a cook takes it. The base class holds
 * the shared timer, bar, sound and effects, which the machines drive from their enter and update
 * steps. Loading stores the product before it enters Cooking. Taking copies the result out before
 * emptying, because emptying clears the product. The pan runs a second timer after cooking, which
 * ends in a burnt fish.
 */
#include "restaurant/cooking/Utensils.h"

#include "business/rank/BusinessTierSystem.h"
#include "core/roles/ProgressRole.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/widgets/ImageBox.h"
#include "player/hands/PickupPlaceScript.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "restaurant/kitchen/ItemStock.h"
#include "restaurant/kitchen/KitchenChecks.h"
#include "restaurant/staff/CookStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/notices/Notices.h"
#include "ui/tutorial/OneTimePopUpManagers.h"
#include "world/inventory/InventoryManager.h"
#include "world/storage/StockCounters.h"

namespace varuk {
namespace {

// Tolerates an empty handle, so optional visuals and icons can be left unset without a check at
// the call.
void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Into the player's selected hand slot, unless the hand is full; tells whether it went.
bool GiveToHand(const CookedResult& result) {
    const auto hands = PickupPlaceScript::Current();
    if (!hands) return false;
    // A full hand is the one refusal the player is told about here; without a hands script the
    // function just returns false.
    if (hands->GetCurrHeldItem()) {
        ShowRefusal("popup-need-empty-hand");
        return false;
    }
    return InventoryManager::Instance()->ListHandItem.AddItemToSlot(
        {result.item, result.properties}, hands->CurrSelectedItemIdx(), ItemSourceChangeEnum::System);
}

/// The day's challenge and the rank's, both of one kind.
void CountChallenge(LaundryTierObjTypeEnum type, int amount) {
    // Rank and daily progress are independent: either manager may be absent and the other still
    // gets the amount.
    if (const auto rank = BusinessTierSystem::Existing())
        rank->AddChallengesProgress(type, static_cast<float>(amount));
    const auto daily = DailyChallengeManager::Existing();
    if (!daily) return;
    // Anything other than CookRice is counted as CookTombiPerfect, so a new kind of challenge
    // needs its own case here.
    daily->AddChallengeProgress(type == LaundryTierObjTypeEnum::CookRice
                                    ? DailyChallengeObjEnum::CookRice
                                    : DailyChallengeObjEnum::CookTombiPerfect,
                                amount);
}

}  // namespace

// The bars and the animation are required because the methods below use them unchecked. The icons
// may stay empty, as they are switched through Show.
void UICanvasUtensil::Describe(Type<UICanvasUtensil>& type) {
    type.Field("coockingBar", &UICanvasUtensil::coockingBar).Required();
    type.Field("overcookBar", &UICanvasUtensil::overcookBar).Required();
    type.Field("timerIcon", &UICanvasUtensil::timerIcon);
    type.Field("finishIcon", &UICanvasUtensil::finishIcon);
    type.Field("overcookIcon", &UICanvasUtensil::overcookIcon);
    type.Field("anim", &UICanvasUtensil::anim).Required();
}
VARUK_REGISTER(UICanvasUtensil);

void UICanvasUtensil::SetCookingBar() {
    overcookBar->GetObject().SetActive(false);
    coockingBar->GetObject().SetActive(true);
    SetTimerIcon();
    anim->ButtonAnimationOpen();
}

void UICanvasUtensil::SetOvercookBar() {
    overcookBar->GetObject().SetActive(true);
    coockingBar->GetObject().SetActive(false);
    SetTimerIcon();
    anim->ButtonAnimationOpen();
}

// Compares addresses, not what the handles point to, so the argument must be one of the three
// members itself. A copy of a handle would match none of them and hide all three icons.
void UICanvasUtensil::ShowOnly(const Handle<Object>& icon) {
    for (const Handle<Object>* each : {&timerIcon, &finishIcon, &overcookIcon}) Show(*each, each == &icon);
}

void UICanvasUtensil::SetTimerIcon() {
    ShowOnly(timerIcon);
}

void UICanvasUtensil::SetCompleteIcon() {
    ShowOnly(finishIcon);
}

void UICanvasUtensil::SetOvercookIcon() {
    ShowOnly(overcookIcon);
}

void UICanvasUtensil::UpdateCookingBar(float current, float max) {
    // Elapsed over total, so 4 of 10 seconds fills 0.4. A total of zero or less shows a full bar
    // instead of dividing by it.
    coockingBar->SetFill(max > 0 ? current / max : 1);
}

void UICanvasUtensil::UpdateOvercookBar(float current, float max) {
    overcookBar->SetFill(max > 0 ? current / max : 1);
}

// Plays the closing animation and leaves the bars and icons as they are; the next SetCookingBar or
// SetOvercookBar picks them afresh before opening.
void UICanvasUtensil::DeactiveBar() {
    anim->ButtonAnimationClose();
}

// Not registered on its own, as the class is abstract; RiceCooker and FryingPan take these fields
// in through type.Base.
void UtensilBaseClass::Describe(Type<UtensilBaseClass>& type) {
    type.Field("tier", &UtensilBaseClass::tier);
    type.Field("portionCapacity", &UtensilBaseClass::portionCapacity);
    type.Field("cookDuration", &UtensilBaseClass::cookDuration);
    type.Field("giveItemInteraction", &UtensilBaseClass::giveItemInteraction);
    type.Field("takeItemInteraction", &UtensilBaseClass::takeItemInteraction);
    type.Field("canvas", &UtensilBaseClass::canvas).Required();
    type.Field("animator", &UtensilBaseClass::animator);
    type.Field("audioSource", &UtensilBaseClass::audioSource);
    type.Field("particle", &UtensilBaseClass::particle);
    type.Field("overcookParticle", &UtensilBaseClass::overcookParticle);
    type.Field("staffPos", &UtensilBaseClass::staffPos);
    type.State("cookingTimer", &UtensilBaseClass::cookingTimer);
}

void UtensilBaseClass::Validate(Validation& validation) const {
    // A duration of exactly 10 would become 0 after the set-up, and FryingPan divides by
    // CookTarget to colour the fish.
    validation.Require(cookDuration > 10,
                       "cookDuration must be above 10: the set-up takes ten seconds off it");
    validation.Require(portionCapacity > 0, "portionCapacity must be above 0");
    RequireGivenItemsLeftToStation(GetObject(), validation);
}

// Both calls are virtual: the utensil builds its machine and adjusts its numbers, then shows
// itself empty and ready for stock.
void UtensilBaseClass::OnStart() {
    Initialize();
    ResetUtensil();
}

void UtensilBaseClass::EnableGiveInteraction(bool enable) {
    Show(giveItemInteraction, enable);
}

void UtensilBaseClass::EnableTakeInteraction(bool enable) {
    Show(takeItemInteraction, enable);
}

float UtensilBaseClass::CookTarget() const {
    return ProgressRole::IsTutorialRunning() ? TUTORIAL_COOKING_DURATION : cookDuration;
}

// Closes the give interaction so that no second load goes in by it, and zeroes the timer, which
// still holds the last batch's time. Taking is opened later, by the DoneCooking state.
void UtensilBaseClass::StartBatch() {
    EnableGiveInteraction(false);
    cookingTimer = 0;
    SetCooking(true);
    canvas->SetCookingBar();
}

bool UtensilBaseClass::AdvanceBatch() {
    cookingTimer += Time::Delta();
    // Read afresh each frame, so a tutorial that ends mid-batch changes the target at once: a
    // batch 4 seconds in, with a cookDuration of 10, then goes on to 10 instead of stopping at 5.
    const float target = CookTarget();
    canvas->UpdateCookingBar(cookingTimer, target);
    return cookingTimer >= target;
}

void UtensilBaseClass::SetCooking(bool cooking) {
    if (animator) animator->SetBool("isCooking", cooking);
    if (audioSource) cooking ? audioSource->Play() : audioSource->Stop();
    PlayEffect(particle, cooking);
}

// The object is activated before playing, as it may have been switched off. Stopping leaves it
// active.
void UtensilBaseClass::PlayEffect(const Handle<ParticleEmitter>& effect, bool play) {
    if (!effect) return;
    if (play) {
        effect->GetObject().SetActive(true);
        effect->Play();
    } else {
        effect->Stop();
    }
}

void RiceCooker::Describe(Type<RiceCooker>& type) {
    type.Base<UtensilBaseClass>();
    type.Field("maxCapacityCounterCanvas", &RiceCooker::maxCapacityCounterCanvas);
    type.Field("finishCookingVisual", &RiceCooker::finishCookingVisual);
    type.State("insertedAmount", &RiceCooker::insertedAmount);
    type.Operation("OnGiveItem", &RiceCooker::OnGiveItem);
    type.Operation("OnTakeItem", &RiceCooker::OnTakeItem);
    type.Operation("ShowCapacityCounterCanvas", &RiceCooker::ShowCapacityCounterCanvas);
}
VARUK_REGISTER(RiceCooker);

// The guard builds the state machine once, so a further call keeps the state it is in. The
// adjustments after the guard are made on each call.
void RiceCooker::Initialize() {
    if (!fsm.StateInitialized()) {
        fsm.Initialize({
            {RiceCookerState::Idle, {}},
            {RiceCookerState::Cooking,
             {.OnEnter =
                  [this] {
                      StartBatch();
                      // The tutorial is told of the batch only while this step is due, and Find
                      // can still come back empty.
                      if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-7", "tutorial-8", false)) {
                          if (const auto tutorial = QuestStoryTutorialSceneInstance::Find())
                              tutorial->CookRiceStockQ8();
                      }
                  },
              .OnUpdate =
                  [this] {
                      // Nothing below runs until the target time is reached. Sound, animation and
                      // effect stop here, unlike in the pan, which keeps them going after the fish
                      // is done.
                      if (!AdvanceBatch()) return;
                      SetCooking(false);
                      canvas->SetCompleteIcon();
                      fsm.ChangeState(RiceCookerState::DoneCooking);
                  }}},
            {RiceCookerState::DoneCooking,
             {.OnEnter =
                  [this] {
                      EnableTakeInteraction(true);
                      Show(finishCookingVisual, true);
                      const Handle<RiceCooker> self = this;
                      // The lambda holds `self`, a local, by reference, so it must not be kept
                      // beyond this call.
                      AskHiredStaff<CookStaff>(StaffTypeEnum::Cook, [&](CookStaff& cook) {
                          return cook.CheckDoneCookingRice(self);
                      });
                  }}},
        });
        fsm.ChangeState(RiceCookerState::Idle);
    }
    // With the default values, 20 seconds become 10 and a capacity of 10 becomes 20.
    cookDuration -= 10;
    portionCapacity += 10;
    // Hides the counter but also sends it the capacity, so it has to follow the increase above.
    ShowCapacityCounterCanvas(false);
}

// Leaves the state alone; Emptied changes it afterwards. The amount and the capacity flag also
// stay, since the next Load overwrites them.
void RiceCooker::ResetUtensil() {
    EnableGiveInteraction(true);
    EnableTakeInteraction(false);
    Show(finishCookingVisual, false);
    itemToProduce = nullptr;
    canvas->DeactiveBar();
}

void RiceCooker::OnFrame() {
    // A frame that comes before Initialize has built the machine does nothing.
    if (fsm.StateInitialized()) fsm.Update();
}

void RiceCooker::ShowCapacityCounterCanvas(bool show) {
    if (!maxCapacityCounterCanvas) return;
    maxCapacityCounterCanvas->UpdateCounter(portionCapacity);
    maxCapacityCounterCanvas->ShowCanvas(show);
}

// Stock without a VarukStock leaves the cooker and its state untouched.
void RiceCooker::Load(Object& stock) {
    const Handle<VarukStock> raw = stock.Get<VarukStock>();
    if (!raw) return;
    itemToProduce = raw->produceItem;
    insertedAmount = raw->stockAmount;
    // Has to be settled before Portions is called below. With a capacity of 20, a stock of 25 sets
    // the flag and makes 20 portions, while a stock of 15 makes 15.
    isCapacityExceeded = portionCapacity < raw->stockAmount;
    // A batch counts as it goes on: from then on it is rice, as a save keeps it as the portions it makes
    // even before anyone takes it out.
    CountChallenge(LaundryTierObjTypeEnum::CookRice, Portions());
    fsm.ChangeState(RiceCookerState::Cooking);
}

CookedResult RiceCooker::Result() const {
    return {itemToProduce, StockString(Portions(), false)};
}

// Clears the product, so callers take their Result before calling this.
void RiceCooker::Emptied() {
    Show(finishCookingVisual, false);
    canvas->DeactiveBar();
    ResetUtensil();
    fsm.ChangeState(RiceCookerState::Idle);
}

void RiceCooker::OnGiveItem(Handle<Object> stock) {
    // The stock is checked here as well as in Load: otherwise an item that Load turns down would
    // still be taken from the player's hand below.
    if (CurrState() != RiceCookerState::Idle || !stock || !stock->Get<VarukStock>()) return;
    Object& given = *stock;
    Load(given);
    // Comes after Load, which still has to read the held stock.
    if (const auto hands = PickupPlaceScript::Current()) hands->DestroyCurrHeldItem();
}

void RiceCooker::OnTakeItem() {
    if (CurrState() != RiceCookerState::DoneCooking) return;
    // If the hand doesn't take it, the batch stays in the cooker and can be asked for again.
    if (!GiveToHand(Result())) return;
    Emptied();
}

// Takes stock when idle or done, and in the second case hands back the finished batch. An empty
// result comes back both from a refusal while cooking and from loading an idle cooker, so it
// doesn't tell the two apart.
CookedResult RiceCooker::OnStaffGiveItem(Object& stock) {
    if (CurrState() == RiceCookerState::Cooking) return {};
    // Copied before Load, which overwrites the product and the amount.
    const CookedResult handedBack = CurrState() == RiceCookerState::DoneCooking ? Result() : CookedResult{};
    Load(stock);
    return handedBack;
}

CookedResult RiceCooker::OnStaffTakeItem() {
    if (CurrState() != RiceCookerState::DoneCooking) return {};
    const CookedResult result = Result();
    Emptied();
    return result;
}

void FryingPan::Describe(Type<FryingPan>& type) {
    type.Base<UtensilBaseClass>();
    type.Field("cookingVisual", &FryingPan::cookingVisual);
    type.Field("cookingTint", &FryingPan::cookingTint);
    type.Field("finishCookingVisual", &FryingPan::finishCookingVisual);
    type.Field("overcookedVisual", &FryingPan::overcookedVisual);
    type.State("overcookTimer", &FryingPan::overcookTimer);
    type.Operation("OnGiveItem", &FryingPan::OnGiveItem);
    type.Operation("OnTakeItem", &FryingPan::OnTakeItem);
}
VARUK_REGISTER(FryingPan);

void FryingPan::Initialize() {
    if (!fsm.StateInitialized()) {
        fsm.Initialize({
            {FryingPanState::Idle, {}},
            {FryingPanState::Cooking,
             {.OnEnter =
                  [this] {
                      Show(cookingVisual, true);
                      // Back to the raw colour, as the renderer still has the last batch's tint.
                      Brown(0);
                      StartBatch();
                      if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-10", "tutorial-11", false)) {
                          if (const auto tutorial = QuestStoryTutorialSceneInstance::Find())
                              tutorial->CookTombiStockQ11();
                      }
                  },
              .OnUpdate =
                  [this] {
                      const bool done = AdvanceBatch();
                      // Coloured before the check for done, so the last frame reaches the full
                      // tint. The limit is needed because the timer can overshoot: 10.02 of 10
                      // seconds would go past 1.
                      Brown(std::min(cookingTimer / CookTarget(), 1.0f));
                      if (!done) return;
                      canvas->SetCompleteIcon();
                      fsm.ChangeState(FryingPanState::DoneCooking);
                  }}},
            {FryingPanState::DoneCooking,
             {.OnEnter =
                  [this] {
                      EnableTakeInteraction(true);
                      Show(cookingVisual, false);
                      Show(finishCookingVisual, true);
                      // Burning is timed from the moment the fish is done, apart from
                      // cookingTimer.
                      overcookTimer = 0;
                      canvas->SetOvercookBar();
                      const Handle<FryingPan> self = this;
                      AskHiredStaff<CookStaff>(StaffTypeEnum::Cook, [&](CookStaff& cook) {
                          return cook.CheckDoneCookingFish(self);
                      });
                      if (ProgressRole::IsTutorialRunning())
                          if (const auto popUps = OneTimePopUpManagers::Existing())
                              popUps->TryShowPopUp(OneTimePopUpTypeEnum::TutorialCookingGosong,
                                                   {.bypassOneTimeChecking = true});
                  },
              .OnUpdate =
                  [this] {
                      overcookTimer += Time::Delta();
                      // The fish burns after 15 seconds, or 600 in the tutorial, which leaves a
                      // learner ample time. At 6 of 15 seconds the bar stands at 0.4.
                      const float target = ProgressRole::IsTutorialRunning() ? TUTORIAL_OVERCOOKING_DURATION
                                                                             : OVERCOOKED_DURATION;
                      canvas->UpdateOvercookBar(overcookTimer, target);
                      if (overcookTimer >= target) fsm.ChangeState(FryingPanState::Overcooked);
                  }}},
            {FryingPanState::Overcooked,
             {.OnEnter =
                  [this] {
                      // The take interaction stays open from DoneCooking, so a burnt fish can
                      // still be removed. The cooking sound and animation also go on until Emptied
                      // stops them.
                      Show(finishCookingVisual, false);
                      Show(overcookedVisual, true);
                      canvas->SetOvercookIcon();
                      PlayEffect(particle, false);
                      PlayEffect(overcookParticle, true);
                  }}},
        });
        fsm.ChangeState(FryingPanState::Idle);
    }
    // Only the time is adjusted here; the pan's capacity stays as configured.
    cookDuration -= 10;
}

void FryingPan::ResetUtensil() {
    EnableGiveInteraction(true);
    EnableTakeInteraction(false);
    for (const Handle<Object>* visual : {&cookingVisual, &finishCookingVisual, &overcookedVisual})
        Show(*visual, false);
    itemToProduce = nullptr;
    canvas->DeactiveBar();
}

// Blends in a straight line from white to the tint. For a tint channel of 0.6, half done gives 1 +
// (0.6 - 1) * 0.5 = 0.8. Without a visual or a renderer on it, nothing is coloured.
void FryingPan::Brown(float done) {
    const Handle<MeshRenderer> fish = cookingVisual ? cookingVisual->Get<MeshRenderer>() : nullptr;
    if (fish) fish->SetColor(kWhite + (cookingTint - kWhite) * done);
}

void FryingPan::OnFrame() {
    if (fsm.StateInitialized()) fsm.Update();
}

void FryingPan::Load(Object& stock) {
    const Handle<VarukStock> raw = stock.Get<VarukStock>();
    if (!raw) return;
    itemToProduce = raw->produceItem;
    // Kept beside the normal product, because which one the player gets is known only when the
    // fish is taken.
    overcookedProduct = raw->overcookItem;
    fsm.ChangeState(FryingPanState::Cooking);
}

// A tray holds the full portionCapacity whatever the stock's amount, so a capacity of 10 gives
// "10|False", or "10|True" when burnt. The item is the normal product in both cases; OnTakeItem
// swaps it for the player.
CookedResult FryingPan::Result() const {
    const bool burnt = CurrState() == FryingPanState::Overcooked;
    return {itemToProduce, std::to_string(portionCapacity) + (burnt ? "|True" : "|False"), burnt};
}

void FryingPan::Emptied() {
    // The pan's sound and animation have run since the batch began, through done and burnt, and
    // end here.
    SetCooking(false);
    for (const Handle<Object>* visual : {&finishCookingVisual, &overcookedVisual}) Show(*visual, false);
    canvas->DeactiveBar();
    PlayEffect(particle, false);
    PlayEffect(overcookParticle, false);
    ResetUtensil();
    fsm.ChangeState(FryingPanState::Idle);
}

void FryingPan::OnGiveItem(Handle<Object> stock) {
    if (CurrState() != FryingPanState::Idle || !stock || !stock->Get<VarukStock>()) return;
    Object& given = *stock;
    Load(given);
    if (const auto hands = PickupPlaceScript::Current()) hands->DestroyCurrHeldItem();
}

void FryingPan::OnTakeItem() {
    if (!IsFinishCooking()) return;
    CookedResult result = Result();
    // The player gets the burnt tray itself; staff get the fish and throw it away.
    if (result.isOvercooked) result.item = overcookedProduct;
    // Counted and emptied only once the hand has taken the tray, so a refused attempt adds no
    // progress and loses no fish.
    if (!GiveToHand(result)) return;
    if (!result.isOvercooked) CountChallenge(LaundryTierObjTypeEnum::CookTombiPerfect, 1);
    Emptied();
}

CookedResult FryingPan::OnStaffGiveItem(Object& stock) {
    if (CurrState() == FryingPanState::Cooking) return {};
    const CookedResult handedBack = IsFinishCooking() ? Result() : CookedResult{};
    Load(stock);
    return handedBack;
}

// Needs no free hand, so the batch is counted and the pan emptied at once. Result comes first,
// while the state still tells whether the fish is burnt.
CookedResult FryingPan::OnStaffTakeItem() {
    if (!IsFinishCooking()) return {};
    const CookedResult result = Result();
    if (!result.isOvercooked) CountChallenge(LaundryTierObjTypeEnum::CookTombiPerfect, 1);
    Emptied();
    return result;
}

}  // namespace varuk
