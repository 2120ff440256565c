/*
 * Supplies the clip, volume and pitch for a sound kept under a name. Each getter draws afresh when
 * chance is switched on, so two calls may differ.
 */
#include "core/audio/AudioData.h"

#include "engine/Engine.h"

namespace varuk {

void AudioData::Describe(Type<AudioData>& type) {
    type.Field("AudioName", &AudioData::AudioName).Required().Names(AssetIds<Sound>());
    type.Field("SoundClip", &AudioData::SoundClip);
    type.Field("SoundClips", &AudioData::SoundClips);
    type.Field("IsRandomizeVolume", &AudioData::IsRandomizeVolume);
    type.Field("VolumeRange", &AudioData::VolumeRange);
    type.Field("IsRandomizePitch", &AudioData::IsRandomizePitch);
    type.Field("PitchRange", &AudioData::PitchRange);
}

const Sound* AudioData::GetSoundClip() const {
    // Null when the list is empty and no single clip is set.
    return SoundClips.empty() ? SoundClip : Random::Pick(SoundClips);
}

float AudioData::GetVolume() const {
    // Without chance only x counts: {0.8, 1} then gives 0.8.
    return IsRandomizeVolume ? Random::Range(VolumeRange.x, VolumeRange.y) : VolumeRange.x;
}

float AudioData::GetPitch() const {
    return IsRandomizePitch ? Random::Range(PitchRange.x, PitchRange.y) : PitchRange.x;
}

}  // namespace varuk
