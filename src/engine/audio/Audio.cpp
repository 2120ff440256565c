/*
 * Holds the sounding voices in one vector and moves their clocks on by itself. `Run` passes time
 * and drops ended voices in one phase, and copies settings and places from the sources in another;
 * `Hear` turns a voice into gain and direction. What `Start` and `Find` return is good only until
 * the vector changes, so an ID is what callers should keep.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace varuk {
namespace {

float GainOf(float decibels) {
    // 0 gives 1 and -20 gives 0.1. At the floor, the remaining 0.001 is cut to true silence.
    return decibels <= Audio::kSilence ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

void Audio::PlayAt(const Sound& sound, Vec3 position, const Playback& playback) {
    Start({.sound = &sound, .playback = playback, .position = position, .isOneShot = true});
}

Audio::Voice& Audio::Start(Voice voice) {
    voice.id = ++lastId;
    return voices.emplace_back(std::move(voice));
}

Audio::Voice* Audio::Find(int id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found == voices.end() ? nullptr : &*found;
}

void Audio::Stop(int id) {
    std::erase_if(voices, [id](const Voice& voice) { return voice.id == id; });
}

bool Audio::IsPlaying(std::string_view soundId) const {
    return std::ranges::any_of(voices,
                               [&](const Voice& v) { return !v.isPaused && v.sound->Id() == soundId; });
}

Audio::Heard Audio::Hear(const Voice& voice) const {
    const Playback& playback = voice.playback;
    Heard heard{voice.volume * playback.volume * GainOf(Decibels(Bus::MasterVol))};
    // A voice put straight on the master would otherwise pass it twice.
    if (playback.bus != Bus::MasterVol) heard.gain *= GainOf(Decibels(playback.bus));

    const Handle<Camera> listener = playback.spatialBlend > 0 ? Camera::Main() : nullptr;
    if (!listener) return heard;
    const Vec3 offset = glm::conjugate(listener->Rotation()) * (voice.position - listener->Position());
    const float distance = glm::length(offset);
    const float spread = distance > playback.minDistance ? playback.minDistance / distance : 1;
    // Between 1 and 50, a distance of 10 leaves 0.1 times about 0.82. This factor reaches zero at
    // 50, where the first alone would still leave 0.02.
    const float reach = 1 - InverseLerp(playback.minDistance, playback.maxDistance, distance);
    heard.gain *= Lerp(1.0f, spread * reach, playback.spatialBlend);
    heard.direction = Lerp(kForward, Normalized(offset), playback.spatialBlend);
    return heard;
}

void Audio::Run(Phase phase) {
    // Time passes at the start of a frame, so that a voice is heard from its very first sample.
    if (phase == Phase::Input) {
        std::erase_if(voices, [](Voice& voice) {
            if (!voice.isPaused) voice.time += Time::RealDelta() * voice.playback.pitch;
            // One-shots carry their source's settings, `loop` among them, but have to end.
            if (voice.playback.loop && !voice.isOneShot)
                voice.time = Repeat(voice.time, voice.sound->Length());
            return voice.time >= voice.sound->Length();
        });
    } else if (phase == Phase::Sound) {
        for (Voice& voice : voices) {
            if (!voice.source) continue;
            // Takes only the `Playback` part of the source; the voice's own volume, time and pause
            // stay as they are.
            voice.playback = *voice.source;
            voice.position = voice.source->Position();
        }
    }
}

}  // namespace varuk
