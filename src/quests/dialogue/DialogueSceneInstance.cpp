/*
 * Types queued lines into the speech box and passes presses on to the running cutscene.
 * AddQueueDialogue queues a line and shows it at once if none is current; ShowDialogue takes the
 * front line, fills in speaker and text, starts the typing and fades the window in. Typing ends in
 * SkipDialogueTypingAnimation, whether it ran out or was cut short, and the answer buttons appear
 * there. NextDialogue moves to the next queued line or fades the window out. ShowDialogueOptions
 * has to come before the typing ends, because that end reads the flag it sets.
 */
#include "quests/dialogue/DialogueSceneInstance.h"

#include "core/game/GameInputManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/TextTable.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/widgets/ImageBox.h"
#include "quests/dialogue/QuestDialogScript.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

constexpr const char* kUnnamedPlayerTextID = "player-name-default";

// The colour's alpha is replaced by 1, so a transparent colour set in the scene still tints the
// text fully.
std::string Tag(Color color) {
    return "<" + color.WithAlpha(1).ToHex() + ">";
}

/// Just past the character that starts there, so that a letter of several bytes appears whole.
std::size_t AfterCharacter(const std::string& text, std::size_t position) {
    // Steps over the lead byte, then over UTF-8 continuation bytes, whose top two bits are 10. For
    // "é" (C3 A9) at position 4 it goes to 5, sees A9 & C0 = 80, and returns 6.
    ++position;
    while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) ++position;
    return position;
}

}  // namespace

void NPCIconData::Describe(Type<NPCIconData>& type) {
    type.Field("nameStringID", &NPCIconData::nameStringID).Names(TextIds()).Required();
    type.Field("iconNPC", &NPCIconData::iconNPC);
}
VARUK_REGISTER(NPCIconData);

void DialogueData::Describe(Type<DialogueData>& type) {
    type.Field("dialogueStringID", &DialogueData::dialogueStringID).Names(TextIds());
    type.Field("NPCData", &DialogueData::NPCData);
    type.Field("onDialogueStart", &DialogueData::onDialogueStart);
    type.Field("onDialogueEnd", &DialogueData::onDialogueEnd);
}

void DialogueOption::Describe(Type<DialogueOption>& type) {
    type.Field("textStringID", &DialogueOption::textStringID).Names(TextIds()).Required();
    type.Field("nextDialogueID", &DialogueOption::nextDialogueID);
    type.Field("OnOptionSelected", &DialogueOption::OnOptionSelected);
}

void DialogueOptionButtonScript::Describe(Type<DialogueOptionButtonScript>& type) {
    type.Field("selectedIndicator", &DialogueOptionButtonScript::selectedIndicator);
    type.Field("controlKeyboardIndicator", &DialogueOptionButtonScript::controlKeyboardIndicator);
    type.Field("text", &DialogueOptionButtonScript::text).Required();
    type.Operation("SetSelected", &DialogueOptionButtonScript::SetSelected);
}
VARUK_REGISTER(DialogueOptionButtonScript);

void DialogueOptionButtonScript::SetSelected(bool isSelected) {
    if (selectedIndicator) selectedIndicator->SetActive(isSelected);
    if (controlKeyboardIndicator) controlKeyboardIndicator->SetActive(false);
}

void DialogueSceneInstance::Describe(Type<DialogueSceneInstance>& type) {
    type.Field("_window", &DialogueSceneInstance::_window).Required();
    type.Field("nextDialogueButton", &DialogueSceneInstance::nextDialogueButton);
    type.Field("characterNameText", &DialogueSceneInstance::characterNameText).Required();
    type.Field("dialogueText", &DialogueSceneInstance::dialogueText).Required();
    type.Field("characterImage", &DialogueSceneInstance::characterImage).Required();
    type.Field("characterNameOnlyText", &DialogueSceneInstance::characterNameOnlyText).Required();
    type.Field("dialogueWindowBG", &DialogueSceneInstance::dialogueWindowBG);
    type.Field("notInUIDialogueBGColor", &DialogueSceneInstance::notInUIDialogueBGColor);
    type.Field("inUIDialogueBGColor", &DialogueSceneInstance::inUIDialogueBGColor);
    type.Field("dialogueItemColor", &DialogueSceneInstance::dialogueItemColor);
    type.Field("dialogueNPCColor", &DialogueSceneInstance::dialogueNPCColor);
    type.Field("dialogueNormalColor", &DialogueSceneInstance::dialogueNormalColor);
    type.Field("dialogueImportantColor", &DialogueSceneInstance::dialogueImportantColor);
    type.Field("dialoguePlaceColor", &DialogueSceneInstance::dialoguePlaceColor);
    type.Field("dialogueKpColor", &DialogueSceneInstance::dialogueKpColor);
    type.Field("dialogueCrystalColor", &DialogueSceneInstance::dialogueCrystalColor);
    type.Field("_durationFadeInOut", &DialogueSceneInstance::_durationFadeInOut);
    type.Field("onDialogueQueueFullyDone", &DialogueSceneInstance::onDialogueQueueFullyDone);
    type.Field("dialogueOptionButtonsParent", &DialogueSceneInstance::dialogueOptionButtonsParent).Required();
    type.Field("dialogueOptionButtons", &DialogueSceneInstance::dialogueOptionButtons);
    type.Field("continueInfo", &DialogueSceneInstance::continueInfo);
    type.Operation("NextDialogueOrChooseOption", &DialogueSceneInstance::NextDialogueOrChooseOption);
    type.Operation("ChooseDialogueOption", &DialogueSceneInstance::ChooseDialogueOption);
    type.Operation("FadeParent", &DialogueSceneInstance::FadeParent);
}
VARUK_REGISTER(DialogueSceneInstance);

void DialogueSceneInstance::InitializeAwake() {
    // The group on this object itself, apart from `_window`: FadeParent fades this one and
    // FadeWindow the other, so the two alphas do not disturb each other.
    canvasGroup = Get<WidgetGroup>();
    _window->GetObject().SetActive(false);
    dialogueOptionButtonsParent->SetActive(false);
    for (const auto& button : dialogueOptionButtons) {
        if (button->controlKeyboardIndicator) button->controlKeyboardIndicator->SetActive(false);
    }
}

void DialogueSceneInstance::OnFrame() {
    if (!IsDialogueActive()) return;
    const InputAction* next = The<Input>().FindAction("Next Dialogue");
    if (next && next->WasPressed()) NextDialogueOrChooseOption();
}

bool DialogueSceneInstance::IsDialogueActive() const {
    // Judged by the object's own active flag and not by its alpha. The window therefore still
    // counts as active while it fades out, and also while FadeParent has made the layer invisible.
    return _window && _window->GetObject().IsActiveSelf();
}

Substitutes DialogueSceneInstance::SubstitutesFor(const Substitutes& additionalSubstituteText) const {
    const auto save = OfflineDataManager::Existing();
    // A new game's name is a placeholder, which no line should say aloud.
    static const std::string placeholder = PlayerData_Storage::NewGame().playerName;
    // A missing save, an empty name and the new-game placeholder all lead to the translated
    // default name.
    const bool isNamed = save && !save->playerName.empty() && save->playerName != placeholder;
    Substitutes list{{"{{playerName}}", isNamed ? save->playerName : Translate(kUnnamedPlayerTextID)},
                     {"{WARNA_ITEM}", Tag(dialogueItemColor)},
                     {"{WARNA_NPC}", Tag(dialogueNPCColor)},
                     {"{WARNA_ORIGINAL}", Tag(dialogueNormalColor)},
                     {"{WARNA_IMPORTANT}", Tag(dialogueImportantColor)},
                     {"{WARNA_PLACE}", Tag(dialoguePlaceColor)},
                     {"{WARNA_KP}", Tag(dialogueKpColor)},
                     {"{WARNA_CRYSTAL}", Tag(dialogueCrystalColor)}};
    list.insert(list.end(), additionalSubstituteText.begin(), additionalSubstituteText.end());
    return list;
}

void DialogueSceneInstance::AddQueueDialogue(const DialogueData& dialogue, std::function<void()> onStart,
                                             std::function<void()> onEnd, std::function<void()> onQueueDone,
                                             const Substitutes& additionalSubstituteText) {
    // The queue gets its own copy of the line. The callbacks below are added to that copy, so the
    // authored line does not gather listeners each time it is played.
    DialogueData& queued = _currDialogueQueued.emplace_back(dialogue);
    if (onStart) queued.onDialogueStart.Add(this, std::move(onStart));
    if (onEnd) queued.onDialogueEnd.Add(this, std::move(onEnd));
    if (onQueueDone) queueDoneListeners.push_back(onDialogueQueueFullyDone.Add(this, std::move(onQueueDone)));
    // The substitutes serve only a line that is shown right now. They are not stored with a queued
    // line; NextDialogue has to be given them again when that line's turn comes.
    if (!hasCurrentDialogue) ShowDialogue(additionalSubstituteText);
}

// Takes the front line out of the queue and makes it current. Its text, name and portrait are set
// before the window object is switched on, so the previous line does not flash up.
void DialogueSceneInstance::ShowDialogue(const Substitutes& additionalSubstituteText) {
    if (_currDialogueQueued.empty()) return;
    _currDialogueIndex = 0;
    _currDialogueData = std::move(_currDialogueQueued.front());
    _currDialogueQueued.pop_front();
    hasCurrentDialogue = true;
    // The answers of the line show once it has been typed.
    dialogueOptionButtonsParent->SetActive(false);
    SetDialogueNameAndText(_currDialogueData, true, SubstitutesFor(additionalSubstituteText));

    // FadeWindow starts from the present alpha, so it is set to 0 here to make each new line fade
    // in from nothing, even when the window was already open.
    _window->SetAlpha(0);
    _window->GetObject().SetActive(true);
    // Raised with the line already current: a listener that queues another line only appends it,
    // and CurrentDialogue gives this one.
    _currDialogueData.onDialogueStart.Raise();

    if (dialogueWindowBG) {
        const auto modes = GameInputManager::Existing();
        dialogueWindowBG->SetColor(modes && modes->IsInUIPanel() ? inUIDialogueBGColor
                                                                 : notInUIDialogueBGColor);
    }
    FadeWindow(1);
}

void DialogueSceneInstance::FadeWindow(float to) {
    // Without this an unfinished fade the other way would keep writing its own alpha to the
    // window.
    _tweenFadeInOut.Cancel();
    const Handle<WidgetGroup> window = _window;
    _tweenFadeInOut = Tween::Value(this, window->Alpha(), to, _durationFadeInOut, [window](float alpha) {
                          window->SetAlpha(alpha);
                      }).RealTime();
    if (to == 0) {
        _tweenFadeInOut = _tweenFadeInOut.OnComplete([this] {
            // The object is switched off only if no line has become current by the time the fade
            // ends.
            if (!hasCurrentDialogue) _window->GetObject().SetActive(false);
        });
    }
}

void DialogueSceneInstance::SetDialogueNameAndText(const DialogueData& dialogue, bool typing,
                                                   const Substitutes& substitutes) {
    // A speaker with a portrait uses the name text beside the image; one without uses the separate
    // name-only text. Exactly one of the two name texts is on.
    if (const NPCIconData* speaker = dialogue.NPCData) {
        const bool hasPortrait = speaker->iconNPC != nullptr;
        characterImage->GetObject().SetActive(hasPortrait);
        characterNameText->GetObject().SetActive(hasPortrait);
        characterNameOnlyText->GetObject().SetActive(!hasPortrait);
        if (hasPortrait) {
            characterNameText->SetStringID(speaker->nameStringID);
            characterImage->SetSprite(speaker->iconNPC);
        } else {
            characterNameOnlyText->SetStringID(speaker->nameStringID);
        }
    }
    std::string text;
    if (!LanguageLibraryManager::GetText(dialogue.dialogueStringID, text)) {
        text = LanguageLibraryManager::GetText(dialogue.dialogueStringID);
    }
    // Tokens are replaced before typing starts, because the routine walks the final text and steps
    // over the colour tags that the replacement brings in.
    text = substitutes.AppliedTo(std::move(text));
    if (typing) {
        // A second routine over the same widget would fight the first for the visible count, so
        // the old one is stopped before the new one starts.
        StopRoutine(_dialogueTypingRoutine);
        _dialogueTypingRoutine = StartRoutine(TypeDialogue(std::move(text)));
    } else {
        dialogueText->SetStringIDText(dialogue.dialogueStringID, substitutes);
        dialogueText->SetVisibleCharacters(-1);
    }
}

// Types by raising the number of visible characters; the whole text is set once at the start. The
// parameter is taken by value because the routine lives on after its caller's string is gone.
// `position` counts bytes, not characters.
Routine DialogueSceneInstance::TypeDialogue(std::string text) {
    _currFinalStringDialogueDisplayed = text;
    dialogueText->SetPlainText(text);
    std::size_t position = 0;
    while (true) {
        // The position can pass the end by one. In "a<b>" the tag moves it from 1 to 4, the size;
        // after the wait AfterCharacter makes it 5, and this test ends the loop.
        if (position >= text.size()) {
            // The routine is ending by itself here, so it asks for no stop and only for the final
            // state.
            SkipDialogueTypingAnimation(false);
            co_return;
        }
        // Tags show whole, also several in a row.
        for (const auto& [open, close] : DIALOGUE_STRING_ANIMATION_BYPASS_DICT) {
            while (text.compare(position, open.size(), open) == 0) {
                const std::size_t end = text.find(close, position);
                // An opening "<" without a ">" after it is typed like an ordinary character.
                // Without the break the inner loop would not end.
                if (end == std::string::npos) break;
                position = end + close.size();
            }
        }
        // With "<b><i>Hi" the first pass shows up to byte 6, both tags and no letter, and the next
        // pass adds the "H".
        ShowTypedUpTo(position);
        co_await RealSeconds(TYPING_PER_LETTER_DELAY);
        position = AfterCharacter(text, position);
    }
}

// Translates a byte position into the widget's own count. Tags and letters of several bytes make
// the two differ, so the widget is asked how many characters the typed prefix holds.
void DialogueSceneInstance::ShowTypedUpTo(std::size_t position) {
    const std::string_view typed = std::string_view(_currFinalStringDialogueDisplayed).substr(0, position);
    dialogueText->SetVisibleCharacters(dialogueText->CharacterCountOf(typed));
}

// The one place where typing ends, by itself or by a press. It shows the full line and opens the
// answers if the line has them.
void DialogueSceneInstance::SkipDialogueTypingAnimation(bool stopRoutine) {
    if (stopRoutine) StopRoutine(_dialogueTypingRoutine);
    dialogueText->SetPlainText(_currFinalStringDialogueDisplayed);
    // Here -1 lifts the limit, so the whole text is visible.
    dialogueText->SetVisibleCharacters(-1);
    if (_isCurrentDialogueHaveDialogueOptions) dialogueOptionButtonsParent->SetActive(true);
    // IsTyping reads this ID. Clearing it makes the next press go on to the cutscene instead of
    // completing the line again.
    _dialogueTypingRoutine = {};
}

void DialogueSceneInstance::NextDialogue(const Substitutes& additionalSubstituteText) {
    // Brings the text to its full state and stops the routine, which would otherwise go on typing
    // the line being left.
    if (IsTyping()) SkipDialogueTypingAnimation();
    ++_currDialogueIndex;
    if (!_currDialogueQueued.empty()) {
        // The listeners that were added for the line go with it.
        const DialogueData left = std::move(_currDialogueData);
        // The line was moved into a local so that its listeners stay alive while they run, and so
        // that ShowDialogue can fill the member with the next line. The end event comes before the
        // next line's start event.
        left.onDialogueEnd.Raise();
        ShowDialogue(additionalSubstituteText);
        return;
    }
    _currDialogueData = {};
    // Cleared before the event, so its listeners find no current line.
    hasCurrentDialogue = false;
    onDialogueQueueFullyDone.Raise();
    // The callbacks given with queued lines serve one emptying of the queue and are removed after
    // it. Listeners set up in the scene stay. The list is emptied first, so the loop works on its
    // own copy.
    for (const ListenerId id : std::exchange(queueDoneListeners, {})) onDialogueQueueFullyDone.Remove(id);
    if (IsDialogueActive()) FadeWindow(0);
}

// Only fills the buttons. Their parent stays as it is and opens when the typing ends, so the
// player reads the line before answering.
void DialogueSceneInstance::ShowDialogueOptions(const std::vector<DialogueOption>& options,
                                                const Substitutes& additionalSubstituteText) {
    _isCurrentDialogueHaveDialogueOptions = true;
    // All buttons are reset first, so that a line with two answers does not keep the third button
    // of the line before it.
    for (const auto& button : dialogueOptionButtons) {
        button->SetSelected(false);
        button->GetObject().SetActive(false);
    }
    const Substitutes substitutes = SubstitutesFor(additionalSubstituteText);
    for (std::size_t index = 0; index < options.size(); ++index) {
        // Answers beyond the available buttons are dropped with a warning: with four buttons and
        // five answers, index 4 stops the loop and the first four remain usable.
        if (index >= dialogueOptionButtons.size()) {
            Log::Warning("MORE THAN 4 DIALOGUE OPTIONS!");
            break;
        }
        DialogueOptionButtonScript& button = *dialogueOptionButtons[index];
        button.GetObject().SetActive(true);
        button.text->SetStringIDText(options[index].textStringID, substitutes);
        if (button.controlKeyboardIndicator) button.controlKeyboardIndicator->SetActive(false);
    }
    // A line with answers moves on by a choice, so the hint to continue would mislead.
    if (continueInfo) continueInfo->SetActive(false);
}

// Clearing the flag matters as much as hiding the buttons: otherwise the end of the next line's
// typing would open them again.
void DialogueSceneInstance::HideDialogueOptions() {
    dialogueOptionButtonsParent->SetActive(false);
    _isCurrentDialogueHaveDialogueOptions = false;
    if (continueInfo) continueInfo->SetActive(true);
}

// Changes only the alpha of the layer. A line faded out this way stays current and goes on typing
// unseen.
void DialogueSceneInstance::FadeParent(bool isActive, float fadeDur) {
    // Also needed for the immediate change below, which a running fade would overwrite on its next
    // step.
    parentTweenID.Cancel();
    const Handle<WidgetGroup> layer = canvasGroup;
    if (!layer) return;
    if (fadeDur <= 0) {
        layer->SetAlpha(isActive ? 1 : 0);
        return;
    }
    parentTweenID = Tween::Value(this, layer->Alpha(), isActive ? 1.0f : 0.0f, fadeDur, [layer](float alpha) {
                        layer->SetAlpha(alpha);
                    }).RealTime();
}

// The first press completes a line that is still typing, the second asks the cutscene to go on.
// While the answers are open a press does nothing, so a line with answers cannot be passed without
// choosing.
void DialogueSceneInstance::NextDialogueOrChooseOption() {
    if (IsTyping()) {
        SkipDialogueTypingAnimation();
        return;
    }
    const Handle<QuestDialogScript> runner = currDialogueRunning;
    if (runner && runner->isDialogueSkippable && IsDialogueActive() &&
        !dialogueOptionButtonsParent->IsActiveSelf()) {
        runner->SkipDialogue();
    }
}

void DialogueSceneInstance::ChooseDialogueOption(int choice) {
    // Closed before the choice is handed over, so the old answers are gone when the cutscene
    // reacts. The next line sets up its own.
    dialogueOptionButtonsParent->SetActive(false);
    if (const Handle<QuestDialogScript> runner = currDialogueRunning) runner->ChooseDialogueOption(choice);
}

}  // namespace varuk
