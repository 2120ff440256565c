/*
 * Counts the fish in the cooler box on show and swaps box and rice rack for the next tier at an
 * upgrade. Storing and taking change the count first and redraw the fill stage after; cooks are
 * asked to check again once something is stored. At the start all tiers are hidden, and when the
 * game is ready the system subscribes to upgrades, shows the tiers reached and fills the box with
 * the loaded count. Each box object has a count of its own, so a swap has to carry it over.
 */
#include "restaurant/storage/StorageSystem.h"

#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "player/hands/PickupPlaceScript.h"
#include "progression/cosmetics/CosmeticSystem.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/kitchen/ItemStock.h"
#include "restaurant/kitchen/KitchenChecks.h"
#include "restaurant/staff/CookStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "ui/notices/Notices.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/storage/StockCounters.h"

namespace varuk {
namespace {

void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives 0 when there is no upgrade manager or no record of the feature, which callers cannot tell
// from a feature that stands at tier 0.
int FeatureTier(BusinessFeatureIDEnum feature) {
    const auto upgrades = BusinessUpgradeManager::Existing();
    const auto* record = upgrades ? upgrades->GetFeature(feature) : nullptr;
    return record ? record->currTier : 0;
}

}  // namespace

void StorageBoxBaseClass::Describe(Type<StorageBoxBaseClass>& type) {
    type.Field("storageBoxID", &StorageBoxBaseClass::storageBoxID);
    type.Field("tier", &StorageBoxBaseClass::tier);
    type.Field("maxCapacity", &StorageBoxBaseClass::maxCapacity);
    type.Field("content", &StorageBoxBaseClass::content).Required();
    type.State("currentCapacity", &StorageBoxBaseClass::_currentCapacity);
}

// Only a box that is already full refuses. A pack is taken whole, so with 8 of 10 inside a pack of
// 5 is accepted and the count becomes 13.
bool StorageBoxBaseClass::AddItem(int amount) {
    if (_currentCapacity >= maxCapacity) {
        ShowRefusal("storage-box-full-popup");
        return false;
    }
    _currentCapacity += amount;
    return true;
}

bool StorageBoxBaseClass::TakeItem(int amount) {
    if (_currentCapacity <= 0) {
        ShowRefusal("storage-box-empty-popup");
        return false;
    }
    _currentCapacity -= amount;
    return true;
}

void CoolerBox::Describe(Type<CoolerBox>& type) {
    type.Base<StorageBoxBaseClass>();
    type.Field("storeInteraction", &CoolerBox::storeInteraction).Required();
    type.Field("takeInteraction", &CoolerBox::takeInteraction).Required();
    type.Field("fullVisual", &CoolerBox::fullVisual);
    type.Field("halfFullVisual", &CoolerBox::halfFullVisual);
    type.Field("quarterFullVisual", &CoolerBox::quarterFullVisual);
    type.Field("counterCanvas", &CoolerBox::counterCanvas);
    type.Field("animator", &CoolerBox::animator);
    type.Operation("StoreItem", &CoolerBox::StoreItem);
    type.Operation("TakeItem", &CoolerBox::TakeItemByPlayer);
    type.Operation("OpenBox", &CoolerBox::OpenBox);
}
VARUK_REGISTER(CoolerBox);

// Taking a fish subtracts 1, but storing adds the item's stockAmount, so the two must agree. With
// a stockAmount of 2, a box of 5 would go to 4 and come back as 6. The amount is read from an
// inactive trial copy, which is destroyed again.
void CoolerBox::Validate(Validation& validation) const {
    const Template* made = content ? content->GetTemplate() : nullptr;
    const Handle<VarukStock> stock = made ? made->Spawn({.active = false}).Get<VarukStock>() : nullptr;
    validation.Require(stock && stock->stockAmount == 1, "what comes out of the box must be a single fish");
    if (stock) stock->GetObject().Destroy();
    RequireGivenItemsLeftToStation(GetObject(), validation);
}

// The counter stays hidden until OpenBox shows it.
void CoolerBox::OnCreate() {
    UpdateVisual();
    if (counterCanvas) counterCanvas->ShowCanvas(false);
}

// At most one of the three visuals is shown, and none for an empty box. With a maxCapacity of 10,
// 1 or 2 fish show the quarter stage, 3 to 5 the half stage and 6 or more the full one.
void CoolerBox::UpdateVisual() {
    const int percent = maxCapacity > 0 ? _currentCapacity * 100 / maxCapacity : 0;
    // Whole percents, so that exactly a half or a quarter falls on the lower stage.
    const bool exact = maxCapacity > 0 && _currentCapacity * 100 % maxCapacity == 0;
    // The remainder decides when the rounded percent equals the share: 26 of 51 gives 50 with a
    // remainder, so it is above a half, while 5 of 10 gives exactly 50 and is not.
    const auto above = [&](int share) { return percent > share || (percent == share && !exact); };
    Show(fullVisual, above(50));
    Show(halfFullVisual, above(25) && !above(50));
    Show(quarterFullVisual, _currentCapacity > 0 && !above(25));
    if (counterCanvas) counterCanvas->UpdateCounter(_currentCapacity, maxCapacity);
}

bool CoolerBox::AddItem(int amount) {
    if (!StorageBoxBaseClass::AddItem(amount)) return false;
    UpdateVisual();
    return true;
}

// Player, staff and ReduceStock all take through here, so the tutorial gate holds for each of
// them. Without a progress holder there is no gate.
bool CoolerBox::TakeItem(int amount) {
    const auto progress = ProgressRole::Holder();
    if (progress && !progress->IsCompletedQuestClaimed("tutorial-9")) {
        ShowRefusal("finish-tutorial-first");
        return false;
    }
    if (!StorageBoxBaseClass::TakeItem(amount)) return false;
    UpdateVisual();
    return true;
}

bool CoolerBox::Store(Object& pack, bool byPlayer) {
    const Handle<VarukStock> stock = pack.Get<VarukStock>();
    if (!stock) return false;
    if (byPlayer) {
        // The held pack is destroyed only after the count has accepted it, so a full box leaves it
        // in the player's hand.
        if (!AddItem(stock->stockAmount)) return false;
        if (const auto hands = PickupPlaceScript::Current()) hands->DestroyCurrHeldItem();
    } else {
        // A fish that staff bring back has been counted out of the box, and must not be lost.
        _currentCapacity += stock->stockAmount;
        UpdateVisual();
    }
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-3", "tutorial-4")) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find()) tutorial->Q3_2SpawnCrate();
    }
    // Comes after the count has been raised, so that the cooks' check finds the new stock.
    AskHiredStaff<CookStaff>(StaffTypeEnum::Cook, [](CookStaff& cook) { return cook.CheckAll(); });
    return true;
}

void CoolerBox::StoreItem(Handle<Object> pack) {
    if (pack && Store(*pack, true)) PlaySFX("Place");
}

bool CoolerBox::StaffStoreItem(Object& pack) {
    return Store(pack, false);
}

// Every reason to refuse is tested before an item is handed out, and the hand before the box, so
// no fish is counted out that has nowhere to go.
void CoolerBox::TakeItemByPlayer() {
    const auto hands = PickupPlaceScript::Current();
    if (!hands) return;
    if (hands->GetCurrHeldItem()) return ShowRefusal("popup-need-empty-hand");
    if (!TakeItem(1)) return;
    InventoryManager::Instance()->ListHandItem.AddItemToSlot({content, ""}, hands->CurrSelectedItemIdx(),
                                                             ItemSourceChangeEnum::System);
    PlaySFX("Pickup");
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-9", "tutorial-10", false)) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find()) tutorial->TakeTombiStockQ10();
    }
}

// A refusal gives a null item and an empty string, so the caller has to test the first of the
// pair.
std::pair<const BuildItem*, std::string> CoolerBox::StaffTakeItem() {
    if (!TakeItem(1)) return {};
    return {content, ""};
}

void CoolerBox::OpenBox(bool open) {
    if (animator) animator->SetBool("isOpen", open);
    if (counterCanvas) counterCanvas->ShowCanvas(open);
}

void CoolerBox::EnableInteraction(bool enable) {
    Show(storeInteraction, enable);
    Show(takeInteraction, enable);
}

// Replaces the count without a limit or a notice; ShowBox uses it to move a count into another
// box.
void CoolerBox::SetBoxCurrentCapacity(int amount) {
    _currentCapacity = amount;
    UpdateVisual();
}

VARUK_REGISTER(RiceStorageRack);

void StorageRackContainer::Describe(Type<StorageRackContainer>& type) {
    type.Field("tier", &StorageRackContainer::tier);
    type.Field("objectVisual", &StorageRackContainer::objectVisual);
    type.Field("unlockSlot", &StorageRackContainer::unlockSlot);
}

void StorageBoxContainer::Describe(Type<StorageBoxContainer>& type) {
    type.Field("tier", &StorageBoxContainer::tier);
    type.Field("boxVisual", &StorageBoxContainer::boxVisual);
}

void StorageSystem::Describe(Type<StorageSystem>& type) {
    type.Field("storageRack", &StorageSystem::storageRack);
    type.Field("storageBox", &StorageSystem::storageBox);
    type.State("IsInitialize", &StorageSystem::IsInitialize);
    type.State("rackTier", &StorageSystem::rackTier);
    type.State("boxTier", &StorageSystem::boxTier);
}
VARUK_REGISTER(StorageSystem);

// Everything is hidden before the wait, so that no tier shows until InitializeStorage has chosen
// one.
void StorageSystem::InitializeAwake() {
    for (const StorageRackContainer& rack : storageRack) {
        Show(rack.objectVisual, false);
        for (const Handle<Object>& slot : rack.unlockSlot) Show(slot, false);
    }
    for (const StorageBoxContainer& box : storageBox) Show(box.boxVisual, false);
    GameManager::WaitUntilInitialize(this, [this] { InitializeStorage(); });
}

void StorageSystem::InitializeStorage() {
    if (const auto upgrades = BusinessUpgradeManager::Existing())
        upgrades->OnFeatureUpgraded.Add(this, &StorageSystem::CheckForFeatureUpgrade);
    // Feature tiers start at 0 and containers at 1, hence the added one: a feature at tier 2 shows
    // the container whose tier is 3.
    ShowRack(FeatureTier(BusinessFeatureIDEnum::RiceStockingShelf) + 1);
    ShowBox(FeatureTier(BusinessFeatureIDEnum::CoolerBox) + 1, savedBoxContent);
    // Set last, because from here on Save reads the box and no longer savedBoxContent.
    IsInitialize = true;
}

// A tier without a container changes nothing, rackTier included, so the last rack stays on show
// after further upgrades.
void StorageSystem::ShowRack(int tier) {
    const auto found = std::ranges::find(storageRack, tier, &StorageRackContainer::tier);
    if (found == storageRack.end()) return;
    if (currentRack) Show(currentRack->objectVisual, false);
    // Points into the storageRack vector, which therefore must not grow or shrink afterwards.
    currentRack = &*found;
    rackTier = tier;
    Show(currentRack->objectVisual, true);
    // Slots add up over the tiers: at tier 3 those of tiers 1, 2 and 3 are all shown.
    for (const StorageRackContainer& each : storageRack)
        if (each.tier >= 1 && each.tier <= tier)
            for (const Handle<Object>& slot : each.unlockSlot) Show(slot, true);
}

// As with ShowRack, an unknown tier leaves the present box and its count untouched.
void StorageSystem::ShowBox(int tier, int content) {
    const auto found = std::ranges::find(storageBox, tier, &StorageBoxContainer::tier);
    if (found == storageBox.end()) return;
    if (currentBox) Show(currentBox->boxVisual, false);
    currentBox = &*found;
    boxTier = tier;
    // GetCollerBox reads currentBox, so this must follow its assignment to reach the new box. The
    // count is in place before the box becomes visible.
    if (const auto box = GetCollerBox()) box->SetBoxCurrentCapacity(content);
    Show(currentBox->boxVisual, true);
}

// Moves one tier on from the one on show for each event and does not ask the feature for its tier.
// Themes are updated after the swap, so that they meet the new object.
void StorageSystem::CheckForFeatureUpgrade(BusinessFeatureIDEnum feature) {
    const auto themes = CosmeticSystem::Existing();
    if (feature == BusinessFeatureIDEnum::RiceStockingShelf) {
        ShowRack(rackTier + 1);
        if (themes) themes->UpdateObjectTheme(CosmeticObject::StorageRack);
        return;
    }
    if (feature != BusinessFeatureIDEnum::CoolerBox) return;
    const auto box = GetCollerBox();
    // The count is read from the old box before ShowBox changes currentBox; later it would come
    // from the new one.
    ShowBox(boxTier + 1, box ? box->CurrentCapacity() : 0);
    if (themes) themes->UpdateObjectTheme(CosmeticObject::CoolerBox);
}

// With 6 fish in the box, two pans in use and one cook holding a raw fish, 9 are saved. The live
// count stays at 6.
StorageUpgradeData StorageSystem::Save() const {
    if (!IsInitialize) return {.currentStorageBoxCapacity = savedBoxContent};
    const auto box = GetCollerBox();
    if (!box) return {};
    // A fish on its way from the box or in a pan is kept in the box, since neither pans nor hands are saved.
    int outOfTheBox = 0;
    if (const auto kitchen = CookingSystem::Existing()) {
        for (const auto& pan : kitchen->FryingPans()) {
            const FryingPanState state = pan ? pan->CurrState() : FryingPanState::Idle;
            if (state == FryingPanState::Cooking || state == FryingPanState::DoneCooking) ++outOfTheBox;
        }
    }
    if (const auto staff = StaffManager::Existing()) {
        // The test of content keeps a cook whose held item is null from matching a box that has no
        // content set.
        for (const auto& cook : staff->GetUnlockedStaffList<CookStaff>(StaffTypeEnum::Cook))
            if (cook && box->content && cook->HeldItem() == box->content) ++outOfTheBox;
    }
    return {.currentStorageBoxCapacity = box->CurrentCapacity() + outOfTheBox};
}

Handle<CoolerBox> StorageSystem::GetCollerBox() const {
    return currentBox && currentBox->boxVisual ? currentBox->boxVisual->Get<CoolerBox>() : nullptr;
}

Handle<RiceStorageRack> StorageSystem::GetStorageRack() const {
    return currentRack && currentRack->objectVisual ? currentRack->objectVisual->Get<RiceStorageRack>()
                                                    : nullptr;
}

// Gives the feature's own tier, which starts at 0, so it is one less than the container tier that
// InitializeStorage picks from it.
int StorageSystem::GetStorageBoxTier() const {
    return FeatureTier(BusinessFeatureIDEnum::CoolerBox);
}

int StorageSystem::GetStorageRackTier() const {
    return FeatureTier(BusinessFeatureIDEnum::RiceStockingShelf);
}

}  // namespace varuk
