/*
 * Windows, dialogs, fades, the loader and the cloud save display are driven here through the
 * shared window manager, with screens opened beneath them where the two interact. Callbacks append
 * a word to a common list, so a test can compare which actions ran, how often and in what order.
 * Whether the game is halted or playing shows which locks are still held. Time passes through
 * Settle or RunSeconds, so an action seen before either of them ran within the call itself.
 */
#include "engine/widgets/WidgetElement.h"
#include "ui/ScreensTest.h"

namespace varuk {
namespace {

using testing::ElementsAre;

class UIUtilityManagerTest : public ScreensTest {
protected:
    UIUtilityManagerTest() { Begin(); }

    // The word is copied into the callback, which runs long after the argument is gone. The
    // fixture is held by pointer and must outlive the callback.
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    // The numbers give the order in which the four actions are due: a1 and a2 around the fade in,
    // a3 and a4 around the fade out. With one second each way and no delay, a whole fade takes two
    // seconds.
    Fade NotedFade(const std::string& name) {
        return {.in = {.seconds = 1, .onStart = Note(name + "1"), .onDone = Note(name + "2")},
                .out = {.delay = 0, .seconds = 1, .onStart = Note(name + "3"), .onDone = Note(name + "4")}};
    }

    std::vector<std::string> notes;
};

TEST_F(UIUtilityManagerTest, ThereIsNoWayOutUntilEveryPageIsSeenAndNoneRoundTheAction) {
    Windows().ShowPopUpWindow(
        PopUpWindowTypeEnum::Tutorial,
        {{.contentStringID = "pause-save"},
         {.contentStringID = "hint-throw"},
         {.contentStringID = "hint-place"}},
        {.onOk = Note("ok"), .lockInputAndPauseGame = true, .allPagesNeedToBeSeen = true});
    // Previous on the first page goes round to the last. Page 2 is still unseen, so neither way
    // out may be offered yet.
    Click("Pop-up/Previous");
    EXPECT_TRUE(Sees("3/3") && Sees("Put down"));
    EXPECT_FALSE(Find("Pop-up/OK").IsActive() || Find("Pop-up/Close").IsActive());
    // Escape must not open a screen behind the window.
    Press("key/escape");
    EXPECT_FALSE(Screens().IsAnyOpen());

    // This reaches page 2, the last unseen one. Close stays hidden even now because the window has
    // an action, so OK is the way out and the action cannot be skipped.
    Click("Pop-up/Previous");
    EXPECT_FALSE(Find("Pop-up/Close").IsActive());
    EXPECT_TRUE(IsHalted());
    Click("Pop-up/OK");
    EXPECT_THAT(notes, ElementsAre("ok"));
    EXPECT_TRUE(IsPlaying());

    // A window without an action can be closed, and its single page counts as seen at once. The
    // list is unchanged afterwards, so the earlier window's action did not run again.
    Windows().ShowMessage(PopUpWindowTypeEnum::Notice, "pause-save", {.allPagesNeedToBeSeen = true});
    Click("Pop-up/Close");
    EXPECT_FALSE(Windows().IsBlocking());
    EXPECT_THAT(notes, ElementsAre("ok"));
}

TEST_F(UIUtilityManagerTest, AWindowWaitsBehindOneWithAnAction) {
    for (const char* text : {"hint-throw", "hint-place"}) {
        Windows().ShowMessage(PopUpWindowTypeEnum::Alert, text,
                              {.onOk = Note(text), .lockInputAndPauseGame = true});
    }
    Settle();
    EXPECT_TRUE(Sees("Throw"));
    Click("Pop-up/OK");
    // The game has to stay halted while the second window takes over from the first.
    EXPECT_TRUE(Sees("Put down") && IsHalted());
    Click("Pop-up/OK");
    EXPECT_THAT(notes, ElementsAre("hint-throw", "hint-place"));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(UIUtilityManagerTest, ClosingOneThingKeepsTheLocksOfWhatIsStillOpen) {
    // Each dialog asks for its own halt, so the steps below can end one holder while another
    // remains.
    const auto ask = [] { Windows().ShowPopUpWindow2Btns({.lockInputAndPauseGame = true}); };
    Screens().OpenPauseScreen();
    ask();
    Click("Question/Refuse");
    EXPECT_TRUE(IsHalted()) << "a dialog over a screen";

    // This dialog stays up through the next two steps, first as the screen beneath it closes and
    // then as a window over it does. Its halt must survive both and end with its own answer.
    ask();
    Screens().CloseCurrOpenedScreen();
    EXPECT_TRUE(IsHalted()) << "a screen under a dialog";

    Windows().ShowMessage(PopUpWindowTypeEnum::Alert, "pause-save", {.lockInputAndPauseGame = true});
    Click("Pop-up/OK");
    EXPECT_TRUE(IsHalted()) << "a window over a dialog";
    EXPECT_TRUE(GameInputManager::Instance()->IsEscapeDisabled());

    Click("Question/Confirm");
    EXPECT_TRUE(IsPlaying());
    EXPECT_FALSE(GameInputManager::Instance()->IsEscapeDisabled());
}

TEST_F(UIUtilityManagerTest, AWindowThatLeavesThePlayerFreeStillShowsTheCursorForItsButtons) {
    // On a desktop the cursor is kept for looking; without it nobody could answer, nor pause behind it.
    Windows().ShowPopUpWindow2Btns({.contentStringID = "popup-secret-skip-tutorial"});
    Settle();
    // The one lock held is the cursor's, and time runs at full speed.
    EXPECT_THAT(player->locks, ElementsAre("cursor window")) << "still free to walk and look";
    EXPECT_EQ(Time::Scale(), 1);
    Click("Question/Refuse");
    EXPECT_TRUE(IsPlaying());

    Windows().ShowPopUpWindow2Btns({.contentStringID = "popup-secret-skip-tutorial"});
    Windows().ShowMessage(PopUpWindowTypeEnum::Notice, "popup-error-load-item");
    Click("Pop-up/Close");
    // Closing the notice must not take away the cursor that the question still needs.
    EXPECT_THAT(player->locks, ElementsAre("cursor window")) << "one window is still up";
    Click("Question/Refuse");
    EXPECT_TRUE(IsPlaying());
}

TEST_F(UIUtilityManagerTest, AnAnswerMayAskAgainAndTheTextBoxHandsOverWhatWasTyped) {
    // Runs inside the first box's answer and opens the same box again, so closing the first must
    // not take the second down with it.
    const auto askAgain = [this](const std::string& text) {
        notes.push_back(text);
        Windows().ShowPopUpWindowTextBox({.onCancel = Note("cancelled"), .lockInputAndPauseGame = true});
    };
    Windows().ShowPopUpWindowTextBox({.inputFillText = "Warung", .onOk = askAgain});
    Settle();
    Send(TextEvent{" Budi"});
    Click("Text Box/Confirm");
    // The first box asked for no lock, so a halted game proves that the second one is up.
    EXPECT_TRUE(IsHalted());
    Click("Text Box/Refuse");
    EXPECT_THAT(notes, ElementsAre("Warung Budi", "cancelled"));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(UIUtilityManagerTest, ASupersededFadeRunsItsOutstandingActionsInOrder) {
    // The second fade arrives before the first has moved, halfway in, halfway out, and after it
    // has ended.
    for (const float secondsBetween : {0.0f, 0.5f, 1.5f, 3.0f}) {
        notes.clear();
        Windows().FadeTransition(NotedFade("a"));
        RunSeconds(secondsBetween);
        Windows().FadeTransition(NotedFade("b"));
        // Whatever the first fade still owes runs within the call that replaces it, and b1 is not
        // yet among the four.
        EXPECT_EQ(notes.size(), 4);
        RunSeconds(3);
        EXPECT_THAT(notes, ElementsAre("a1", "a2", "a3", "a4", "b1", "b2", "b3", "b4"));
        EXPECT_FALSE(Find("Fade").IsActive());
    }
}

TEST_F(UIUtilityManagerTest, AFadeBegunInTheDarkTakesOver) {
    for (const bool prioritizeInvoke : {false, true}) {
        notes.clear();
        Fade fade = NotedFade("a");
        fade.prioritizeInvoke = prioritizeInvoke;
        // Replaces the action that would note a2, so a2 is missing below. Starting b here
        // supersedes a, whose a3 and a4 run before b1. With b having no way out, the screen stays
        // dark.
        fade.in.onDone = [this] { Windows().FadeInTransition(NotedFade("b").in); };
        Windows().FadeTransition(fade);
        RunSeconds(4);
        EXPECT_THAT(notes, ElementsAre("a1", "a3", "a4", "b1", "b2"));
        EXPECT_EQ(Find<WidgetGroup>("Fade").Alpha(), 1);
    }
}

TEST_F(UIUtilityManagerTest, OnlyTheLatestLoaderEndsAndItsMessageJoinsTheToasts) {
    Time::SetScale(0);
    Windows().PopUpText("First", 3);
    Windows().StartLoaderScreen(1, {.onFullDuration = Note("replaced"), .ignoreTimeScale = true});
    Windows().StartLoaderScreen(2, {"Second", Note("done"), true});
    // Long enough for both loaders, of 1 and 2 seconds, to end, so the missing "replaced" is not
    // merely late. Time scale is 0, so they run on real time.
    RunSeconds(2.5f);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(Windows().IsLoaderShown());
    EXPECT_TRUE(Sees("First"));
    RunSeconds(2);
    EXPECT_TRUE(Sees("Second"));
    RunSeconds(1);
    EXPECT_FALSE(Sees("Second"));
}

TEST_F(UIUtilityManagerTest, ACloudSaveThatAnswersTooLateShowsAsFailed) {
    Windows().StartCloudSaveFeedback();
    RunSeconds(10.5f);
    // The answer comes after the display has given up and must not turn the failure into a
    // success. Five seconds, tried next, is still in time.
    Windows().CloudSaveComplete();
    EXPECT_TRUE(Find("Not Uploaded").IsActive());

    Windows().StartCloudSaveFeedback();
    RunSeconds(5);
    Windows().CloudSaveComplete();
    EXPECT_TRUE(Find("Uploaded").IsActive());
    RunSeconds(4);
    EXPECT_FALSE(Find("Cloud Save").IsActive());
}

}  // namespace
}  // namespace varuk
