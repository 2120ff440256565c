/*
 * Plays short YAML clips on a small doll and compares the pose, the recorded notes or the reported
 * problems with values worked out by hand. StartClip joins a test's clip text to a fixed doll,
 * Pass or Advance moves time on, and the checks then read the scene. One test samples a track
 * directly, and the last loads faulty content without a world.
 */
#include "engine/animation/AnimationFixture.h"
#include "engine/render/MeshRenderer.h"

namespace varuk {

// Lets templates name this component. SequenceTest names it too, without a registration of its
// own.
VARUK_REGISTER(CueRecorder);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ClipTest : public AnimationFixture {
protected:
    // The text continues the "- Clip: played" entry, so it must start with a line break and indent
    // its keys by two spaces.
    void StartClip(const std::string& clip) {
        StartDoll(R"(
- Pose: wave
  LeftArm: {at: [-1, 2, 0], turn: [10, 20, 30]}
- Template: doll
  Animator: {clip: played}
  CueRecorder: {}
  children:
    - {name: LeftArm}
    - {name: RightArm}
    - {name: Lid, at: [0, 5, 0], MeshRenderer: {}}
- Clip: played)" + clip);
    }
};

TEST_F(ClipTest, DrivesEveryKindOfChannel) {
    StartClip(R"(
  keys:
    - {time: 0, Lid: {move: 0, turn: 0, scale: 1, morphs: {blink: 0}}, LeftArm: {active: true},
       .: {CueRecorder: {level: 0, tint: "#000000"}}}
    - {time: 100%, ease: Linear, Lid: {move: [4, 0, 0], turn: 360, scale: 5, morphs: {blink: 1}},
       LeftArm: {active: false}, .: {CueRecorder: {level: 8, tint: "#ff0000"}}}
)");
    // Three quarters of the way, move gives 4 * 0.75 = 3 on top of the rest position (0, 5, 0),
    // and scale gives 1 + 4 * 0.75 = 4. A turn of 360 must read 270, so the angles are blended as
    // numbers; the shortest way between equal rotations would not move at all.
    Pass(0.75f);
    const Object& lid = Find("Lid");
    EXPECT_THAT(lid.LocalPosition(), IsNear(Vec3(3, 5, 0), 1e-4f));
    EXPECT_NEAR(lid.LocalEuler().y, 270, 0.01f);
    EXPECT_NEAR(lid.LocalScale().z, 4, 1e-4f);
    EXPECT_NEAR(lid.Get<MeshRenderer>()->MorphWeight("blink"), 0.75f, 1e-4f);
    EXPECT_NEAR(recorder->announcedLevel, 6, 1e-4f);
    EXPECT_NEAR(recorder->tint.r, 0.75f, 1e-4f);
    EXPECT_TRUE(Find("LeftArm").IsActive());

    // A switch such as active keeps its old value until the next key is reached. Past the end, a
    // clip that does not loop holds its last key.
    Pass(1);
    EXPECT_FALSE(Find("LeftArm").IsActive());
    EXPECT_THAT(lid.LocalPosition(), IsNear(Vec3(4, 5, 0), 1e-4f));
}

TEST_F(ClipTest, AMirroredHalfSwapsAndReflectsTheSides) {
    StartClip(R"(
  loop: true
  mirrorHalf: true
  keys: {time: 0, pose: wave, RightArm: {at: [1, 0, 0], turn: 0}}
)");
    Pass(1.5f);
    // In the mirrored half the right arm takes the left arm's (-1, 2, 0) with x negated. Its turn
    // (10, 20, 30) keeps the pitch and negates the rest, and -20 and -30 read back as 340 and 330.
    EXPECT_THAT(At("RightArm"), IsNear(Vec3(1, 2, 0), 1e-4f));
    EXPECT_THAT(At("LeftArm"), IsNear(Vec3(-1, 0, 0), 1e-4f));
    EXPECT_THAT(Find("RightArm").LocalEuler(), IsNear(Vec3(10, 340, 330), 0.01f));
}

TEST_F(ClipTest, ALoopFlowsThroughItsKeysAndItsSeamWithoutOvershooting) {
    StartClip(R"(
  loop: true
  keys:
    - {time: 0.125, Lid: {at: 1}}
    - {time: 0.375, Lid: {at: 4}}
    - {time: 0.5, Lid: {at: 4}}
    - {time: 0.75, Lid: {at: 0}}
)");
    const Track& track = world->GetContent().Get<Clip>("played").Tracks().front();
    // Wrapping the time lets the checks step over the seam in both directions: -0.001 samples
    // 0.999.
    const auto value = [&](float time) { return track.Sample(Repeat(time, 1)).x; };
    constexpr float kStep = 1e-3f;
    for (float time = 0; time < 1.1f; time += kStep) {
        ASSERT_THAT(value(time), testing::AllOf(testing::Ge(-1e-5f), testing::Le(4.00001f))) << time;
        // Neighbouring steps must change by nearly the same amount, so a kink at a key or at the
        // seam fails here.
        ASSERT_NEAR(value(time + kStep) - value(time), value(time) - value(time - kStep), 1e-3f) << time;
    }
    EXPECT_GT(value(0.125f + kStep) - value(0.125f), kStep) << "it does not pause at a key on its way";
}

// The events are listed out of order on purpose. Advancing by 0 twice must give the one at time 0
// once. The 0.35 seconds that follow cross the seams at 0.125 and 0.25, and at each the old
// round's "end" comes before the new round's "start".
TEST_F(ClipTest, EventsComeOnceAndInOrderAcrossSeveralLoopsInOneFrame) {
    StartClip(R"(
  length: 0.125
  loop: true
  events: [{time: 100%, call: Note, with: end}, {time: 0, call: Note, with: start}]
)");
    world->Advance(0);
    world->Advance(0);
    EXPECT_THAT(recorder->notes, ElementsAre("start"));
    world->Advance(0.25f);
    world->Advance(0.1f);
    EXPECT_THAT(recorder->notes, ElementsAre("start", "end", "start", "end", "start"));
}

TEST(AnimationContentTest, MistakesAreReportedWithTheirLines) {
    const Content content(Content::Files{{"a.yaml", R"(- Clip: bad
  keys:
    - {time: 2, Lid: 0}
    - {time: 0, Lid: {trun: 4}}
    - {time: 0, Lid: {CueRecorder: {notes: 1}}}
- AnimationGraph: worse
  floats: {speed: 0}
  layers:
    states:
      - {name: Idle, blend: sped, motions: {clip: bad}}
    transitions:
      - {to: Idel}
      - {to: Idle, when: speed >= 1}
)"}});
    content.GetProblems().SetLogged(false);
    content.LoadAll();
    // One load collects all six mistakes in file order. The YAML starts right after the opening
    // parenthesis, so "- Clip: bad" counts as its first line.
    EXPECT_THAT(content.GetProblems().Lines(),
                ElementsAre(HasSubstr(":3: this time lies outside"), HasSubstr(":4: \"trun\""),
                            HasSubstr(":5: CueRecorder has no"), HasSubstr(":10: there is no parameter"),
                            HasSubstr(":12: there is no state"), HasSubstr(":13: expected a condition")));
}

}  // namespace
}  // namespace varuk
