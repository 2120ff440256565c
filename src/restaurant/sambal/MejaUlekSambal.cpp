/*
 * Runs the tables where chilies are ground into sambal, and the manager that keeps one of them in
 * play. Chilies come in from a held stock item; the player's minigame or a hired grinder turns
 * them into sambal, both through CompleteBatch; and sambal leaves by single portions onto plates.
 * After such changes the table in play copies its stocks to the manager, which holds them for
 * loading and hands them to the next table when the tier changes. Taking sambal or adding chilies
 * also wakes the grinders, since a batch may have become possible.
 */
#include "restaurant/sambal/MejaUlekSambal.h"

#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "player/hands/PickupPlaceScript.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "restaurant/kitchen/Ingredient.h"
#include "restaurant/kitchen/ItemStock.h"
#include "restaurant/kitchen/KitchenChecks.h"
#include "restaurant/kitchen/PiringVaruk.h"
#include "restaurant/sambal/MinigameSambal.h"
#include "restaurant/staff/SambalStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "ui/notices/Notices.h"
#include "world/storage/StockCounters.h"

namespace varuk {
namespace {

/// A batch may be ground now: the first hired grinder that is free takes it.
void WakeGrinders() {
    AskHiredStaff<SambalStaff>(StaffTypeEnum::Sambal, [](SambalStaff& staff) { return staff.CheckAll(); });
}

// Makes the same call on each unlocked grinder, to tell them that the player has taken the table
// or left it.
void EachGrinder(void (SambalStaff::*call)()) {
    if (const auto manager = StaffManager::Existing())
        for (const Handle<SambalStaff>& staff :
             manager->GetUnlockedStaffList<SambalStaff>(StaffTypeEnum::Sambal))
            if (staff) (staff.Get()->*call)();
}

}  // namespace
namespace {

void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

Handle<MinigameSambal> SambalMinigame() {
    const auto minigames = MinigameManager::Existing();
    return minigames ? minigames->GetMinigame<MinigameSambal>() : nullptr;
}

}  // namespace

void MejaUlekSambal::Describe(Type<MejaUlekSambal>& type) {
    type.Field("tier", &MejaUlekSambal::tier);
    type.Field("maxChilliStock", &MejaUlekSambal::maxChilliStock);
    type.Field("maxSambalStock", &MejaUlekSambal::maxSambalStock);
    type.Field("minigameCamera", &MejaUlekSambal::minigameCamera).Required();
    type.Field("minigameInteraction", &MejaUlekSambal::minigameInteraction).Required();
    type.Field("ulekanAnim", &MejaUlekSambal::ulekanAnim);
    type.Field("stockSambalVisual", &MejaUlekSambal::stockSambalVisual).Required();
    type.Field("halfCapacityVisual", &MejaUlekSambal::halfCapacityVisual).Required();
    type.Field("fullCamacityVisual", &MejaUlekSambal::fullCamacityVisual).Required();
    type.Field("notDoneVisual", &MejaUlekSambal::notDoneVisual);
    type.Field("halfDoneVisual", &MejaUlekSambal::halfDoneVisual);
    type.Field("doneVisual", &MejaUlekSambal::doneVisual);
    type.Field("chiliStockCanvas", &MejaUlekSambal::chiliStockCanvas).Required();
    type.Field("sambalStockCanvas", &MejaUlekSambal::sambalStockCanvas).Required();
    type.State("IsUsedByPlayer", &MejaUlekSambal::IsUsedByPlayer);
    type.State("currentChiliStock", &MejaUlekSambal::currentChiliStock);
    type.State("currentSambalStock", &MejaUlekSambal::currentSambalStock);
    type.Operation("InteractMinigame", &MejaUlekSambal::InteractMinigame);
    type.Operation("InteractAddSambal", &MejaUlekSambal::InteractAddSambal);
    type.Operation("InteractAddChiliStock", &MejaUlekSambal::InteractAddChiliStock);
}
VARUK_REGISTER(MejaUlekSambal);

void MejaUlekSambal::Validate(Validation& validation) const {
    // InteractAddChiliStock refuses chilies when the table is full and removes the held item
    // itself once it accepts them.
    RequireGivenItemsLeftToStation(GetObject(), validation);
}

void MejaUlekSambal::OnCreate() {
    minigameCamera->SetActive(false);
    // From here on the visuals and counters match the stocks the table begins with, and the
    // counters stay hidden until they are asked for.
    ResetUlekan();
    RefreshSambal();
    RefreshChili();
    EnableStockIndicator(false);
}

void MejaUlekSambal::RefreshSambal() {
    Show(stockSambalVisual, currentSambalStock > 0);
    sambalStockCanvas->UpdateCounter(currentSambalStock, maxSambalStock);
}

void MejaUlekSambal::RefreshChili() {
    // With a maximum of 5, a stock of 1 or 2 shows half and 3 or more shows full; 0 shows neither.
    // Doubling the stock avoids the rounding that halving an odd maximum would bring, and the
    // ceiling in SavedStock keeps a loaded stock small enough to double.
    Show(halfCapacityVisual, currentChiliStock > 0 && 2 * currentChiliStock <= maxChilliStock);
    Show(fullCamacityVisual, 2 * currentChiliStock > maxChilliStock);
    chiliStockCanvas->UpdateCounter(currentChiliStock, maxChilliStock);
}

void MejaUlekSambal::Mirror() {
    // Only the table in play may write to the manager; another one would replace the shared stocks
    // with its own.
    if (const auto manager = MejaUlekSambalManager::Existing();
        manager && manager->CurrentMejaUlek().Get() == this)
        manager->UpdateMejaUlekStockCount();
}

void MejaUlekSambal::EnableStockIndicator(bool enable) {
    chiliStockCanvas->ShowCanvas(enable);
    sambalStockCanvas->ShowCanvas(enable);
}

void MejaUlekSambal::InteractMinigame() {
    if (currentChiliStock == 0) return ShowRefusal("ui-varuk-out-of-stock-pop-up");
    // A batch takes five: with fewer it would make sambal out of nothing.
    if (currentChiliStock < CHILI_USAGE_PER_CREATE) return ShowRefusal("ui-varuk-insufficient-stock-pop-up");
    // Some room is enough to start. The whole gain is added at the end without being cut to the
    // maximum.
    if (currentSambalStock >= maxSambalStock) return ShowRefusal("ui-varuk-popup-sambal-stock-full");
    const auto minigame = SambalMinigame();
    // This last check comes before any change, because a return further down would leave the table
    // marked as used and its interaction switched off.
    if (!minigame || minigame->IsCameraActive()) return;

    IsUsedByPlayer = true;
    minigameInteraction->SetActive(false);
    EnableStockIndicator(false);
    if (ulekanAnim) ulekanAnim->SetBool("IsUsed", true);
    minigame->SetupMinigame(this);
    EachGrinder(&SambalStaff::OnPlayerInteractingCart);
}

// The caller must have made sure of a full batch of chilies, since the result of the reduction is
// not looked at here.
void MejaUlekSambal::CompleteBatch() {
    ReduceChilliStock(CHILI_USAGE_PER_CREATE);
    currentSambalStock += SAMBAL_GAIN_PER_CREATE;
    RefreshSambal();
    // ReduceChilliStock does not mirror, so this one call brings both the chilies and the sambal
    // to the manager.
    Mirror();
    if (const auto rank = BusinessTierSystem::Existing()) {
        rank->AddXP(rank->xp_UlekSambel);
        // Both challenges count the portions gained, while the experience is given once for the
        // batch.
        rank->AddChallengesProgress(LaundryTierObjTypeEnum::UlekSambel, SAMBAL_GAIN_PER_CREATE);
    }
    if (const auto daily = DailyChallengeManager::Existing())
        daily->AddChallengeProgress(DailyChallengeObjEnum::UlekSambel, SAMBAL_GAIN_PER_CREATE);
}

void MejaUlekSambal::FinishMinigame() {
    IsUsedByPlayer = false;
    minigameInteraction->SetActive(true);
    EnableStockIndicator(true);
    CompleteBatch();
    if (ulekanAnim) ulekanAnim->SetBool("IsUsed", false);
    ResetUlekan();
    // The grinders are told last, when the table is free and its stocks already include this
    // batch.
    EachGrinder(&SambalStaff::BackToIdlePos);
}

// The chilies are taken only when a batch is completed, so a cancelled one has nothing to give
// back.
void MejaUlekSambal::CancelMinigame() {
    IsUsedByPlayer = false;
    minigameInteraction->SetActive(true);
    ResetUlekan();
    if (ulekanAnim) ulekanAnim->SetBool("IsUsed", false);
    EachGrinder(&SambalStaff::BackToIdlePos);
}

void MejaUlekSambal::PlayUlekanAnim() {
    if (ulekanAnim) ulekanAnim->SetTrigger("Used");
}

void MejaUlekSambal::SetProgressVisual(const Handle<Object>& shown) {
    // The match is by the handle's address, not by the object behind it, so a caller must pass one
    // of these three members itself. The nullptr from ResetUlekan becomes a temporary handle whose
    // address matches none of them, which hides all three.
    for (const Handle<Object>* visual : {&notDoneVisual, &halfDoneVisual, &doneVisual})
        Show(*visual, visual == &shown);
}

void MejaUlekSambal::SetNotDoneVisual() {
    // A table without this visual skips the step and goes on showing the one before it. The next
    // two methods do the same.
    if (notDoneVisual) SetProgressVisual(notDoneVisual);
}

void MejaUlekSambal::SetHalfDoneVisual() {
    if (halfDoneVisual) SetProgressVisual(halfDoneVisual);
}

void MejaUlekSambal::SetDoneVisual() {
    if (doneVisual) SetProgressVisual(doneVisual);
}

void MejaUlekSambal::ResetUlekan() {
    SetProgressVisual(nullptr);
}

void MejaUlekSambal::InteractAddSambal() {
    const auto hands = PickupPlaceScript::Current();
    const Handle<Object> held = hands ? hands->GetCurrHeldItem() : nullptr;
    // Each link may be missing: no player, an empty hand, or something held that is not a plate.
    // All of them end in the same refusal, before plate or stock has changed.
    const Handle<PiringVaruk> plate = held ? held->Get<PiringVaruk>() : nullptr;
    if (!plate) return ShowRefusal("ui-varuk-popup-no-varuk-on-hand");
    if (plate->HasSambal) return ShowRefusal("ui-varuk-already-has-sambal-pop-up");
    if (currentSambalStock == 0) return ShowRefusal("ui-varuk-popup-sambal-out-of-stock");
    plate->AddSambal();
    AudioManager::Instance()->PlaySFXAtPoint("Ambil Sambel", GetObject().Position());
    --currentSambalStock;
    Mirror();
    RefreshSambal();
    // A full table cannot start a batch, so the portion just taken may have made the room that a
    // grinder was waiting for.
    WakeGrinders();
}

void MejaUlekSambal::StaffTakeSambal(Handle<Object> plateObject) {
    const Handle<PiringVaruk> plate = plateObject ? plateObject->Get<PiringVaruk>() : nullptr;
    // Staff get no refusal message, which is meant for the player; the call simply does nothing.
    if (currentSambalStock == 0 || !plate) return;
    plate->AddSambal();
    --currentSambalStock;
    Mirror();
    RefreshSambal();
    WakeGrinders();
}

void MejaUlekSambal::InteractAddChiliStock(Handle<Object> stock) {
    const Handle<VarukIngredient> chili = stock ? stock->Get<VarukIngredient>() : nullptr;
    if (!chili) return;
    if (currentChiliStock >= maxChilliStock) return ShowRefusal("ui-bakso-popup-stock-full");
    // A table with any room takes the whole item: 18 of 20 and a tray of 8 make 26. The amount is
    // read first, because the next step destroys what the hand holds.
    AddChilliStock(chili->stockAmount);
    if (const auto hands = PickupPlaceScript::Current()) hands->DestroyCurrHeldItem();
    PlaySFX("Place");
    WakeGrinders();
}

void MejaUlekSambal::AddChilliStock(int amount) {
    currentChiliStock += amount;
    Mirror();
    RefreshChili();
}

bool MejaUlekSambal::ReduceChilliStock(int amount) {
    // On a refusal the stock stays untouched. The check for zero only chooses the message, since
    // an empty table and one with too few chilies are told apart.
    if (currentChiliStock == 0 || currentChiliStock < amount) {
        ShowRefusal(currentChiliStock == 0 ? "ui-varuk-out-of-stock-pop-up"
                                           : "ui-varuk-insufficient-stock-pop-up");
        return false;
    }
    currentChiliStock -= amount;
    RefreshChili();
    return true;
}

void MejaUlekSambal::EnableMinigameInteract(bool enable) {
    minigameInteraction->SetActive(enable);
}

// A grinder's batch counts just like the player's, but touches neither the minigame nor the
// table's interaction.
void MejaUlekSambal::StaffFinishUlekSamble() {
    CompleteBatch();
}

// The manager's copy is not updated here; ApplyTier calls this with that very copy.
void MejaUlekSambal::SetSambalStock(int amount) {
    currentSambalStock = amount;
    RefreshSambal();
    WakeGrinders();
}

void MejaUlekSambal::SetChiliStock(int amount) {
    currentChiliStock = amount;
    RefreshChili();
}

void MejaUlekSambalManager::Describe(Type<MejaUlekSambalManager>& type) {
    type.Field("mejaUlekList", &MejaUlekSambalManager::mejaUlekList);
    type.State("currentChiliStock", &MejaUlekSambalManager::currentChiliStock);
    type.State("currentSambalStock", &MejaUlekSambalManager::currentSambalStock);
    type.State("IsInitialize", &MejaUlekSambalManager::IsInitialize);
}
VARUK_REGISTER(MejaUlekSambalManager);

void MejaUlekSambalManager::InitializeAwake() {
    // Every table stays hidden until the game is initialized and the tier is known.
    for (const Handle<MejaUlekSambal>& table : mejaUlekList)
        if (table) table->GetObject().SetActive(false);
    GameManager::WaitUntilInitialize(this, [this] {
        if (const auto upgrades = BusinessUpgradeManager::Existing()) {
            if (IsUnlock()) {
                ApplyTier();
            } else {
                // This listener is for the first unlock only. Other features pass by and leave it
                // waiting, and Sambel's own unlock brings out the table and then drops the
                // listener's key.
                upgrades->OnFeatureUnlocked.Add(&waitingForUnlock.emplace(),
                                                [this](BusinessFeatureIDEnum feature) {
                                                    if (feature != BusinessFeatureIDEnum::Sambel) return;
                                                    ApplyTier();
                                                    waitingForUnlock.reset();
                                                });
            }
            // Upgrades are listened for in both cases, so a feature that is unlocked later has its
            // tier followed too.
            upgrades->OnFeatureUpgraded.Add(this, [this](BusinessFeatureIDEnum feature) {
                if (feature == BusinessFeatureIDEnum::Sambel) ApplyTier();
            });
        }
        IsInitialize = true;
    });
}

bool MejaUlekSambalManager::IsUnlock() const {
    const auto upgrades = BusinessUpgradeManager::Existing();
    return upgrades && upgrades->IsFeatureUnlocked(BusinessFeatureIDEnum::Sambel);
}

// This fills only the manager's copy, and must come before a table is in play: ApplyTier would
// otherwise first copy that table's stocks over the loaded ones.
void MejaUlekSambalManager::Load(const MejaUlekStockData& data) {
    currentChiliStock = SavedStock(data.currentChiliStock);
    currentSambalStock = SavedStock(data.currentSambalStock);
}

void MejaUlekSambalManager::UpdateMejaUlekStockCount() {
    // With no table in play the copy stays as it is, so loaded stocks last until the first table
    // appears.
    if (!mejaUlek) return;
    currentChiliStock = mejaUlek->currentChiliStock;
    currentSambalStock = mejaUlek->currentSambalStock;
}

void MejaUlekSambalManager::ApplyTier() {
    const auto upgrades = BusinessUpgradeManager::Existing();
    const auto feature = upgrades ? upgrades->GetFeature(BusinessFeatureIDEnum::Sambel) : nullptr;
    if (!feature) return;
    // The tables' tiers run one ahead of the feature's: currTier 0 brings out the table with tier
    // 1.
    const int shownTier = feature->currTier + 1;
    // The old table's stocks must be saved before it is let go, since the new one is filled from
    // them.
    UpdateMejaUlekStockCount();
    if (mejaUlek) mejaUlek->GetObject().SetActive(false);
    mejaUlek = nullptr;
    // The first table of the tier wins. If there is none, no table is shown and the stocks wait in
    // the manager for the next change.
    for (const Handle<MejaUlekSambal>& table : mejaUlekList) {
        if (!table || table->tier != shownTier) continue;
        mejaUlek = table;
        break;
    }
    if (!mejaUlek) return;
    mejaUlek->GetObject().SetActive(true);
    // The chilies go first, because setting the sambal wakes the grinders, who should then find
    // both stocks in place.
    mejaUlek->SetChiliStock(currentChiliStock);
    mejaUlek->SetSambalStock(currentSambalStock);
}

}  // namespace varuk
