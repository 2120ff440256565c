#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Score.h"
#include "engine/audio/SoundLayer.h"
#include "engine/content/Asset.h"

namespace varuk {

/// An effect, an instrument or a piece of music, made from a recipe; docs/sound.md has the spelling.
class Sound : public Asset {
public:
    static constexpr int kSampleRate = 32000;

    static void Describe(Type<Sound>& type);

    /// In seconds; known without making the samples.
    float Length() const;
    /// Mono, made on first use and kept in 16 bits. Any thread may ask.
    const std::vector<std::int16_t>& Samples() const;

    void Validate(Validation& validation) const override;

private:
    struct Track {
        static void Describe(Type<Track>& type);

        const Sound* instrument = nullptr;
        Score notes;
        /// The length of one entry of the score, and the wait before the first, in beats.
        float step = 1;
        float start = 0;
        int times = 1;
        float transpose = 0;
        float gain = 1;

        float Beats() const { return start + notes.Steps() * step * static_cast<float>(times); }
    };

    /// The layers, higher by `ratio`, with those that have no length of their own held for `held` seconds.
    std::vector<float> RenderLayers(float ratio, float held) const;
    float LayersLength(float held) const;
    void MixTrack(const Track& track, std::vector<float>& mix) const;
    std::vector<float> Render() const;

    std::vector<SoundLayer> layers;
    std::vector<Track> tracks;
    float tempo = 120;
    /// Whether what rings on past the end is laid over the start, so that it repeats without a seam.
    bool loop = false;
    /// The share of reverberation.
    float room = 0;
    /// In decibels above the common level.
    float loudness = 0;

    mutable std::once_flag rendered;
    mutable std::vector<std::int16_t> samples;
};

}  // namespace varuk
