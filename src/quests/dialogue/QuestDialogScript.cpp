/*
 * Plays staged conversations: takes the player and the characters to their marks, feeds the speech
 * box line by line and puts everyone back. StartCutscene claims the shared window through
 * `cutsceneOwner` or waits for it; then SetUp, PlayLine, GoToMultiNPCNextDialogue for each step,
 * Finish and TearDown follow. The current cutscene pointer is cleared in Finish, but the claim
 * lasts until TearDown, which hands it to the next waiting story. Pointers into the two cutscene
 * lists are kept across fades and waits, so those lists must not be resized meanwhile.
 */
#include "quests/dialogue/QuestDialogScript.h"

#include <algorithm>

#include "core/game/GameInputManager.h"
#include "core/texts/TextTable.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "player/hub/PlayerScript.h"
#include "player/interaction/PlayerInteractScript.h"
#include "player/movement/PlayerFootsteps.h"
#include "player/rig/Player.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "quests/npc/NPCControllerScript.h"
#include "quests/npc/NPCQuestScript.h"
#include "quests/npc/NPCRigSystem.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {
namespace {

// Wait before a cutscene without lines finishes by itself.
constexpr float kNoLinesDelay = 0.05f;
constexpr float kWindowFadeIn = 0.1f;
// How long a line with a hidden window lasts when it has no duration of its own. The player cannot
// skip such a line, so something has to end it.
constexpr float kUnshownLineSeconds = 5;
constexpr float kTurnSeconds = 0.25f;

Handle<PlayerScript> ThePlayer() {
    return PlayerScript::Existing();
}

// Does nothing when the player or a part on the way to the footsteps is missing. SetUp mutes and
// TearDown unmutes, so each cutscene has to reach TearDown to give the sound back.
void MuteFootsteps(bool muted) {
    const auto player = ThePlayer();
    if (player && player->playerMovementScript && player->playerMovementScript->footsteps) {
        player->playerMovementScript->footsteps->isMuteAllFootsteps = muted;
    }
}

void PlaceObject(Object& object, const Object& mark) {
    object.SetPose(mark.Position(), mark.Rotation());
}

void PlacePlayer(const Object& mark) {
    if (const auto player = ThePlayer()) {
        player->TeleportPlayer(mark.Position(), mark.Rotation(),
                               {.setRotation = true, .fixStandingHeight = true});
    }
}

/// Level, toward the point; none when it lies straight above or below.
std::optional<Quat> HeadingToward(Vec3 from, Vec3 to) {
    Vec3 direction = to - from;
    // Dropping the height keeps a character upright when it turns. From (0,0,0) to (3,2,4) the
    // direction becomes (3,0,4), normalised to (0.6,0,0.8).
    direction.y = 0;
    // Normalising a vector of almost no length would divide by nearly zero and give a useless
    // rotation.
    if (glm::length(direction) < 0.00001f) return std::nullopt;
    return LookRotation(glm::normalize(direction));
}

}  // namespace

// The text becomes the name of a static camera's object, set in PrepareCutscene and again in
// SwitchCamera, so the name carries the kind of switch.
std::string_view CameraNameOf(CutsceneCamSwitchTypeEnum type) {
    using enum CutsceneCamSwitchTypeEnum;
    switch (type) {
        case Cut:
            return "Cam Cutscene Cut";
        case Tween025s:
            return "Cam Cutscene Tween 0.25s";
        case Tween05s:
            return "Cam Cutscene Tween 0.5s";
        case Tween075s:
            return "Cam Cutscene Tween 0.75s";
        case Tween1s:
            return "Cam Cutscene Tween 1s";
        case Tween2s:
            return "Cam Cutscene Tween 2s";
        case Tween3s:
            return "Cam Cutscene Tween 3s";
        case Tween5s:
            return "Cam Cutscene Tween 5s";
    }
    // Reached only by a value that matches none of the cases, which then counts as a cut.
    return "Cam Cutscene Cut";
}

void DialogueNPCAnim::Describe(Type<DialogueNPCAnim>& type) {
    type.Field("npc", &DialogueNPCAnim::npc);
    type.Field("animType", &DialogueNPCAnim::animType);
    type.Field("notRandomAnim", &DialogueNPCAnim::notRandomAnim);
    type.Field("specificAnimType", &DialogueNPCAnim::specificAnimType);
}

void DialogueNPCLookAt::Describe(Type<DialogueNPCLookAt>& type) {
    type.Field("npcQuestUtil", &DialogueNPCLookAt::npcQuestUtil);
    type.Field("npcRigSystem", &DialogueNPCLookAt::npcRigSystem);
    type.Field("npcObject", &DialogueNPCLookAt::npcObject);
    type.Field("headLookAt", &DialogueNPCLookAt::headLookAt);
    type.Field("bodyLookAt", &DialogueNPCLookAt::bodyLookAt);
    type.Field("lookAtType", &DialogueNPCLookAt::lookAtType);
    type.Field("lookAtObject", &DialogueNPCLookAt::lookAtObject);
}

// Decides whether a look-at carries on from one line to the next. `npcObject` takes no part, so
// entries that differ only there count as the same and are not started again.
bool DialogueNPCLookAt::SameAs(const DialogueNPCLookAt& other) const {
    return npcQuestUtil == other.npcQuestUtil && npcRigSystem == other.npcRigSystem &&
           lookAtType == other.lookAtType && bodyLookAt == other.bodyLookAt &&
           headLookAt == other.headLookAt && lookAtObject == other.lookAtObject;
}

void MultiNPCCutscenePos::Describe(Type<MultiNPCCutscenePos>& type) {
    type.Field("NPC", &MultiNPCCutscenePos::NPC);
    type.Field("npcObject", &MultiNPCCutscenePos::npcObject);
    type.Field("cutscenePos", &MultiNPCCutscenePos::cutscenePos);
    type.Field("donePos", &MultiNPCCutscenePos::donePos);
    type.Field("rotateToPlayerAtStart", &MultiNPCCutscenePos::rotateToPlayerAtStart);
    type.Field("rotateToPlayerTweenDur", &MultiNPCCutscenePos::rotateToPlayerTweenDur);
    type.Field("isQuestNPC", &MultiNPCCutscenePos::isQuestNPC);
}

void MultiNPCCutsceneDialogue::Describe(Type<MultiNPCCutsceneDialogue>& type) {
    type.Field("dialogueStringID", &MultiNPCCutsceneDialogue::dialogueStringID).Names(TextIds()).Required();
    type.Field("dialogueData", &MultiNPCCutsceneDialogue::dialogueData);
    type.Field("npcAnims", &MultiNPCCutsceneDialogue::npcAnims);
    type.Field("npcLookAt", &MultiNPCCutsceneDialogue::npcLookAt);
    type.Field("mainCamTarget", &MultiNPCCutsceneDialogue::mainCamTarget);
    type.Field("mainCamLookAtTweenDur", &MultiNPCCutsceneDialogue::mainCamLookAtTweenDur);
    type.Field("staticCam", &MultiNPCCutsceneDialogue::staticCam);
    type.Field("prevCamToThisSwitchType", &MultiNPCCutsceneDialogue::prevCamToThisSwitchType);
    type.Field("options", &MultiNPCCutsceneDialogue::options);
    type.Field("nextDialogueID", &MultiNPCCutsceneDialogue::nextDialogueID);
    type.Field("showDialogue", &MultiNPCCutsceneDialogue::showDialogue);
    type.Field("duration", &MultiNPCCutsceneDialogue::duration);
    type.Field("dialogueLineStartItemPopUp", &MultiNPCCutsceneDialogue::dialogueLineStartItemPopUp);
    type.Field("dialogueLineEndsItemPopUp", &MultiNPCCutsceneDialogue::dialogueLineEndsItemPopUp);
}

void MultiNPCCutsceneStuff::Describe(Type<MultiNPCCutsceneStuff>& type) {
    type.Field("questID", &MultiNPCCutsceneStuff::questID).Required();
    type.Field("beginCutsceneFadeToBlackDur", &MultiNPCCutsceneStuff::beginCutsceneFadeToBlackDur);
    type.Field("beginCutsceneDelayAntarFade", &MultiNPCCutsceneStuff::beginCutsceneDelayAntarFade);
    type.Field("beginCutsceneFadeInDur", &MultiNPCCutsceneStuff::beginCutsceneFadeInDur);
    type.Field("endCutsceneFadeToBlackDur", &MultiNPCCutsceneStuff::endCutsceneFadeToBlackDur);
    type.Field("endCutsceneDelayAntarFade", &MultiNPCCutsceneStuff::endCutsceneDelayAntarFade);
    type.Field("endCutsceneFadeInDur", &MultiNPCCutsceneStuff::endCutsceneFadeInDur);
    type.Field("NPCPositions", &MultiNPCCutsceneStuff::NPCPositions);
    type.Field("playerCutscenePos", &MultiNPCCutsceneStuff::playerCutscenePos);
    type.Field("playerDonePos", &MultiNPCCutsceneStuff::playerDonePos);
    type.Field("allDialoguesCam", &MultiNPCCutsceneStuff::allDialoguesCam);
    type.Field("allDialoguesCamSwitchType", &MultiNPCCutsceneStuff::allDialoguesCamSwitchType);
    type.Field("dialogues", &MultiNPCCutsceneStuff::dialogues);
}

void QuestDialogScript::Describe(Type<QuestDialogScript>& type) {
    type.Field("startingQuestMultiNPCCutscenes", &QuestDialogScript::startingQuestMultiNPCCutscenes);
    type.Field("finishQuestMultiNPCCutscenes", &QuestDialogScript::finishQuestMultiNPCCutscenes);
    type.Field("storyID", &QuestDialogScript::storyID);
    type.State("isDialogueSkippable", &QuestDialogScript::isDialogueSkippable);
    type.State("currCutsceneDialogueIdx", &QuestDialogScript::currCutsceneDialogueIdx);
    type.Operation("SkipDialogue", &QuestDialogScript::SkipDialogue);
    type.Operation("ChooseDialogueOption", &QuestDialogScript::ChooseDialogueOption);
}
VARUK_REGISTER(QuestDialogScript);

// Prepares both lists up front, so the camera names are in place before any cutscene is asked for.
void QuestDialogScript::OnCreate() {
    for (auto* list : {&startingQuestMultiNPCCutscenes, &finishQuestMultiNPCCutscenes}) {
        for (MultiNPCCutsceneStuff& cutscene : *list) PrepareCutscene(cutscene);
    }
}

// Brings the lines into the form that playing needs. Running it twice gives the same result, which
// matters because OnCreate and Find both call it.
void QuestDialogScript::PrepareCutscene(MultiNPCCutsceneStuff& cutscene) {
    for (MultiNPCCutsceneDialogue& line : cutscene.dialogues) {
        // The window looks up its text by the ID inside `dialogueData`, while authors fill in the
        // line's own ID; this copies one to the other.
        line.dialogueData.dialogueStringID = line.dialogueStringID;
        // A camera for the whole cutscene replaces the camera and switch type of each line.
        if (cutscene.allDialoguesCam) {
            line.staticCam = cutscene.allDialoguesCam;
            line.prevCamToThisSwitchType = cutscene.allDialoguesCamSwitchType;
        }
        if (line.staticCam) line.staticCam->SetName(std::string(CameraNameOf(line.prevCamToThisSwitchType)));
    }
}

MultiNPCCutsceneStuff* QuestDialogScript::Find(std::vector<MultiNPCCutsceneStuff>& list,
                                               std::string_view id) {
    // The first entry with the ID wins; a later duplicate is not reached.
    const auto found = std::ranges::find(list, id, &MultiNPCCutsceneStuff::questID);
    if (found == list.end()) return nullptr;
    // Preparing again at each lookup takes in whatever was changed in the entry after OnCreate.
    PrepareCutscene(*found);
    return &*found;
}

// Looks only in the starting list. When the ID is unknown, OnNoCutscene runs at once and neither
// of the other callbacks does, so a caller can continue its quest there.
void QuestDialogScript::StartStartingCutscene(std::string_view cutsceneID,
                                              std::function<void()> OnCutsceneStarts,
                                              std::function<void()> OnNoCutscene,
                                              std::function<void()> OnCutsceneFinish,
                                              const Substitutes& additionalSubstituteText) {
    MultiNPCCutsceneStuff* cutscene = Find(startingQuestMultiNPCCutscenes, cutsceneID);
    if (!cutscene) {
        if (OnNoCutscene) OnNoCutscene();
        return;
    }
    // The finish callback goes into the start slot and the other slot stays empty. TearDown picks
    // the slot by the list that the cutscene is in, so the two must agree.
    StartCutscene(*cutscene, std::string(cutsceneID), std::move(OnCutsceneStarts),
                  std::move(OnCutsceneFinish), {}, additionalSubstituteText);
}

void QuestDialogScript::StartEndingCutscene(std::string_view cutsceneID,
                                            std::function<void()> OnCutsceneStarts,
                                            std::function<void()> OnNoCutscene,
                                            std::function<void()> OnCutsceneFinish,
                                            const Substitutes& additionalSubstituteText) {
    MultiNPCCutsceneStuff* cutscene = Find(finishQuestMultiNPCCutscenes, cutsceneID);
    if (!cutscene) {
        if (OnNoCutscene) OnNoCutscene();
        return;
    }
    // An ending ID may carry a suffix after "~": "Q7~2" gives the quest "Q7". Without a "~" find
    // returns npos, and substr takes the whole ID.
    const std::string questID(cutsceneID.substr(0, cutsceneID.find('~')));
    StartCutscene(*cutscene, questID, std::move(OnCutsceneStarts), {}, std::move(OnCutsceneFinish),
                  additionalSubstituteText);
}

// Passes two gates before anything changes: an open reward panel and another runner's cutscene.
// Either one postpones the whole call with its arguments, and onStarts runs only once both are
// passed.
void QuestDialogScript::StartCutscene(MultiNPCCutsceneStuff& cutscene, std::string questID,
                                      std::function<void()> onStarts, std::function<void()> startDone,
                                      std::function<void()> finishDone,
                                      const Substitutes& additionalSubstituteText) {
    if (const auto modes = GameInputManager::Existing(); modes && modes->IsInClaimRewardPanel()) {
        // The rewards on the screen are taken first; a conversation over them would leave the game paused.
        StartRoutine(StartAfterRewards(&cutscene, std::move(questID), std::move(onStarts),
                                       std::move(startDone), std::move(finishDone),
                                       additionalSubstituteText));
        return;
    }
    const auto window = DialogueSceneInstance::Instance();
    // A runner that already has the player goes straight through. That lets a done callback in
    // TearDown start a follow-up of the same story ahead of the stories that wait.
    if (window->cutsceneOwner && window->cutsceneOwner != this) {
        // Another story has the player now: this one follows once that has ended.
        const Handle<QuestDialogScript> self = this;
        MultiNPCCutsceneStuff* const waiting = &cutscene;
        // The closure keeps copies of the arguments, since the caller's are gone when its turn
        // comes, and a handle to this runner, which may have been destroyed by then.
        window->waitingCutscenes.push_back(
            [self, waiting, questID, onStarts, startDone, finishDone, additionalSubstituteText] {
                if (self)
                    self->StartCutscene(*waiting, questID, onStarts, startDone, finishDone,
                                        additionalSubstituteText);
            });
        return;
    }
    // Claimed before onStarts, so that a cutscene which this callback starts on another runner
    // joins the queue instead of running at the same time.
    window->cutsceneOwner = this;
    if (onStarts) onStarts();
    window->currDialogueRunning = this;
    // From here until Finish this pointer marks a cutscene as current; the line methods return at
    // once when it is null.
    currentMultiNPCCutsceneToComplete = &cutscene;
    currentCutsceneQuestIDToComplete = std::move(questID);
    OnStartQuestCutsceneDone = std::move(startDone);
    OnFinishQuestCutsceneDone = std::move(finishDone);
    currSubstituteTextList = additionalSubstituteText;
    // Done before the fade, so that the player cannot talk to these characters again while the
    // screen darkens.
    for (const MultiNPCCutscenePos& position : cutscene.NPCPositions) {
        if (position.NPC) position.NPC->SetInteractionTriggerAndCanvas(false);
    }

    // The fade is used only when both durations are above zero. With 0.5 and 0, for example, SetUp
    // runs immediately and nothing darkens.
    if (cutscene.beginCutsceneFadeToBlackDur > 0 && cutscene.beginCutsceneFadeInDur > 0) {
        const Handle<QuestDialogScript> self = this;
        MultiNPCCutsceneStuff* const started = &cutscene;
        UIUtilityManager::Instance()->FadeTransition({
            .in = {.seconds = cutscene.beginCutsceneFadeToBlackDur,
                   .easing = Ease::InSine,
                   .onDone =
                       [self, started] {
                           // Runs when the screen has gone dark, which hides the jump of player
                           // and characters to their marks.
                           if (self) self->SetUp(*started);
                       }},
            .out = {.delay = cutscene.beginCutsceneDelayAntarFade,
                    .seconds = cutscene.beginCutsceneFadeInDur,
                    .easing = Ease::InCubic},
        });
    } else {
        SetUp(cutscene);
    }
}

// Looks once per frame whether the reward panel is still open. Parameters are values and a
// pointer, because references to the caller's arguments would dangle after the first wait.
Routine QuestDialogScript::StartAfterRewards(MultiNPCCutsceneStuff* cutscene, std::string questID,
                                             std::function<void()> onStarts, std::function<void()> startDone,
                                             std::function<void()> finishDone,
                                             Substitutes additionalSubstituteText) {
    while (true) {
        const auto modes = GameInputManager::Existing();
        if (!modes || !modes->IsInClaimRewardPanel()) break;
        co_await NextFrame();
    }
    // Goes through StartCutscene from the top, since another story may have claimed the window
    // during the wait; this one then queues behind it.
    StartCutscene(*cutscene, std::move(questID), std::move(onStarts), std::move(startDone),
                  std::move(finishDone), additionalSubstituteText);
}

// Puts the scene into its cutscene state and plays the first line. TearDown is the counterpart:
// what is switched here for input, camera and footsteps is switched back there.
void QuestDialogScript::SetUp(MultiNPCCutsceneStuff& cutscene) {
    if (const auto screens = GameUIScreensManager::Existing(); screens && screens->IsAnyOpen()) {
        screens->CloseCurrOpenedScreen();
    }
    if (const auto modes = GameInputManager::Existing()) modes->SetIsInDialogueCutscene(true);
    isDialogueSkippable = true;
    const auto player = ThePlayer();
    if (player && player->playerInteractScript) player->playerInteractScript->ClearAllTriggerEvents();

    // The player moves before the characters, because those that turn to the player below take the
    // heading from the player's new position.
    if (cutscene.playerCutscenePos) PlacePlayer(*cutscene.playerCutscenePos);
    if (player) player->SetDialogueCam(true);
    MuteFootsteps(true);

    for (const MultiNPCCutscenePos& position : cutscene.NPCPositions) {
        // An entry's NPC takes precedence: `npcObject` is used only when there is none, and only
        // those plain objects get the opening turn to the player.
        if (position.NPC) {
            position.NPC->GetObject().SetActive(true);
            if (position.cutscenePos)
                position.NPC->TeleportNPC(position.cutscenePos.Get(), false, false, false, false);
            if (NPCRigSystem* rig = position.NPC->Rig()) {
                // Detection of the player is switched off so that it does not compete with the
                // look-at targets that the lines set.
                rig->SetPlayerDetection(false);
                rig->RiggingBodyHeadAnimation(true);
            }
        } else if (position.npcObject) {
            Object& character = *position.npcObject;
            character.SetActive(true);
            if (position.cutscenePos) PlaceObject(character, *position.cutscenePos);
            if (position.rotateToPlayerAtStart && player) {
                // No turn is made when the player stands straight above or below, where there is
                // no level heading.
                if (const auto heading = HeadingToward(character.Position(), player->Position())) {
                    Tween::Rotate(character, *heading, position.rotateToPlayerTweenDur)
                        .Easing(Ease::InOutQuad)
                        .RealTime();
                }
            }
        }
    }

    currCutsceneDialogueIdx = 0;
    if (!cutscene.dialogues.empty()) {
        PlayLine();
    } else {
        MultiNPCCutsceneStuff* const finished = &cutscene;
        // There is no last line, so null is passed and no line's end event is raised. The call is
        // kept so that SkipDialogue can cancel it when the player is quicker.
        noLinesCall = After(kNoLinesDelay, [this, finished] { Finish(*finished, nullptr); }).RealTime();
    }
}

// Stages the line at the current index: answers, animations, look-ats, camera, text and timer. The
// index must be valid; SetUp calls it with 0 only for a cutscene that has lines, and
// GoToMultiNPCNextDialogue checks the range first.
void QuestDialogScript::PlayLine() {
    MultiNPCCutsceneStuff* cutscene = currentMultiNPCCutsceneToComplete;
    if (!cutscene) return;
    MultiNPCCutsceneDialogue& line = cutscene->dialogues[currCutsceneDialogueIdx];
    const auto window = DialogueSceneInstance::Instance();

    // Set before the line is queued, because a first line starts typing right inside
    // AddQueueDialogue and the end of the typing reads whether there are answers.
    if (!line.options.empty()) {
        window->ShowDialogueOptions(line.options, currSubstituteTextList);
    } else {
        window->HideDialogueOptions();
    }
    ApplyAnimations(line);
    ApplyLookAts(line);
    SwitchCamera(line);
    // The first line shows at once, as the window has no current one. A later line waits behind
    // the line still shown until GoToMultiNPCNextDialogue calls NextDialogue.
    window->AddQueueDialogue(line.dialogueData, {}, {}, {}, currSubstituteTextList);

    if (line.showDialogue) {
        isDialogueSkippable = true;
        window->FadeParent(true, kWindowFadeIn);
    } else {
        // A hidden line plays only its staging. Presses are ignored during it, so it moves on by
        // the timer below.
        isDialogueSkippable = false;
        window->FadeParent(false, 0);
    }

    // Ends the timer of the line before, which would otherwise cut this line short.
    advanceCall.Cancel();
    // A duration counts for shown and hidden lines alike. Without one, a shown line gets 0, no
    // timer, and waits for the player; a hidden line gets 5 seconds. The time runs from here, so
    // it includes the typing.
    const float wait = line.duration > 0 ? line.duration : (line.showDialogue ? 0 : kUnshownLineSeconds);
    if (wait > 0) advanceCall = After(wait, [this] { GoToMultiNPCNextDialogue(-1); }).RealTime();
}

// Applies only the difference from the line before, so an animation listed on both lines runs on
// without a restart.
void QuestDialogScript::ApplyAnimations(const MultiNPCCutsceneDialogue& line) {
    for (const DialogueNPCAnim& previous : prevNpcAnims) {
        // Resets come before the new animations. If a character goes from Talking to Happy, its
        // old entry is reset first; the other way round, the reset would wipe out Happy.
        if (std::ranges::find(line.npcAnims, previous) == line.npcAnims.end()) ResetAnimation(previous);
    }
    for (const DialogueNPCAnim& entry : line.npcAnims) {
        if (std::ranges::find(prevNpcAnims, entry) == prevNpcAnims.end()) ApplyAnimation(entry);
    }
    prevNpcAnims = line.npcAnims;
}

// Works by difference like ApplyAnimations, but compares with SameAs. Resets again come first, so
// they do not undo a new target for the same character.
void QuestDialogScript::ApplyLookAts(const MultiNPCCutsceneDialogue& line) {
    const auto sameIn = [](const std::vector<DialogueNPCLookAt>& list, const DialogueNPCLookAt& entry) {
        return std::ranges::any_of(list, [&](const DialogueNPCLookAt& other) { return other.SameAs(entry); });
    };
    for (const DialogueNPCLookAt& previous : prevNPCLookAt) {
        if (!sameIn(line.npcLookAt, previous)) ResetLookAt(previous);
    }
    for (const DialogueNPCLookAt& entry : line.npcLookAt) {
        // A routine, because the look-at takes effect only after a short wait.
        if (!sameIn(prevNPCLookAt, entry)) StartRoutine(LookAt(entry));
    }
    prevNPCLookAt = line.npcLookAt;
}

void QuestDialogScript::SwitchCamera(const MultiNPCCutsceneDialogue& line) {
    // A camera shared by two lines in a row stays on; it is switched off only when the new line
    // uses another one or none.
    if (prevStaticCam && prevStaticCam != line.staticCam) {
        prevStaticCam->SetActive(false);
        prevStaticCam = {};
    }
    if (line.staticCam) {
        // Named before it is switched on, so the name already tells the kind of switch when the
        // camera becomes active.
        line.staticCam->SetName(std::string(CameraNameOf(line.prevCamToThisSwitchType)));
        line.staticCam->SetActive(true);
        // Remembered so that the next line or TearDown can switch it off. A static camera also
        // rules out the turn toward `mainCamTarget` below.
        prevStaticCam = line.staticCam;
        return;
    }
    const auto player = ThePlayer();
    if (!line.mainCamTarget || !player) return;
    Object& view = player->DialogueView();
    const Vec3 toward = line.mainCamTarget->Position() - view.Position();
    // A target at the view's own position gives no direction to turn to.
    if (glm::length(toward) < 0.00001f) return;
    viewTurn.Cancel();
    const MultiNPCCutsceneStuff& cutscene = *currentMultiNPCCutsceneToComplete;
    // Only the first line of a cutscene that places the player delays its turn. With a fade to
    // black of 0.5 seconds the turn starts 0.6 seconds after this call; other lines turn at once.
    const bool waitsForFade = currCutsceneDialogueIdx == 0 && cutscene.playerCutscenePos;
    viewTurn = Tween::Rotate(view, LookRotation(glm::normalize(toward)), line.mainCamLookAtTweenDur)
                   .Delay(waitsForFade ? cutscene.beginCutsceneFadeToBlackDur + 0.1f : 0)
                   .RealTime()
                   .EndsWith(this);
}

// Gives -1 for an ID that no line has, and the first match for a duplicate. A cutscene must be
// current, as the pointer is not checked here.
int QuestDialogScript::IndexOf(std::string_view dialogueID) const {
    const auto& lines = currentMultiNPCCutsceneToComplete->dialogues;
    const auto found = std::ranges::find(lines, dialogueID, &MultiNPCCutsceneDialogue::dialogueStringID);
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

// The continue press arrives here from the window once the line is fully typed. Hidden lines clear
// the flag and so ignore it.
void QuestDialogScript::SkipDialogue() {
    if (!isDialogueSkippable) return;
    // A cutscene without lines would otherwise end a second time when its own call comes.
    advanceCall.Cancel();
    noLinesCall.Cancel();
    if (currentMultiNPCCutsceneToComplete) GoToMultiNPCNextDialogue(-1);
}

void QuestDialogScript::ChooseDialogueOption(int choice) {
    if (!isDialogueSkippable || !currentMultiNPCCutsceneToComplete) return;
    const MultiNPCCutsceneStuff& cutscene = *currentMultiNPCCutsceneToComplete;
    // The choice comes from a button and may arrive late, so both the line index and the answer
    // index are checked before use.
    if (currCutsceneDialogueIdx < 0 || currCutsceneDialogueIdx >= std::ssize(cutscene.dialogues)) return;
    const auto& options = cutscene.dialogues[currCutsceneDialogueIdx].options;
    if (choice < 0 || choice >= std::ssize(options)) return;
    const DialogueOption& option = options[choice];
    int target = kEndIndex;
    if (option.nextDialogueID == kEndID) {
        // Listeners run before the cutscene moves on, so the line with its answers is still the
        // current one for them.
        option.OnOptionSelected.Raise();
    } else {
        // An answer that leads nowhere ends the cutscene, as a line's next ID that names no line does.
        target = IndexOf(option.nextDialogueID);
        // The -1 of a failed lookup must not be passed on: GoToMultiNPCNextDialogue reads -1 as a
        // request to follow the line's own next ID.
        if (target < 0) target = kEndIndex;
    }
    advanceCall.Cancel();
    // Checked again because a listener of the chosen answer may have ended the cutscene.
    if (currentMultiNPCCutsceneToComplete) GoToMultiNPCNextDialogue(target);
}

// Moves to the given line, or for -1 to wherever the current line leads. Presses, answers and
// timers all come through here.
void QuestDialogScript::GoToMultiNPCNextDialogue(int target) {
    MultiNPCCutsceneStuff* cutscene = currentMultiNPCCutsceneToComplete;
    if (!cutscene) return;
    const int current = currCutsceneDialogueIdx;
    const int count = static_cast<int>(cutscene->dialogues.size());
    const MultiNPCCutsceneDialogue* currentLine =
        current >= 0 && current < count ? &cutscene->dialogues[current] : nullptr;
    viewTurn.Cancel();

    // Without a current line, as in a cutscene that has none, -1 stays as it is and leads to the
    // end below.
    if (target == -1 && currentLine) {
        const std::string& next = currentLine->nextDialogueID;
        // An empty next ID means the following line. At index 2 of 3 lines that gives 3, which is
        // out of range and ends the cutscene; an ID that no line has gives -1 and ends it too.
        target = next.empty() ? current + 1 : next == kEndID ? kEndIndex : IndexOf(next);
    }
    // Set before PlayLine, which reads the line to play from this index.
    currCutsceneDialogueIdx = target;
    const auto window = DialogueSceneInstance::Instance();
    if (target >= 1 && target < count) {
        // The new line is queued before the window leaves the old one. In the reverse order
        // NextDialogue would find the queue empty, report it as fully done and start closing the
        // window between two lines.
        PlayLine();
        window->NextDialogue(currSubstituteTextList);
        return;
    }
    // Nothing is queued now, so the window closes. It does not raise the end event of this last
    // line, which is why the line goes to Finish.
    window->NextDialogue(currSubstituteTextList);
    Finish(*cutscene, currentLine);
}

// Ends the line logic at once and leaves the restoring of the scene to TearDown, behind a fade if
// there is one.
void QuestDialogScript::Finish(MultiNPCCutsceneStuff& cutscene, const MultiNPCCutsceneDialogue* endLine) {
    if (const auto window = DialogueSceneInstance::Existing();
        window && window->currDialogueRunning == this) {
        window->currDialogueRunning = {};
    }
    // With the pointer gone, presses and timers that arrive during the closing fade do nothing.
    // The cutscene itself lives on in its list, so the reference stays usable.
    currentMultiNPCCutsceneToComplete = nullptr;
    currentCutsceneQuestIDToComplete.clear();
    isDialogueSkippable = false;
    advanceCall.Cancel();
    // The remembered entries are emptied as they are reset; the next cutscene then compares its
    // first line with nothing and applies all of it.
    for (const DialogueNPCAnim& entry : std::exchange(prevNpcAnims, {})) ResetAnimation(entry);
    for (const DialogueNPCLookAt& entry : std::exchange(prevNPCLookAt, {})) ResetLookAt(entry);

    const bool isFinishing =
        std::ranges::any_of(finishQuestMultiNPCCutscenes,
                            [&](const MultiNPCCutsceneStuff& listed) { return &listed == &cutscene; });
    // Points at the event of the authored line, not at the window's copy, which NextDialogue has
    // already dropped.
    const Event<>* endEvent = endLine ? &endLine->dialogueData.onDialogueEnd : nullptr;
    if (cutscene.endCutsceneFadeToBlackDur > 0 && cutscene.endCutsceneFadeInDur > 0) {
        // The claim on the window is held during this fade, so no waiting story starts before
        // everyone is back in place.
        const Handle<QuestDialogScript> self = this;
        MultiNPCCutsceneStuff* const finished = &cutscene;
        UIUtilityManager::Instance()->FadeTransition({
            .in = {.seconds = cutscene.endCutsceneFadeToBlackDur,
                   .easing = Ease::InSine,
                   .onDone =
                       [self, finished, isFinishing, endEvent] {
                           if (self) self->TearDown(*finished, isFinishing, endEvent);
                       }},
            .out = {.delay = cutscene.endCutsceneDelayAntarFade,
                    .seconds = cutscene.endCutsceneFadeInDur,
                    .easing = Ease::InCubic},
            .prioritizeInvoke = true,
        });
    } else {
        TearDown(cutscene, isFinishing, endEvent);
    }
}

// Restores camera, input and positions first, then raises the last line's end event, then calls
// the done callback, and only after that lets a waiting story begin. Listeners therefore find the
// world as it is after the cutscene.
void QuestDialogScript::TearDown(MultiNPCCutsceneStuff& cutscene, bool isFinishing, const Event<>* endEvent) {
    if (prevStaticCam) prevStaticCam->SetActive(false);
    prevStaticCam = {};
    if (const auto modes = GameInputManager::Existing()) modes->SetIsInDialogueCutscene(false);
    if (cutscene.playerDonePos) PlacePlayer(*cutscene.playerDonePos);
    if (const auto player = ThePlayer()) {
        player->SetDialogueCam(false);
        // The next conversation sets out from the player's own view again.
        player->ResetDialougeCamTransform();
    }
    MuteFootsteps(false);

    for (const MultiNPCCutscenePos& position : cutscene.NPCPositions) {
        if (position.NPC) {
            if (position.donePos) PlaceObject(position.NPC->GetObject(), *position.donePos);
            // Interaction comes back only after a starting cutscene and only for entries marked as
            // quest NPCs. After a finishing one it is left off here.
            if (!isFinishing && position.isQuestNPC) position.NPC->SetInteractionTriggerAndCanvas(true);
        } else if (position.npcObject && position.donePos) {
            PlaceObject(*position.npcObject, *position.donePos);
        }
    }
    if (endEvent) endEvent->Raise();
    if (isFinishing) {
        // Called through a copy, because the callback may start another cutscene on this runner,
        // and that overwrites the member while it is running.
        if (const auto done = OnFinishQuestCutsceneDone) done();
    } else if (const auto done = OnStartQuestCutsceneDone) {
        done();
    }
    const auto window = DialogueSceneInstance::Existing();
    // If the callback has started a follow-up on this runner, the story keeps the player, and
    // those waiting go on waiting.
    if (!window || window->cutsceneOwner != this || IsCutsceneRunning()) return;
    // Released before the next one is called; otherwise its StartCutscene would find this runner
    // as owner and put itself back in the queue.
    window->cutsceneOwner = {};
    if (window->waitingCutscenes.empty()) return;
    // Taken out of the queue before the call, since the cutscene it starts may itself add to the
    // queue.
    const auto next = std::move(window->waitingCutscenes.front());
    window->waitingCutscenes.pop_front();
    next();
}

void QuestDialogScript::ApplyAnimation(const DialogueNPCAnim& entry) {
    NPCAnimatorControllerScript* npc = entry.npc.Get();
    if (!npc) return;
    const bool random = !entry.notRandomAnim;
    switch (entry.animType) {
        case DialogueNPCAnimTypeEnum::Talking:
            npc->SetTalking(true, random, entry.specificAnimType);
            break;
        case DialogueNPCAnimTypeEnum::Happy:
            npc->SetHappy(true, random, entry.specificAnimType);
            break;
        case DialogueNPCAnimTypeEnum::Angry:
            npc->SetAngry(true, random, entry.specificAnimType);
            break;
        case DialogueNPCAnimTypeEnum::Idle:
            npc->PlayIdleStanding(random, entry.specificAnimType);
            break;
    }
    // The talking face goes with every type except Idle, and the angry face with Angry alone. Both
    // are set each time, so neither is left over from the entry before.
    npc->SetBlendShapeTalking(entry.animType != DialogueNPCAnimTypeEnum::Idle);
    npc->SetBlendShapeAngry(entry.animType == DialogueNPCAnimTypeEnum::Angry);
}

void QuestDialogScript::ResetAnimation(const DialogueNPCAnim& entry) {
    NPCAnimatorControllerScript* npc = entry.npc.Get();
    if (!npc) return;
    npc->ResetAnimToDefaultIdleMoveState();
    npc->ResetAllBlendShapeStates();
}

// Aims a character's rig at the target and turns its body if needed. The entry is taken by value,
// because the routine waits before it reads it.
Routine QuestDialogScript::LookAt(DialogueNPCLookAt entry) {
    // After these waits the call that started the routine has returned: the line is queued, its
    // camera is set, and the characters placed in SetUp stand on their marks.
    co_await NextStep();
    co_await EndOfFrame();
    NPCRigSystem* rig = entry.npcRigSystem.Get();
    Object* character = entry.npcObject.Get();
    // A quest NPC with a rig of its own takes precedence over the rig and object named in the
    // entry.
    if (entry.npcQuestUtil && entry.npcQuestUtil->npcLookRigScript) {
        rig = entry.npcQuestUtil->npcLookRigScript.Get();
        character = &entry.npcQuestUtil->GetObject();
    }
    if (!rig) co_return;
    Object* target = nullptr;
    switch (entry.lookAtType) {
        case DialogueNPCLookAtTypeEnum::None:
            // The type None releases the character, just as dropping the entry from the next line
            // would.
            ResetLookAt(entry);
            co_return;
        case DialogueNPCLookAtTypeEnum::Object:
            if (!entry.lookAtObject) co_return;
            target = entry.lookAtObject.Get();
            if (character) TurnToward(*character, target->Position());
            break;
        case DialogueNPCLookAtTypeEnum::Player: {
            const auto player = ThePlayer();
            if (!player || !player->playerCamera) co_return;
            // The body turns to where the player stands, while the rig aims at the camera object,
            // so the character looks at the player's eyes and not at the feet.
            if (character) TurnToward(*character, player->Position());
            target = &player->playerCamera->GetObject();
            break;
        }
    }
    rig->SetOnlyOneTarget(target, 1);
    if (entry.headLookAt) rig->RiggingHeadAnimation(false);
    if (entry.bodyLookAt) rig->RiggingBodyAnimation(false);
}

void QuestDialogScript::ResetLookAt(const DialogueNPCLookAt& entry) {
    // Chooses the rig in the same order as LookAt, so the reset reaches the one that was aimed.
    NPCRigSystem* rig = entry.npcQuestUtil && entry.npcQuestUtil->npcLookRigScript
                            ? entry.npcQuestUtil->npcLookRigScript.Get()
                            : entry.npcRigSystem.Get();
    if (rig) rig->RiggingBodyHeadAnimation(true);
}

// Turns the whole character only when the target lies beyond the angle limit; within it, the rig
// alone follows the target.
void QuestDialogScript::TurnToward(Object& character, Vec3 target) {
    Vec3 direction = target - character.Position();
    if (glm::length(direction) < 0.00001f) return;
    direction = glm::normalize(direction);
    const float angle =
        glm::degrees(std::acos(std::clamp(glm::dot(character.Forward(), direction), -1.0f, 1.0f)));
    if (angle <= DialogueNPCLookAt::ANGLE_LIMIT_FOR_NPC_TO_TURN) return;
    // The angle above includes height, but the turn is level. A target straight overhead exceeds
    // the limit and still gives no heading, so the character stays as it is.
    if (const auto heading = HeadingToward(character.Position(), target)) {
        Tween::Rotate(character, *heading, kTurnSeconds).Easing(Ease::InOutQuad).RealTime();
    }
}

}  // namespace varuk
