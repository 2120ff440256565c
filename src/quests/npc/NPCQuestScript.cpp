/*
 * Takes a quest giver from offer to claim and keeps its canvas, map icon and interactions in step
 * with the quest manager. A talk passes from the trigger to InteractQuestNPC, which starts the
 * quest, claims it, or hands over to the item or money interaction; the Progress operations then
 * add the progress. The giver looks up its current quest from the chain's starting id each time it
 * refreshes. Canvas, map icon and giver each subscribe to the manager's events and must
 * unsubscribe when destroyed.
 */
#include "quests/npc/NPCQuestScript.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "player/interaction/OnTriggerGiveItem.h"
#include "player/interaction/OnTriggerPayMoney.h"
#include "quests/manager/QuestManager.h"
#include "quests/npc/NPCRigSystem.h"
#include "quests/story/BaseStorySceneInstance.h"
#include "quests/story/StoryReferenceManager.h"
#include "ui/notices/Notices.h"
#include "world/inventory/InventoryManager.h"

namespace varuk {

namespace {

// May be null, which the callers test; on destruction in particular the manager can already be
// gone.
QuestManager* Quests() {
    return QuestManager::Existing().Get();
}

}  // namespace

// Markers

void NPCQuestMarkerLooks::Describe(Type<NPCQuestMarkerLooks>& type) {
    type.Field("availableQuestMarker", &NPCQuestMarkerLooks::availableQuestMarker);
    type.Field("onProgressQuestMarker", &NPCQuestMarkerLooks::onProgressQuestMarker);
    type.Field("finishedQuestMarker", &NPCQuestMarkerLooks::finishedQuestMarker);
}

// A handle that matches none of the three, such as an unset one, hides every look that is set.
void NPCQuestMarkerLooks::Show(const Handle<Object>& marker) const {
    for (const Handle<Object>* look : {&availableQuestMarker, &onProgressQuestMarker, &finishedQuestMarker}) {
        if (*look) (*look)->SetActive(*look == marker);
    }
}

void NPCQuestCanvasScript::Describe(Type<NPCQuestCanvasScript>& type) {
    using Self = NPCQuestCanvasScript;
    type.Base<LookAtCamScript>();
    type.Field("looks", &Self::looks);
    type.Field("onProgress", &Self::onProgress);
    type.Field("onProgressImageOnly", &Self::onProgressImageOnly);
    type.Field("icon", &Self::icon);
    type.Field("progressText", &Self::progressText);
    type.Field("progressBar", &Self::progressBar);
    type.State("_questID", &Self::_questID);
}
VARUK_REGISTER(NPCQuestCanvasScript);

void NPCQuestCanvasScript::SetQuestOnProgress(const std::string& id) {
    QuestManager* quests = Quests();
    if (!quests) return;
    looks.Show(looks.onProgressQuestMarker);
    const bool imageOnly = quests->IsHideQuestProgress(id);
    if (onProgress) onProgress->SetActive(!imageOnly);
    if (onProgressImageOnly) onProgressImageOnly->SetActive(imageOnly);
    // Set before the handlers run below, because UpdateProgress and QuestFinished ignore any id
    // that differs from it.
    _questID = id;
    if (icon) {
        const auto icons = quests->GetQuestIcon(id);
        const bool hasIcon = icons && !icons->empty();
        icon->GetObject().SetActive(hasIcon);
        if (hasIcon) icon->SetSprite(icons->front());
    }
    // The handlers are called directly to draw the present state; the listeners added afterwards
    // serve later changes.
    if (quests->IsQuestComplete(id)) {
        QuestFinished(id);
    } else {
        UpdateProgress(id);
    }
    // Removing before adding keeps one subscription per handler when the canvas is given another
    // quest, or the same one again.
    quests->OnAddProgress.Remove(this, &NPCQuestCanvasScript::UpdateProgress);
    quests->OnAddProgress.Add(this, &NPCQuestCanvasScript::UpdateProgress);
    quests->OnQuestFinish.Remove(this, &NPCQuestCanvasScript::QuestFinished);
    quests->OnQuestFinish.Add(this, &NPCQuestCanvasScript::QuestFinished);
}

void NPCQuestCanvasScript::UpdateProgress(const std::string& id) {
    QuestManager* quests = Quests();
    const QuestData* data = quests ? quests->GetQuestData(id) : nullptr;
    // Progress on a quest other than the one shown is passed over.
    if (id != _questID || !data) return;
    // The bar divides by at least 1, so a maximum of 0 cannot divide by zero. The text keeps the
    // raw numbers: progress 2 of 5 reads "2/5" and sets the bar to 0.4.
    const int most = std::max(1, data->maxProgress);
    if (progressText) progressText->SetText(fmt::format("{}/{}", data->CurrentProgress, data->maxProgress));
    if (progressBar)
        progressBar->SetValue(static_cast<float>(data->CurrentProgress) / static_cast<float>(most));
}

void NPCQuestCanvasScript::QuestFinished(const std::string& id) {
    if (id == _questID) looks.Show(looks.finishedQuestMarker);
}

// The events were given a plain pointer to this canvas, which must not outlast it.
void NPCQuestCanvasScript::OnDestroy() {
    if (QuestManager* quests = Quests()) {
        quests->OnAddProgress.Remove(this);
        quests->OnQuestFinish.Remove(this);
    }
}

void NPCQuestMapIconScript::Describe(Type<NPCQuestMapIconScript>& type) {
    type.Field("looks", &NPCQuestMapIconScript::looks);
    type.Field("setRotationTo", &NPCQuestMapIconScript::setRotationTo);
}
VARUK_REGISTER(NPCQuestMapIconScript);

void NPCQuestMapIconScript::OnFrame() {
    // Written again every frame, so a rotation that reaches the icon from elsewhere is overridden
    // at the next one.
    GetObject().SetRotation(FromEuler(setRotationTo));
}

// The icon has no count to draw, so it picks its look from the quest's state at once and then
// listens for the finish alone.
void NPCQuestMapIconScript::SetQuestOnProgress(const std::string& id) {
    QuestManager* quests = Quests();
    if (!quests) return;
    _questID = id;
    looks.Show(quests->IsQuestComplete(id) ? looks.finishedQuestMarker : looks.onProgressQuestMarker);
    quests->OnQuestFinish.Remove(this, &NPCQuestMapIconScript::QuestFinished);
    quests->OnQuestFinish.Add(this, &NPCQuestMapIconScript::QuestFinished);
}

void NPCQuestMapIconScript::QuestFinished(const std::string& id) {
    if (id == _questID) looks.Show(looks.finishedQuestMarker);
}

void NPCQuestMapIconScript::OnDestroy() {
    if (QuestManager* quests = Quests()) quests->OnQuestFinish.Remove(this);
}

// The giver's parts

void NPCQuestUtility::Describe(Type<NPCQuestUtility>& type) {
    using Self = NPCQuestUtility;
    type.Field("interactionTrigger", &Self::interactionTrigger);
    type.Field("canvas", &Self::canvas);
    type.Field("giveItemInteraction", &Self::giveItemInteraction);
    type.Field("payMoneyInteraction", &Self::payMoneyInteraction);
    type.Field("mapIcon", &Self::mapIcon);
    type.Field("npcLookRigScript", &Self::npcLookRigScript);
}
VARUK_REGISTER(NPCQuestUtility);

void NPCQuestUtility::SetQuestCanvas(bool isShown) {
    if (canvas) canvas->GetObject().SetActive(isShown);
}

void NPCQuestUtility::SetMapIcon(bool isAvailable) {
    isAvailable ? SetMapIconAvailable() : SetMapIconInactive();
}

void NPCQuestUtility::SetMapIconAvailable() {
    if (!mapIcon) return;
    mapIcon->GetObject().SetActive(true);
    mapIcon->SetQuestAvailable();
}

// An empty id still makes the icon visible, with whichever look it had before.
void NPCQuestUtility::SetMapIconInProgress(const std::string& questID) {
    if (!mapIcon) return;
    mapIcon->GetObject().SetActive(true);
    if (!questID.empty()) mapIcon->SetQuestOnProgress(questID);
}

void NPCQuestUtility::SetMapIconInactive() {
    if (mapIcon) mapIcon->GetObject().SetActive(false);
}

// Only makes the icon visible; the finished look comes from the icon's own listener or from
// SetQuestOnProgress.
void NPCQuestUtility::SetMapIconFinished(const std::string& /*questID*/) {
    if (mapIcon) mapIcon->GetObject().SetActive(true);
}

void NPCQuestUtility::SetActiveGiveItemInteraction(bool isShown) {
    if (giveItemInteraction) giveItemInteraction->GetObject().SetActive(isShown);
}

void NPCQuestUtility::SetActivePayMoneyInteraction(bool isShown) {
    if (payMoneyInteraction) payMoneyInteraction->GetObject().SetActive(isShown);
}

// Stores the number on the talk trigger, which checks it at the next talk and clears it once there
// is room.
void NPCQuestUtility::SetEmptyInventorySlotRequired(int slots) {
    if (!interactionTrigger) return;
    if (const auto talk = interactionTrigger->Get<TriggerEnterNPCQuest>())
        talk->needEmptyInventorySlot = slots;
}

void NPCQuestUtility::SetTalk(bool isShown) {
    if (interactionTrigger) interactionTrigger->SetActive(isShown);
}

// The giver

void NPCQuestScript::Describe(Type<NPCQuestScript>& type) {
    using Self = NPCQuestScript;
    type.Field("storyID", &Self::storyID);
    type.Field("startingQuestID", &Self::startingQuestID).Required();
    // Required because the methods below use it without a test for null.
    type.Field("questUtility", &Self::questUtility).Required();
    type.Field("onFinishQuest", &Self::onFinishQuest);
    type.Operation("InteractQuestNPC", &Self::InteractQuestNPC);
    type.Operation("ProgressQuestGiveItem", &Self::ProgressQuestGiveItem);
    type.Operation("ProgressQuestPayMoney", &Self::ProgressQuestPayMoney);
    type.Operation("RefreshCurrQuest", &Self::RefreshCurrQuest);
    type.Operation("RefreshCurrOngoingQuestGiveItem", &Self::RefreshCurrOngoingQuestGiveItem);
    type.Operation("RefreshCurrOngoingQuestPayMoney", &Self::RefreshCurrOngoingQuestPayMoney);
}
VARUK_REGISTER(NPCQuestScript);

void NPCQuestScript::OnStart() {
    // The quest state is read only once the game manager has initialized, so until then the giver
    // has no current quest and a talk does nothing.
    GameManager::WaitUntilInitialize(this, [this] { Initialize(); });
}

void NPCQuestScript::OnDestroy() {
    if (QuestManager* quests = Quests()) quests->OnQuestFinish.Remove(this);
}

void NPCQuestScript::SetLooksAvailable() {
    if (questUtility->canvas) questUtility->canvas->SetQuestAvailable();
    questUtility->SetMapIconAvailable();
}

// A quest that is already complete gets the finished look here, as the canvas and the icon each
// test for that themselves.
void NPCQuestScript::SetLooksInProgress(const std::string& questID) {
    if (questUtility->canvas) questUtility->canvas->SetQuestOnProgress(questID);
    questUtility->SetMapIconInProgress(questID);
}

// Takes up the chain where the quest state stands. If no quest of it is going, the chain counts as
// done: the talk, canvas and icon are hidden and onFinishQuest is raised, so its listeners must
// cope with hearing it again at each start after the chain's end.
void NPCQuestScript::Initialize() {
    QuestManager* quests = Quests();
    if (!quests) return;
    const QuestData* ongoing = quests->GetQuestDataOngoingProgress(startingQuestID);
    const auto registry = StoryReferenceManager::Existing();
    if (ongoing) {
        _currentQuest = quests->GetQuestNPC(ongoing->QuestID);
        // For a giver that belongs to a story the talk is left as it is; the story learns of the
        // current quest through the registry below.
        if (storyID.empty()) questUtility->SetTalk(true);
        // A story leaves its givers' signs as they are, so a quest taken before the last save would still
        // read as waiting to be taken: every giver shows its quest's state from the start.
        if (ongoing->IsQuestStarted()) {
            SetLooksInProgress(ongoing->QuestID);
        } else {
            SetLooksAvailable();
        }
        if (!storyID.empty() && registry) registry->SetStoryInitialize(storyID, ongoing->QuestID);
        return;
    }
    _currentQuest = nullptr;
    questUtility->SetTalk(false);
    questUtility->SetQuestCanvas(false);
    questUtility->SetMapIconInactive();
    onFinishQuest.Raise();
    // The story is told even when nothing is going, with an empty id in place of a quest's.
    if (!storyID.empty() && registry) registry->SetStoryInitialize(storyID, "");
}

// Each talk takes one step: start a quest, claim a complete one, or hand something over. Both the
// start and the claim return, so the following step needs another talk.
void NPCQuestScript::InteractQuestNPC() {
    QuestManager* quests = Quests();
    if (!quests || !_currentQuest) return;
    // Copied, so the id stays usable after _currentQuest is replaced further down.
    const std::string questID = _currentQuest->QuestID;
    const auto story = [this] {
        const auto registry = StoryReferenceManager::Existing();
        return registry && !storyID.empty() ? registry->GetStoryInstance(storyID) : nullptr;
    };
    if (!quests->IsQuestStarted(questID)) {
        // Refused before anything has changed, so the same quest can be tried again at a later
        // talk.
        if (!quests->IsQuestLevelRequirementMet(questID)) return ShowLeftText("quest_level_not_met");
        PlaySFX("Quest Interact");
        quests->StartQuest(questID);
        SetLooksInProgress(questID);
        if (const auto owner = story()) owner->StartStartingCutscene(questID);
        return;
    }
    if (quests->IsQuestComplete(questID)) {
        quests->ClaimCompletedQuest(questID);
        if (const auto owner = story()) owner->StartEndingCutscene(questID, false);
        // Looked up by the id just claimed. The next quest is only shown as available here; the
        // following talk starts it.
        const std::string next = quests->GetQuestNext(questID);
        if (!next.empty()) {
            _currentQuest = quests->GetQuestNPC(next);
            SetLooksAvailable();
        } else {
            // With no current quest, further talks and both Progress operations return at once.
            _currentQuest = nullptr;
            questUtility->SetQuestCanvas(false);
            questUtility->SetMapIconInactive();
            questUtility->SetTalk(false);
        }
        return;
    }
    // A quest that is under way passes the talk on to the hand-over that is showing. An
    // interaction counts only while its object is active, which is how the refresh operations
    // choose between items and money.
    const auto giveItem = questUtility->giveItemInteraction;
    if (giveItem && giveItem->GetObject().IsActive()) giveItem->Execute();
    const auto payMoney = questUtility->payMoneyInteraction;
    if (payMoney && payMoney->GetObject().IsActive()) payMoney->Execute();
}

// Counts one hand-over per call. For a quest that needs 3, the first two calls leave the item
// interaction on and the talk off; the third swaps them, so that the player can talk to claim.
void NPCQuestScript::ProgressQuestGiveItem() {
    QuestManager* quests = Quests();
    if (!quests || !_currentQuest || !quests->IsQuestStarted(_currentQuest->QuestID)) return;
    // Copied because RefreshCurrQuest assigns _currentQuest anew before the id is used again.
    const std::string questID = _currentQuest->QuestID;
    quests->AddQuestProgress(questID, 1);
    RefreshCurrQuest();
    PlaySFX("GiveItemQuest");
    const bool complete = quests->IsQuestComplete(questID);
    questUtility->SetActiveGiveItemInteraction(!complete);
    questUtility->SetTalk(complete);
}

void NPCQuestScript::ProgressQuestPayMoney() {
    QuestManager* quests = Quests();
    if (!quests || !_currentQuest || !quests->IsQuestStarted(_currentQuest->QuestID)) return;
    // The whole maximum is added in one go, so the talk can be opened below without asking whether
    // the quest is complete.
    quests->AddQuestProgress(_currentQuest->QuestID, _currentQuest->MaxProgress);
    questUtility->SetActivePayMoneyInteraction(false);
    questUtility->SetTalk(true);
}

// Reads the chain's state again and redraws the giver. While a started quest is unfinished the
// talk is off, and QuestCompleteListener opens it when the quest finishes.
void NPCQuestScript::RefreshCurrQuest() {
    QuestManager* quests = Quests();
    const QuestData* ongoing = quests ? quests->GetQuestDataOngoingProgress(startingQuestID) : nullptr;
    // A chain that is done has nothing to show.
    if (!ongoing) return;
    _currentQuest = quests->GetQuestNPC(ongoing->QuestID);
    const bool complete = ongoing->IsQuestComplete();
    if (ongoing->IsQuestStarted()) {
        questUtility->SetTalk(complete);
        SetLooksInProgress(ongoing->QuestID);
    } else {
        questUtility->SetTalk(true);
        SetLooksAvailable();
    }
    questUtility->SetQuestCanvas(true);
    // Removed first, so repeated refreshes leave a single listener; a quest that is already
    // complete needs none.
    quests->OnQuestFinish.Remove(this, &NPCQuestScript::QuestCompleteListener);
    if (!complete) quests->OnQuestFinish.Add(this, &NPCQuestScript::QuestCompleteListener);
}

// Works once per subscription: it opens the talk for the current quest and then unsubscribes. The
// finish of another quest returns early and leaves the subscription in place, and RefreshCurrQuest
// subscribes again for a quest that is not yet complete.
void NPCQuestScript::QuestCompleteListener(const std::string& questID) {
    if (!_currentQuest || questID != _currentQuest->QuestID) return;
    questUtility->SetTalk(true);
    SetLooksAvailable();
    questUtility->SetQuestCanvas(true);
    if (QuestManager* quests = Quests())
        quests->OnQuestFinish.Remove(this, &NPCQuestScript::QuestCompleteListener);
}

// Shared by the item and money refreshes. In a started quest the talk and the chosen hand-over are
// opposites: the hand-over is on until the quest is complete, then the talk takes its place. The
// interaction that isGiveItem does not choose keeps its state.
void NPCQuestScript::RefreshOngoing(bool isGiveItem) {
    QuestManager* quests = Quests();
    const QuestData* ongoing = quests ? quests->GetQuestDataOngoingProgress(startingQuestID) : nullptr;
    if (!ongoing) return;
    _currentQuest = quests->GetQuestNPC(ongoing->QuestID);
    if (!ongoing->IsQuestStarted()) {
        // Nothing can be handed over before the quest has begun: the talk begins it.
        questUtility->SetTalk(true);
        questUtility->SetActiveGiveItemInteraction(false);
        questUtility->SetActivePayMoneyInteraction(false);
        SetLooksAvailable();
        questUtility->SetQuestCanvas(true);
        return;
    }
    const bool complete = ongoing->IsQuestComplete();
    questUtility->SetTalk(complete);
    if (isGiveItem) {
        questUtility->SetActiveGiveItemInteraction(!complete);
    } else {
        questUtility->SetActivePayMoneyInteraction(!complete);
    }
    SetLooksInProgress(ongoing->QuestID);
    questUtility->SetQuestCanvas(true);
}

void NPCQuestScript::RefreshCurrOngoingQuestGiveItem() {
    RefreshOngoing(true);
}

void NPCQuestScript::RefreshCurrOngoingQuestPayMoney() {
    RefreshOngoing(false);
}

// Asks the manager, not _currentQuest, so the answer does not depend on Initialize having run. A
// missing manager or a chain with nothing going gives false.
bool NPCQuestScript::IsQuestStarted() const {
    QuestManager* quests = Quests();
    const QuestData* ongoing = quests ? quests->GetQuestDataOngoingProgress(startingQuestID) : nullptr;
    return ongoing && ongoing->IsQuestStarted();
}

// Empty when there is no manager or when no quest of the chain is going.
std::string NPCQuestScript::GetCurrQuestID() const {
    QuestManager* quests = Quests();
    const QuestData* ongoing = quests ? quests->GetQuestDataOngoingProgress(startingQuestID) : nullptr;
    return ongoing ? ongoing->QuestID : "";
}

// Talking

void TriggerEnterNPCQuest::Describe(Type<TriggerEnterNPCQuest>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("questScript", &TriggerEnterNPCQuest::questScript);
    type.Field("needEmptyInventorySlot", &TriggerEnterNPCQuest::needEmptyInventorySlot);
    type.Field("OnInteracted", &TriggerEnterNPCQuest::OnInteracted);
    type.Operation("Disable", &TriggerEnterNPCQuest::Disable);
}
VARUK_REGISTER(TriggerEnterNPCQuest);

// A talk refused for lack of room returns before the event, so the listeners and the requirement
// both stay for the next try.
void TriggerEnterNPCQuest::OnInteract() {
    if (!questScript) return;
    if (needEmptyInventorySlot > 0) {
        const auto inventory = InventoryManager::Existing();
        // A missing inventory is treated like a full one.
        if (!inventory || inventory->ListGlobalBagItem.CheckInventoryIsFull(needEmptyInventorySlot)) {
            return ShowNotice("popup-inventory-full");
        }
        // Cleared once met, so the requirement holds for one talk until it is set again.
        needEmptyInventorySlot = 0;
    }
    questScript->InteractQuestNPC();
    OnInteracted.Raise();
    OnInteracted.RemoveAll();
}

}  // namespace varuk
