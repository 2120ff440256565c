/*
 * Drives the game's screens through clicks, keys and direct calls, and checks which may open, what
 * closing returns to and when the player is free again. The fixture declares an almanac screen,
 * its button and its window in content alone, then puts fake roles in place. Tests flip flags of
 * those roles, such as inTutorial, before they try to open something. A refused screen returns
 * false and leaves play going on.
 */
#include "engine/audio/Audio.h"
#include "support/FakeRoles.h"
#include "ui/ScreensTest.h"
#include "ui/notices/PopupTextManager.h"
#include "ui/notices/TopPopupNotifier.h"
#include "ui/settings/SettingsScript.h"

namespace varuk {
namespace {

class GameUIScreensManagerTest : public ScreensTest {
protected:
    GameUIScreensManagerTest() {
        Begin(R"(
- {GameScreen: almanac, panel: almanac, action: Holster, duringTutorial: Refuses}
- {HudElement: almanac, template: {name: Almanac Button, from: hud/button, with: {screen: almanac}}, slot: TopButtons}
- Template: almanac
  name: Almanac
  from: ui/screen
  OpenClosePopUp:
  children:
    - {name: Window, from: ui/window, with: {onClose: PanelScreen.CloseUI}}
)");
        roles.TakeRoles();
    }

    FakeRoles roles;
};

TEST_F(GameUIScreensManagerTest, ContentAloneAddsAScreenWithItsButtonAndKey) {
    Click("Almanac Button");
    EXPECT_TRUE(Screens().IsOpen("almanac"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(player->IsFree());
    EXPECT_FALSE(Find("Almanac Button").IsActive());
    Click("Almanac/Close");
    EXPECT_TRUE(IsPlaying());

    // The opening key must also close the screen, so key/n is tried as its own closer before
    // Escape.
    for (const char* closer : {"key/n", "key/escape"}) {
        Press("key/n");
        EXPECT_TRUE(Screens().IsOpen("almanac"));
        Press(closer);
        EXPECT_FALSE(Screens().IsAnyOpen());
    }

    GameInputManager::Instance()->SetIsInSequenceCutscene(true);
    Press("key/n");
    EXPECT_FALSE(Screens().IsAnyOpen());
}

TEST_F(GameUIScreensManagerTest, NoScreenReplacesAnotherAndThoseOverThePausePanelReturnToIt) {
    for (const char* key : {"settings", "tutorial-collection"}) {
        Screens().Open("almanac");
        // With the almanac up the other screen is refused, not swapped in. The same is checked the
        // other way round below.
        EXPECT_FALSE(Screens().OpenScreen(key));
        Screens().CloseCurrOpenedScreen();

        EXPECT_TRUE(Screens().OpenScreen(key));
        EXPECT_FALSE(Screens().OpenScreen("almanac"));
        // Escape leads back to the pause panel with the game still halted, so Resume is needed as
        // a second step.
        Press("key/escape");
        EXPECT_TRUE(Screens().IsOpen("pause"));
        EXPECT_TRUE(IsHalted());
        Click("Pause/Resume");
        EXPECT_TRUE(IsPlaying());
    }
}

TEST_F(GameUIScreensManagerTest, ARefusedScreenChangesNothing) {
    roles.inTutorial = true;
    // The prepare callback fails the test if it runs, so the refusal has to come before any
    // preparation.
    EXPECT_FALSE(Screens().OpenScreen("almanac", {.prepare = [] { FAIL(); }}));
    Settle();
    EXPECT_EQ(PopupTextManager::Instance()->topPopup->ShownID(), "finish-tutorial-first");

    GameInputManager::Instance()->SetIsEscapeDisabled(true);
    EXPECT_FALSE(Screens().OpenScreen("tutorial-collection"));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(GameUIScreensManagerTest, TheTutorialKeepsTheHandsScreensAndThePhoneShutAndOnlyThePhoneSaysSoQuietly) {
    roles.inTutorial = true;
    // The flag tells whether the fail sound goes with the banner: false for the phone, true for
    // the rest.
    const std::pair<const char*, bool> kRefusals[] = {
        {"inventory", true}, {"chest", true}, {"tool-wheel", true}, {"phone", false}};
    for (const auto& [key, isSounded] : kRefusals) {
        EXPECT_FALSE(Screens().OpenScreen(key)) << key;
        RunFrames();
        EXPECT_EQ(PopupTextManager::Instance()->topPopup->ShownID(), "finish-tutorial-first") << key;
        EXPECT_EQ(The<Audio>().IsPlaying("Duck Fail"), isSounded) << key;
        EXPECT_TRUE(IsPlaying()) << key;
        // Until the banner and the sound have gone.
        RunSeconds(5);
    }
}

TEST_F(GameUIScreensManagerTest, ThePlayerIsFreedWhenTheViewIsBackUnlessAnotherScreenHasOpened) {
    Object& camera = world->Create("Camera");
    camera.SetActive(false);
    const auto visit = [&] {
        Screens().OpenScreen("almanac", {.camera = camera, .blend = UICamTweenDurEnum::Tween1s});
        RunFrames();
        EXPECT_TRUE(camera.IsActive());
        Screens().CloseCurrOpenedScreen();
        // The blend lasts 1 s. After 0.9 s the camera is already off but the player is still held;
        // the further 0.2 s of the first visit pass the end, at 1.1 s.
        RunSeconds(0.9f);
        EXPECT_FALSE(camera.IsActive() || player->IsFree());
    };
    visit();
    RunSeconds(0.2f);
    EXPECT_TRUE(IsPlaying());

    visit();
    // Opened 0.9 s into the blend back, this screen must keep the player held when the blend ends
    // 0.1 s later.
    Screens().Open("almanac");
    RunSeconds(1);
    EXPECT_FALSE(player->IsFree());
}

TEST_F(GameUIScreensManagerTest, FindForgetsAScreenThatIsGone) {
    const Handle<SettingsScript> settings = GameUIScreensManager::Find<SettingsScript>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(SettingsScript::Existing(), settings);
    settings->GetObject().Destroy();
    Settle();
    EXPECT_FALSE(GameUIScreensManager::Find<SettingsScript>());
}

TEST_F(GameUIScreensManagerTest, DuringAShiftThereIsNoSavingAndLeavingAsksFirst) {
    roles.isOpen = true;
    Click("Pause Button");
    EXPECT_FALSE(Find("Pause/Save").IsActive());
    Click("Pause/Main Menu");
    EXPECT_FALSE(Windows().IsLoaderShown());
    Click("Question/Confirm");
    EXPECT_TRUE(Windows().IsLoaderShown());
    // Once leaving is confirmed, Escape must not set the game going again behind the loader.
    Press("key/escape");
    EXPECT_TRUE(IsHalted());
}

}  // namespace
}  // namespace varuk
