/*
 * Plays one short sequence that has a track of each kind and checks what the scene shows and which
 * notes the recorder hears. StartSequence builds it, with options added by the test, and it starts
 * by itself; the tests then let time pass, skip, stop or replay it. Its times are binary
 * fractions, so steps land exactly on the boundaries.
 */
#include "engine/animation/AnimationFixture.h"
#include "engine/animation/Sequence.h"

namespace varuk {
namespace {

using testing::ElementsAre;

class SequenceTest : public AnimationFixture {
protected:
    // The options follow four spaces that end the fixed text, so their first line needs no indent
    // and further lines need four spaces. The moves and signals are listed out of time order, so
    // the sequence has to order them itself.
    void StartSequence(const std::string& options = "") {
        StartDoll(R"(
- Clip: open
  length: 0.0625
  keys: [{time: 0, .: {move: 0}}, {time: 100%, .: {move: [0, 1, 0]}}]
  events: {time: 50%, call: Note, with: creak}
- Template: doll
  CueRecorder: {}
  children:
    - {name: Crate, children: {name: Lid}}
    - {name: Mark, at: [8, 0, 8]}
    - {name: Spark}
    - {name: Wide, active: false}
    - {name: Close, active: false}
  Sequence:
    playOnEnable: true
    shows: [{object: Spark, from: 0.0625, to: 0.125}]
    moves:
      - {object: Crate, from: 0.125, to: 0.25, onto: Mark}
      - {object: Crate, from: 0, to: 0.125, at: [8, 0, 0]}
    clips: {object: Lid, clip: open, from: 0.125}
    cameras: [{time: 0, camera: Wide}, {time: 0.125, camera: Close}]
    calls: {time: 0.125, do: {call: CueRecorder.Note, with: bang}}
    signals: [{time: 0.25, name: end}, {time: 0, name: start}]
    onSignal: CueRecorder.Note
    onFinished: {call: CueRecorder.Note, with: finished}
    )" + options);
        sequence = doll->Get<Sequence>();
    }

    Handle<Sequence> sequence;
};

TEST_F(SequenceTest, PlaysItsTracksInTime) {
    StartSequence();
    Pass(0.03125f);
    EXPECT_FALSE(Find("Spark").IsActive());
    // At 0.0625 a span already includes its start, and the crate is halfway to (8, 0, 0).
    Pass(0.03125f);
    EXPECT_TRUE(Find("Spark").IsActive());
    EXPECT_TRUE(Find("Wide").IsActive());
    EXPECT_THAT(At("Crate"), IsNear(Vec3(4, 0, 0), 1e-4f));

    // This goes on to 0.1875, past the boundary at 0.125. The second move starts where the first
    // one ended, so its middle is (8, 0, 4).
    Pass(0.125f, 0.125f);
    EXPECT_FALSE(Find("Spark").IsActive());
    EXPECT_FALSE(Find("Wide").IsActive());
    EXPECT_TRUE(Find("Close").IsActive());
    EXPECT_THAT(At("Crate"), IsNear(Vec3(8, 0, 4), 1e-4f));

    Pass(1);
    // "bang" is called at 0.125, and "creak" comes at half of the clip that starts there, 0.15625.
    EXPECT_THAT(recorder->notes, ElementsAre("start", "bang", "creak", "end", "finished"));
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_FALSE(Find("Close").IsActive());
    EXPECT_EQ(At("Lid"), Vec3(0, 1, 0)) << "a clip without an end keeps its last pose";
}

TEST_F(SequenceTest, SkippingKeepsTheSignalsAndStoppingNothing) {
    StartSequence();
    RunFrames();
    sequence->Skip();
    RunFrames(30);
    // Skipping drops the call and the clip's event but still sends the remaining signal, and it
    // leaves the objects where the full sequence would.
    EXPECT_THAT(recorder->notes, ElementsAre("start", "end", "finished"));
    EXPECT_EQ(At("Crate"), Vec3(8, 0, 8));
    EXPECT_EQ(At("Lid"), Vec3(0, 1, 0));

    recorder->notes.clear();
    sequence->Play();
    RunFrames();
    sequence->Stop();
    RunFrames(30);
    // Stopping sends neither "end" nor "finished", and the lid is back at rest because the replay
    // never reached its clip.
    EXPECT_THAT(recorder->notes, ElementsAre("start"));
    EXPECT_FALSE(Find("Wide").IsActive());
    EXPECT_EQ(At("Lid"), Vec3(0));
}

TEST_F(SequenceTest, StoppingMidSpanHidesWhatTheSpanShows) {
    StartSequence();
    Pass(0.09375f);
    ASSERT_TRUE(Find("Spark").IsActive());
    sequence->Stop();
    EXPECT_FALSE(Find("Spark").IsActive()) << "a skipped reveal left its banner up";
}

TEST_F(SequenceTest, ItsLastSignalMayStartItAgain) {
    StartSequence();
    int replays = 2;
    // The first two "end" signals restart the sequence from inside its own callback and the third
    // lets it finish. The run that was stopped must not report "finished" afterwards.
    sequence->onSignal.Add(recorder, [&](std::string_view name) {
        if (name != "end" || replays-- == 0) return;
        sequence->Stop();
        sequence->Play();
    });
    Pass(2, 0.3f);
    EXPECT_EQ(std::ranges::count(recorder->notes, "start"), 3);
    EXPECT_EQ(std::ranges::count(recorder->notes, "finished"), 1);
}

TEST_F(SequenceTest, ALoopKeepsItsTimeAcrossTheSeam) {
    StartSequence("loop: true\n    startAt: 0.0625");
    // 0.0625 + 0.5 is two rounds of 0.25 and 0.0625 more. Later rounds begin at 0, so startAt
    // counts for the first one alone.
    Pass(0.5f, 0.3125f);
    EXPECT_NEAR(sequence->Elapsed(), 0.0625f, 1e-5f);
    EXPECT_EQ(std::ranges::count(recorder->notes, "end"), 2);
    EXPECT_EQ(std::ranges::count(recorder->notes, "creak"), 2);
    EXPECT_EQ(std::ranges::count(recorder->notes, "finished"), 0);
}

}  // namespace
}  // namespace varuk
