#pragma once

#include "player/interaction/TriggerEventBaseClass.h"
#include "ui/controls/LookAtCamScript.h"

namespace varuk {

class ImageBox;
class NPCQuestScript;
class NPCRigSystem;
class OnTriggerGiveItem;
class OnTriggerPayMoney;
class Slider;
class TextLabel;
struct QuestNPC;

/// The three looks of a quest giver's marker, shared by the canvas above its head and its map icon.
struct NPCQuestMarkerLooks {
    static void Describe(Type<NPCQuestMarkerLooks>& type);

    /// Shows that one of the three and hides the others.
    void Show(const Handle<Object>& marker) const;

    Handle<Object> availableQuestMarker;
    Handle<Object> onProgressQuestMarker;
    Handle<Object> finishedQuestMarker;
};

/// The canvas above a quest giver: an available, in-progress or finished marker, and the quest's icon with
/// its count. It turns to be read from the camera.
class NPCQuestCanvasScript : public LookAtCamScript {
public:
    static void Describe(Type<NPCQuestCanvasScript>& type);

    void SetQuestAvailable() { looks.Show(looks.availableQuestMarker); }
    /// Shows the finished look at once for a quest that is complete, and follows the quest's progress.
    void SetQuestOnProgress(const std::string& id);
    void UpdateProgress(const std::string& id);
    void QuestFinished(const std::string& id);

private:
    void OnDestroy() override;

    NPCQuestMarkerLooks looks;
    Handle<Object> onProgress;
    Handle<Object> onProgressImageOnly;
    Handle<ImageBox> icon;
    Handle<TextLabel> progressText;
    Handle<Slider> progressBar;
    std::string _questID;
};

/// The giver's icon on the map, which lies flat under the map's camera.
class NPCQuestMapIconScript : public Component {
public:
    static void Describe(Type<NPCQuestMapIconScript>& type);

    void SetQuestAvailable() { looks.Show(looks.availableQuestMarker); }
    void SetQuestOnProgress(const std::string& id);
    void UpdateProgress(const std::string& /*id*/) {}
    void QuestFinished(const std::string& id);

private:
    void OnFrame() override;
    void OnDestroy() override;

    NPCQuestMarkerLooks looks;
    Vec3 setRotationTo{90, 0, 0};
    std::string _questID;
};

/// The parts of a quest giver; each operation passes over a part that it lacks.
class NPCQuestUtility : public Component {
public:
    static void Describe(Type<NPCQuestUtility>& type);

    void SetQuestCanvas(bool isShown);
    void SetMapIcon(bool isAvailable);
    void SetMapIconAvailable();
    void SetMapIconInProgress(const std::string& questID);
    void SetMapIconInactive();
    void SetMapIconFinished(const std::string& questID);
    void SetActiveGiveItemInteraction(bool isShown);
    void SetActivePayMoneyInteraction(bool isShown);
    void SetEmptyInventorySlotRequired(int slots);
    void SetTalk(bool isShown);

    Handle<Object> interactionTrigger;
    Handle<NPCQuestCanvasScript> canvas;
    Handle<OnTriggerGiveItem> giveItemInteraction;
    Handle<OnTriggerPayMoney> payMoneyInteraction;
    Handle<NPCQuestMapIconScript> mapIcon;
    Handle<NPCRigSystem> npcLookRigScript;
};

/// A character who hands out one chain of quests: talk to start, bring items or money, talk to claim. One
/// that belongs to a story leaves the start and end of each quest to the story's cutscenes.
class NPCQuestScript : public Component {
public:
    static void Describe(Type<NPCQuestScript>& type);

    void Initialize();
    /// Needs a chain that has a quest going.
    void RefreshCurrQuest();
    bool IsQuestStarted() const;
    std::string GetCurrQuestID() const;
    void InteractQuestNPC();
    /// For the give-item interaction's success.
    void ProgressQuestGiveItem();
    /// For the pay-money interaction's success: one payment completes the quest.
    void ProgressQuestPayMoney();
    void RefreshCurrOngoingQuestGiveItem();
    void RefreshCurrOngoingQuestPayMoney();
    void QuestCompleteListener(const std::string& questID);
    /// The available look, or the in-progress one for this quest.
    void SetLooksAvailable();
    void SetLooksInProgress(const std::string& questID);

    const std::string& StoryID() const { return storyID; }

    Event<> onFinishQuest;

private:
    void OnStart() override;
    void OnDestroy() override;

    void RefreshOngoing(bool isGiveItem);

    std::string storyID;
    std::string startingQuestID;
    Handle<NPCQuestUtility> questUtility;
    const QuestNPC* _currentQuest = nullptr;
};

/// Talking to a quest giver, once the bag has the room that the next quest asks for.
class TriggerEnterNPCQuest : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerEnterNPCQuest>& type);

    /// Does nothing.
    void Disable() {}

    Handle<NPCQuestScript> questScript;
    int needEmptyInventorySlot = 0;
    /// Its listeners hear one talk only.
    Event<> OnInteracted;

protected:
    void OnInteract() override;
};

}  // namespace varuk
