#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/audio/AudioData.h"
#include "core/foundation/Singleton.h"

namespace varuk {

class AudioSource;

enum class AudioVolumeType { Master, SFX, BGM };
enum class SoundTypeEnum { SFX, BGM };

struct MusicChange {
    /// In seconds, at most 1.
    float crossFadeNorm = 1;
    /// Otherwise the new track joins in as far along as the old one had come.
    bool startNextBGMFromBeginning = false;
    float transitionDelay = 0;
};

/// Plays effects and music by name, and keeps the mixer at the saved volumes. Every `Sound` that is not
/// listed as music is an effect. An unknown name plays nothing.
class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(Type<AudioManager>& type);

    void PlaySFX(std::string_view audioName);
    void PlaySFX(const AudioData& entry);
    void PlaySFXAtPoint(std::string_view audioID, Vec3 pos);
    /// Holds the music for as long as the effect lasts.
    void PlaySFXPauseBGM(std::string_view audioName);
    /// The effect of that name, else the music.
    void PlayAudio(std::string_view audioName);
    void PlayAudio(const AudioData& entry, SoundTypeEnum soundType);

    /// Null, with a warning, when there is none.
    const AudioData* GetSFXAudioData(std::string_view audioName) const;
    const AudioData* GetBGMAudioData(std::string_view audioName) const;

    /// Cross-fades to the track, unless it is the one being heard.
    void PlayBGM(std::string_view audioName, MusicChange change = {});
    void PlayBGM(const AudioData& entry, MusicChange change = {});
    void StopBGM(float fadeDur);
    /// These two reach the scene's radio too.
    void PauseBGM();
    void ResumeBGM();

    /// `volume` runs from 0, silence, to 1.
    void SetVolume(AudioVolumeType audioVolType, float volume);
    void SetIsMasterOn(bool value) { SetVolume(AudioVolumeType::Master, value ? 1 : 0); }

private:
    using Table = std::map<std::string, AudioData, std::less<>>;

    void InitializeAwake() override;
    void Validate(Validation& validation) const override;
    void BuildTables();
    Routine HoldMusic();

    void StartTrack(AudioSource& source, const AudioData& entry, const Sound& clip, MusicChange change);
    Tween Fade(AudioSource& source, float volume, float seconds);
    void FadeOut(AudioSource& source, float seconds);
    void CancelFades() { Tween::CancelAll(*this, Completion::Run); }

    std::vector<AudioData> ListBGMData;
    std::vector<AudioData> ListSFXData;
    Handle<AudioSource> AudioSourceSFX;
    std::vector<Handle<AudioSource>> AudioSourceBGMs;

    Table bgmDict;
    Table sfxDict;
    /// The source that carries the current track, if any.
    Handle<AudioSource> bgmPlayingSource;
    RoutineId musicHold;
    float musicHoldSeconds = 0;
};

/// Short for `AudioManager::Instance()->PlaySFX(audioName)`.
void PlaySFX(std::string_view audioName);

}  // namespace varuk
