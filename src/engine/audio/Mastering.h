#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace varuk {

/// The level, in decibels below full scale, to which every sound is brought.
inline constexpr float kCommonLevel = -20;

struct MasterSettings {
    float seconds = 0;
    bool loop = false;
    float room = 0;
    float loudness = 0;
};

std::size_t SampleCount(float seconds);
/// Adds `part` to the mix from that moment on, lengthening the mix if need be.
void MixAt(std::vector<float>& mix, std::span<const float> part, float seconds, float gain);
/// How long that share of reverberation is heard after the sound itself.
float ReverbSeconds(float room);
/// The level of the loudest fifth of a second in decibels, with the bass counted for as little as it is
/// heard.
float Loudness(std::span<const float> samples);
/// Gives a raw mix its room, length and level, and ends that neither click nor clip.
void Master(std::vector<float>& mix, const MasterSettings& settings);
/// Samples of -1 to 1 in 16 bits, as a sound keeps them once made: half the room of floats, and what the
/// speakers and WAV files take.
std::vector<std::int16_t> Quantized(std::span<const float> samples);
/// Back to -1 to 1.
std::vector<float> Widened(std::span<const std::int16_t> samples);
/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(std::span<const std::int16_t> samples);

}  // namespace varuk
