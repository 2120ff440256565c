/*
 * Runs one quest chain in a scene, steered by currQuestID. InitializeStory receives the current
 * quest, hides the quest givers and per-quest objects, and then takes the path for a finished
 * chain, a playable quest, a quest whose level is not met, or a quest without a record. Clock,
 * level and sleep events reach the story through subscriptions and are matched against
 * currQuestID. An ending cutscene moves currQuestID to the next quest first and then calls
 * ExecuteAfterQuest, which runs the finished quest's lists and either opens the next quest or
 * waits for its level. The order of questExecutions matters, because records before the current
 * quest are treated as finished.
 */
#include "quests/story/BaseStorySceneInstance.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/roles/PlayerRole.h"
#include "core/save/OfflineDataManager.h"
#include "progression/rewards/ClaimRewardScript.h"
#include "quests/dialogue/QuestDialogScript.h"
#include "quests/manager/QuestManager.h"
#include "quests/npc/NPCQuestScript.h"
#include "quests/story/StoryReferenceManager.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "world/clock/DayNightManager.h"

namespace varuk {

void ObjectsDuringQuest::Describe(Type<ObjectsDuringQuest>& type) {
    type.Field("questID", &ObjectsDuringQuest::questID);
    type.Field("objects", &ObjectsDuringQuest::objects);
}

void ObjectsActivateDeactivateAfterQuest::Describe(Type<ObjectsActivateDeactivateAfterQuest>& type) {
    type.Field("activateAfterQuest", &ObjectsActivateDeactivateAfterQuest::activateAfterQuest);
    type.Field("deactivateAfterQuest", &ObjectsActivateDeactivateAfterQuest::deactivateAfterQuest);
}

// The two lists get opposite states: true shows the first and hides the second, false does the
// reverse. The second list is applied last, so an object in both ends up with that list's state.
void ObjectsActivateDeactivateAfterQuest::ActivateDeactivateObjects(bool isQuestComplete) const {
    SetAllActive(activateAfterQuest, isQuestComplete);
    SetAllActive(deactivateAfterQuest, !isQuestComplete);
}

void BaseStorySceneInstance::Describe(Type<BaseStorySceneInstance>& type) {
    using Self = BaseStorySceneInstance;
    type.Field("storyID", &Self::storyID).Required();
    type.Field("questExecutions", &Self::questExecutions);
    type.Field("objectsToDeactivateOnInitialize", &Self::objectsToDeactivateOnInitialize);
    type.Field("objectsDuringQuest", &Self::objectsDuringQuest);
    type.Field("objectsAfterFinalQuest", &Self::objectsAfterFinalQuest);
    type.State("currQuestID", &Self::currQuestID);
    type.State("isInitialized", &Self::isInitialized);
    type.Operation("SkipDialogue", &Self::SkipDialogue);
    type.Operation("ChooseDialogueOption", &Self::ChooseDialogueOption);
    type.Operation("StartStartingCutscene", &Self::StartStartingCutscene);
    type.Operation("ActivateObjectsAfterChapterComplete", &Self::ActivateObjectsAfterChapterComplete);
    type.Operation("AddQuestProgress", &Self::AddQuestProgress);
    type.Operation("AutoCompleteQuest", &Self::AutoCompleteQuest);
    type.Operation("StartAndAutoCompleteQuest", &Self::StartAndAutoCompleteQuest);
    type.Operation("StartQuestAndCutscene", &Self::StartQuestAndCutscene);
    type.Operation("ResetQuestProgress", &Self::ResetQuestProgress);
    type.Operation("MarkNextQuestAfterEndingCutscene", &Self::MarkNextQuestAfterEndingCutscene);
    type.Operation("TriggerEnterStartQuest", &Self::TriggerEnterStartQuest);
    type.Operation("SetPlayerCanMove", &Self::SetPlayerCanMove);
    type.Operation("SetPlayerLook", &Self::SetPlayerLook);
    type.Operation("SetHUD", &Self::SetHUD);
    type.Operation("FreezePlayerAndCamera", &Self::FreezePlayerAndCamera);
    type.Operation("TeleportPlayer", &Self::TeleportPlayer);
    type.Operation("ShowPopUpNotice", &Self::ShowPopUpNotice);
    type.Operation("ShowPopUpTutorial", &Self::ShowPopUpTutorial);
    type.Operation("ShowPopUpNoticeMobileOnly", &Self::ShowPopUpNoticeMobileOnly);
    type.Operation("ShowPopUpTutorialMobileOnly", &Self::ShowPopUpTutorialMobileOnly);
    type.Operation("ShowRewardScreen", &Self::ShowRewardScreen);
    type.Operation("ForceShowRewardScreen", &Self::ForceShowRewardScreen);
    type.Operation("ShowPartCompleteImage", &Self::ShowPartCompleteImage);
    type.Operation("PlayBGM", &Self::PlayBGM);
    type.Operation("PlaySceneBGM", &Self::PlaySceneBGM);
    type.Operation("PauseBGM", &Self::PauseBGM);
    type.Operation("ChangeTime", &Self::ChangeTime);
    type.Operation("SaveAllData", &Self::SaveAllData);
    type.Operation("ActivateObjectsDuringQuest", &Self::ActivateObjectsDuringQuest);
    type.Operation("DeactivateAllObjectsDuringQuest", &Self::DeactivateAllObjectsDuringQuest);
}
VARUK_REGISTER(BaseStorySceneInstance);

void BaseStorySceneInstance::OnStart() {
    // This is the one place in the class that subscribes to the sleep event, so without a quest
    // manager at this moment sleeping will not advance the story.
    if (const auto quests = QuestManager::Existing()) {
        quests->OnQuestCompletedBySleeping.Add(this,
                                               &BaseStorySceneInstance::OnQuestProgressedBySleepingListener);
    }
}

void BaseStorySceneInstance::OnDestroy() {
    // The manager is looked up again because it may already be gone when the scene is torn down.
    if (const auto quests = QuestManager::Existing()) quests->OnQuestCompletedBySleeping.Remove(this);
    StopFollowingClock();
}

// The first record with a matching ID wins, and null means the quest has no record, which callers
// must test. The pointer leads into questExecutions, so it must not be kept across a change to
// that vector's size.
QuestExecutions* BaseStorySceneInstance::FindExecutions(std::string_view questID) {
    for (QuestExecutions& record : questExecutions) {
        if (record.questID == questID) return &record;
    }
    return nullptr;
}

// The phase is a pointer to member that picks which list of the record runs: passing
// &QuestExecutions::finishQuest executes record.finishQuest. The questID handed on need not be the
// record's own, since InitQuests passes the current quest while it walks earlier records.
void BaseStorySceneInstance::Run(QuestExecutionList QuestExecutions::*phase, QuestExecutions& record,
                                 const std::string& questID) {
    QuestExecutionsExtension::Executes(record.*phase, storyID, questID);
}

// Starting

void BaseStorySceneInstance::InitializeStory(const std::vector<std::string>& parameters) {
    if (isInitialized) return;
    // Set before the work starts, so a call that comes back here from one of the executions
    // returns at once. A restart has to clear the flag first, as ContohQuestSceneInstance does.
    isInitialized = true;
    InitializeFromCurrentQuest(parameters);
}

// Everything is hidden before a path is chosen, so a repeated call does not build on objects left
// from the previous quest.
void BaseStorySceneInstance::InitializeFromCurrentQuest(const std::vector<std::string>& parameters) {
    currQuestID = parameters.empty() ? "" : parameters.front();
    dialogScript = GetObject().Get<QuestDialogScript>();
    // The dialogue script is optional. Without it the cutscene methods go straight to their
    // follow-up work.
    if (dialogScript) dialogScript->storyID = storyID;
    // Inactive children are included because the next line hides the givers, and a restart would
    // otherwise not find them again.
    npcQuests = GetObject().GetAllInChildren<NPCQuestScript>(Search::IncludeInactive);
    for (const auto& npc : npcQuests) npc->GetObject().SetActive(false);
    SetAllActive(objectsToDeactivateOnInitialize, false);
    DeactivateAllObjectsDuringQuest();

    const auto quests = QuestManager::Existing();
    // The chain is done: the lasting effects of every record are applied, and the clock is not
    // followed because no quest is left to react to it.
    if (currQuestID.empty()) {
        for (QuestExecutions& record : questExecutions)
            Run(&QuestExecutions::persistentAfterFinishExecution, record, "");
    } else if (quests && quests->IsQuestLevelRequirementMet(currQuestID)) {
        // Objects are shown after the executions have been started, and QuestLevelReachedListener
        // keeps the same order.
        InitQuests();
        ActivateObjectsDuringQuest(currQuestID);
    } else if (QuestExecutions* record = FindExecutions(currQuestID)) {
        // Only the waiting quest's own list runs here. The lasting effects of earlier quests come
        // from InitQuests once the level is reached.
        Run(&QuestExecutions::levelNotMetExecution, *record, currQuestID);
        WaitForLevel();
    } else {
        // With no record to go by, the quest manager's claimed state decides which effects are
        // applied.
        DoQuestPersistentExecutions();
    }
}

void BaseStorySceneInstance::InitQuests() {
    // A copy keeps the loop comparing with the same quest even if an execution changes
    // currQuestID.
    const std::string questID = currQuestID;
    // Checked before the loop, because without a match the loop would run to the end and apply
    // every record as if its quest were finished.
    if (FindExecutions(questID)) {
        // With records Q1, Q2, Q3 and current quest Q2, Q1 runs its persistent list, Q2 runs
        // initializeQuest, and the loop stops before Q3.
        for (QuestExecutions& record : questExecutions) {
            if (record.questID == questID) {
                Run(&QuestExecutions::initializeQuest, record, questID);
                break;
            }
            Run(&QuestExecutions::persistentAfterFinishExecution, record, questID);
        }
    } else {
        DoQuestPersistentExecutions();
    }
    FollowClock();
}

void BaseStorySceneInstance::WaitForLevel() {
    const auto quests = QuestManager::Existing();
    // Both the initialisation and ExecuteAfterQuest can ask to wait; the flag keeps that to one
    // subscription.
    if (!quests || isWaitingForLevel) return;
    isWaitingForLevel = true;
    quests->OnNewQuestLevelReached.Add(this, &BaseStorySceneInstance::QuestLevelReachedListener);
}

void BaseStorySceneInstance::QuestLevelReachedListener(const std::string& questID) {
    // The event names the quest whose level was reached, and other quests do not concern this
    // story.
    if (questID != currQuestID) return;
    if (const auto quests = QuestManager::Existing()) {
        quests->OnNewQuestLevelReached.Remove(this, &BaseStorySceneInstance::QuestLevelReachedListener);
    }
    // Cleared so that a later quest with an unmet level can subscribe again.
    isWaitingForLevel = false;
    InitQuests();
    ActivateObjectsDuringQuest(currQuestID);
}

void BaseStorySceneInstance::DoQuestPersistentExecutions() {
    const auto quests = QuestManager::Existing();
    for (QuestExecutions& record : questExecutions) {
        // Stops at the first unclaimed quest: if Q1 and Q3 are claimed but Q2 is not, only Q1's
        // effects are applied. Without a quest manager none are.
        if (!quests || !quests->IsCompletedQuestClaimed(record.questID)) break;
        Run(&QuestExecutions::persistentAfterFinishExecution, record, currQuestID);
    }
}

// The clock

void BaseStorySceneInstance::FollowClock() {
    const auto clock = DayNightManager::Existing();
    // Once only, however often the story starts again.
    if (!clock || isFollowingClock) return;
    isFollowingClock = true;
    clock->OnDayStartEvent.Add(this, &BaseStorySceneInstance::OnDayStartEventCallback);
    clock->OnNightStartEvent.Add(this, &BaseStorySceneInstance::OnNightStartEventCallback);
}

void BaseStorySceneInstance::StopFollowingClock() {
    // Cleared even when the clock is gone, so that a later FollowClock can subscribe again.
    isFollowingClock = false;
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    clock->OnDayStartEvent.Remove(this, &BaseStorySceneInstance::OnDayStartEventCallback);
    clock->OnNightStartEvent.Remove(this, &BaseStorySceneInstance::OnNightStartEventCallback);
}

void BaseStorySceneInstance::OnDayStartEventCallback() {
    // An empty current quest means the chain has ended, so the first change of day or night after
    // that drops both subscriptions.
    if (currQuestID.empty()) return StopFollowingClock();
    if (QuestExecutions* record = FindExecutions(currQuestID)) {
        Run(&QuestExecutions::onDayStartExecution, *record, currQuestID);
    }
}

void BaseStorySceneInstance::OnNightStartEventCallback() {
    if (currQuestID.empty()) return StopFollowingClock();
    if (QuestExecutions* record = FindExecutions(currQuestID)) {
        Run(&QuestExecutions::onNightStartExecution, *record, currQuestID);
    }
}

void BaseStorySceneInstance::OnQuestProgressedBySleepingListener(const std::string& questID) {
    // The quest is already completed when this event arrives, so only the cutscene is started;
    // unlike AutoCompleteQuest, no progress is added and nothing is claimed.
    if (questID == currQuestID) StartEndingCutscene(questID, false);
}

// Cutscenes

void BaseStorySceneInstance::SkipDialogue() {
    if (dialogScript) dialogScript->SkipDialogue();
}

void BaseStorySceneInstance::ChooseDialogueOption(int choice) {
    if (dialogScript) dialogScript->ChooseDialogueOption(choice);
}

void BaseStorySceneInstance::StartStartingCutscene(const std::string& cutsceneID) {
    // The dialogue may end after this component is gone, so the callback holds a handle and tests
    // it. The ID is captured by value because the caller's string may not live that long.
    const Handle<BaseStorySceneInstance> self = this;
    const auto done = [self, cutsceneID] {
        if (!self) return;
        if (QuestExecutions* record = self->FindExecutions(cutsceneID)) {
            self->Run(&QuestExecutions::startQuest, *record, cutsceneID);
        }
        if (const auto quests = QuestManager::Existing()) quests->PlayQuestStartSFX(cutsceneID);
    };
    if (!dialogScript) return done();
    // The same follow-up is passed for both callbacks, so the startQuest list runs whichever of
    // the two the dialogue calls.
    dialogScript->StartStartingCutscene(cutsceneID, {}, done, done);
}

void BaseStorySceneInstance::StartEndingCutscene(const std::string& cutsceneID, bool /*autoCompleteQuest*/) {
    const Handle<BaseStorySceneInstance> self = this;
    const auto done = [self, cutsceneID] {
        if (!self) return;
        const auto quests = QuestManager::Existing();
        // Must come before ExecuteAfterQuest, because MarkNextQuestAfterEndingCutscene and the
        // level listener read currQuestID. Without a quest manager it becomes empty, which counts
        // as the end of the chain.
        self->currQuestID = quests ? quests->GetQuestNext(cutsceneID) : "";
        self->ShowRewardScreen(cutsceneID);
        if (quests) quests->PlayQuestFinishSFX(cutsceneID);
        // Here nextQuestID is a reference to currQuestID itself, so it follows any change made to
        // that member during the call.
        self->ExecuteAfterQuest(cutsceneID, self->currQuestID);
    };
    if (!dialogScript) return done();
    dialogScript->StartEndingCutscene(cutsceneID, {}, done, done);
}

void BaseStorySceneInstance::ExecuteAfterQuest(const std::string& finishedQuestID,
                                               const std::string& nextQuestID) {
    const auto quests = QuestManager::Existing();
    // In this class finishQuest runs only here, at the moment of finishing, while the persistent
    // list also runs on later starts of the scene. An effect that must still be there after a
    // reload belongs in the persistent list.
    const auto runFinished = [&](bool withFinish) {
        if (QuestExecutions* record = FindExecutions(finishedQuestID)) {
            if (withFinish) Run(&QuestExecutions::finishQuest, *record, finishedQuestID);
            Run(&QuestExecutions::persistentAfterFinishExecution, *record, finishedQuestID);
        }
    };
    if (nextQuestID.empty()) {
        // An empty ID hides all groups and then shows the first group whose own questID is empty,
        // if there is one.
        ActivateObjectsDuringQuest("");
        runFinished(true);
        return MarkNextQuestAfterEndingCutscene(finishedQuestID);
    }
    // A missing quest manager counts as an unmet level. On this path finishQuest is left out and
    // the next quest is not marked.
    if (!quests || !quests->IsQuestLevelRequirementMet(nextQuestID)) {
        runFinished(false);
        if (QuestExecutions* next = FindExecutions(nextQuestID)) {
            Run(&QuestExecutions::levelNotMetExecution, *next, nextQuestID);
        }
        // currQuestID already names the next quest, whose day and night lists must not run before
        // its level is met. InitQuests follows the clock again once it is.
        StopFollowingClock();
        return WaitForLevel();
    }
    ActivateObjectsDuringQuest(nextQuestID);
    runFinished(true);
    MarkNextQuestAfterEndingCutscene(finishedQuestID);
}

void BaseStorySceneInstance::ActivateObjectsAfterChapterComplete(bool isFinalQuestComplete) {
    // ExecuteAfterQuest does not call this at the end of the chain, so these objects change only
    // on a separate call.
    objectsAfterFinalQuest.ActivateDeactivateObjects(isFinalQuestComplete);
}

// Quest shortcuts

void BaseStorySceneInstance::AddQuestProgress(const std::string& questID) {
    if (const auto quests = QuestManager::Existing()) quests->AddQuestProgress(questID, 1);
}

void BaseStorySceneInstance::AutoCompleteQuest(const std::string& questID) {
    const auto quests = QuestManager::Existing();
    if (!quests) return;
    // Exactly one step is added whatever the quest's target, and it must come before the claim,
    // which is for a completed quest.
    quests->AddQuestProgress(questID, 1);
    quests->ClaimCompletedQuest(questID);
    StartEndingCutscene(questID, true);
}

void BaseStorySceneInstance::StartAndAutoCompleteQuest(const std::string& questID) {
    if (const auto quests = QuestManager::Existing()) quests->StartQuest(questID);
    AutoCompleteQuest(questID);
}

void BaseStorySceneInstance::StartQuestAndCutscene(const std::string& questID) {
    // The quest is started first, because without a dialogue script the next call runs the
    // startQuest list immediately.
    if (const auto quests = QuestManager::Existing()) quests->StartQuest(questID);
    StartStartingCutscene(questID);
    OfflineDataManager::Instance()->MarkSaveIsRequired();
}

void BaseStorySceneInstance::ResetQuestProgress(const std::string& questID) {
    if (const auto quests = QuestManager::Existing()) quests->ResetQuestProgress(questID);
    OfflineDataManager::Instance()->MarkSaveIsRequired();
}

void BaseStorySceneInstance::MarkNextQuestAfterEndingCutscene(const std::string& cutsceneID) {
    // The next quest is taken from currQuestID, not from a parameter, so this is meant to be
    // called after currQuestID has moved on. When Q1 ends and Q2 follows, it marks Q1 with Q2; at
    // the end of the chain the next ID is empty.
    if (const auto quests = QuestManager::Existing()) quests->MarkNextQuest(cutsceneID, currQuestID, true);
}

void BaseStorySceneInstance::TriggerEnterStartQuest(const std::string& questID, bool resetQuestProgress) {
    // The player is held before the quest starts, since the call below may already open the
    // cutscene.
    SetPlayerCanMove(false);
    SetPlayerLook(false);
    StartAndAutoCompleteQuest(questID);
    // Runs as soon as the cutscene has been started, without waiting for it to end.
    if (resetQuestProgress) ResetQuestProgress(questID);
    // A cutscene frees the player when its dialogue ends; without one nothing else would.
    if (!dialogScript || !dialogScript->IsCutsceneRunning()) {
        SetPlayerCanMove(true);
        SetPlayerLook(true);
    }
}

// The player, the HUD and windows

void BaseStorySceneInstance::SetPlayerCanMove(bool canMove) {
    if (const auto player = PlayerRole::Holder()) player->SetPlayerCanMove(canMove, kDefaultLockSource);
}

void BaseStorySceneInstance::SetPlayerLook(bool canLook) {
    if (const auto player = PlayerRole::Holder()) player->SetLook(canLook, kDefaultLockSource);
}

void BaseStorySceneInstance::SetHUD(bool enabled) {
    // The HUD is not touched directly: the request becomes the input manager's dialogue flag with
    // its sense reversed, so SetHUD(false) sets the flag to true.
    if (const auto input = GameInputManager::Existing()) input->SetIsInDialogueCutscene(!enabled);
}

// There is no single opposite; undoing it takes the same three calls with true.
void BaseStorySceneInstance::FreezePlayerAndCamera() {
    SetPlayerCanMove(false);
    SetPlayerLook(false);
    SetHUD(false);
}

void BaseStorySceneInstance::TeleportPlayer(Handle<Object> target) {
    const auto player = PlayerRole::Holder();
    if (!player || !target) return;
    player->TeleportPlayer(target->Position(), target->Rotation(), {.setRotation = true});
}

void BaseStorySceneInstance::ShowPopUpNotice(const std::string& stringID) {
    UIUtilityManager::Instance()->ShowPopUpWindow(
        PopUpWindowTypeEnum::Notice, {{.contentStringID = stringID}}, {.lockInputAndPauseGame = true});
}

void BaseStorySceneInstance::ShowPopUpTutorial(const std::string& stringID) {
    UIUtilityManager::Instance()->ShowPopUpWindow(
        PopUpWindowTypeEnum::Tutorial, {{.contentStringID = stringID}}, {.lockInputAndPauseGame = true});
}

void BaseStorySceneInstance::ShowRewardScreen(const std::string& questID) {
    const auto quests = QuestManager::Existing();
    const QuestNPC* npc = quests ? quests->GetQuestNPC(questID) : nullptr;
    // Quests without a quest giver, or whose giver does not claim automatically, show nothing
    // here.
    if (npc && npc->autoClaimReward) ForceShowRewardScreen(questID);
}

void BaseStorySceneInstance::ForceShowRewardScreen(const std::string& questID) {
    const auto quests = QuestManager::Existing();
    const std::vector<RewardData>* rewards = quests ? quests->GetQuestRewards(questID) : nullptr;
    // The giver is not asked here, but a quest with no rewards still opens no window.
    if (rewards && !rewards->empty()) ClaimRewardScript::OpenRewardScreen(*rewards);
}

void BaseStorySceneInstance::ShowPartCompleteImage() {
    if (const auto registry = StoryReferenceManager::Existing()) registry->ShowPartCompleteImage(false);
}

// Sound, clock and saving

void BaseStorySceneInstance::PlayBGM(const std::string& bgmID) {
    AudioManager::Instance()->PlayBGM(bgmID, {.crossFadeNorm = 1, .startNextBGMFromBeginning = true});
}

void BaseStorySceneInstance::PlaySceneBGM() {
    if (const auto game = GameManager::Existing()) game->PlaySceneBGM();
}

void BaseStorySceneInstance::PauseBGM() {
    AudioManager::Instance()->PauseBGM();
}

void BaseStorySceneInstance::ChangeTime(float time) {
    // The value is written as given, without a range check.
    if (const auto clock = DayNightManager::Existing()) clock->timeOfDay = time;
}

void BaseStorySceneInstance::SaveAllData() {
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true});
}

void BaseStorySceneInstance::ActivateObjectsDuringQuest(const std::string& questID) {
    // Hiding comes first, because an object shared by two groups would otherwise be hidden again
    // after its quest had shown it.
    DeactivateAllObjectsDuringQuest();
    for (const ObjectsDuringQuest& group : objectsDuringQuest) {
        if (group.questID == questID) {
            group.objects.ActivateDeactivateObjects(true);
            // Only the first group with this ID is used; a second group for the same quest would
            // be ignored.
            break;
        }
    }
}

void BaseStorySceneInstance::DeactivateAllObjectsDuringQuest() {
    for (const ObjectsDuringQuest& group : objectsDuringQuest) {
        SetAllActive(group.objects.objectsToActivate, false);
        // The objects a group turns off are hidden too, so no object of any group stays visible
        // between quests.
        SetAllActive(group.objects.objectsToDeactivate, false);
    }
}

}  // namespace varuk
