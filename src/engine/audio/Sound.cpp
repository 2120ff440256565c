/*
 * Renders a recipe to samples: its own layers are mixed first, then each track adds its
 * instrument's layers at the times its score gives, and mastering finishes the mix. Length works
 * from the same numbers without rendering, and its result is handed to mastering. The finished
 * samples are made once and then kept.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/Mastering.h"
#include "engine/time/Random.h"

namespace varuk {
namespace {

/// How long a layer without a length of its own sounds when no note holds it.
constexpr float kDefaultHold = 0.3f;

}  // namespace

VARUK_REGISTER(Sound);

void Sound::Track::Describe(Type<Track>& type) {
    type.Field("instrument", &Track::instrument).Required();
    type.Field("notes", &Track::notes).Required();
    type.Field("step", &Track::step);
    type.Field("start", &Track::start);
    type.Field("times", &Track::times);
    type.Field("transpose", &Track::transpose);
    type.Field("gain", &Track::gain);
}

void Sound::Describe(Type<Sound>& type) {
    type.Field("layers", &Sound::layers);
    type.Field("tracks", &Sound::tracks);
    type.Field("tempo", &Sound::tempo);
    type.Field("loop", &Sound::loop);
    type.Field("room", &Sound::room);
    type.Field("loudness", &Sound::loudness);
}

void Sound::Validate(Validation& validation) const {
    // The tempo is tested first because Length divides by it.
    validation.Require(tempo > 0 && Length() > 0 && Length() < 600, "it must last between 0 and 600 seconds");
    for (const SoundLayer& layer : layers) layer.Validate(validation);
    for (const Track& track : tracks) {
        // A track without an instrument passes here; Length and Render skip it.
        validation.Require(!track.instrument || !track.instrument->layers.empty(),
                           "an instrument needs layers");
        validation.Require(track.step > 0 && track.start >= 0, "a track cannot run backwards");
    }
}

// Unlike SoundLayer::End, this includes each layer's release.
float Sound::LayersLength(float held) const {
    float length = 0;
    for (const SoundLayer& layer : layers) length = std::max(length, layer.End(held) + layer.release);
    return length;
}

float Sound::Length() const {
    float length = 0;
    for (const SoundLayer& layer : layers) length = std::max(length, layer.End(kDefaultHold));
    for (const Track& track : tracks) length = std::max(length, track.Beats() * 60 / tempo);
    // A loop must come round on the beat, so releases and reverberation do not lengthen it.
    if (loop) return length;

    length = std::max(length, LayersLength(kDefaultHold));
    for (const Track& track : tracks) {
        if (!track.instrument || track.notes.notes.empty()) continue;
        const Score::Note& last = track.notes.notes.back();
        // Counts back from the end of the last round. With 8 steps of half a beat, played twice
        // from 0, a last note at step 7 begins at 8 - 1 * 0.5 = 7.5 beats, or 3.75 seconds at
        // tempo 120.
        const float lastBegins = track.Beats() - (track.notes.Steps() - last.begin) * track.step;
        const float rings = track.instrument->LayersLength(last.steps * track.step * 60 / tempo);
        length = std::max(length, lastBegins * 60 / tempo + rings);
    }
    return length + ReverbSeconds(room);
}

std::vector<float> Sound::RenderLayers(float ratio, float held) const {
    std::vector<float> mix;
    RandomStream random(layers.size());
    for (const SoundLayer& layer : layers) layer.MixInto(mix, ratio, held, random);
    return mix;
}

void Sound::MixTrack(const Track& track, std::vector<float>& mix) const {
    const float stepSeconds = track.step * 60 / tempo;
    // Each pitch and length is rendered once per track and reused. The transposition is the same
    // for the whole track, so the key can do without it.
    std::map<std::pair<float, float>, std::vector<float>> tones;
    RandomStream touch(track.notes.notes.size());
    for (int round = 0; round < track.times; ++round) {
        // The wait before the first round is not repeated between rounds.
        const float roundBegins =
            track.start * 60 / tempo + static_cast<float>(round) * track.notes.Steps() * stepSeconds;
        for (const Score::Note& note : track.notes.notes) {
            std::vector<float>& tone = tones[{note.ratio, note.steps}];
            const float ratio = note.ratio * std::exp2(track.transpose / 12);
            // Only the instrument's layers are played, not its tracks, so instruments cannot nest
            // or recurse.
            if (tone.empty()) tone = track.instrument->RenderLayers(ratio, note.steps * stepSeconds);
            // No hand strikes twice alike.
            const float gain = track.gain * note.gain * touch.Range(0.88f, 1.0f);
            MixAt(mix, tone, roundBegins + note.begin * stepSeconds, gain);
        }
    }
}

std::vector<float> Sound::Render() const {
    std::vector<float> mix = RenderLayers(1, kDefaultHold);
    for (const Track& track : tracks) {
        if (track.instrument) MixTrack(track, mix);
    }
    Master(mix, {.seconds = Length(), .loop = loop, .room = room, .loudness = loudness});
    return mix;
}

const std::vector<std::int16_t>& Sound::Samples() const {
    // Threads that ask during the first rendering wait for it. Afterwards the samples are not
    // written again, so the reference holds as long as the sound lives.
    std::call_once(rendered, [this] { samples = Quantized(Render()); });
    return samples;
}

}  // namespace varuk
