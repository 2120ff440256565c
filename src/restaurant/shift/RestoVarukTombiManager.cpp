/*
 * Carries the stall through its day: opening, closing, clearing away and the morning after.
 * StartShift opens it, the clock's night event closes it through EndShiftResetLaundry, and
 * ClearTheDayAway makes it ready for the next day. That last step is reached either from
 * GoToNextDay, behind a fade, or from the clock's day event when the night has run out, and the
 * Finished state tells the second whether the work is still to be done. It also keeps the list of
 * tables for finding seats, looks up plate prices and holds the skill buffs that concern the
 * stall.
 */
#include "restaurant/shift/RestoVarukTombiManager.h"

#include "business/rank/BusinessTierSystem.h"
#include "business/shift/BoostTipUiScreen.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/PlayerRole.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "progression/report/DailyReportUiScreen.h"
#include "progression/skills/SkillManager.h"
#include "quests/events/GameEventManager.h"
#include "quests/manager/QuestManager.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/customers/TakeAwayQueueArea.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/tutorial/OneTimePopUpManagers.h"
#include "world/clock/DayNightManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/placement/PlacedObjectStorage.h"

namespace varuk {
namespace {

/// Holds the player still through the day's transitions.
constexpr const char* kShiftLockSource = "laundry-shift";

bool IsInTutorial() {
    // Without a quest manager the day counts as an ordinary one.
    const auto quests = QuestManager::Existing();
    return quests && quests->isInTutorial;
}

/// The last buff of that type and kind, or 0.
float LastBuff(const SkillManager* skills, SkillStatBuffTypeEnum type, SkillStatBuffValueType valueType) {
    float value = 0;
    if (!skills) return value;
    for (const SkillStatBuff& buff : skills->GetStatBuff(type))
        if (buff.valueType == valueType) value = buff.value;
    return value;
}

/// The first morning after the tutorial tells where tomorrow's stock comes from.
void GreetTheFirstMorning() {
    const auto quests = QuestManager::Existing();
    if (quests && quests->IsCompletedQuestClaimed(kLastTutorialQuest))
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find()) tutorial->DoneQ18();
}

bool AffectsTheStall(SkillStatBuffTypeEnum type) {
    using enum SkillStatBuffTypeEnum;
    // These are ranges over the order of the enumerators, so adding or moving one in the enum can
    // change which buffs set off a recount.
    return (type >= StaffPayReduction && type <= DecreaseItemDeliveryTime) ||
           (type >= LaundryXpIncrease && type <= MiniShopPriceIncrease);
}

}  // namespace

void VarukPricingContainer::Describe(Type<VarukPricingContainer>& type) {
    type.Field("hasTombi", &VarukPricingContainer::hasTombi);
    type.Field("hasNasi", &VarukPricingContainer::hasNasi);
    type.Field("hasLalap", &VarukPricingContainer::hasLalap);
    type.Field("hasSambal", &VarukPricingContainer::hasSambal);
    type.Field("price", &VarukPricingContainer::price);
}

bool VarukPricingContainer::Matches(const Dish& dish) const {
    // All four parts have to agree, absent ones included: a row for rice with sambal does not
    // match a plate that has tombi as well.
    return hasTombi == dish.tombi && hasNasi == dish.nasi && hasLalap == dish.lalap &&
           hasSambal == dish.sambal;
}

void RestoVarukTombiManager::Describe(Type<RestoVarukTombiManager>& type) {
    using Self = RestoVarukTombiManager;
    type.Field("varukPricelist", &Self::varukPricelist);
    type.Field("piringBuildItemList", &Self::piringBuildItemList);
    type.Field("playerShiftEndTeleportPos", &Self::playerShiftEndTeleportPos).Required();
    type.Field("playerMorningTeleportPos", &Self::playerMorningTeleportPos).Required();
    type.Field("OnNextDay", &Self::OnNextDay);
    type.State("isRestoOpen", &Self::isRestoOpen);
    type.State("isBoostTipOn", &Self::isBoostTipOn);
    type.State("ShiftState", &Self::shiftState);
    type.State("decreaseDeliveryTime", &Self::decreaseDeliveryTime);
    type.State("staffPayReduction", &Self::staffPayReduction);
    type.State("laundryXpIncrease", &Self::laundryXpIncrease);
    type.Operation("StartShift", &Self::StartShift);
    type.Operation("InteractManualEndShift", &Self::InteractManualEndShift);
    type.Operation("ManualEndShift", &Self::ManualEndShift);
    type.Operation("EndShiftResetLaundry", &Self::EndShiftResetLaundry);
    type.Operation("GoToNextDay", &Self::GoToNextDay);
}
VARUK_REGISTER(RestoVarukTombiManager);

void RestoVarukTombiManager::Validate(Validation& validation) const {
    validation.Require(!piringBuildItemList.empty(),
                       "the plate items must be listed, to be cleared each day");
    for (std::size_t i = 0; i < varukPricelist.size(); ++i) {
        // Each row is compared with the ones above it, so each pair is checked once.
        for (std::size_t j = 0; j < i; ++j) {
            const VarukPricingContainer& row = varukPricelist[i];
            validation.Require(!varukPricelist[j].Matches({.tombi = row.hasTombi,
                                                           .lalap = row.hasLalap,
                                                           .nasi = row.hasNasi,
                                                           .sambal = row.hasSambal}),
                               "two price rows are for the same plate: only the first would count");
        }
    }
}

void RestoVarukTombiManager::InitializeAwake() {
    // Takes the role only if it is free. Release likewise gives it up only if this manager still
    // holds it.
    if (!StallRole::Holder()) StallRole::Assign(this);
    GameManager::WaitUntilInitialize(this, [this] {
        if (const auto clock = DayNightManager::Existing()) {
            clock->OnNightStartEvent.Add(this, &RestoVarukTombiManager::EndShiftResetLaundry);
            clock->OnDayStartEvent.Add(this, &RestoVarukTombiManager::CloseTheDayLeftOpen);
        }
        // The first reckoning is made directly, since the event below tells only of later changes.
        RecalculateSkillBuff();
        if (const auto skills = SkillManager::Existing())
            skills->OnTotalStatBuffChanged.Add(this, &RestoVarukTombiManager::SkillBuffChangedListener);
    });
}

void RestoVarukTombiManager::Release() {
    if (StallRole::Holder().Get() == this) StallRole::Assign({});
    // The clock and the skills may already be gone when this runs, so each is looked up again
    // before its listeners are removed.
    if (const auto clock = DayNightManager::Existing()) {
        clock->OnNightStartEvent.Remove(this);
        clock->OnDayStartEvent.Remove(this);
    }
    if (const auto skills = SkillManager::Existing()) skills->OnTotalStatBuffChanged.Remove(this);
}

bool RestoVarukTombiManager::IsShiftInProgress() const {
    return shiftState == RestoVarukShiftStateEnum::InProgress ||
           shiftState == RestoVarukShiftStateEnum::InProgressCloseToFinish;
}

bool RestoVarukTombiManager::IsAnyUtensilBusy() const {
    const auto kitchen = CookingSystem::Existing();
    return kitchen && kitchen->IsAnyUtensilInUse();
}

void RestoVarukTombiManager::SetRestoOpen(bool value) {
    isRestoOpen = value;
    OnRestoOpenStatusChanged.Raise(value);
}

void RestoVarukTombiManager::SetShiftState(RestoVarukShiftStateEnum state) {
    // Stored before the event is raised, so listeners that read the state find the new one.
    shiftState = state;
    OnShiftStateChanged.Raise(state);
    if (state == RestoVarukShiftStateEnum::InProgressCloseToFinish) PlaySFX("Warning Close");
}

void RestoVarukTombiManager::SetBoostTipOn(bool value) {
    // The flag is kept even when the screen cannot be found.
    isBoostTipOn = value;
    if (const auto boostTip = GameUIScreensManager::Find<BoostTipUiScreen>())
        boostTip->SetVisualBoostTipOn(value);
}

// Opening and closing

void RestoVarukTombiManager::StartShift() {
    if (isRestoOpen) return;
    // Without a clock the stall opens at any time. If closing were at 22, then 22 would still
    // open, 22.5 would be refused, and 0.5, past midnight, would pass this check.
    const auto clock = DayNightManager::Existing();
    // Up to and including the closing time itself.
    if (clock && clock->timeOfDay > clock->nightStartsDayEnds && clock->timeOfDay < 24) return;
    // In the tutorial the clock's day timing is left as it is.
    if (clock && !IsInTutorial()) clock->ResetTimingDay();
    // Listeners to the opening still see the old shift state, which changes only in the next call.
    SetRestoOpen(true);
    SetShiftState(RestoVarukShiftStateEnum::InProgress);
}

// Runs at nightfall whether or not the stall was opened, so a day without a shift also ends as
// Finished and is cleared away in the morning. Plates, tables and staff are left for
// ClearTheDayAway.
void RestoVarukTombiManager::EndShiftResetLaundry() {
    SetRestoOpen(false);
    if (const auto spawner = CustomerVarukTombiSpawner::Existing()) spawner->ForceIncomingCustomerToExit();
    SetShiftState(RestoVarukShiftStateEnum::Finished);
}

void RestoVarukTombiManager::InteractManualEndShift() {
    if (!isRestoOpen) return;
    // The window may still be up when this manager is gone, so the answer goes through a handle
    // that is tested first.
    const Handle<RestoVarukTombiManager> self = this;
    UIUtilityManager::Instance()->ShowPopUpWindow2Btns({
        .titleStringID = "general-alert",
        .titleColor = Color{1, 0, 0, 1},
        .contentStringID = "popup-manual-end-shift",
        .onYes =
            [self] {
                if (self) self->ManualEndShift();
            },
        .yesBtnStringID = "general_ok",
        .noBtnStringID = "general_no",
        .lockInputAndPauseGame = true,
    });
}

void RestoVarukTombiManager::TeleportPlayerTo(const Handle<Object>& place) const {
    const auto player = PlayerRole::Holder();
    // Does nothing without a player or a place.
    if (!player || !place) return;
    player->TeleportPlayer(place->Position(), place->Rotation(),
                           {.setRotation = true, .fixStandingHeight = true});
}

void RestoVarukTombiManager::ManualEndShift() {
    // The fade outlives the scene, so it holds handles.
    const Handle<RestoVarukTombiManager> self = this;
    // Does not close the stall itself: it puts the clock at closing time once the screen is dark,
    // and the clock's night event is what leads to EndShiftResetLaundry.
    UIUtilityManager::Instance()->FadeTransition({
        .in = {.seconds = 0.75f,
               .easing = Ease::InSine,
               .onStart = [] { PlayerScript::SetAllControls(false, kShiftLockSource); },
               .onDone =
                   [self] {
                       if (!self) return;
                       if (const auto clock = DayNightManager::Existing())
                           clock->timeOfDay = clock->nightStartsDayEnds;
                       if (IsInTutorial()) self->TeleportPlayerTo(self->playerShiftEndTeleportPos);
                       // Customers are told to leave while the screen is still dark.
                       if (const auto spawner = CustomerVarukTombiSpawner::Existing())
                           spawner->ForceIncomingCustomerToExit();
                   }},
        .out = {.delay = 1,
                .seconds = 0.25f,
                .easing = Ease::OutSine,
                .onDone =
                    [] {
                        // Needs no manager, so the player gets the controls back even if the stall
                        // went away during the fade. It has to name the same lock source that took
                        // them.
                        PlayerScript::SetAllControls(true, kShiftLockSource);
                        if (IsInTutorial())
                            OneTimePopUpManagers::Instance()->TryShowPopUp(
                                OneTimePopUpTypeEnum::TutorialEndDay);
                    }},
    });
}

// The next day

bool RestoVarukTombiManager::GoToNextDay() {
    // An open stall has to be closed first; the report cannot skip a running shift.
    if (isRestoOpen) return false;
    const auto clock = DayNightManager::Existing();
    // After midnight the night goes on to its morning by itself.
    if (clock && !(clock->timeOfDay >= clock->nightStartsDayEnds && clock->timeOfDay <= 24)) return false;
    const Handle<RestoVarukTombiManager> self = this;
    UIUtilityManager::Instance()->FadeTransition({
        .in = {.seconds = 1,
               .easing = Ease::InSine,
               .onStart =
                   [] {
                       PlaySFX("Next Day");
                       PlayerScript::SetAllControls(false, kShiftLockSource);
                   },
               .onDone =
                   [self] {
                       // The clearing happens behind the dark screen, so the player does not see
                       // customers vanish or the jump to the morning place.
                       if (self) self->ClearTheDayAway(true);
                   }},
        .out = {.delay = 1,
                .seconds = 1,
                .easing = Ease::OutSine,
                .onDone =
                    [] {
                        PlayerScript::SetAllControls(true, kShiftLockSource);
                        GreetTheFirstMorning();
                    }},
    });
    // True means that the fade has begun, not that the new day has: the clearing follows about a
    // second later.
    return true;
}

void RestoVarukTombiManager::CloseTheDayLeftOpen() {
    // The report's next day has already made the stall's morning. Sleeping through the night, or letting it
    // run out, reaches the morning without it: the day still has to be closed, or the count of days would
    // fall behind the weekday and the stall would wake to yesterday's report, which no longer leads anywhere.
    // It runs as the day part turns, before the weekday moves on, so that displays of both see the new day.
    if (shiftState != RestoVarukShiftStateEnum::Finished) return;
    // The player and the time of day stay as they are, since this morning came by itself.
    ClearTheDayAway(false);
    // As the report's next-day button does, so that the new day has a video of its own.
    OfflineDataManager::Instance()->hasWatchedAdDailyReport = false;
    GreetTheFirstMorning();
}

// Makes the stall's next morning. From the report it also moves the player and the clock to the
// morning, saves at once and completes the sleep quests; otherwise the clock has got there by
// itself. The order of the steps matters, as staff, tables and listeners depend on what was
// cleared before them.
void RestoVarukTombiManager::ClearTheDayAway(bool fromTheReport) {
    // Takes the plates that are held or in bags; those standing in the world go with
    // EndShiftClearItem below.
    EndShiftRemovePiringFromInventory();
    if (const auto spawner = CustomerVarukTombiSpawner::Existing()) {
        spawner->DespawnAllCustomers();
        spawner->ResetNextDay();
    }
    ResetAllVarukTable();
    if (const auto queue = TakeAwayQueueArea::Existing()) queue->ResetQueueArea();
    if (const auto placed = PlacedObjectStorage::Existing()) placed->EndShiftClearItem(piringBuildItemList);
    // Staff let go of customers and plates only once those are gone.
    const auto staff = StaffManager::Existing();
    if (staff) staff->EndShiftAllStaff();
    if (fromTheReport) TeleportPlayerTo(playerMorningTeleportPos);
    // Finished plates go between the end of the staff's old shift and the start of the new one, so
    // that staff begin with none waiting.
    if (const auto kitchen = CookingSystem::Existing())
        if (const auto table = kitchen->GetAsemblingTable()) table->ClearReadyVaruk();
    if (staff) staff->StartShiftAllStaff();
    if (const auto clock = DayNightManager::Existing()) {
        if (fromTheReport) clock->timeOfDay = clock->dayStartsNightEnds;
        // The morning clock waits for the stall to open.
        clock->SetTimingDay(0);
    }
    // Listeners run while the shift state is still Finished and before CloseBusinessDay.
    OnNextDay.Raise();
    if (const auto incidents = GameEventManager::Existing()) {
        incidents->ClearAllEvent();
        incidents->OnDayChange();
    }
    // Leaving Finished is what stops CloseTheDayLeftOpen from clearing the same day a second time
    // when the clock's day event comes.
    SetShiftState(RestoVarukShiftStateEnum::NotStarted);
    CloseBusinessDay();
    if (fromTheReport) {
        // This save comes before the sleep quests are completed; the one in SaveOnceTheDayHasBegun
        // comes after them.
        OfflineDataManager::Instance()->SaveAllData({.getAllData = true});
        // A night that ran out by itself leaves them to a bed.
        if (const auto quests = QuestManager::Existing()) quests->CompleteCurrentSleepQuests();
    }
    SetBoostTipOn(false);
    // A routine, because the clock may still count as night here and the second save has to wait
    // for the day.
    StartRoutine(SaveOnceTheDayHasBegun());
}

Routine RestoVarukTombiManager::SaveOnceTheDayHasBegun() {
    // Without a clock there is no night to wait for, and the save follows at the end of the frame.
    const auto clock = DayNightManager::Existing();
    while (clock && clock->IsNight()) co_await NextFrame();
    // The day's own listeners have had their turn.
    co_await EndOfFrame();
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true});
}

void RestoVarukTombiManager::EndShiftRemovePiringFromInventory() {
    // The item in the hand is destroyed through the hands' own script, and only if it is one of
    // the listed plates. Other held items stay.
    const auto hands = PickupPlaceScript::Current();
    if (hands &&
        std::ranges::find(piringBuildItemList, hands->GetCurrHeldItemData()) != piringBuildItemList.end())
        hands->DestroyCurrHeldItem();
    const auto inventory = InventoryManager::Existing();
    if (!inventory) return;
    // Each kind of plate is removed from both the bag and the hand slots, however many there are.
    for (const BuildItem* plate : piringBuildItemList) {
        inventory->ListGlobalBagItem.DestroyItemTypeAll(plate, ItemSourceChangeEnum::System);
        inventory->ListHandItem.DestroyItemTypeAll(plate, ItemSourceChangeEnum::System);
    }
}

// Tables

void RestoVarukTombiManager::ResetAllVarukTable() {
    for (const Handle<VarukRestoTable>& table : tables)
        if (table) table->ResetTable();
}

Handle<VarukRestoSeatPos> RestoVarukTombiManager::GetEmptySeat() const {
    // Tables are tried in the order they were added, so the earlier ones fill first. Null means
    // that no table has a free seat.
    for (const Handle<VarukRestoTable>& table : tables) {
        if (!table) continue;
        if (const auto seat = table->GetEmptySeat()) return seat;
    }
    return nullptr;
}

void RestoVarukTombiManager::AddTable(Handle<VarukRestoTable> table) {
    // A table that is already listed is not added again, so registering it twice does not reset or
    // search it twice.
    if (table && std::ranges::find(tables, table) == tables.end()) tables.push_back(table);
}

void RestoVarukTombiManager::RemoveTable(Handle<VarukRestoTable> table) {
    std::erase(tables, table);
}

// Prices

float RestoVarukTombiManager::GetVarukPrice(const Dish& dish) const {
    const auto row =
        std::ranges::find_if(varukPricelist, [&](const auto& each) { return each.Matches(dish); });
    // A row of 12 sells for 24, the same doubling that the price board shows. A plate that no row
    // describes is worth 0.
    return row == varukPricelist.end() ? 0 : row->price * 2;
}

// Skills

void RestoVarukTombiManager::RecalculateSkillBuff() {
    using enum SkillStatBuffTypeEnum;
    const auto skills = SkillManager::Existing();
    // Delivery time is cut in whole steps, rounded down: a buff of 1.9 points counts as 1. The two
    // below are percentages and keep their fractions.
    decreaseDeliveryTime = static_cast<int>(
        std::floor(LastBuff(skills.Get(), DecreaseItemDeliveryTime, SkillStatBuffValueType::Point)));
    staffPayReduction = LastBuff(skills.Get(), StaffPayReduction, SkillStatBuffValueType::Percentage);
    laundryXpIncrease = LastBuff(skills.Get(), LaundryXpIncrease, SkillStatBuffValueType::Percentage);
    // The rank system holds its own copy, so it has to be handed the value after each recount.
    if (const auto rank = BusinessTierSystem::Existing()) rank->laundryXpIncrease = laundryXpIncrease;
}

void RestoVarukTombiManager::SkillBuffChangedListener(SkillStatBuffTypeEnum type) {
    // Other buffs are ignored. One that matters recounts all three values, whichever of them
    // changed.
    if (AffectsTheStall(type)) RecalculateSkillBuff();
}

}  // namespace varuk
