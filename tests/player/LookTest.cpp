/*
 * Feeds mouse, stick and key input to the player and measures the view at its camera. MoveMouse
 * and Watch let time pass themselves, while input that is pushed directly takes effect once the
 * test runs on. Angles come from the camera because the body carries just the yaw.
 */
#include "core/save/OfflineDataManager.h"
#include "engine/render/Camera.h"
#include "player/RigTest.h"
#include "player/rig/InputManager.h"
#include "player/rig/SmoothLook.h"

namespace varuk {
namespace {

class View : public RigTest {
protected:
    /// Pitch and yaw, each from -180 to 180.
    Vec2 Angles() const {
        const Vec3 euler = player->playerCamera->GetObject().Euler();
        return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y)};
    }
    void MoveMouse(Vec2 counts) {
        The<Input>().Push(MouseMoveEvent{{}, counts});
        RunSeconds(0.3f);
    }
};

TEST_F(View, FollowsTheMouseWithinItsLimitsAndTurnsTheBody) {
    Stage();
    // 8 counts make one degree: 720 to the right is a yaw of 90, and 80 up is a pitch of -10.
    MoveMouse({720, 80});
    EXPECT_THAT(Angles(), IsNear(Vec2(-10, 90), 0.1f));
    EXPECT_THAT(player->GetObject().Forward(), IsNear(kRight, 0.01f));

    player->smoothLook->verticalSensitivityMultiplier = -1;
    // 4000 counts would be 500 degrees the other way; the view has to stop at 89.
    MoveMouse({0, 4000});
    EXPECT_NEAR(Angles().x, 89, 0.1f);

    player->inputManager->disableMouseLook = true;
    MoveMouse({500, -500});
    The<Input>().Push(ControlEvent{"pad/right-stick", {1, 0}});
    RunSeconds(0.5f);
    The<Input>().Push(ControlEvent{"pad/right-stick", {}});
    RunSeconds(0.3f);
    EXPECT_THAT(Angles(), IsNear(Vec2(89, 90), 0.1f));
}

TEST_F(View, TheSticksSensitivityNeverScalesTheMouse) {
    Stage();
    The<Input>().Push(ControlEvent{"pad/right-stick", {1, 0}});
    RunSeconds(0.5f);
    The<Input>().Push(ControlEvent{"pad/right-stick", {}});
    // Pushed before any frame sees the stick's release. Half a second of stick turns about 90
    // degrees, and 8 counts add one.
    MoveMouse({8, 0});
    EXPECT_NEAR(Angles().y, 91, 1);
}

TEST_F(View, TurnsTheShortWayToAPoint) {
    Stage();
    player->Rotate(FromEuler({0, 120, 0}));
    player->smoothLook->SetRotation(0, 350);
    RunSeconds(0.3f);
    player->smoothLook->LookAt(player->playerCamera->Position() + FromEuler({-20, 10, 0}) * kForward, 0.5f,
                               0.2f);
    // From -10 to 10 the short way passes 0, so no sample lies outside; the long way would pass
    // 180.
    const Range yaw = Watch(1, [&] { return Angles().y; });
    EXPECT_NEAR(yaw.least, -10, 0.1f);
    EXPECT_NEAR(yaw.most, 10, 0.1f);
    EXPECT_NEAR(Angles().x, -20, 0.1f);
}

TEST_F(View, IsThereAtOnceAfterATeleportAndKeepsItsAnglesUnlessTold) {
    Stage();
    MoveMouse({240, 80});
    player->Teleport({20, kStanding, 0});
    RunFrames();
    EXPECT_THAT(player->playerCamera->Position(), IsNear(Vec3(20, 1.7f, 0), 0.01f));
    EXPECT_THAT(Angles(), IsNear(Vec2(-10, 30), 0.1f));

    // Only the yaw of the given rotation is used: pitch 40 comes out as 0.
    player->Teleport({0, kStanding, 0}, FromEuler({40, -90, 0}));
    RunFrames();
    EXPECT_THAT(Angles(), IsNear(Vec2(0, -90), 0.1f));
}

TEST_F(View, GlidesEvenlyBetweenStepsAndBobsOnlyIfTheSettingAllows) {
    Stage();
    const Camera& camera = *player->playerCamera;
    const auto height = [&] { return camera.Position().y; };
    Hold("w");
    RunSeconds(1);
    const Range bobbing = Watch(1, height);
    EXPECT_NEAR(bobbing.most - bobbing.least, 0.03f, 0.015f);

    OfflineDataManager::Instance()->headBob = false;
    RunSeconds(1);
    const Range level = Watch(1, height);
    EXPECT_LT(level.most - level.least, 0.001f);

    float last = camera.Position().z;
    // Subtracts the previous position and stores the new one. Equal advances show that the view
    // does not jump with the body's steps.
    const Range advance =
        Watch(1, [&] { return camera.Position().z - std::exchange(last, camera.Position().z); });
    EXPECT_LT(advance.most - advance.least, 0.001f);
}

TEST_F(View, NothingMovesUntilEveryBlockerHasLetGo) {
    Stage();
    player->SetControl(false);
    player->SetControl(false);
    // Blocks are counted: two calls with false need two with true, so one is still in force here.
    player->SetControl(true);
    Hold("w");
    MoveMouse({200, 0});
    EXPECT_THAT(player->playerCamera->Position(), IsNear(Vec3(0, 1.7f, 0), 0.01f));
    EXPECT_NEAR(Angles().y, 0, 0.01f);

    player->SetControl(true);
    RunSeconds(0.5f);
    EXPECT_GT(player->Position().z, 1);
}

TEST_F(View, UsesAReceiverThatItsRayOnlyGrazes) {
    // The box spans x from 0.03 to 0.23, so a line straight ahead misses it by 3 cm and only a ray
    // with some width finds it. Its front at z = 2.9 is out of reach from the start and within
    // reach from z = 1.5.
    Stage(R"(
  - name: Switch
    at: [0.13, 1.7, 3]
    BoxCollider: {size: 0.2}
    InteractReceiver: {funcInteractName: Kill, self: false, interactiveObjects: [Body]})");
    Press("e");
    EXPECT_TRUE(player->CanControl());
    player->Teleport({0, kStanding, 1.5f});
    RunFrames(2);
    Press("e");
    EXPECT_FALSE(player->CanControl());
}

}  // namespace
}  // namespace varuk
