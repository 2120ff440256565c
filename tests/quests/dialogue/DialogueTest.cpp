/*
 * Plays cutscenes of a story in the speech box and checks what the player reads, where everyone
 * stands and which callbacks ran. A test starts a cutscene by its ID, waits through fade and
 * typing, and then presses the continue key, taps an answer or jumps to a line by its index. The
 * story keeps the current line and decides when the cutscene ends, while the one window that the
 * stories share types the text. The waiting times are part of the checks: a shorter one would meet
 * a fade still running or a line half typed.
 */
#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ImageBox.h"
#include "player/PlayerTest.h"
#include "player/movement/PlayerFootsteps.h"
#include "player/rig/Player.h"
#include "quests/dialogue/DialogueSceneInstance.h"
#include "quests/dialogue/QuestDialogScript.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "support/LayoutAudit.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

using testing::ElementsAre;

/// A street with Bu Siti, a lamp and a story whose cutscenes play in the speech box.
class DialogueTest : public PlayerTest {
protected:
    // The tests count the lines of greet from 0: 2 is the line with answers, 3 the one without the
    // box and 4 the one an answer leads to. A line inserted before these would shift the indexes.
    // The next ID "---" matches no line and ends the cutscene.
    DialogueTest() {
        Enter(R"(
    - {from: Managers/DialogueSceneInstance}
    - name: Siti
      at: [0, 0, 3]
      Animator: {graph: people/body}
      NPCAnimatorControllerScript: {blendShapeAnimator: Face}
      children: [{name: Face, Animator: {graph: people/face}}]
    - {name: Siti Stands, at: [1, 0, 4], turn: 180}
    - {name: Siti Goes, at: [-2, 0, 6]}
    - {name: Mark, at: [0, 0.9, 1]}
    - {name: Home, at: [3, 0.9, -2]}
    - {name: Lamp, at: [5, 1.7, 1]}
    - {name: Told, active: false}
    - name: Story
      QuestDialogScript:
        startingQuestMultiNPCCutscenes:
          - {questID: empty}
          - questID: greet
            playerCutscenePos: Mark
            playerDonePos: Home
            NPCPositions: [{npcObject: Siti, cutscenePos: Siti Stands, donePos: Siti Goes}]
            dialogues:
              - dialogueStringID: dialogue-bu-siti-hello
                mainCamTarget: Lamp
                dialogueData: {NPCData: test-siti}
                npcAnims: [{npc: Siti, animType: Talking}]
              - dialogueStringID: dialogue-bu-siti-grandchildren
                npcAnims: [{npc: Siti, animType: Talking}]
              - dialogueStringID: quest-tutorial-2-desc
                npcAnims: [{npc: Siti, animType: Talking, notRandomAnim: true, specificAnimType: 2}]
                options:
                  - {textStringID: dialogue-answer-who-darto, nextDialogueID: dialogue-bu-siti-darto,
                     OnOptionSelected: {on: Told, call: SetActive, with: true}}
                  - {textStringID: dialogue-answer-come-tonight, nextDialogueID: "---",
                     OnOptionSelected: {on: Told, call: SetActive, with: true}}
                nextDialogueID: "---"
              - {dialogueStringID: quest-tutorial-3-desc, showDialogue: false, nextDialogueID: "---"}
              - dialogueStringID: dialogue-bu-siti-darto
                dialogueData: {onDialogueEnd: {on: Told, call: SetActive, with: true}}
          - questID: five
            dialogues:
              - dialogueStringID: quest-tutorial-1-desc
                options:
                  - {textStringID: quest-tutorial-1-name}
                  - {textStringID: quest-tutorial-2-name}
                  - {textStringID: quest-tutorial-3-name}
                  - {textStringID: quest-tutorial-4-name}
                  - {textStringID: quest-tutorial-5-name}
        finishQuestMultiNPCCutscenes:
          - questID: greet~later
            beginCutsceneFadeToBlackDur: 0
            endCutsceneFadeToBlackDur: 0
            dialogues: [{dialogueStringID: quest-tutorial-1-desc, showDialogue: false, duration: 1}]
    - name: Other Story
      QuestDialogScript:
        startingQuestMultiNPCCutscenes:
          - {questID: aside, dialogues: [{dialogueStringID: quest-tutorial-5-desc, showDialogue: false, duration: 1}]}
)",
              R"(
- {NPCIconData: test-siti, nameStringID: npc-name-bu-siti, iconNPC: picture/portrait/bu-siti}
)",
              [](LiveData& save) { save.playerName = "Sari"; });
        window = DialogueSceneInstance::Existing();
        story = &Find<QuestDialogScript>("Story");
    }

    // The callbacks note that the cutscene starts, that there is none with this ID, and that it is
    // over. A full run leaves "starts", "done", and an unknown ID leaves just "none".
    void Start(std::string_view id) {
        story->StartStartingCutscene(
            id, [this] { calls.push_back("starts"); }, [this] { calls.push_back("none"); },
            [this] { calls.push_back("done"); });
    }
    /// Through the fade to black, the set-up, and until the first line has been typed.
    void StartAndWait(std::string_view id) {
        Start(id);
        RunSeconds(3);
    }
    // The letters visible so far. The label's Text, in contrast, holds the whole line with its
    // tags from the start.
    std::string Shown() { return window->dialogueText->ShownText(); }
    bool InCutscene() const { return GameInputManager::Existing()->IsInDialogueCutscene(); }
    /// Presses the continue key, and waits until the next line has been typed.
    void Continue() {
        Press("key/space");
        RunSeconds(2);
    }
    Animator& Body() { return Find<Animator>("Siti"); }

    Handle<DialogueSceneInstance> window;
    QuestDialogScript* story = nullptr;
    std::vector<std::string> calls;
};

TEST_F(DialogueTest, ALineTypesLetterByLetterWithTagsWholeAndTheNameFilledIn) {
    // The line goes straight into the window, with no story, fade or set-up, so typing begins at
    // once.
    window->AddQueueDialogue({.dialogueStringID = "dialogue-bu-siti-hello"});
    const std::string full = Translate("dialogue-bu-siti-hello", window->SubstitutesFor({}));
    EXPECT_EQ(window->DisplayedText(), full);
    // No opening braces may be left, or a placeholder was not filled in.
    EXPECT_EQ(full.find("{{"), std::string::npos);

    std::vector<std::string> typed;
    while (window->IsTyping()) {
        // The text is noted before the frame runs, so the first sample is the empty line.
        typed.push_back(Shown());
        RunFrames();
    }
    // With one letter a frame after the empty sample, sample 3 is "Eh," and sample 7 is "Eh, Sar".
    EXPECT_EQ(typed.front(), "");
    EXPECT_EQ(Shown(),
              "Eh, Sari! So you took over Pak Darto's stall? Fried tombi on this street again, finally!");
    // One letter a step, and a tag in no step of its own that anyone sees.
    EXPECT_THAT(std::vector(typed.begin() + 3, typed.begin() + 8),
                ElementsAre("Eh,", "Eh, ", "Eh, S", "Eh, Sa", "Eh, Sar"));
    // Each sample must be the beginning of the finished line, so a letter once shown does not
    // change, and no part of a tag may be visible.
    for (const std::string& step : typed) {
        EXPECT_EQ(Shown().substr(0, step.size()), step);
        EXPECT_EQ(step.find('<'), std::string::npos);
    }
    EXPECT_EQ(window->dialogueText->Text(), full) << "the words stand where they will end up from the start";
}

TEST_F(DialogueTest, APlayerWithoutANameIsCalledANeighbour) {
    OfflineDataManager::Instance()->playerName = PlayerData_Storage::NewGame().playerName;
    EXPECT_EQ(window->SubstitutesFor({}).AppliedTo("Eh, {{playerName}}!"), "Eh, neighbour!");
    // An empty name is a second way of having none, next to the name a new game begins with. Both
    // end in the same word.
    OfflineDataManager::Instance()->playerName = "";
    EXPECT_EQ(window->SubstitutesFor({}).AppliedTo("{{playerName}}"), "neighbour");
}

TEST_F(DialogueTest, ColourTokensBecomeTagsOfTheirColours) {
    // Each colour channel becomes two hex digits: 0.2 of 255 is 51, which is 33, so the second
    // colour gives 0033FF. The alpha of 0.5 leaves no trace in the tag.
    window->dialogueItemColor = Color{1, 0, 0, 0.5f};
    window->dialogueNPCColor = Color{0, 0.2f, 1, 1};
    // The caller's own pair, {x} for 7, is filled in by the same call as the colours and the
    // player's name.
    EXPECT_EQ(window->SubstitutesFor({{"{x}", 7}}).AppliedTo("{WARNA_ITEM}a{WARNA_NPC}b{x}{{playerName}}"),
              "<#FF0000>a<#0033FF>b7Sari");
}

TEST_F(DialogueTest, TheSpeakerShowsWithPortraitAndALineWithoutOneKeepsThem) {
    StartAndWait("greet");
    EXPECT_TRUE(window->characterImage->GetObject().IsActive());
    EXPECT_EQ(window->characterNameText->ShownText(), "Bu Siti");
    // A speaker with a portrait uses the other name label, so the one for a name alone must be off
    // or the name would show twice.
    EXPECT_FALSE(window->characterNameOnlyText->GetObject().IsActive());
    ExpectFitsEverywhere("a line with a portrait");
    Continue();
    // This line has no dialogueData, so the name is still the one set by the line before.
    EXPECT_EQ(window->characterNameText->ShownText(), "Bu Siti");
    EXPECT_EQ(window->dialogueText->Text(), Translate("dialogue-bu-siti-grandchildren"));
}

TEST_F(DialogueTest, ContinueCompletesTheTypingFirstAndThenMovesOnButNotPastAnswers) {
    StartAndWait("greet");
    Continue();
    Press("key/space");
    RunFrames(3);
    EXPECT_EQ(story->CurrentLineIndex(), 2);
    EXPECT_TRUE(window->IsTyping());
    EXPECT_FALSE(window->dialogueOptionButtonsParent->IsActive()) << "the answers wait for the typing";
    // The key does two jobs: on a line being typed it completes the text, and on a finished one it
    // moves on. The answers appear with the completed text, and the hint to continue is off while
    // they wait.
    Press("key/space");
    EXPECT_FALSE(window->IsTyping());
    EXPECT_EQ(Shown(), "Open the delivery crates at the delivery spot left of the stall.");
    EXPECT_TRUE(window->dialogueOptionButtonsParent->IsActive());
    EXPECT_FALSE(window->continueInfo->IsActiveSelf());
    // The line has a next ID of its own, but while answers are offered the key does not follow it.
    for (int press = 0; press < 2; ++press) Continue();
    EXPECT_EQ(story->CurrentLineIndex(), 2) << "the answers wait for a choice";
    EXPECT_TRUE(Sees("Who was Pak Darto?"));
}

TEST_F(DialogueTest, AnAnswerThatLeadsToALineJumpsThereWithoutItsEvent) {
    StartAndWait("greet");
    story->GoToMultiNPCNextDialogue(2);
    RunSeconds(2);
    Tap(At("Answer 1"));
    RunSeconds(2);
    // The first answer names the line at index 4. Its event would switch Told on, but it is not
    // run for an answer that leads to a line, so the object is still off.
    EXPECT_EQ(story->CurrentLineIndex(), 4);
    EXPECT_FALSE(Find("Told").IsActiveSelf());
    EXPECT_TRUE(Sees(Translate("dialogue-bu-siti-darto")));

    // This is the last line and it names no next one, so continuing ends the cutscene.
    Continue();
    RunSeconds(3);
    EXPECT_TRUE(Find("Told").IsActiveSelf()) << "the end line's own end event";
    EXPECT_THAT(calls, ElementsAre("starts", "done"));
}

TEST_F(DialogueTest, AnAnswerThatEndsRunsItsEventAndEndsTheCutscene) {
    StartAndWait("greet");
    story->GoToMultiNPCNextDialogue(2);
    RunSeconds(2);
    Tap(At("Answer 2"));
    // Checked right after the tap: the event has run and the story has stopped. Input and window
    // are released later, which is why three seconds pass before they are checked.
    EXPECT_TRUE(Find("Told").IsActiveSelf());
    EXPECT_FALSE(story->IsCutsceneRunning());
    RunSeconds(3);
    EXPECT_FALSE(InCutscene());
    EXPECT_FALSE(window->IsDialogueActive());
    EXPECT_THAT(calls, ElementsAre("starts", "done"));
}

TEST_F(DialogueTest, ACutsceneTakesThePlayerAndPutsEveryoneOnTheirMarks) {
    Start("greet");
    // This callback runs within the call itself, before the fade has begun to show.
    EXPECT_THAT(calls, ElementsAre("starts"));
    RunSeconds(0.2f);
    EXPECT_FALSE(InCutscene()) << "not before the screen is black";
    RunSeconds(2);
    EXPECT_TRUE(InCutscene());
    EXPECT_TRUE(Hub().playerMovementScript->footsteps->isMuteAllFootsteps);
    EXPECT_THAT(Hub().Position(), IsNear(Vec3(0, 0.9f, 1), 0.05f));
    EXPECT_THAT(Find("Siti").Position(), IsNear(Vec3(1, 0, 4), 0.01f));
    EXPECT_EQ(Body().GetBool("IsTalking"), true);

    // Jumps to the last line, so that a single press of the key ends the cutscene.
    story->GoToMultiNPCNextDialogue(4);
    RunSeconds(2);
    Continue();
    RunSeconds(2);
    EXPECT_FALSE(InCutscene());
    EXPECT_FALSE(Hub().playerMovementScript->footsteps->isMuteAllFootsteps);
    // On the way out everyone is put at the done position and not back where they stood before.
    EXPECT_THAT(Hub().Position(), IsNear(Vec3(3, 0.9f, -2), 0.05f));
    EXPECT_THAT(Find("Siti").Position(), IsNear(Vec3(-2, 0, 6), 0.01f));
    EXPECT_EQ(Body().GetBool("IsTalking"), false) << "the gestures end with the cutscene";
}

TEST_F(DialogueTest, TheFirstLineTurnsTheViewOnlyOnceTheScreenIsBlackAndAfterTheFadesFirstPart) {
    Start("greet");
    // Late enough for the cutscene to have taken over, and early enough that the view has not
    // begun to turn.
    RunSeconds(0.55f);
    ASSERT_TRUE(InCutscene());
    Object& view = Hub().DialogueView();
    const Quat before = view.Rotation();
    RunSeconds(0.5f);
    // The product is the turn made since the rotation was noted, so an angle near 0 means that the
    // view has held still.
    EXPECT_LT(glm::angle(view.Rotation() * glm::inverse(before)), 0.001f)
        << "it waits half a second and more";
    RunSeconds(1.5f);
    const Vec3 toLamp = glm::normalize(Vec3(5, 1.7f, 1) - view.Position());
    // A dot product above 0.99 means the view points within about 8 degrees of the lamp.
    EXPECT_GT(glm::dot(view.Forward(), toLamp), 0.99f);
}

TEST_F(DialogueTest, TheSameGestureGoesOnAndAChangedVariantStartsAgain) {
    StartAndWait("greet");
    NPCAnimatorControllerScript& siti = Find<NPCAnimatorControllerScript>("Siti");
    siti.SetHappy(true);  // marks whether the next line gestures again
    Continue();
    EXPECT_TRUE(Body().GetBool("IsHappy")) << "the same talking is not applied again";
    Continue();
    Continue();
    EXPECT_FALSE(Body().GetBool("IsHappy"));
    EXPECT_TRUE(Body().GetBool("IsTalking"));
    EXPECT_EQ(Body().GetFloat("TalkingAnimTypes"), 2);
}

TEST_F(DialogueTest, ALineWithoutTheBoxGoesOnByItselfAndCannotBeSkipped) {
    StartAndWait("greet");
    story->GoToMultiNPCNextDialogue(3);
    RunSeconds(0.5f);
    EXPECT_FALSE(story->isDialogueSkippable);
    EXPECT_EQ(window->Get<WidgetGroup>()->Alpha(), 0);
    // Both ways past a line are tried, the direct call and the key, and neither may shorten it.
    story->SkipDialogue();
    Press("key/space");
    // The line gives no duration. It is still held about 4.5 seconds after it began and is over by
    // 5.7.
    RunSeconds(4);
    EXPECT_TRUE(story->IsCutsceneRunning());
    RunSeconds(1.2f);
    EXPECT_FALSE(story->IsCutsceneRunning());
}

TEST_F(DialogueTest, ACutsceneWithoutLinesStillTakesThePlayerAndEnds) {
    StartAndWait("empty");
    // The story is finished as soon as there is no line to play, but the player is only free after
    // the closing fade, checked two seconds later.
    EXPECT_FALSE(story->IsCutsceneRunning());
    RunSeconds(2);
    EXPECT_FALSE(InCutscene());
    EXPECT_THAT(calls, ElementsAre("starts", "done"));
    EXPECT_FALSE(window->IsDialogueActive());
}

TEST_F(DialogueTest, ASkipBeforeALinelessCutsceneEndsEndsItOnce) {
    Start("empty");
    // Goes frame by frame to the first moment at which the cutscene has taken over. The limit of
    // 600 frames lets the test fail instead of hanging if that moment does not come.
    for (int frame = 0; frame < 600 && !InCutscene(); ++frame) RunFrames();
    ASSERT_TRUE(story->IsCutsceneRunning());
    // The skip meets a cutscene that is about to end by itself. If both ends counted, "done" would
    // be noted twice.
    story->SkipDialogue();
    RunSeconds(4);
    EXPECT_FALSE(InCutscene());
    EXPECT_THAT(calls, ElementsAre("starts", "done"));
}

TEST_F(DialogueTest, AFinishingCutsceneIsFoundByItsWholeIDAndBelongsToItsQuest) {
    // This ID stands only in the list of finishing cutscenes, so asking for it as a starting one
    // reports that there is none.
    Start("greet~later");
    EXPECT_THAT(calls, ElementsAre("none"));
    // The part before the "~" does not find the entry either: the lookup wants the whole ID.
    story->StartEndingCutscene("greet", {}, [this] { calls.push_back("none"); });
    story->StartEndingCutscene("greet~later", {}, {}, [this] { calls.push_back("finished"); });
    RunFrames();
    // The quest is the ID without its suffix, so "greet~later" belongs to "greet".
    EXPECT_EQ(story->CurrentQuestID(), "greet");
    EXPECT_TRUE(InCutscene()) << "it has no fade in";
    // Both fades are 0 and the line lasts 1 second, so 1.2 seconds cover the whole cutscene.
    RunSeconds(1.2f);
    EXPECT_THAT(calls, ElementsAre("none", "none", "finished"));
}

TEST_F(DialogueTest, AnotherStorysCutsceneWaitsUntilTheFirstHasEndedAndLinesGoOnWhilePaused) {
    QuestDialogScript& other = Find<QuestDialogScript>("Other Story");
    bool otherDone = false;
    StartAndWait("greet");
    // The request is held and not refused: it starts without a second call once the first story
    // has let go of the window.
    other.StartStartingCutscene("aside", {}, {}, [&] { otherDone = true; });
    RunSeconds(1);
    EXPECT_FALSE(other.IsCutsceneRunning()) << "it waits its turn";
    EXPECT_EQ(window->currDialogueRunning.Get(), story);

    story->GoToMultiNPCNextDialogue(3);
    // Stops scaled time and is not set back in this test, so the rest of the first cutscene and
    // all of the second have to run without it.
    Time::SetScale(0);
    // Long enough for the line without the box to end, but not for the closing fade that follows.
    // The second story must wait for that as well.
    RunSeconds(5.5f);
    EXPECT_FALSE(story->IsCutsceneRunning()) << "a line without the box goes on in real time";
    EXPECT_FALSE(other.IsCutsceneRunning()) << "nor while the first one's end fades";
    RunSeconds(1.2f);
    EXPECT_TRUE(other.IsCutsceneRunning());
    EXPECT_TRUE(InCutscene());
    EXPECT_THAT(calls, ElementsAre("starts", "done"));
    RunSeconds(3);
    EXPECT_TRUE(otherDone);
    EXPECT_FALSE(InCutscene());
}

TEST_F(DialogueTest, FourAnswersShowOfFive) {
    StartAndWait("five");
    int shown = 0;
    // An active button adds 1 to the sum and an inactive one 0. The cutscene offers five answers,
    // and the fifth is left out while the first four stay usable.
    for (const auto& button : window->dialogueOptionButtons) shown += button->GetObject().IsActive();
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(Sees(Translate("quest-tutorial-4-name")));
    EXPECT_FALSE(Sees(Translate("quest-tutorial-5-name")));
    ExpectFitsEverywhere("four answers");
}

}  // namespace
}  // namespace varuk
