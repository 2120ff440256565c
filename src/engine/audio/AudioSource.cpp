/*
 * Controls voices that live in the `Audio` service. The source remembers only the ID of its clip's
 * voice and looks it up each time, since a voice may have ended by itself; one-shots are found
 * through the source that they point back to. Starting or seeking the clip puts a new voice, with
 * a new ID, in place of the old one.
 */
#include "engine/audio/AudioSource.h"

namespace varuk {

VARUK_REGISTER(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Order(kEngineOrder);
    type.Field("clip", &AudioSource::clip);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("bus", &AudioSource::bus);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("PlayOneShot", &AudioSource::PlayOneShot);
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("Pause", &AudioSource::Pause);
    type.Operation("Unpause", &AudioSource::Unpause);
    type.Operation("SetVolume", &AudioSource::SetVolume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

std::vector<Audio::Voice*> AudioSource::OwnVoices() const {
    std::vector<Audio::Voice*> own;
    // `Voices` is read-only, so a voice is looked up again by its ID for a pointer that can change
    // it. These pointers hold until a voice is started or removed.
    for (const Audio::Voice& voice : The<Audio>().Voices()) {
        if (voice.source == this) own.push_back(The<Audio>().Find(voice.id));
    }
    return own;
}

Audio::Voice& AudioSource::StartVoice(const Sound& sound) {
    return The<Audio>().Start({.sound = &sound, .playback = *this, .position = Position(), .source = this});
}

void AudioSource::Play() {
    const Audio::Voice* current = The<Audio>().Find(clipVoice);
    if (current && current->isPaused) return Unpause();
    // Needs no check: an ID of 0, or of a voice that has ended, matches nothing, because IDs count
    // up from 1.
    The<Audio>().Stop(clipVoice);
    if (clip && IsRunning()) clipVoice = StartVoice(*clip).id;
}

void AudioSource::PlayOneShot(const Sound* sound, float volumeScale) {
    if (!sound || !IsRunning()) return;
    Audio::Voice& voice = StartVoice(*sound);
    // Kept apart from the playback, which is overwritten with the source's settings in the sound
    // phase. A source at 0.5 and a scale of 0.5 give 0.25.
    voice.volume = volumeScale;
    voice.isOneShot = true;
}

void AudioSource::Stop() {
    // From the back, so that removing one does not move the next.
    const std::vector<Audio::Voice*> own = OwnVoices();
    for (auto voice = own.rbegin(); voice != own.rend(); ++voice) The<Audio>().Stop((*voice)->id);
}

void AudioSource::Pause() {
    for (Audio::Voice* voice : OwnVoices()) voice->isPaused = true;
}

void AudioSource::Unpause() {
    for (Audio::Voice* voice : OwnVoices()) voice->isPaused = false;
}

bool AudioSource::IsPlaying() const {
    // With no voices `all_of` is true, so a silent source is not playing. When a one-shot starts
    // during a pause, this and `IsPaused` are both true.
    return !std::ranges::all_of(OwnVoices(), &Audio::Voice::isPaused);
}

bool AudioSource::IsPaused() const {
    return std::ranges::any_of(OwnVoices(), &Audio::Voice::isPaused);
}

float AudioSource::Time() const {
    const Audio::Voice* voice = The<Audio>().Find(clipVoice);
    return voice ? voice->time : 0;
}

void AudioSource::Seek(float seconds) {
    const Audio::Voice* current = The<Audio>().Find(clipVoice);
    if (!current) return;
    // A new voice, so that the speakers start afresh from the new place.
    Audio::Voice moved = *current;
    // The copy keeps the pause and the volume. Moved to the very end, a voice that does not loop
    // is dropped when time next passes, even while paused.
    moved.time = std::clamp(seconds, 0.0f, clip->Length());
    The<Audio>().Stop(clipVoice);
    clipVoice = The<Audio>().Start(moved).id;
}

void AudioSource::SetClip(const Sound* value) {
    // Setting the same clip again leaves it playing, and one-shots go on in either case.
    if (std::exchange(clip, value) != value) The<Audio>().Stop(clipVoice);
}

}  // namespace varuk
