/*
 * Drives the player through the hub object and checks what follows for movement, view, HUD, hands
 * and cameras. Several tests share one pattern: something takes a control away, the test tries to
 * use it, and then the control is given back and tried again. Settle, RunFrames or RunSeconds
 * stand between a change and its check where the effect needs frames to arrive.
 */
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/VirtualCamera.h"
#include "player/PlayerTest.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/Player.h"
#include "progression/skills/SkillStatBuff.h"
#include "ui/notices/PopupTextManager.h"
#include "ui/settings/SettingsScript.h"

namespace varuk {
namespace {

using PlayerScriptTest = PlayerTest;

TEST_F(PlayerScriptTest, AControlIsFreeOnlyOnceEverySourceHasLetGo) {
    Enter();
    // Tells whether holding the key moves the player by more than 0.1. The key is released and the
    // world settled before returning, so one trial doesn't run on into the next.
    const auto walks = [&] {
        const Vec3 start = Hub().Position();
        Send(ControlEvent{"key/w", {1, 0}});
        Settle();
        Send(ControlEvent{"key/w", {}});
        Settle();
        return glm::distance(Hub().Position(), start) > 0.1f;
    };
    // Phone takes the controls twice but lets go once below, so a source must count once however
    // often it asks.
    for (const char* source : {"phone", "phone", "default"}) {
        Hub().SetPlayerCanMove(false, source);
        Hub().SetCursor(true, source);
    }
    // The stranger never held anything, so its release must free nothing. After default lets go
    // phone still holds on, and the last release frees both the legs and the cursor.
    for (const std::string source : {"stranger", "default", "phone"}) {
        Hub().SetPlayerCanMove(true, source);
        Hub().SetCursor(false, source);
        EXPECT_EQ(walks(), source == "phone") << source;
        EXPECT_EQ(The<Display>().IsCursorLocked(), source == "phone") << source;
    }
}

TEST_F(PlayerScriptTest, SpeedModifiersAddUpAndTheLastPercentageSkillWins) {
    using enum SkillStatBuffTypeEnum;
    using enum SkillStatBuffValueType;
    Enter();
    const PlayerMovement& movement = *Player::Instance()->controller;
    Hub().AddMoveSpeedModifierPercentage(-20, "load");
    // A second value from the same source replaces the first. With the skill's 15 the sum is -40 +
    // 15 = -25 percent, which takes a walking speed of 4 down to 3.
    Hub().AddMoveSpeedModifierPercentage(-40, "load");
    // The later percentage replaces the earlier, giving 10 and not 15, and the point value after
    // it doesn't touch the percentage.
    const SkillStatBuff buffs[] = {{SellPrice, Percentage, 5},
                                   {SellPrice, Percentage, 10},
                                   {SellPrice, Point, 3},
                                   {MovementSpeed, Percentage, 15}};
    Hub().RecalculateSkillBuff(buffs);
    EXPECT_EQ(Hub().sellPriceIncreaseSkillBuff, 10);
    EXPECT_FLOAT_EQ(movement.walkSpeed, 3);

    // An empty list clears the earlier buffs instead of keeping them, so with the load gone too
    // the speed is back at its plain value.
    Hub().RecalculateSkillBuff({});
    Hub().RemoveMoveSpeedModifierPercentage("load");
    EXPECT_EQ(Hub().sellPriceIncreaseSkillBuff, 0);
    EXPECT_FLOAT_EQ(movement.sprintSpeed, 9);
}

TEST_F(PlayerScriptTest, ATeleportFindsANearFloorOnlyAndKeepsTheViewIfAsked) {
    Enter();
    // From a height of 6 the floor is too far down to snap to, so the player stays there. From 3
    // the second teleport sets them at the standing height of 0.9.
    Hub().TeleportPlayer({5, 6, 0}, FromEuler({0, 90, 0}), {.fixStandingHeight = true});
    EXPECT_THAT(Hub().Position(), IsNear(Vec3(5, 6, 0), 0.01f));
    RunFrames(2);
    // The rotation passed here is empty and must be ignored, so the view still points right, as
    // the first teleport turned it.
    Hub().TeleportPlayer({7, 3, 0}, {}, {.setRotation = false, .fixStandingHeight = true});
    EXPECT_THAT(Hub().Position(), IsNear(Vec3(7, 0.9f, 0), 0.01f));
    Settle();
    EXPECT_THAT(Hub().playerCamera->GetObject().Forward(), IsNear(kRight, 0.02f));
}

TEST_F(PlayerScriptTest, LeavingTheBoundsBringsThePlayerBackAndFreesThem) {
    Enter(R"(
    - {name: Safety, at: [-5, 0.9, 0]}
    - {at: [9, 0, 0], BoxCollider: {size: 3, trigger: true}, PlayerOutOfBoundsTeleport: {targetTeleport: Safety}}
)");
    StandAt(9, 0);
    // Movement is locked as soon as the player is inside the box, and must be free again after the
    // return.
    EXPECT_TRUE(Player::Instance()->controller->movementDisabled);
    RunSeconds(3);
    EXPECT_THAT(Hub().Position(), IsNear(Vec3(-5, 0.9f, 0), 0.05f));
    EXPECT_FALSE(Player::Instance()->controller->movementDisabled);
}

TEST_F(PlayerScriptTest, TheHudKeyHidesHudOutlinesAndNoticesAndBringsThemBack) {
    Enter(R"(
    - {name: Bell, from: target, OnTriggerTesting: {interactionNameStringID: door-open}}
    - {name: Marker, children: {name: Arrow}, ToggleF1ObjectActivator: {toggledObjects: Arrow}}
)");
    // The first press hides and the second shows.
    for (const bool isShown : {false, true}) {
        Key("f1");
        EXPECT_EQ(SeesText("door-open"), isShown);
        EXPECT_EQ(Find("Arrow").IsActive(), isShown);
        EXPECT_EQ(PopupTextManager::Instance()->StopNotify(), !isShown);
        // The outline stays off right after either press. Once the HUD is back it takes a look
        // away and back to light it again.
        EXPECT_EQ(Find<Outline>("Bell").IsOn(), false);
        Turn(90);
        Turn(0);
        EXPECT_EQ(Find<Outline>("Bell").IsOn(), isShown);
    }
}

TEST_F(PlayerScriptTest, TheHandsIgnoreButtonsWhileAnythingElseHasThePlayer) {
    // Each taker claims the player in its own way when called with true and lets go with false.
    const std::function<void(bool)> takers[] = {
        [](bool on) { GameInputManager::Existing()->SetIsInUIPanel(on); },
        [](bool on) { GameInputManager::Existing()->SetIsInDialogueCutscene(on); },
        [](bool on) { Hub().SetPlayerActions(!on, "test"); },
        [](bool on) { on ? Windows().ShowMessage({}, "door-open") : Windows().ClosePopUpWindow(); },
    };
    Enter("    - {from: items/test-pebble, at: [0, 1.55, 2]}");
    for (const auto& take : takers) {
        take(true);
        // Unblocked, these keys would pick up the pebble, change the slot and hide the HUD, which
        // are the three things checked next.
        for (const char* key : {"f", "2", "f1"}) Key(key);
        EXPECT_FALSE(Hands().GetCurrHeldItem());
        EXPECT_EQ(Hands().CurrSelectedItemIdx(), 0);
        EXPECT_TRUE(Hub().IsF1ObjActive());
        take(false);
        Settle();
    }
    // The same key now works, which shows that the pebble was in reach all along.
    Key("f");
    ASSERT_TRUE(Hands().GetCurrHeldItem());

    // On a controller, one button both cancels and throws.
    takers[0](true);
    Settle();
    // The button is pressed with no frame run since the panel closed, so the press that belongs to
    // closing must not also throw the pebble. The separate throw key still works afterwards.
    takers[0](false);
    Press("pad/east");
    Settle();
    EXPECT_TRUE(Hands().GetCurrHeldItem());
    Key("g");
    EXPECT_FALSE(Hands().GetCurrHeldItem());
}

TEST_F(PlayerScriptTest, TheViewGlidesToAScreensCameraAndBack) {
    Enter("    - {name: Desk View, active: false, at: [8, 1.7, 0], VirtualCamera: {}}",
          "- {GameScreen: desk, panel: {from: ui/screen, OpenClosePopUp: {}}}");
    Screens().OpenScreen("desk", {.camera = Find("Desk View"), .blend = UICamTweenDurEnum::Tween1s});
    RunSeconds(0.5f);
    // The glide from x = 0 to the desk at 8 lasts a second, so halfway through the camera is near
    // 4. A jump cut would already show 8, and the way back is measured alike.
    EXPECT_NEAR(Camera::Main()->Position().x, 4, 1);
    RunSeconds(1);
    Screens().CloseCurrOpenedScreen();
    RunSeconds(0.5f);
    EXPECT_NEAR(Camera::Main()->Position().x, 4, 1);
    RunSeconds(1);
    EXPECT_EQ(Camera::Main(), Hub().playerCamera);
}

TEST_F(PlayerScriptTest, CamerasFollowTheSettingsAndTheScreen) {
    Enter(R"(
    - {name: Fitted, active: false, Camera: {depth: -1}, CameraResolution: {}}
    - {name: Cropped, active: false, Camera: {depth: -1}, CameraCrop: {}}
    - {name: Far, VirtualCamera: {}, FollowCameraViewDistance: {}}
)");
    SettingsScript& settings = *SettingsScript::Existing();
    settings.SetManualViewDistance(0);
    const float shortest = Hub().playerCamera->farClip;
    settings.SetManualViewDistance(2);
    // Setting an override and clearing it must not leave its distance behind on the player's
    // camera.
    Hub().OverrideCameraViewDistance(1);
    Hub().OverrideCameraViewDistance({});
    EXPECT_GT(Hub().playerCamera->farClip, shortest);
    EXPECT_EQ(Find<VirtualCamera>("Far").farClip, Hub().playerCamera->farClip);
    // A saved choice that is not on offer leaves the lens alone.
    settings.SetManualViewDistance(0);
    EXPECT_EQ(Find<VirtualCamera>("Far").farClip, shortest);
    OfflineDataManager::Instance()->viewDistance = 3;
    // Switching the object off and on makes it read the saved choice again, now one that doesn't
    // exist.
    Find("Far").SetActive(false);
    Find("Far").SetActive(true);
    EXPECT_EQ(Find<VirtualCamera>("Far").farClip, shortest);

    settings.SetFov(80);
    The<Display>().SetSize({960, 720});
    Find("Fitted").SetActive(true);
    Find("Cropped").SetActive(true);
    RunSeconds(2);
    EXPECT_NEAR(Hub().playerCamera->fieldOfView, 80, 0.1f);
    // At 960 by 720 the screen is 4:3, and 16:9 is wider by a factor of 4/3, so the fitted camera
    // opens to about 86.7. The 80 set for the player doesn't reach it.
    EXPECT_NEAR(Find<Camera>("Fitted").fieldOfView, 65 * 4 / 3.0f, 0.01f);
    // A 16:9 picture 960 wide is 540 high. That is 0.75 of the 720 available, which leaves a bar
    // of 0.125 above and below.
    EXPECT_THAT(Find<Camera>("Cropped").viewport, IsNear(Vec4(0, 0.125f, 1, 0.75f), 0.001f));
}

}  // namespace
}  // namespace varuk
