/*
 * Turns raw samples into a finished sound of an even level and writes it as 16-bit WAV data. Parts
 * are laid into one buffer with `MixAt`; `Master` then adds the hall, cuts the lows, fades the end
 * and folds a loop's tail back. The level is set last, because those steps change what `Loudness`
 * and the peak measure.
 */
#include "engine/audio/Mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/Sound.h"

namespace varuk {
namespace {

constexpr float kLoudestSample = 0.89f;

/// Removes what lies below about that frequency.
void CutLows(std::span<float> samples, float hertz) {
    // The share of the gap that `low` closes with each sample. It follows the slow part, which is
    // then taken away; this holds for frequencies far below the sample rate.
    const float follow = 2 * kPi * hertz / Sound::kSampleRate;
    double low = 0;
    for (float& sample : samples) {
        low += (sample - low) * follow + 1e-20;  // never a slow denormal number
        sample -= static_cast<float>(low);
    }
}

/// Four damped echoes that feed each other, which blurs them into a small hall.
void AddReverb(std::vector<float>& mix, float room) {
    constexpr float kFeedback = 0.38f;
    // The lengths have no common factor, so the echoes seldom fall together.
    std::array lines{std::vector<float>(953), std::vector<float>(1297), std::vector<float>(1607),
                     std::vector<float>(2053)};
    Vec4 heard;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // The place for `i` still holds what was written one line length ago, so it is read before
        // it is overwritten.
        const auto tap = [&](int line) -> float& { return lines[line][i % lines[line].size()]; };
        heard += (Vec4(tap(0), tap(1), tap(2), tap(3)) - heard) * 0.5f;
        const float input = mix[i] + 1e-12f;
        // The four sign patterns are at right angles to each other, so one round scales the echoes
        // by 2 * 0.38 = 0.76. From a feedback of 0.5 up, low tones would not die away.
        tap(0) = input + kFeedback * (heard.x + heard.y + heard.z + heard.w);
        tap(1) = input + kFeedback * (heard.x - heard.y + heard.z - heard.w);
        tap(2) = input + kFeedback * (heard.x + heard.y - heard.z - heard.w);
        tap(3) = input + kFeedback * (heard.x - heard.y - heard.z + heard.w);
        mix[i] += room * 0.4f * (heard.x + heard.y + heard.z + heard.w);
    }
}

void FadeOutEnd(std::vector<float>& mix) {
    // At most an eighth of the sound, so that a short one keeps its body. The very last sample
    // becomes 0.
    const std::size_t count = std::min(mix.size() / 8, SampleCount(0.05f));
    for (std::size_t i = 0; i < count; ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

}  // namespace

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * Sound::kSampleRate));
}

void MixAt(std::vector<float>& mix, std::span<const float> part, float seconds, float gain) {
    const std::size_t first = SampleCount(seconds);
    mix.resize(std::max(mix.size(), first + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[first + i] += part[i] * gain;
}

float ReverbSeconds(float room) {
    return room > 0 ? 0.4f + room : 0;
}

float Loudness(std::span<const float> samples) {
    std::vector<float> heard(samples.begin(), samples.end());
    CutLows(heard, 120);
    const std::size_t window = SampleCount(0.2f);
    double energy = 0;
    double most = 1e-12;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // A running sum over the last 0.2 seconds, of which the loudest stretch counts, so a long
        // quiet tail does not lower the result.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    // Divided by a whole window even for a shorter sound: a burst of 0.1 seconds counts 3 dB less
    // than one of 0.2.
    return static_cast<float>(10 * std::log10(most / static_cast<double>(window)));
}

void Master(std::vector<float>& mix, const MasterSettings& settings) {
    // At least one sample, since the folding below divides by it.
    const std::size_t count = std::max<std::size_t>(SampleCount(settings.seconds), 1);
    // A loop keeps a second more for the echo to ring out. The fade then falls on that tail and
    // not on the seam.
    mix.resize(settings.loop ? std::max(mix.size(), count) + SampleCount(1) : count);
    if (settings.room > 0) AddReverb(mix, settings.room);
    CutLows(mix, 20);
    FadeOutEnd(mix);
    // With 1000 samples kept, sample 1000 is added to 0 and 2300 to 300, so the tail sounds over
    // the start of the next round.
    for (std::size_t i = count; i < mix.size(); ++i) mix[i % count] += mix[i];
    mix.resize(count);
    mix.shrink_to_fit();

    const float wanted = std::pow(10.0f, (kCommonLevel + settings.loudness - Loudness(mix)) / 20);
    const float peak = std::abs(std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); }));
    // With a peak of 0.5 and a wanted factor of 2, the peak would reach 1, so the factor becomes
    // 1.78. Such a sound stays below the common level instead of being clipped.
    const float gain = peak * wanted > kLoudestSample ? kLoudestSample / peak : wanted;
    for (float& sample : mix) sample *= gain;
}

std::vector<std::int16_t> Quantized(std::span<const float> samples) {
    std::vector<std::int16_t> quantized;
    quantized.reserve(samples.size());
    for (const float sample : samples)
        quantized.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)));
    return quantized;
}

std::vector<float> Widened(std::span<const std::int16_t> samples) {
    std::vector<float> widened;
    widened.reserve(samples.size());
    for (const std::int16_t sample : samples) widened.push_back(static_cast<float>(sample) / 32767);
    return widened;
}

std::string EncodeWav(std::span<const std::int16_t> samples) {
    std::string bytes;
    const auto put = [&](std::size_t value, int size) {
        // Lowest byte first, as the format demands, whatever the machine's own order.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    // Counts what follows this field: 36 bytes of header and the samples. 100 samples give 236, in
    // 244 bytes altogether.
    put(36 + 2 * samples.size(), 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // plain samples
    put(1, 2);  // one channel
    put(Sound::kSampleRate, 4);
    // Bytes per second, followed by bytes and then bits per sample; these must agree with the
    // 16-bit samples written below.
    put(2 * Sound::kSampleRate, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(2 * samples.size(), 4);
    for (const std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

}  // namespace varuk
