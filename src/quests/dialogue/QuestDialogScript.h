#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/texts/SubstituteText.h"
#include "engine/scene/Component.h"
#include "progression/rewards/RewardData.h"
#include "quests/dialogue/DialogueSceneInstance.h"

namespace varuk {

class NPCAnimatorControllerScript;
class NPCControllerScript;
class NPCQuestUtility;
class NPCRigSystem;

/// How the view goes to a line's fixed camera. The camera is given the matching name, by which the dialogue
/// camera's director picks the blend.
enum class CutsceneCamSwitchTypeEnum {
    Cut,
    Tween025s,
    Tween05s,
    Tween075s,
    Tween1s,
    Tween2s,
    Tween3s,
    Tween5s
};
std::string_view CameraNameOf(CutsceneCamSwitchTypeEnum type);

enum class DialogueNPCAnimTypeEnum { Talking = 0, Idle = 1, Happy = 2, Angry = 3 };
enum class DialogueNPCLookAtTypeEnum { None = 0, Player = 1, Object = 2 };

/// What a character's body and face do during a line.
struct DialogueNPCAnim {
    static void Describe(Type<DialogueNPCAnim>& type);
    bool operator==(const DialogueNPCAnim&) const = default;

    Handle<NPCAnimatorControllerScript> npc;
    DialogueNPCAnimTypeEnum animType = DialogueNPCAnimTypeEnum::Talking;
    bool notRandomAnim = false;
    int specificAnimType = 0;
};

/// Where a character looks during a line.
struct DialogueNPCLookAt {
    static constexpr float ANGLE_LIMIT_FOR_NPC_TO_TURN = 60;

    static void Describe(Type<DialogueNPCLookAt>& type);
    /// The character itself does not count.
    bool SameAs(const DialogueNPCLookAt& other) const;

    /// A quest giver's rig and object come before `npcRigSystem` and `npcObject`.
    Handle<NPCQuestUtility> npcQuestUtil;
    Handle<NPCRigSystem> npcRigSystem;
    /// What turns to face the target, where that is needed.
    Handle<Object> npcObject;
    bool headLookAt = true;
    bool bodyLookAt = false;
    DialogueNPCLookAtTypeEnum lookAtType = DialogueNPCLookAtTypeEnum::Player;
    Handle<Object> lookAtObject;
};

/// A character of a cutscene and its marks.
struct MultiNPCCutscenePos {
    static void Describe(Type<MultiNPCCutscenePos>& type);

    /// A story character that walks; when set, `npcObject` is not used.
    Handle<NPCControllerScript> NPC;
    Handle<Object> npcObject;
    Handle<Object> cutscenePos;
    Handle<Object> donePos;
    bool rotateToPlayerAtStart = false;
    float rotateToPlayerTweenDur = 0.5f;
    bool isQuestNPC = false;
};

/// One line of a cutscene.
struct MultiNPCCutsceneDialogue {
    static void Describe(Type<MultiNPCCutsceneDialogue>& type);

    /// Also the ID by which lines and answers jump here.
    std::string dialogueStringID;
    DialogueData dialogueData;
    std::vector<DialogueNPCAnim> npcAnims;
    std::vector<DialogueNPCLookAt> npcLookAt;
    /// Where the player's view turns, on a line without a fixed camera.
    Handle<Object> mainCamTarget;
    float mainCamLookAtTweenDur = 1;
    Handle<Object> staticCam;
    CutsceneCamSwitchTypeEnum prevCamToThisSwitchType = CutsceneCamSwitchTypeEnum::Cut;
    std::vector<DialogueOption> options;
    /// Empty: the following line; "---": the end; else a line's ID.
    std::string nextDialogueID;
    bool showDialogue = true;
    /// Above 0, the line goes on by itself after so many seconds.
    float duration = 0;
    std::vector<RewardData> dialogueLineStartItemPopUp;
    std::vector<RewardData> dialogueLineEndsItemPopUp;
};

/// One cutscene: its fades, its characters and marks, and its lines.
struct MultiNPCCutsceneStuff {
    static void Describe(Type<MultiNPCCutsceneStuff>& type);

    /// A quest ID; for a finishing cutscene also a quest ID, "~" and a suffix.
    std::string questID;
    float beginCutsceneFadeToBlackDur = 0.5f;
    float beginCutsceneDelayAntarFade = 0.5f;
    float beginCutsceneFadeInDur = 0.5f;
    float endCutsceneFadeToBlackDur = 0.5f;
    float endCutsceneDelayAntarFade = 0.5f;
    float endCutsceneFadeInDur = 0.5f;
    std::vector<MultiNPCCutscenePos> NPCPositions;
    Handle<Object> playerCutscenePos;
    Handle<Object> playerDonePos;
    /// When set, the fixed camera of every line.
    Handle<Object> allDialoguesCam;
    CutsceneCamSwitchTypeEnum allDialoguesCamSwitchType = CutsceneCamSwitchTypeEnum::Cut;
    std::vector<MultiNPCCutsceneDialogue> dialogues;
};

/// Plays conversations: the screen goes black, the player and the characters stand on their marks, and the
/// lines play one by one in the speech box, with gestures, looks, cameras and answers; then the screen goes
/// black again, everyone stands on their end marks and the caller is told.
class QuestDialogScript : public Component {
public:
    /// Moving on to this index ends the cutscene.
    static constexpr int kEndIndex = 999;
    /// The next line's ID that ends the cutscene, and the only answer target that runs its event.
    static constexpr std::string_view kEndID = "---";

    static void Describe(Type<QuestDialogScript>& type);

    /// Without such a cutscene only `OnNoCutscene` runs.
    void StartStartingCutscene(std::string_view cutsceneID, std::function<void()> OnCutsceneStarts = {},
                               std::function<void()> OnNoCutscene = {},
                               std::function<void()> OnCutsceneFinish = {},
                               const Substitutes& additionalSubstituteText = {});
    /// The same for a finishing cutscene; its quest is the part of the ID before the first "~".
    void StartEndingCutscene(std::string_view cutsceneID, std::function<void()> OnCutsceneStarts = {},
                             std::function<void()> OnNoCutscene = {},
                             std::function<void()> OnCutsceneFinish = {},
                             const Substitutes& additionalSubstituteText = {});
    /// The player asks to go on.
    void SkipDialogue();
    /// The player picked an answer, from 0.
    void ChooseDialogueOption(int choice);
    /// Moves to that line; -1 follows the current line's next ID.
    void GoToMultiNPCNextDialogue(int target = -1);

    bool IsCutsceneRunning() const { return currentMultiNPCCutsceneToComplete != nullptr; }
    /// Of the running cutscene; empty when idle.
    const std::string& CurrentQuestID() const { return currentCutsceneQuestIDToComplete; }
    int CurrentLineIndex() const { return currCutsceneDialogueIdx; }

    std::vector<MultiNPCCutsceneStuff> startingQuestMultiNPCCutscenes;
    std::vector<MultiNPCCutsceneStuff> finishQuestMultiNPCCutscenes;
    std::function<void()> OnStartQuestCutsceneDone;
    std::function<void()> OnFinishQuestCutsceneDone;
    bool isDialogueSkippable = false;
    std::string storyID;
    Substitutes currSubstituteTextList;

private:
    void OnCreate() override;

    static void PrepareCutscene(MultiNPCCutsceneStuff& cutscene);
    MultiNPCCutsceneStuff* Find(std::vector<MultiNPCCutsceneStuff>& list, std::string_view id);
    void StartCutscene(MultiNPCCutsceneStuff& cutscene, std::string questID, std::function<void()> onStarts,
                       std::function<void()> startDone, std::function<void()> finishDone,
                       const Substitutes& additionalSubstituteText);
    Routine StartAfterRewards(MultiNPCCutsceneStuff* cutscene, std::string questID,
                              std::function<void()> onStarts, std::function<void()> startDone,
                              std::function<void()> finishDone, Substitutes additionalSubstituteText);
    void SetUp(MultiNPCCutsceneStuff& cutscene);
    void PlayLine();
    void ApplyAnimations(const MultiNPCCutsceneDialogue& line);
    void ApplyLookAts(const MultiNPCCutsceneDialogue& line);
    void SwitchCamera(const MultiNPCCutsceneDialogue& line);
    int IndexOf(std::string_view dialogueID) const;
    void Finish(MultiNPCCutsceneStuff& cutscene, const MultiNPCCutsceneDialogue* endLine);
    void TearDown(MultiNPCCutsceneStuff& cutscene, bool isFinishing, const Event<>* endEvent);

    static void ApplyAnimation(const DialogueNPCAnim& entry);
    static void ResetAnimation(const DialogueNPCAnim& entry);
    Routine LookAt(DialogueNPCLookAt entry);
    static void ResetLookAt(const DialogueNPCLookAt& entry);
    static void TurnToward(Object& character, Vec3 target);

    /// The cutscene running now, in one of the two lists; null when idle.
    MultiNPCCutsceneStuff* currentMultiNPCCutsceneToComplete = nullptr;
    std::string currentCutsceneQuestIDToComplete;
    std::vector<DialogueNPCAnim> prevNpcAnims;
    std::vector<DialogueNPCLookAt> prevNPCLookAt;
    Handle<Object> prevStaticCam;
    int currCutsceneDialogueIdx = 0;
    /// The line's own move on, by its duration or after 5 s.
    Tween advanceCall;
    Tween viewTurn;
    Tween noLinesCall;
};

}  // namespace varuk
