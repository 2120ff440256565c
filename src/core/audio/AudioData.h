#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"

namespace varuk {

/// A sound as the game plays it by name.
struct AudioData {
    static void Describe(Type<AudioData>& type);

    /// One of `SoundClips` by chance, if there are any; else `SoundClip`.
    const Sound* GetSoundClip() const;
    /// Anywhere in the range when randomised, else its first value.
    float GetVolume() const;
    float GetPitch() const;

    std::string AudioName;
    /// When content leaves it out, the sound with the entry's name.
    const Sound* SoundClip = nullptr;
    std::vector<const Sound*> SoundClips;
    bool IsRandomizeVolume = false;
    Vec2 VolumeRange{1, 1};
    bool IsRandomizePitch = false;
    Vec2 PitchRange{1, 1};
};

}  // namespace varuk
