#pragma once

#include <array>
#include <vector>

#include "engine/content/Type.h"

namespace varuk {

class RandomStream;

/// Frequencies that a layer glides through in equal times; content gives hertz or note names.
struct Glide {
    std::vector<float> hertz;

    /// `t` runs from 0 to 1.
    float At(float t) const;
};

VARUK_CODEC(Glide);

/// One voice of a sound: a source, through filters, under an envelope, perhaps repeated.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };

    static void Describe(Type<SoundLayer>& type);

    /// When its last repeat begins to be released. A layer without a length lasts `held` seconds.
    float End(float held) const;
    /// Adds it to the mix, higher by `ratio`.
    void MixInto(std::vector<float>& mix, float ratio, float held, RandomStream& random) const;
    void Validate(Validation& validation) const;

    Wave wave = Wave::Sine;
    Glide pitch{{440}};
    /// Further tones, each [frequency ratio, gain, how many times faster it dies]: bars, bells and gongs.
    std::vector<std::array<float, 3>> partials;
    /// [times a second, semitones] and [times a second, depth from 0 to 1].
    Vec2 vibrato;
    Vec2 tremolo;

    Glide lowpass;
    Glide highpass;
    Glide bandpass;
    float resonance = 0.7f;
    float drive = 0;

    float at = 0;
    float length = 0;
    float attack = 0.002f;
    /// The time in which it falls to a tenth; 0 holds it level.
    float decay = 0;
    float release = 0.02f;
    float gain = 1;

    int repeat = 1;
    float every = 0.1f;
    /// Each repeat is this many semitones higher, and this many times as loud, as the one before.
    float rise = 0;
    float fade = 1;
    /// From 0 to 1: how much chance shifts each repeat's moment, pitch and gain.
    float scatter = 0;
};

}  // namespace varuk
