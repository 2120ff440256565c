#pragma once

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/scene/Component.h"
#include "quests/story/QuestExecutions.h"

namespace varuk {

class NPCQuestScript;
class QuestDialogScript;

/// Objects shown only while one quest is current.
struct ObjectsDuringQuest {
    static void Describe(Type<ObjectsDuringQuest>& type);

    std::string questID;
    ObjectsToActivateDeactivate objects;
};

/// Objects that follow whether a whole chain is done.
struct ObjectsActivateDeactivateAfterQuest {
    static void Describe(Type<ObjectsActivateDeactivateAfterQuest>& type);

    /// The first list shows when the chain is done, the second when it is not.
    void ActivateDeactivateObjects(bool isQuestComplete) const;

    std::vector<Handle<Object>> activateAfterQuest;
    std::vector<Handle<Object>> deactivateAfterQuest;
};

/// One quest chain told in one scene: its quest givers, the objects of each quest, the cutscenes before and
/// after each, and the executions of each phase. It waits until a quest giver of its chain starts it with
/// the chain's current quest, and then follows the quest manager and the clock. See docs/story.md.
class BaseStorySceneInstance : public Component {
public:
    static void Describe(Type<BaseStorySceneInstance>& type);

    /// The first parameter is the current quest, empty when the chain is done. Only the first call counts.
    virtual void InitializeStory(const std::vector<std::string>& parameters);
    virtual void InitQuests();
    virtual void QuestLevelReachedListener(const std::string& questID);
    virtual void DoQuestPersistentExecutions();
    virtual void OnDayStartEventCallback();
    virtual void OnNightStartEventCallback();
    virtual void OnQuestProgressedBySleepingListener(const std::string& questID);
    virtual void SkipDialogue();
    virtual void ChooseDialogueOption(int choice);
    virtual void StartStartingCutscene(const std::string& cutsceneID);
    /// `autoCompleteQuest` changes nothing.
    virtual void StartEndingCutscene(const std::string& cutsceneID, bool autoCompleteQuest);
    /// After the quest's finishing cutscene; an empty `nextQuestID` ends the chain.
    virtual void ExecuteAfterQuest(const std::string& currQuestID, const std::string& nextQuestID);
    virtual void ActivateObjectsAfterChapterComplete(bool isFinalQuestComplete);

    bool IsStoryIDMatch(std::string_view id) const { return id == storyID; }
    const std::string& StoryID() const { return storyID; }
    const std::string& CurrQuestID() const { return currQuestID; }
    bool IsInitialized() const { return isInitialized; }

    // Quest shortcuts.

    void AddQuestProgress(const std::string& questID);
    void AutoCompleteQuest(const std::string& questID);
    /// Start, one step, claim, then the finishing cutscene.
    void StartAndAutoCompleteQuest(const std::string& questID);
    void StartQuestAndCutscene(const std::string& questID);
    void ResetQuestProgress(const std::string& questID);
    void MarkNextQuestAfterEndingCutscene(const std::string& cutsceneID);
    /// Holds the player while the quest's cutscene plays, and lets go when there is none.
    void TriggerEnterStartQuest(const std::string& questID, bool resetQuestProgress);

    // The player, the HUD and windows.

    void SetPlayerCanMove(bool canMove);
    void SetPlayerLook(bool canLook);
    void SetHUD(bool enabled);
    void FreezePlayerAndCamera();
    void TeleportPlayer(Handle<Object> target);
    void ShowPopUpNotice(const std::string& stringID);
    void ShowPopUpTutorial(const std::string& stringID);
    void ShowPopUpNoticeMobileOnly(const std::string& stringID) { ShowPopUpNotice(stringID); }
    void ShowPopUpTutorialMobileOnly(const std::string& stringID) { ShowPopUpTutorial(stringID); }
    /// Only for a quest that pays at its claim.
    void ShowRewardScreen(const std::string& questID);
    void ForceShowRewardScreen(const std::string& questID);
    void ShowPartCompleteImage();

    // Sound, clock and saving.

    void PlayBGM(const std::string& bgmID);
    void PlaySceneBGM();
    void PauseBGM();
    void ChangeTime(float time);
    /// Refused, as every save is, while the stall is open or the tutorial runs.
    void SaveAllData();

    void ActivateObjectsDuringQuest(const std::string& questID);
    void DeactivateAllObjectsDuringQuest();

    std::vector<QuestExecutions> questExecutions;

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// The base initialisation from the current quest on; a story that overrides `InitializeStory` goes on
    /// with it.
    void InitializeFromCurrentQuest(const std::vector<std::string>& parameters);
    QuestExecutions* FindExecutions(std::string_view questID);
    void Run(QuestExecutionList QuestExecutions::*phase, QuestExecutions& record, const std::string& questID);
    void FollowClock();
    void StopFollowingClock();
    void WaitForLevel();

    std::string storyID;
    std::string currQuestID;
    Handle<QuestDialogScript> dialogScript;
    std::vector<Handle<NPCQuestScript>> npcQuests;
    bool isInitialized = false;
    std::vector<Handle<Object>> objectsToDeactivateOnInitialize;
    std::vector<ObjectsDuringQuest> objectsDuringQuest;
    ObjectsActivateDeactivateAfterQuest objectsAfterFinalQuest;
    Handle<Object> currentActiveSequence;

private:
    bool isFollowingClock = false;
    bool isWaitingForLevel = false;
};

}  // namespace varuk
