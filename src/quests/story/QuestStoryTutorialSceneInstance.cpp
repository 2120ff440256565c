#include "quests/story/QuestStoryTutorialSceneInstance.h"

#include "business/delivery/DeliverySystem.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "quests/manager/QuestManager.h"
#include "quests/story/StoryReferenceManager.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/tutorial/OneTimePopUpManagers.h"
#include "world/items/BuildItem.h"

namespace varuk {

namespace {

void ShowTutorialPopUp(OneTimePopUpTypeEnum type) {
    OneTimePopUpManagers::Instance()->TryShowPopUp(type, {.bypassOneTimeChecking = true});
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
        if (IsStepDue("tutorial-17", kLastTutorialQuest)) StartAndAutoCompleteQuest(kLastTutorialQuest);
    });
}

void QuestStoryTutorialSceneInstance::InitializeStory(const std::vector<std::string>& parameters) {
    if (IsInitialized()) return;
    isInitialized = true;
    const auto quests = QuestManager::Existing();
    const bool isDone = quests && quests->IsCompletedQuestClaimed(kLastTutorialQuest);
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
        if (items[i]) deliveries->AddItemOnDelivery(*items[i], 0, {}, deliveries->FixSpawnPosition(i));
    }
}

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
        const Handle<QuestStoryTutorialSceneInstance> self = this;
        const auto complete = [self] {
            const auto quests = QuestManager::Existing();
            if (self && quests && !quests->IsCompletedQuestClaimed("tutorial-1"))
                self->StartAndAutoCompleteQuest("tutorial-1");
        };
        OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::TutorialIntro,
                                                       {.onPopupClosed = complete, .onNoPopup = complete});
    });
}

void QuestStoryTutorialSceneInstance::OpenCrateProgressQ2() {
    const auto quests = QuestManager::Existing();
    if (!quests) return;
    quests->AddQuestProgress("tutorial-2", 1);
    if (!quests->IsQuestComplete("tutorial-2")) return;
    CompleteIfFilled("tutorial-2");
    // Tables placed early count now; the step must be going for that.
    quests->StartQuest("tutorial-3");
    for (int i = 0; i < tablePlacedBeforeQ3; ++i) quests->AddQuestProgress("tutorial-3", 1);
    tablePlacedBeforeQ3 = 0;
    if (quests->IsQuestComplete("tutorial-3")) return CompleteIfFilled("tutorial-3");
    ShowTutorialPopUp(OneTimePopUpTypeEnum::TutorialPlacement);
}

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

void QuestStoryTutorialSceneInstance::Q3_2SpawnCrate() {
    Deliver(Q4_2CrateItems);
    StartAndAutoCompleteQuest("tutorial-4");
}

void QuestStoryTutorialSceneInstance::Q3_3SpawnCrate() {
    Deliver(Q4_3CrateItems);
    StartAndAutoCompleteQuest("tutorial-4.2");
}

void QuestStoryTutorialSceneInstance::OpenVarukProgressQ6() {
    StartAndAutoCompleteQuest("tutorial-6");
    if (const auto spawner = CustomerVarukTombiSpawner::Existing()) spawner->SpawnCustomerTutorial();
    customerCheckTimer = customerCheckSeconds;
}

void QuestStoryTutorialSceneInstance::CustSitAtTableProgressQ6_5() {
    StartAndAutoCompleteQuest("tutorial-6.5");
    MovePointerToCustomer();
    Tween::After(this, 0.8f, [] { ShowTutorialPopUp(OneTimePopUpTypeEnum::TutorialCooking); });
}

void QuestStoryTutorialSceneInstance::MovePointerToCustomer() {
    const auto spawner = CustomerVarukTombiSpawner::Existing();
    if (!indicatorCustQ6_5 || !spawner || spawner->DineInCustomers().empty()) return;
    if (const auto& customer = spawner->DineInCustomers().front()) {
        const Vec3 at = customer->Position();
        indicatorCustQ6_5->SetPosition({at.x, indicatorCustQ6_5->Position().y, at.z});
    }
}

void QuestStoryTutorialSceneInstance::PutTombiOnAssemblingQ12() {
    StartAndAutoCompleteQuest("tutorial-12");
    Tween::After(this, 0.8f, [] { ShowTutorialPopUp(OneTimePopUpTypeEnum::TutorialMejaAssembling); });
}

void QuestStoryTutorialSceneInstance::WaitForCustomerToFinishEatingQ16() {
    StartAndAutoCompleteQuest("tutorial-16");
    Tween::After(this, 0.5f, [] {
        if (const auto stall = RestoVarukTombiManager::Existing()) stall->ManualEndShift();
    });
}

void QuestStoryTutorialSceneInstance::DoneQ18() {
    OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::TutorialTablet);
}

// The tutorial's customer

void QuestStoryTutorialSceneInstance::OnFrame() {
    // A customer is still settling onto the stool when it starts to wait.
    if (indicatorCustQ6_5 && indicatorCustQ6_5->IsActive()) MovePointerToCustomer();
    customerCheckTimer -= Time::Delta();
    if (customerCheckTimer > 0) return;
    customerCheckTimer = customerCheckSeconds;
    KeepACustomerComing();
}

void QuestStoryTutorialSceneInstance::KeepACustomerComing() {
    if (!IsStepDue("tutorial-6", "tutorial-15")) return;
    const auto stall = RestoVarukTombiManager::Existing();
    const auto spawner = CustomerVarukTombiSpawner::Existing();
    if (!stall || !stall->IsRestoOpen() || !spawner) return;
    for (const auto& customer : spawner->DineInCustomers()) {
        if (customer) return;
    }
    spawner->SpawnCustomerTutorial();
}

}  // namespace varuk
