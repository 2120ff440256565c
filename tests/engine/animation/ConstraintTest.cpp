/*
 * Checks that aim and limb constraints work on top of the animated pose. Each test builds a doll,
 * runs frames so that animator and constraints both act, and compares the result with angles or
 * positions worked out from the layout.
 */
#include "engine/animation/AimConstraint.h"
#include "engine/animation/AnimationFixture.h"

namespace varuk {
namespace {

using ConstraintTest = AnimationFixture;

TEST_F(ConstraintTest, AimsAfterThePoseWithinWeightsAndLimitsWithoutAddingUp) {
    StartDoll(R"(
- Template: doll
  Animator: {clip: {Chest: [0, -20, 0]}}
  children:
    - {name: Ball, at: [5, 0, 5]}
    - name: Chest
      AimConstraint: {weight: 0, maxYaw: 10, sources: {target: Ball}}
      children: {name: Head, AimConstraint: {weight: 0.5, maxYaw: 70, sources: {target: Ball}}}
)");
    // Several frames run before reading, so a turn that piled up from frame to frame would show.
    // DeltaAngle turns a reading of 340 into -20.
    const auto yaw = [&] {
        RunFrames(5);
        return DeltaAngle(0, Find("Head").Euler().y);
    };
    // The ball lies at yaw 45, which is 65 from the chest's -20 and within the head's limit of 70;
    // half the weight gives half of that.
    EXPECT_NEAR(yaw(), -20 + 65 / 2.0f, 0.01f);

    Find<AimConstraint>("Chest").SetWeight(1);
    Find<AimConstraint>("Head").SetWeight(1);
    EXPECT_NEAR(yaw(), 45, 0.01f);
    // The ball is now at about 112 degrees. The limits count from the unturned direction, not from
    // the clip's -20, so the chest stops at 10 and the head adds 70.
    Find("Ball").SetPosition({5, 0, -2});
    EXPECT_NEAR(yaw(), 80, 0.01f);

    Find("Ball").Destroy();
    EXPECT_NEAR(yaw(), -20, 0.01f);
}

TEST_F(ConstraintTest, ALimbReachesItsGoalOrStretchesTowardsIt) {
    StartDoll(R"(
- Template: doll
  scale: 2
  turn: 90
  Animator: {}
  children:
    - {name: Goal, at: [0.1, 0.8, 0.3], turn: 30, LimbConstraint: {tip: Foot}}
    - {name: Thigh, at: [0, 2, 0], children: {name: Knee, at: [0, -1, 0], children: {name: Foot, at: [0, -1, 0]}}}
)");
    RunFrames(2);
    // The goal is about 1.24 from the thigh and the limb is 2 long, so the knee has to bend, and
    // it must bend forwards. The foot also takes the goal's turn: 90 + 30 = 120.
    EXPECT_THAT(Find("Foot").Position(), IsNear(Find("Goal").Position(), 1e-3f));
    EXPECT_NEAR(Find("Foot").Euler().y, 120, 0.01f);
    EXPECT_GT(doll->ToLocal(Find("Knee").Position()).z, 0.7f);

    Find("Goal").SetLocalPosition({9, 2, 0});
    RunFrames();
    EXPECT_THAT(doll->ToLocal(Find("Foot").Position()), IsNear(Vec3(2, 2, 0), 0.01f));

    // Without its animator the limb stays as it was, although the goal is within reach again.
    animator->SetEnabled(false);
    Find("Goal").SetLocalPosition({0, 1, 0});
    RunFrames();
    EXPECT_THAT(doll->ToLocal(Find("Foot").Position()), IsNear(Vec3(2, 2, 0), 0.01f));
}

}  // namespace
}  // namespace varuk
