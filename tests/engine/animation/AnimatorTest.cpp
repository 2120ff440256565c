/*
 * Runs one animated doll through blends, transitions, events, layers and overrides, and then
 * checks that its pose waits while no view shows it. Tests set parameters or start states on the
 * animator, let time pass, and read the result from the position of Body or Arm and from the notes
 * of the recorder. Times and lengths are chosen so that phases can be worked out by hand. The
 * second fixture reuses the same graph with posing tied to sight and supplies the views itself.
 */
#include "engine/animation/AnimationFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Sight.h"

namespace varuk {
namespace {

using testing::ElementsAre;

// Each clip holds Body at a point of its own, so a position shows the blend weights directly.
// Clips without a length last 1 second. Transitions are tried in the order listed, and those
// without a from apply in whatever state the doll is in.
constexpr char kDoll[] = R"(
- {Clip: low, loop: true, Body: {at: [0, 0, 0]}, events: {time: 50%, call: Weigh}}
- {Clip: high, loop: true, length: 3, Body: {at: [0, 4, 0]}, events: {time: 50%, call: Weigh}}
- {Clip: right, loop: true, Body: {at: [4, 0, 0]}}
- {Clip: ahead, length: 7, Body: {at: [0, 0, 4]}, Arm: {at: [0, 0, 4]}}
- Clip: punch
  length: 0.25
  events:
    - {time: 0, call: Note, with: swing}
    - {time: 50%, call: Note, with: hit}
    - {time: 100%, call: Note, with: done}
- {Clip: recover, length: 0.125, events: {time: 25%, call: Note, with: recovered}}

- AnimationGraph: doll
  floats: {x: 0, y: 0, pace: 1}
  ints: {mood: 0}
  bools: {stunned: false}
  triggers: [punch]
  layers:
    - states:
        - name: Move
          speedBy: pace
          blend: x
          motions:
            - {at: 0, blend: y, motions: [{at: 0, clip: low}, {at: 1, clip: high}]}
            - {at: 1, clip: right}
        - name: Plane
          blend: [x, y]
          motions: [{at: [0, 0], clip: low}, {at: [1, 0], clip: right}, {at: [0, 1], clip: high}]
        - name: Smooth
          blend: x
          smoothing: 0.25
          motions: [{at: 0, clip: low}, {at: 1, clip: high}, {at: 2, clip: right}]
        - {name: Punch, clip: punch}
        - {name: Recover, clip: recover}
        - {name: Stunned, clip: high}
        - {name: Sulk, clip: right}
      transitions:
        - {to: Stunned, when: stunned, fade: 0.5}
        - {to: Sulk, when: mood == 2}
        - {from: Move, to: Punch, when: punch}
        - {from: Punch, to: Recover, exit: 0.75, fade: 0.125}
        - {from: Recover, to: Move, exit: 1}
        - {from: Sulk, to: Move, when: [mood != 2, not stunned], exit: 1}
    - {weight: 0, mask: Arm, states: {name: Reach, clip: ahead}}

- Template: doll
  Animator: {graph: doll}
  CueRecorder: {}
  children: {name: Body, children: {name: Arm, at: [2, 0, 0]}}
)";

class AnimatorTest : public AnimationFixture {
protected:
    AnimatorTest() {
        StartDoll(kDoll);
        Pass(1.0f / 64);
    }
};

TEST_F(AnimatorTest, BlendsFollowTheirParameters) {
    // In the first case y blends low and high to a height of 2, and x then takes three quarters of
    // that and one quarter of right, giving (1, 1.5, 0). Parameters beyond the motions are held at
    // the edge: -3 and 9 act as 0 and 1, and (2, 2) on the plane gives equal parts of right and
    // high.
    const struct {
        const char* state;
        Vec2 point;
        Vec3 expected;
    } cases[] = {
        {"Move", {0.25f, 0.5f}, {1, 1.5f, 0}}, {"Move", {-3, 9}, {0, 4, 0}}, {"Plane", {1, 0}, {4, 0, 0}},
        {"Plane", {0, 0.25f}, {0, 1, 0}},      {"Plane", {2, 2}, {2, 2, 0}},
    };
    for (const auto& [state, point, expected] : cases) {
        animator->SetFloat("x", point.x);
        animator->SetFloat("y", point.y);
        animator->Play(state);
        RunFrames();
        EXPECT_THAT(At("Body"), IsNear(expected, 1e-4f)) << state << " at " << point.x << ", " << point.y;
    }
}

TEST_F(AnimatorTest, ASmoothedBlendPassesOverTheMotionsInBetween) {
    animator->Play("Smooth");
    RunFrames();
    animator->SetFloat("x", 2);
    Pass(0.0625f);
    // Smoothing eases the weights and not x itself. If x slid from 0 to 2 it would pass 1, where
    // high lifts Body to 4; instead Body goes straight from low to right and is about halfway.
    EXPECT_THAT(At("Body"), IsNear(Vec3(2, 0, 0), 0.3f));
    Pass(1);
    EXPECT_THAT(At("Body"), IsNear(Vec3(4, 0, 0), 1e-4f));
}

TEST_F(AnimatorTest, BlendedClipsKeepInStepAndTheirEventsCarryTheirWeights) {
    animator->SetFloat("y", 0.25f);
    animator->SetFloat("pace", 2);
    animator->Play("Move");
    Pass(0.5f);
    // The blended length is 0.75 * 1 + 0.25 * 3 = 1.5 seconds, and at pace 2 half a second plays 1
    // second of it. Both clips share this phase, so each has passed its event at 50% despite their
    // different lengths.
    EXPECT_NEAR(animator->StatePhase(), 1 / 1.5f, 1e-4f);
    EXPECT_THAT(recorder->weights, ElementsAre(testing::Pair("high", 0.25f), testing::Pair("low", 0.75f)));
}

// Punch leaves at 75% of 0.25 seconds, Recover takes 0.125 more, and together that is 0.3125. The
// remaining 1/64 of a second goes to Move, whether it all comes in one frame or in 84. Punch plays
// on while it fades, so "recovered" at 0.21875 comes before "done" at 0.25.
TEST_F(AnimatorTest, ALongFrameEndsWhereShortOnesDo) {
    for (const float frame : {1.0f / 256, 0.328125f}) {
        recorder->notes.clear();
        animator->SetTrigger("punch");
        Pass(0.328125f, frame);
        EXPECT_THAT(recorder->notes, ElementsAre("swing", "hit", "recovered", "done")) << frame;
        EXPECT_EQ(animator->StateName(), "Move");
        EXPECT_NEAR(animator->StatePhase(), 1.0f / 64, 1e-4f);
        EXPECT_FALSE(animator->GetBool("punch"));
    }
}

TEST_F(AnimatorTest, AnInterruptedClipCallsNothingMoreThoughItStillFades) {
    animator->SetTrigger("punch");
    Pass(0.1f);
    animator->SetBool("stunned", true);
    // The times for "hit" and "done" go by during the fade. Unlike a clip that left through its
    // exit, as above, an interrupted one no longer calls its events.
    Pass(0.25f);
    EXPECT_TRUE(animator->IsFading());
    EXPECT_THAT(recorder->notes, ElementsAre("swing"));
}

TEST_F(AnimatorTest, AnEventCanCutOffTheRestOfItsOwnFrame) {
    const std::function<void()> cuts[] = {
        [&] { animator->Play("Move"); },
        [&] { animator->SetBool("stunned", true); },
        [&] { animator->SetGraph(nullptr); },
        [&] { doll->SetActive(false); },
    };
    for (const auto& cut : cuts) {
        // Some cuts leave the doll hidden or without a graph, so each gets a new one.
        StartDoll(kDoll);
        recorder->onNote.Add(recorder, cut);
        animator->SetTrigger("punch");
        // One undivided frame, long enough to reach "hit" at 0.125 if the cut made during "swing"
        // were not noticed until the next frame.
        world->Advance(0.3f);
        EXPECT_THAT(recorder->notes, ElementsAre("swing"));
    }
}

TEST_F(AnimatorTest, AFadeThatIsInterruptedCarriesOnFromThePoseItReached) {
    animator->CrossFade("Stunned", 1);
    Pass(0.5f);
    EXPECT_THAT(At("Body"), IsNear(Vec3(0, 2, 0), 1e-3f));
    animator->CrossFade("Sulk", 0.5f);
    Pass(0.25f);
    // The second fade starts from the (0, 2, 0) reached by the first, and halfway to (4, 0, 0)
    // that is (2, 1, 0).
    EXPECT_THAT(At("Body"), IsNear(Vec3(2, 1, 0), 1e-3f));
}

TEST_F(AnimatorTest, TheFirstReasonThatHoldsWinsAndALoopLeavesAtItsNextExit) {
    animator->SetBool("stunned", true);
    animator->SetInt("mood", 2);
    Pass(1.5f);
    EXPECT_EQ(animator->StateName(), "Stunned");
    // Half of the 3 second clip: the condition goes on holding, yet the state is neither started
    // again nor left for Sulk.
    EXPECT_NEAR(animator->StatePhase(), 0.5f, 1e-4f);

    animator->SetBool("stunned", false);
    Pass(1.25f);
    animator->SetInt("mood", 0);
    // Sulk loops every second and has an exit at the end of each loop. Its conditions hold from
    // 1.25 seconds on, but at 1.95 it is still waiting, and it leaves at 2.
    Pass(0.7f);
    EXPECT_EQ(animator->StateName(), "Sulk");
    Pass(0.1f);
    EXPECT_EQ(animator->StateName(), "Move");
}

TEST_F(AnimatorTest, ALayerDrivesOnlyItsMaskAndGivesItBack) {
    animator->SetLayerWeight(1, 0.5f);
    RunFrames();
    // Halfway between the arm's rest at (2, 0, 0) and the clip's (0, 0, 4). The clip moves Body
    // too, but the mask keeps that out.
    EXPECT_THAT(At("Arm"), IsNear(Vec3(1, 0, 2), 1e-4f));
    EXPECT_EQ(At("Body"), Vec3(0));

    animator->SetLayerWeight(1, 0);
    RunFrames();
    EXPECT_EQ(At("Arm"), Vec3(2, 0, 0));
    // Once its weight is 0 and the rest position is restored, the layer stops writing, so other
    // code can move the arm.
    Find("Arm").SetLocalPosition(Vec3(9));
    RunFrames();
    EXPECT_EQ(At("Arm"), Vec3(9));
}

TEST_F(AnimatorTest, OverridesBelongToOneCharacter) {
    const Animator& other = *Spawn("doll").Get<Animator>();
    animator->OverrideClip("low", &world->GetContent().Get<Clip>("ahead"));
    RunFrames();
    EXPECT_EQ(At("Body"), Vec3(0, 0, 4));
    EXPECT_EQ(animator->CurrentClip()->Id(), "ahead");
    // An overridden clip is still asked for by its old id and answers with the length of its
    // replacement.
    EXPECT_EQ(animator->ClipLength("low"), 7);
    EXPECT_EQ(other.ClipLength("low"), 1);
    EXPECT_EQ(other.ClipLength("unknown"), 0);
}

TEST_F(AnimatorTest, DisablingHoldsItAndHidingStartsItAfresh) {
    animator->Play("Recover");
    animator->SetEnabled(false);
    Pass(1);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->StateName(), "Recover");

    animator->SetTrigger("punch");
    // Hiding resets the state at once and forgets the waiting trigger, while a bool set during
    // that time counts when the doll is shown.
    doll->SetActive(false);
    EXPECT_EQ(animator->StateName(), "Move");
    animator->SetBool("stunned", true);
    doll->SetActive(true);
    RunFrames();
    EXPECT_FALSE(animator->GetBool("punch"));
    EXPECT_EQ(At("Body"), Vec3(0, 4, 0)) << "it appears in its pose, without a fade";
}

TEST_F(AnimatorTest, OnlyRealTimeRunsInAPause) {
    Time::SetScale(0);
    animator->Play("Move");
    Pass(0.25f);
    EXPECT_EQ(animator->StatePhase(), 0);
    animator->SetRealTime(true);
    animator->SetSpeed(2);
    Pass(0.25f);
    EXPECT_NEAR(animator->StatePhase(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace varuk

namespace varuk {
namespace {

/// A doll that poses only where a drawn frame may show it, looked at from 10 m ahead or from 10 m behind.
class UnseenPoseTest : public AnimationFixture {
protected:
    UnseenPoseTest() {
        std::string yaml = kDoll;
        const std::string plain = "Animator: {graph: doll}";
        // The text must match kDoll exactly: if it were not found, replace would throw.
        yaml.replace(yaml.find(plain), plain.size(), "Animator: {graph: doll, posesOnlyWhenSeen: true}");
        StartDoll(yaml);
    }

    /// A frame drawn from that side, of those layers, after a frame of the world.
    void FrameDrawnFacing(bool facing, LayerMask mask = LayerMask::All()) {
        // The world moves before the view is added, so the animator learns of a view one frame
        // later. That is why the tests draw two frames before they expect a change.
        world->Advance(1.0f / 64);
        Sight& sight = world->Get<Sight>();
        sight.BeginFrame(Time::Frame());
        const Viewpoint view{.position = {0, 1, -10},
                             .rotation = facing ? Quat(1, 0, 0, 0) : AngleAxis(180, kUp)};
        sight.AddView(Frustum(view.ViewProjection()), mask);
    }
};

TEST_F(UnseenPoseTest, OutOfSightTheGraphAndItsEventsRunOnWhileThePoseWaits) {
    // A world that has never drawn a running frame sees everything, as do pictures and tests.
    animator->SetFloat("x", 1);
    RunFrames();
    EXPECT_EQ(At("Body"), Vec3(4, 0, 0));

    FrameDrawnFacing(false);
    animator->SetFloat("x", 0);
    animator->SetTrigger("punch");
    // 40 frames are 0.625 seconds, well over the 0.3125 that Punch and Recover need to run
    // through.
    for (int frame = 0; frame < 40; ++frame) FrameDrawnFacing(false);
    EXPECT_THAT(recorder->notes, ElementsAre("swing", "hit", "recovered", "done"));
    EXPECT_EQ(At("Body"), Vec3(4, 0, 0)) << "the pose it had when it went out of sight";
    EXPECT_FALSE(animator->IsPosed());

    for (int frame = 0; frame < 2; ++frame) FrameDrawnFacing(true, ~LayerMask::Of(doll->GetLayer()));
    EXPECT_FALSE(animator->IsPosed()) << "a view that leaves out its layer";
    FrameDrawnFacing(true);
    FrameDrawnFacing(true);
    EXPECT_TRUE(animator->IsPosed());
    // Back in sight, it takes the pose for the present x of 0 and not the one it was holding.
    EXPECT_EQ(At("Body"), Vec3(0, 0, 0));

    // A world that stopped drawing shows nothing once the last frame it drew is past.
    world->Advance(1.0f / 64);
    animator->SetFloat("x", 1);
    for (int frame = 0; frame < 3; ++frame) world->Advance(1.0f / 64);
    EXPECT_EQ(At("Body"), Vec3(0, 0, 0));
}

TEST_F(UnseenPoseTest, LookingThroughItsCamerasItPosesOnlyWhatOneFaces) {
    world->Get<Sight>().LookThroughCameras();
    // The first pose builds the rig.
    RunFrames();
    animator->SetFloat("x", 1);
    RunFrames(3);
    EXPECT_FALSE(animator->IsPosed()) << "no camera looks";
    // With x at 1 a posed doll would be at (4, 0, 0), so the old position shows that the pose was
    // left alone.
    EXPECT_EQ(At("Body"), Vec3(0, 0, 0));

    Object& eye = world->Create("Eye");
    Camera& camera = eye.Add<Camera>();
    eye.SetPosition({0, 1, -10});
    camera.mask = ~LayerMask::Of(doll->GetLayer());
    RunFrames(3);
    EXPECT_FALSE(animator->IsPosed()) << "the camera leaves out its layer";
    camera.mask = LayerMask::All();
    RunFrames();
    EXPECT_TRUE(animator->IsPosed());
    EXPECT_EQ(At("Body"), Vec3(4, 0, 0));

    eye.SetRotation(AngleAxis(180, kUp));
    animator->SetFloat("x", 0);
    RunFrames(3);
    EXPECT_FALSE(animator->IsPosed());
    EXPECT_EQ(At("Body"), Vec3(4, 0, 0)) << "the pose it had when the camera turned away";
}

}  // namespace
}  // namespace varuk
