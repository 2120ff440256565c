#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/foundation/Singleton.h"
#include "core/texts/SubstituteText.h"
#include "engine/base/Color.h"
#include "engine/content/Asset.h"
#include "engine/scene/Event.h"

namespace varuk {

class ImageBox;
class LanguageText;
class QuestDialogScript;
class Sprite;
class WidgetGroup;

/// Who speaks a line: a name and, where there is one, a portrait.
class NPCIconData : public Asset {
public:
    static void Describe(Type<NPCIconData>& type);

    std::string nameStringID;
    const Sprite* iconNPC = nullptr;
};

/// One line of the speech box.
struct DialogueData {
    static void Describe(Type<DialogueData>& type);

    std::string dialogueStringID;
    /// Null leaves the name and the portrait as they are.
    const NPCIconData* NPCData = nullptr;
    /// When the line is shown.
    Event<> onDialogueStart;
    /// When the window moves past it to another queued line; a cutscene raises it for its last line.
    Event<> onDialogueEnd;
};

/// An answer that the player can give to a line.
struct DialogueOption {
    static void Describe(Type<DialogueOption>& type);

    std::string textStringID;
    /// "---" ends the cutscene, and only then runs `OnOptionSelected`; else the ID of the line to go to.
    std::string nextDialogueID;
    Event<> OnOptionSelected;
};

/// One answer button.
class DialogueOptionButtonScript : public Component {
public:
    static void Describe(Type<DialogueOptionButtonScript>& type);

    void SetSelected(bool isSelected);

    Handle<Object> selectedIndicator;
    /// Never shown: answers are chosen by pointer or touch.
    Handle<Object> controlKeyboardIndicator;
    Handle<LanguageText> text;
};

/// The scene's speech box: who speaks, the line typed out, a hint to go on and up to four answers. It shows
/// lines from a queue and hands the player's presses to the cutscene that fed it, which decides what comes
/// next. It runs in real time, so it works while the game is paused.
class DialogueSceneInstance : public SceneInstance<DialogueSceneInstance> {
public:
    static constexpr float TYPING_PER_LETTER_DELAY = 0.01f;

    static void Describe(Type<DialogueSceneInstance>& type);

    /// Shows it at once when no line is shown. The callbacks are listeners of the line's two events and of
    /// `onDialogueQueueFullyDone`, each removed when the window leaves the line.
    void AddQueueDialogue(const DialogueData& dialogue, std::function<void()> onDialogueStart = {},
                          std::function<void()> onDialogueEnd = {},
                          std::function<void()> onDialogueQueueFullyDone = {},
                          const Substitutes& additionalSubstituteText = {});
    /// Leaves the shown line for the next queued one, or closes when there is none.
    void NextDialogue(const Substitutes& additionalSubstituteText = {});
    void ShowDialogueOptions(const std::vector<DialogueOption>& options,
                             const Substitutes& additionalSubstituteText = {});
    void HideDialogueOptions();
    /// The whole window layer, in real time.
    void FadeParent(bool isActive, float fadeDur);

    /// The continue control and the continue input: completes the typing, or asks the cutscene to go on.
    void NextDialogueOrChooseOption();
    void ChooseDialogueOption(int choice);
    void SkipDialogueTypingAnimation(bool stopRoutine = true);
    bool IsDialogueActive() const;
    bool IsTyping() const { return _dialogueTypingRoutine.IsRunning(); }

    /// The player's name, the seven colour tokens, then the additional ones.
    Substitutes SubstitutesFor(const Substitutes& additionalSubstituteText) const;
    const DialogueData* CurrentDialogue() const { return hasCurrentDialogue ? &_currDialogueData : nullptr; }
    const std::string& DisplayedText() const { return _currFinalStringDialogueDisplayed; }
    int QueuedCount() const { return static_cast<int>(_currDialogueQueued.size()); }

    /// The cutscene that uses the window now, if any.
    Handle<QuestDialogScript> currDialogueRunning;
    /// The runner whose cutscene has the player, from its start until everyone is back on their marks.
    /// Another runner's cutscene waits for it in `waitingCutscenes`, so that two stories never talk at once.
    Handle<QuestDialogScript> cutsceneOwner;
    std::deque<std::function<void()>> waitingCutscenes;

    Handle<WidgetGroup> _window;
    Handle<Object> nextDialogueButton;
    Handle<LanguageText> characterNameText;
    Handle<LanguageText> dialogueText;
    Handle<ImageBox> characterImage;
    Handle<LanguageText> characterNameOnlyText;
    Handle<ImageBox> dialogueWindowBG;
    Color notInUIDialogueBGColor;
    Color inUIDialogueBGColor;
    Color dialogueItemColor;
    Color dialogueNPCColor;
    Color dialogueNormalColor;
    Color dialogueImportantColor;
    Color dialoguePlaceColor;
    Color dialogueKpColor;
    Color dialogueCrystalColor;
    float _durationFadeInOut = 0.2f;
    Event<> onDialogueQueueFullyDone;
    Handle<Object> dialogueOptionButtonsParent;
    std::vector<Handle<DialogueOptionButtonScript>> dialogueOptionButtons;
    int currSelectedOption = 0;
    int currOptionsAmount = 0;
    Handle<Object> continueInfo;

private:
    void InitializeAwake() override;
    void OnFrame() override;

    void ShowDialogue(const Substitutes& additionalSubstituteText);
    void SetDialogueNameAndText(const DialogueData& dialogue, bool typing, const Substitutes& substitutes);
    Routine TypeDialogue(std::string text);
    void ShowTypedUpTo(std::size_t position);
    void FadeWindow(float to);

    bool _isCurrentDialogueHaveDialogueOptions = false;
    std::deque<DialogueData> _currDialogueQueued;
    DialogueData _currDialogueData;
    bool hasCurrentDialogue = false;
    int _currDialogueIndex = 0;
    Tween _tweenFadeInOut;
    Handle<WidgetGroup> canvasGroup;
    Tween parentTweenID;
    std::string _currFinalStringDialogueDisplayed;
    RoutineId _dialogueTypingRoutine;
    /// Spans that show at once while a line types: a tag from its "<" to its ">".
    std::map<std::string, std::string> DIALOGUE_STRING_ANIMATION_BYPASS_DICT{{"<", ">"}};
    /// What the callbacks given with the queued lines added to `onDialogueQueueFullyDone`. Those added to a
    /// line's events go with the line.
    std::vector<ListenerId> queueDoneListeners;
};

}  // namespace varuk
