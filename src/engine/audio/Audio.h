#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/scene/World.h"

namespace varuk {

class AudioSource;

/// The mixer's volumes. All sound passes `MasterVol`, after its own bus.
enum class Bus { MasterVol, BGMVol, SFXVol };

/// How a sound is played.
struct Playback {
    Bus bus = Bus::SFXVol;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// From 0, the same everywhere, to 1, heard from its place.
    float spatialBlend = 0;
    /// Full volume up to the first, and silence from the second.
    float minDistance = 1;
    float maxDistance = 50;
};

/// Keeps track of all that is sounding, in real time, with or without speakers to hear it on.
/// The listener is the main camera.
class Audio : public Service {
public:
    struct Voice {
        int id = 0;
        const Sound* sound = nullptr;
        Playback playback;
        Vec3 position;
        /// Set when the voice follows a source's place and settings, and ends with it.
        Handle<AudioSource> source;
        /// Scales the playback's volume.
        float volume = 1;
        bool isOneShot = false;
        bool isPaused = false;
        float time = 0;
    };

    /// How a voice reaches the listener.
    struct Heard {
        float gain = 1;
        /// In the listener's space; zero for a sound that is inside the head.
        Vec3 direction;
    };

    float Decibels(Bus bus) const { return decibels[static_cast<int>(bus)]; }
    /// At `kSilence` or below, nothing is heard.
    void SetDecibels(Bus bus, float value) { decibels[static_cast<int>(bus)] = value; }
    static constexpr float kSilence = -60;

    /// Plays a sound once at a place, with no source.
    void PlayAt(const Sound& sound, Vec3 position, const Playback& playback = {.spatialBlend = 1});

    /// Gives the voice its ID.
    Voice& Start(Voice voice);
    /// Null once it has ended.
    Voice* Find(int id);
    void Stop(int id);
    const std::vector<Voice>& Voices() const { return voices; }
    Heard Hear(const Voice& voice) const;

    /// Whether a sound of that ID is playing, for tools and tests.
    bool IsPlaying(std::string_view soundId) const;

private:
    void Run(Phase phase) override;

    std::array<float, 3> decibels{};
    std::vector<Voice> voices;
    int lastId = 0;
};

}  // namespace varuk
