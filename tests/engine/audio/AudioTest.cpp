/*
 * Tests sound from three sides: the playback state of sources as time passes, the output recorded
 * from speakers held in memory, and the samples a sound is made of. Sources are spawned from
 * templates and change as frames run, while Listen makes the speakers follow the Audio state and
 * measures what comes out. The last two tests need no world: they check faulty notes and the
 * sounds in the real content.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mastering.h"
#include "engine/audio/Speakers.h"
#include "engine/scene/ContentCheck.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class AudioTest : public WorldTest {
protected:
    AudioTest() {
        Start(R"(
- {Sound: hum, loop: true, layers: {pitch: 500, length: 1}}
- {Sound: reed, layers: {wave: Triangle}}
- {Sound: string, layers: {wave: Pluck, decay: 1, lowpass: 250}}
- {Sound: tune, tempo: 60, tracks: [{instrument: reed, notes: "A4 . E5 - |"}, {instrument: string, notes: ". A3", start: 4}]}
- {Template: radio, AudioSource: {clip: hum, playOnEnable: true, bus: BGMVol}}
- {Template: ears, tag: MainCamera, Camera: {}}
)");
    }

    /// The energy that reaches each ear in the next tenth of a second.
    Vec2 Listen(Speakers& speakers) {
        // The frame comes first so that changes the test has just made reach Audio before the
        // speakers follow it. The result is a sum of squares, so a level change of -10 dB makes it
        // a tenth.
        RunFrames();
        speakers.Follow(The<Audio>());
        speakers.Record(0.05f);  // lets a change of gain settle
        Vec2 energy;
        for (const Vec2& frame : speakers.Record(0.1f)) energy += frame * frame;
        return energy;
    }
};

TEST_F(AudioTest, ASoundPlaysForItsLengthInRealTimeWithoutADevice) {
    AudioSource& radio = *Spawn("radio").Get<AudioSource>();
    // Sound runs in real time, so stopped game time must not hold it up.
    Time::SetScale(0);
    RunSeconds(0.5f);
    radio.Pause();
    RunSeconds(2);
    EXPECT_FALSE(radio.IsPlaying());
    radio.Unpause();
    RunSeconds(0.45f);
    // 0.5 + 0.45 seconds were heard; the two paused seconds do not count.
    EXPECT_NEAR(radio.Time(), 0.95f, 1e-3f);
    RunSeconds(0.1f);
    // The source decides about looping: the sound itself says loop, yet it ends after its one
    // second.
    EXPECT_FALSE(radio.IsPlaying());

    radio.loop = true;
    radio.pitch = 2;
    radio.Play();
    radio.PlayOneShot(radio.Clip());
    RunSeconds(2.25f);
    // At double pitch 2.25 seconds play 4.5 seconds of sound, which is four rounds and a half. The
    // one-shot has ended by then, so one voice is left.
    EXPECT_NEAR(radio.Time(), 0.5f, 1e-3f);
    EXPECT_EQ(The<Audio>().Voices().size(), 1u);
    radio.GetObject().SetActive(false);
    EXPECT_FALSE(The<Audio>().IsPlaying("hum"));
}

TEST_F(AudioTest, SpeakersFollowTheMixerAndThePlace) {
    const auto speakers = Speakers::OpenInMemory();
    ASSERT_TRUE(speakers);
    Spawn("ears");
    AudioSource& radio = *Spawn("radio").Get<AudioSource>();
    // The hum lasts one second, so without the loop it could run out between two measurements.
    radio.loop = true;
    const float full = Listen(*speakers).x;
    ASSERT_GT(full, 1);

    The<Audio>().SetDecibels(Bus::BGMVol, -4);
    The<Audio>().SetDecibels(Bus::MasterVol, -6);
    The<Audio>().SetDecibels(Bus::SFXVol, -30);
    // The gains of the bus and the master add up to -10 dB, a tenth of the energy. The source is
    // not on the SFX bus, so the -30 dB there must change nothing.
    EXPECT_NEAR(Listen(*speakers).x / full, 0.1f, 0.005f);

    radio.spatialBlend = 1;
    radio.GetObject().SetPosition(kRight * 2.0f);
    const Vec2 fromTheRight = Listen(*speakers);
    EXPECT_GT(fromTheRight.y, fromTheRight.x * 4);

    radio.Stop();
    EXPECT_LT(Listen(*speakers).y, full * 1e-5f);
}

TEST_F(AudioTest, NotesSoundAtTheirPitchAndMoment) {
    const std::vector<float> samples = Widened(world->GetContent().Get<Sound>("tune").Samples());
    // Measures how strongly one frequency sounds in half a second. Using both cosine and sine
    // makes the result independent of the phase. Half a second tells apart tones about 2 Hz from
    // each other, and 3% of the lowest note, 220 Hz, is 6.6 Hz.
    const auto strength = [&](float begin, float hertz) {
        Vec2 sum;
        for (std::size_t i = 0; i < SampleCount(0.5f); ++i) {
            const float angle = 2 * kPi * hertz * static_cast<float>(i) / Sound::kSampleRate;
            sum += samples.at(SampleCount(begin) + i) * Vec2(std::cos(angle), std::sin(angle));
        }
        return glm::length(sum);
    };
    // At tempo 60 each mark lasts one second. 3.3 lies in the "-" that holds E5, and A3 comes at 5
    // because its track starts at 4 with a rest.
    for (const auto& [begin, hertz] : {std::pair{0.2f, 440.0f}, {3.3f, 659.26f}, {5.0f, 220.0f}}) {
        EXPECT_GT(strength(begin, hertz), 5 * strength(begin, hertz * 1.03f)) << begin;
    }
    // The "." after A4 is a rest, so the note must have died away.
    EXPECT_LT(strength(1.3f, 440), 0.01f);
}

TEST(ScoreTest, WrongNotesAndUnevenBarsAreMistakes) {
    const auto content = std::make_shared<Content>(Content::Files{
        {"a.yaml", "- {Sound: a, tracks: {instrument: {layers: {at: 0}}, notes: 'C4 H4 | C4 |'}}"}});
    EXPECT_THAT(CheckContent(content).problems, testing::ElementsAre("a.yaml:1: \"H4\" is not a note",
                                                                     "a.yaml:1: its bars differ in length"));
}

TEST(LongSoundTest, EverySoundOfTheGameIsDistinctEvenlyLoudAndFreeOfClicks) {
    std::map<std::vector<float>, std::string> seen;
    for (const Sound* sound : RealContent()->All<Sound>()) {
        SCOPED_TRACE(sound->Id());
        const std::vector<float> samples = Widened(sound->Samples());
        EXPECT_THAT(Loudness(samples),
                    testing::AllOf(testing::Gt(kCommonLevel - 14), testing::Lt(kCommonLevel + 5)));
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.9f; }));

        // From the last sample to the first is no greater a jump than the waveform makes by itself.
        float steepest = 0.001f;
        for (std::size_t i = 1; i < 200; ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 1.5f);
        // The samples themselves are the key, so a second sound with equal samples is not inserted
        // and the entry returned names the first.
        const auto [twin, isNew] = seen.emplace(samples, sound->Id());
        EXPECT_TRUE(isNew) << "sounds like " << twin->second;
    }
}

}  // namespace
}  // namespace varuk
