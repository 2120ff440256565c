/*
 * Leads the player through the tutorial, one quest per step. Hooks and bound operations claim the
 * steps, most of them at once, the crate and table steps after counted progress, and deliver the
 * goods or open the pop-up that comes next. IsStepDue is the common test of where the player
 * stands: the previous step claimed, the step itself not. Between hooks, OnFrame keeps the
 * customer pointer, the restock markers and the supply of customers in line with that state.
 */
#include "quests/story/QuestStoryTutorialSceneInstance.h"

#include "business/delivery/DeliveryCrate.h"
#include "business/delivery/DeliverySystem.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "quests/manager/QuestManager.h"
#include "quests/markers/QuestMarkableScript.h"
#include "quests/story/StoryReferenceManager.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/tutorial/OneTimePopUpManagers.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/map/MapScreenScript.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {

namespace {

// Asks for the pop-up with the one-time check bypassed, unlike the intro and tablet pop-ups below,
// which leave that check in force.
void ShowTutorialPopUp(OneTimePopUpTypeEnum type) {
    OneTimePopUpManagers::Instance()->TryShowPopUp(type, {.bypassOneTimeChecking = true});
}

// A null item matches nothing, even if the list from content has an empty entry.
bool IsOneOf(const BuildItem* item, const std::vector<const BuildItem*>& items) {
    return item && std::ranges::find(items, item) != items.end();
}

/// Whether one of these items has come out of its crate: loose in the world, held, or in the hands or the
/// bag.
bool IsAnyUnpacked(const std::vector<const BuildItem*>& items) {
    for (const auto& pickable : World::Current().FindAll<PickablesScript>()) {
        if (IsOneOf(pickable->itemToPlace, items)) return true;
    }
    if (const auto inventory = InventoryManager::Existing()) {
        for (const auto list : {InventoryTypeEnum::Hand, InventoryTypeEnum::GlobalBag}) {
            for (const BuildItem* item : items) {
                if (inventory->GetListInventory(list).HasItem(item)) return true;
            }
        }
    }
    return false;
}

// Gives the first match that is not emptied, or an empty handle when there is none, which callers
// must test for.
Handle<DeliveryCrate> ClosedCrateOf(const std::vector<const BuildItem*>& items) {
    for (const auto& crate : World::Current().FindAll<DeliveryCrate>()) {
        if (!crate->IsEmptied() && IsOneOf(crate->Content(), items)) return crate;
    }
    return {};
}

}  // namespace

void QuestStoryTutorialSceneInstance::Describe(Type<QuestStoryTutorialSceneInstance>& type) {
    using Self = QuestStoryTutorialSceneInstance;
    type.Base<BaseStorySceneInstance>();
    type.Field("Q2CrateItems", &Self::Q2CrateItems);
    type.Field("Q4CrateItems", &Self::Q4CrateItems);
    type.Field("Q4_2CrateItems", &Self::Q4_2CrateItems);
    type.Field("Q4_3CrateItems", &Self::Q4_3CrateItems);
    type.Field("indicatorCustQ6_5", &Self::indicatorCustQ6_5);
    type.Field("customerCheckSeconds", &Self::customerCheckSeconds);
    type.State("tablePlacedBeforeQ3", &Self::tablePlacedBeforeQ3);
    type.Operation("OpenPopUpQ1", &Self::OpenPopUpQ1);
    type.Operation("Q1SpawnCrate", &Self::Q1SpawnCrate);
    type.Operation("Q3SpawnCrate", &Self::Q3SpawnCrate);
    type.Operation("SetIsInTutorial", &Self::SetIsInTutorial);
    type.Operation("DoneQ18", &Self::DoneQ18);
}
VARUK_REGISTER(QuestStoryTutorialSceneInstance);

Handle<QuestStoryTutorialSceneInstance> QuestStoryTutorialSceneInstance::Find() {
    return StoryReferenceManager::Find<QuestStoryTutorialSceneInstance>();
}

// For "tutorial-3" and "tutorial-4" this is true from the claim of the former to the claim of the
// latter, so repeating the action afterwards has no effect on a caller that asks first. Without a
// quest manager it is false, and so it is outside the tutorial unless needsTutorial is false.
bool QuestStoryTutorialSceneInstance::IsStepDue(std::string_view previousID, std::string_view stepID,
                                                bool needsTutorial) {
    const auto quests = QuestManager::Existing();
    if (!quests || (needsTutorial && !quests->IsInTutorial())) return false;
    const std::string previous(previousID);
    const std::string step(stepID);
    return quests->IsCompletedQuestClaimed(previous) && !quests->IsCompletedQuestClaimed(step);
}

void QuestStoryTutorialSceneInstance::OnStart() {
    BaseStorySceneInstance::OnStart();
    // The last step ends with the closing of the pop-up that follows the day's report.
    UIUtilityManager::Instance()->OnPopUpWindowClosed.Add(this, [this] {
        // The event comes for any pop-up window that closes, so the test picks out the closing
        // that follows the claimed report step. Once the last quest is claimed, further closings
        // do nothing.
        if (IsStepDue("tutorial-17", kLastTutorialQuest)) StartAndAutoCompleteQuest(kLastTutorialQuest);
    });
}

void QuestStoryTutorialSceneInstance::InitializeStory(const std::vector<std::string>& parameters) {
    if (IsInitialized()) return;
    // Set before the rest, so that a second call, even one made from within the steps below,
    // returns at once.
    isInitialized = true;
    const auto quests = QuestManager::Existing();
    const bool isDone = quests && quests->IsCompletedQuestClaimed(kLastTutorialQuest);
    // The flag must stand before the story goes on from its current quest, because IsStepDue
    // answers false by default while it is off.
    SetIsInTutorial(!isDone);
    ActivateObjectsAfterChapterComplete(isDone);
    InitializeFromCurrentQuest(parameters);
}

void QuestStoryTutorialSceneInstance::SetIsInTutorial(bool isInTutorial) {
    if (const auto quests = QuestManager::Existing()) quests->SetIsInTutorial(isInTutorial);
}

void QuestStoryTutorialSceneInstance::Deliver(const std::vector<const BuildItem*>& items) {
    const auto deliveries = DeliverySystem::Existing();
    if (!deliveries) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An empty entry is skipped but still uses up its index: of three entries with the second
        // empty, the others go to spots 0 and 2. The spots thus follow the list in content.
        if (items[i]) deliveries->AddItemOnDelivery(*items[i], 0, {}, deliveries->FixSpawnPosition(i));
    }
}

// Does nothing while progress is short or once the step is claimed, so it can be called after
// every bit of progress. The claim comes before the cutscene, so the step already counts as
// claimed when the cutscene starts.
void QuestStoryTutorialSceneInstance::CompleteIfFilled(const std::string& questID) {
    const auto quests = QuestManager::Existing();
    if (!quests || !quests->IsQuestComplete(questID) || quests->IsCompletedQuestClaimed(questID)) return;
    quests->ClaimCompletedQuest(questID);
    StartEndingCutscene(questID, true);
}

// The steps

void QuestStoryTutorialSceneInstance::OpenPopUpQ1() {
    // Behind the loading screen it would go unread, and the next step's pop-up would replace it.
    GameManager::WaitUntilFinishLoadingScene(this, [this] {
        // The pop-up may be closed after this scene instance is gone, so the callback holds a
        // handle and tests it instead of relying on this.
        const Handle<QuestStoryTutorialSceneInstance> self = this;
        const auto complete = [self] {
            const auto quests = QuestManager::Existing();
            if (self && quests && !quests->IsCompletedQuestClaimed("tutorial-1"))
                self->StartAndAutoCompleteQuest("tutorial-1");
        };
        // Closing the pop-up and getting none both complete the step; otherwise a player to whom
        // it is not shown would be stuck on it. The claimed test in the callback keeps the step
        // from being completed again.
        OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::TutorialIntro,
                                                       {.onPopupClosed = complete, .onNoPopup = complete});
    });
}

// Called once per opened crate. Until the count is full it only adds progress; the last crate
// claims the step and opens the table step in the same call.
void QuestStoryTutorialSceneInstance::OpenCrateProgressQ2() {
    const auto quests = QuestManager::Existing();
    if (!quests) return;
    quests->AddQuestProgress("tutorial-2", 1);
    if (!quests->IsQuestComplete("tutorial-2")) return;
    CompleteIfFilled("tutorial-2");
    // Tables placed early count now; the step must be going for that.
    quests->StartQuest("tutorial-3");
    // With two tables placed early, progress is added twice. The count is then cleared so that
    // those tables are not credited again.
    for (int i = 0; i < tablePlacedBeforeQ3; ++i) quests->AddQuestProgress("tutorial-3", 1);
    tablePlacedBeforeQ3 = 0;
    // If the early tables already fill the step, it is claimed here and the placement pop-up is
    // left out, as there is nothing left to place for it.
    if (quests->IsQuestComplete("tutorial-3")) return CompleteIfFilled("tutorial-3");
    ShowTutorialPopUp(OneTimePopUpTypeEnum::TutorialPlacement);
}

// Each table adds one, and the step stays open until CompleteIfFilled finds it full. Starting it
// first matters because progress counts for a step that is going.
void QuestStoryTutorialSceneInstance::PlaceTableProgressQ3() {
    const auto quests = QuestManager::Existing();
    if (!quests) return;
    quests->StartQuest("tutorial-3");
    quests->AddQuestProgress("tutorial-3", 1);
    CompleteIfFilled("tutorial-3");
}

void QuestStoryTutorialSceneInstance::Q3SpawnCrate() {
    Deliver(Q4CrateItems);
    ShowTutorialPopUp(OneTimePopUpTypeEnum::TutorialRestock);
}

// Brings the goods of the step that follows the one it claims: Q4_2CrateItems belong to
// "tutorial-4.2", which becomes due with the claim of "tutorial-4". Delivering first means the
// crates are ordered before that step begins.
void QuestStoryTutorialSceneInstance::Q3_2SpawnCrate() {
    Deliver(Q4_2CrateItems);
    StartAndAutoCompleteQuest("tutorial-4");
}

// The same pattern one step on: the goods of "tutorial-4.3" are sent, then "tutorial-4.2" is
// claimed.
void QuestStoryTutorialSceneInstance::Q3_3SpawnCrate() {
    Deliver(Q4_3CrateItems);
    StartAndAutoCompleteQuest("tutorial-4.2");
}

void QuestStoryTutorialSceneInstance::OpenVarukProgressQ6() {
    StartAndAutoCompleteQuest("tutorial-6");
    if (const auto spawner = CustomerVarukTombiSpawner::Existing()) spawner->SpawnCustomerTutorial();
    // A customer has just been sent, so the next look is put off by a full interval, 3 seconds by
    // default. Without this the timer might run out right away and KeepACustomerComing could send
    // a second one.
    customerCheckTimer = customerCheckSeconds;
}

void QuestStoryTutorialSceneInstance::CustSitAtTableProgressQ6_5() {
    StartAndAutoCompleteQuest("tutorial-6.5");
    // Placed at once, ahead of the delayed pop-up; OnFrame goes on adjusting it while the
    // indicator is active.
    MovePointerToCustomer();
    Tween::After(this, 0.8f, [] { ShowTutorialPopUp(OneTimePopUpTypeEnum::TutorialCooking); });
}

void QuestStoryTutorialSceneInstance::MovePointerToCustomer() {
    const auto spawner = CustomerVarukTombiSpawner::Existing();
    // With no pointer, no spawner or nobody dining in, the pointer stays where it last was.
    if (!indicatorCustQ6_5 || !spawner || spawner->DineInCustomers().empty()) return;
    if (const auto& customer = spawner->DineInCustomers().front()) {
        const Vec3 at = customer->Position();
        // For a customer at x 2 and z 5 and a pointer at height 1.8, the result is (2, 1.8, 5);
        // the customer's own height is not used.
        indicatorCustQ6_5->SetPosition({at.x, indicatorCustQ6_5->Position().y, at.z});
    }
}

void QuestStoryTutorialSceneInstance::PutTombiOnAssemblingQ12() {
    StartAndAutoCompleteQuest("tutorial-12");
    Tween::After(this, 0.8f, [] { ShowTutorialPopUp(OneTimePopUpTypeEnum::TutorialMejaAssembling); });
}

void QuestStoryTutorialSceneInstance::WaitForCustomerToFinishEatingQ16() {
    StartAndAutoCompleteQuest("tutorial-16");
    // The step is claimed first and the shift ended half a second later. The stall is looked up
    // only then, so one that has gone by that time is passed over.
    Tween::After(this, 0.5f, [] {
        if (const auto stall = RestoVarukTombiManager::Existing()) stall->ManualEndShift();
    });
}

// Claims no quest. The one-time check stays on here, so calling it again is left to that check.
void QuestStoryTutorialSceneInstance::DoneQ18() {
    OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::TutorialTablet);
}

// The tutorial's customer

void QuestStoryTutorialSceneInstance::OnFrame() {
    // A customer is still settling onto the stool when it starts to wait.
    if (indicatorCustQ6_5 && indicatorCustQ6_5->IsActive()) MovePointerToCustomer();
    crateCheckTimer -= Time::Delta();
    // Looking through the world's crates and pickables is done four times a second rather than
    // every frame. This stands before the customer timer because the early return below would
    // otherwise skip it on most frames.
    if (crateCheckTimer <= 0) {
        crateCheckTimer = 0.25f;
        PointAtClosedCrates();
    }
    customerCheckTimer -= Time::Delta();
    if (customerCheckTimer > 0) return;
    customerCheckTimer = customerCheckSeconds;
    KeepACustomerComing();
}

void QuestStoryTutorialSceneInstance::PointAtClosedCrates() {
    const auto stories = StoryReferenceManager::Existing();
    if (!stories) return;
    struct Restock {
        const char* previous;
        const char* step;
        const std::vector<const BuildItem*>& items;
        QuestMarkableIDEnum marker;
    };
    // Each row joins the step before, the restock step, its goods and the marker that shows where
    // they go. The rows follow the order of the steps, and since each needs its own step unclaimed
    // and the one before claimed, a marker leaves its place only during its own step.
    const Restock restocks[] = {
        {"tutorial-3", "tutorial-4", Q4CrateItems, QuestMarkableIDEnum::tutorialQ3},
        {"tutorial-4", "tutorial-4.2", Q4_2CrateItems, QuestMarkableIDEnum::tutorialQ3Beras},
        {"tutorial-4.2", "tutorial-4.3", Q4_3CrateItems, QuestMarkableIDEnum::tutorialQ3Lalapan},
    };
    constexpr float kAboveCrate = 0.3f;
    bool moved = false;
    for (const Restock& restock : restocks) {
        const auto marker = stories->GetMarkablePos(restock.marker);
        if (!marker) continue;
        Object& object = marker->GetObject();
        // The home is noted the first time a marker is seen, before this method has moved it.
        // Noted later, it could be a spot over a crate, and the marker would never get back to
        // where the goods go.
        auto home = std::ranges::find_if(markerHomes,
                                         [&](const auto& entry) { return entry.first.Get() == &object; });
        if (home == markerHomes.end())
            home = markerHomes.insert(markerHomes.end(), {&object, object.Position()});
        // Home is the default, so a marker goes back by itself when its step is claimed, when one
        // of the goods is unpacked, or when no closed crate holds them.
        Vec3 wanted = home->second;
        if (IsStepDue(restock.previous, restock.step) && !IsAnyUnpacked(restock.items)) {
            if (const auto crate = ClosedCrateOf(restock.items))
                wanted = crate->Position() + Vec3(0, kAboveCrate, 0);
        }
        // Small differences are left alone, which spares the map a refresh: if the crate shifts by
        // 0.2 the marker stays, if it shifts by 0.5 it follows.
        if (glm::distance(object.Position(), wanted) < 0.3f) continue;
        object.SetPosition(wanted);
        moved = true;
    }
    if (!moved) return;
    // One refresh serves all the markers moved in this pass.
    if (const auto map = MapScreenScript::Existing()) map->SetMapMarkerPos();
}

// Works from the claim of "tutorial-6", when the stall opens, to that of "tutorial-15", when the
// food is handed over, and only while the stall is open.
void QuestStoryTutorialSceneInstance::KeepACustomerComing() {
    if (!IsStepDue("tutorial-6", "tutorial-15")) return;
    const auto stall = RestoVarukTombiManager::Existing();
    const auto spawner = CustomerVarukTombiSpawner::Existing();
    if (!stall || !stall->IsRestoOpen() || !spawner) return;
    for (const auto& customer : spawner->DineInCustomers()) {
        // One living customer is enough to send nobody. Empty handles in the list are passed over,
        // so a list of nothing but those counts as no customers.
        if (customer) return;
    }
    spawner->SpawnCustomerTutorial();
}

}  // namespace varuk
