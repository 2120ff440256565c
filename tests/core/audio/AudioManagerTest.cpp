/*
 * Plays the real sounds through the audio manager and looks at the voices and buses of the engine
 * beneath it. Time is run forward to set points within or after a fade, and the voices then
 * sounding are compared by name and volume.
 */
#include "core/audio/AudioManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/audio/Audio.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

class AudioManagerTest : public WorldTest {
protected:
    AudioManagerTest() {
        StartWithRealContent();
        audio = AudioManager::Instance();
    }

    /// The volume of all that is sounding, by name.
    static std::map<std::string, float> Heard() {
        std::map<std::string, float> heard;
        for (const Audio::Voice& voice : The<Audio>().Voices()) {
            if (!voice.isPaused) heard[voice.sound->Id()] = voice.playback.volume;
        }
        return heard;
    }

    // Takes the last voice as the newest, so at least one must exist.
    static float Progress() {
        const Audio::Voice& newest = The<Audio>().Voices().back();
        return newest.time / newest.sound->Length();
    }

    Handle<AudioManager> audio;
};

TEST_F(AudioManagerTest, TheSavedVolumesReachTheMixerInDecibels) {
    // The scale runs evenly from -60 at 0 to 0 at 1: 0.25 gives -60 + 15 = -45, and 0.5 gives -30.
    // Values outside are held to the ends.
    for (const auto& [volume, decibels] : {std::pair{0.25f, -45.0f}, {1.5f, 0.0f}, {-0.1f, -60.0f}}) {
        OfflineDataManager::Instance()->SetSFXVol(volume);
        OfflineDataManager::Instance()->SetBGMVol(0.5f);
        EXPECT_EQ(The<Audio>().Decibels(Bus::SFXVol), decibels);
        EXPECT_EQ(The<Audio>().Decibels(Bus::BGMVol), -30);
    }
}

TEST_F(AudioManagerTest, MusicCrossFadesEvenInAPauseAndJoinsInAtTheSameFraction) {
    audio->PlayBGM("Day Theme");
    RunSeconds(10);
    // Asking again for the tune that is playing must not restart it, or the progress below would
    // be near zero.
    audio->PlayBGM("Day Theme");
    const float progress = Progress();
    EXPECT_GT(progress, 0.1f);

    // With game time stopped the fade has to run on real time. A quarter of a second moves a
    // quarter of the volume across, so a full fade takes one second.
    Time::SetScale(0);
    audio->PlayBGM("Night Theme");
    EXPECT_NEAR(Progress(), progress, 1e-4f);
    RunSeconds(0.25f);
    EXPECT_THAT(Heard(), ElementsAre(Pair("Day Theme", FloatNear(0.75f, 0.01f)),
                                     Pair("Night Theme", FloatNear(0.25f, 0.01f))));

    // Begins while the two earlier tunes are both still sounding; after 1.1 s neither may be left.
    audio->PlayBGM("Fight Theme", {.startNextBGMFromBeginning = true});
    EXPECT_EQ(Progress(), 0);
    RunSeconds(1.1f);
    EXPECT_THAT(Heard(), ElementsAre(Pair("Fight Theme", 1)));
}

TEST_F(AudioManagerTest, StoppedMusicFadesAwayAndCanBePlayedAgain) {
    audio->PlayBGM("Day Theme");
    RunSeconds(2);
    audio->StopBGM(1);
    RunSeconds(1.1f);
    EXPECT_THAT(Heard(), testing::IsEmpty());
    audio->PlayBGM("Day Theme");
    RunSeconds(2);
    EXPECT_THAT(Heard(), ElementsAre(Pair("Day Theme", 1)));
}

TEST_F(AudioManagerTest, TheLongerOfTwoEffectsHoldsTheMusic) {
    audio->PlayBGM("Day Theme");
    audio->PlaySFXPauseBGM("Spin Lootbox");
    // The shorter effect ends first and must not release the music. The unknown name must neither
    // sound nor disturb the hold.
    audio->PlaySFXPauseBGM("click");
    audio->PlaySFX("no such sound");
    // Looks 0.1 s before the longer effect ends and then 0.1 s after.
    RunSeconds(audio->GetSFXAudioData("Spin Lootbox")->SoundClip->Length() - 0.1f);
    EXPECT_THAT(Heard(), ElementsAre(testing::Key("Spin Lootbox")));
    RunSeconds(0.2f);
    EXPECT_THAT(Heard(), ElementsAre(testing::Key("Day Theme")));
}

}  // namespace
}  // namespace varuk
