#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace varuk {

/// Plays one clip under control, and any number of one-shots over it. Disabling it stops them all.
/// The fields of `Playback` may be changed at any time.
class AudioSource : public Component, public Playback {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts the clip from its beginning, or resumes it when it is paused.
    void Play();
    void PlayOneShot(const Sound* sound, float volumeScale = 1);
    /// These three reach the one-shots too.
    void Stop();
    void Pause();
    void Unpause();

    /// Whether the clip or a one-shot is sounding; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// How far the clip has played, in seconds; 0 while it is stopped.
    float Time() const;
    /// Moves within a clip that is playing or paused.
    void Seek(float seconds);

    const Sound* Clip() const { return clip; }
    /// Another clip stops the one that was playing.
    void SetClip(const Sound* value);
    void SetVolume(float value) { volume = value; }
    bool PlaysOnEnable() const { return playOnEnable; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    std::vector<Audio::Voice*> OwnVoices() const;
    Audio::Voice& StartVoice(const Sound& sound);

    const Sound* clip = nullptr;
    bool playOnEnable = false;
    int clipVoice = 0;
};

}  // namespace varuk
