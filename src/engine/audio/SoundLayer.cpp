/*
 * Synthesizes the single strokes that make up a layer. MixInto works out the moment, pitch and
 * level of each repeat, and a Stroke fills a buffer from its source, filters it and shapes it with
 * the envelope before it is added to the mix. Glides supply pitch and filter frequencies along the
 * way, and one random stream runs through all the strokes of a call.
 */
#include "engine/audio/SoundLayer.h"

#include "engine/audio/Mastering.h"
#include "engine/audio/Sound.h"
#include "engine/time/Random.h"

namespace varuk {
namespace {

constexpr float kRate = Sound::kSampleRate;
// 14400 Hz, kept below half the sample rate, where the tangent in Tune would grow without bound.
constexpr float kHighest = kRate * 0.45f;
/// Pitches and filters are worked out once for this many samples.
constexpr std::size_t kControlBlock = 16;

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    // The tangent makes up for the way digital integrators squeeze high frequencies. The resonance
    // must be above 0, which Validate demands.
    void Tune(float hertz, float resonance) {
        warp = std::tan(kPi * std::min(hertz, kHighest) / kRate);
        damping = 1 / resonance;
    }

    Outputs Process(float input) {
        // The three outputs depend on one another within the same sample, so the high one is
        // solved for first and the others follow from it.
        const float high = (input - (warp + damping) * bandState - lowState) / (1 + warp * (warp + damping));
        const float band = warp * high + bandState;
        const float low = warp * band + lowState;
        bandState = band + warp * high;
        lowState = low + warp * band;
        // Scaled by the damping, the band output passes its centre frequency at a gain of 1
        // whatever the resonance.
        return {low, band * damping, high};
    }

private:
    float warp = 0;
    float damping = 1;
    float bandState = 0;
    float lowState = 0;
};

/// A rising ramp whose jump is rounded off over two samples, against aliasing.
float Ramp(float phase, float increment) {
    float value = 2 * phase - 1;
    // At phase 0 this lifts -1 to 0, and the next line brings the end of the ramp down to 0, so
    // the jump passes through the middle. The increment has to stay below a half, or the two
    // corrections would overlap.
    if (phase < increment) value += (1 - phase / increment) * (1 - phase / increment);
    if (phase > 1 - increment) value -= (1 + (phase - 1) / increment) * (1 + (phase - 1) / increment);
    return value;
}

float Oscillate(SoundLayer::Wave wave, float phase, float increment) {
    switch (wave) {
        case SoundLayer::Wave::Triangle:
            // Starts at 0 and reaches 1 at a quarter of the period, in step with the sine.
            return 4 * std::abs(Repeat(phase + 0.75f, 1) - 0.5f) - 1;
        case SoundLayer::Wave::Square:
            // Two ramps half a period apart cancel to a flat level: at phase 0.1, (-0.8 - 0.2) *
            // 0.6 = -0.6, and at 0.6 it is 0.6.
            return (Ramp(phase, increment) - Ramp(Repeat(phase + 0.5f, 1), increment)) * 0.6f;
        case SoundLayer::Wave::Saw:
            return Ramp(phase, increment);
        default:
            return std::sin(2 * kPi * phase);
    }
}

/// The factor by which a level falls each sample, to reach a tenth in that time.
float FallPerSample(float seconds) {
    // For half a second this is the 16000th root of a tenth. A time of 0 gives 1, which holds the
    // level.
    return seconds > 0 ? std::pow(0.1f, 1 / (seconds * kRate)) : 1;
}

/// One playing of a layer.
class Stroke {
public:
    Stroke(const SoundLayer& layer, float ratio, float seconds)
        : layer(layer), ratio(ratio), seconds(seconds), samples(SampleCount(seconds + layer.release)) {}

    // Gives its buffer away, so it can be called only once. The envelope comes last so that what
    // the filters put out also starts and ends in silence.
    std::vector<float> Render(RandomStream& random) {
        if (layer.wave == SoundLayer::Wave::Noise) {
            for (float& sample : samples) sample = random.Range(-1.0f, 1.0f);
        } else if (layer.wave == SoundLayer::Wave::Pluck) {
            Pluck(random);
        } else {
            AddTone(1, 1, 1);
            for (const auto& [multiple, gain, haste] : layer.partials) AddTone(multiple, gain, haste);
        }
        ApplyFilter(layer.lowpass, &Filter::Outputs::low);
        ApplyFilter(layer.highpass, &Filter::Outputs::high);
        ApplyFilter(layer.bandpass, &Filter::Outputs::band);
        ApplyEnvelope();
        return std::move(samples);
    }

private:
    static float TimeOf(std::size_t index) { return static_cast<float>(index) / kRate; }

    void AddTone(float multiple, float gain, float haste) {
        // The envelope applies the layer's own decay to every tone, so only the excess is added
        // here. With a decay of 1 second and a haste of 3, the tone falls to a tenth in half a
        // second by itself, and with the envelope to a thousandth in one.
        const float fall = haste > 1 ? FallPerSample(layer.decay / (haste - 1)) : 1;
        float phase = 0;
        float increment = 0;
        // Stopping where nothing is heard also keeps clear of slow denormal numbers.
        for (std::size_t i = 0; i < samples.size() && gain > 1e-5f; ++i, gain *= fall) {
            if (i % kControlBlock == 0) {
                const float bend = layer.vibrato.y * std::sin(2 * kPi * layer.vibrato.x * TimeOf(i));
                // During the release the time runs past 1, where At clamps it, so the pitch rests
                // on its last frequency.
                increment =
                    layer.pitch.At(TimeOf(i) / seconds) * ratio * multiple * std::exp2(bend / 12) / kRate;
            }
            // A tone too high for the sample rate is left out rather than folded back as a false
            // pitch. Its phase runs on, so a glide can bring it back in.
            if (increment < kHighest / kRate) samples[i] += gain * Oscillate(layer.wave, phase, increment);
            phase = Repeat(phase + increment, 1);
        }
    }

    /// A string: a burst of noise that goes round a delay of one period, and is smoothed each time.
    void Pluck(RandomStream& random) {
        // The smoothing below delays by half a sample more, which is taken off here. At 440 Hz a
        // period is 72.73 samples: 72 whole, a part of 0.23, and the half. The lower bound keeps
        // very high notes from shrinking the delay to nothing.
        const float period = std::max(kRate / (layer.pitch.At(0) * ratio) - 0.5f, 2.0f);
        const auto whole = static_cast<std::size_t>(period);
        const float part = period - static_cast<float>(whole);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const auto back = [&](std::size_t n) { return samples[i - whole - n]; };
            // The burst lasts two samples beyond the period because back(2) reaches that far
            // behind.
            samples[i] = i < whole + 2 ? random.Range(-1.5f, 1.5f)
                                       : ((1 - part) * back(0) + back(1) + part * back(2)) / 2;
        }
    }

    void ApplyFilter(const Glide& frequency, float Filter::Outputs::*output) {
        // No frequencies means no filter, and At needs at least one.
        if (frequency.hertz.empty()) return;
        // Noise has no pitch but its filters', so those follow the note.
        const float shift = layer.wave == SoundLayer::Wave::Noise ? ratio : 1;
        Filter filter;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (i % kControlBlock == 0)
                filter.Tune(frequency.At(TimeOf(i) / seconds) * shift, layer.resonance);
            samples[i] = filter.Process(samples[i]).*output;
        }
    }

    void ApplyEnvelope() {
        const float fall = FallPerSample(layer.decay);
        float level = 1;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float time = TimeOf(i);
            // The decay waits for the attack to finish. Below a millionth the level drops to 0,
            // which avoids slow denormal numbers.
            if (time > layer.attack) level = level > 1e-6f ? level * fall : 0;
            const float opening = Clamp01(time / layer.attack);
            const float closing = Clamp01((time - seconds) / layer.release);
            // Equal power, so that a loop's release and attack cross without a dip.
            float envelope = level * std::sin(opening * kPi / 2) * std::cos(closing * kPi / 2);
            if (layer.tremolo.y > 0)
                envelope *= 1 - layer.tremolo.y * (1 - std::cos(2 * kPi * layer.tremolo.x * time)) / 2;
            // Driven before the envelope is applied, so the distortion does not thin out as the
            // sound fades.
            if (layer.drive > 0) samples[i] = std::tanh(samples[i] * (1 + layer.drive));
            samples[i] *= envelope;
        }
    }

    const SoundLayer& layer;
    float ratio;
    float seconds;
    std::vector<float> samples;
};

}  // namespace

// Moves by equal ratios rather than equal hertz, as the ear hears pitch: halfway from 200 to 800
// lies 400. The list must not be empty.
float Glide::At(float t) const {
    const float place = Clamp01(t) * static_cast<float>(hertz.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // At the very end there is no next frequency to glide to.
    if (index + 1 == hertz.size()) return hertz.back();
    return hertz[index] * std::pow(hertz[index + 1] / hertz[index], place - static_cast<float>(index));
}

template <>
void CodecInSource<Glide>::Read(Glide& value, const Node& node, Reader& reader) {
    std::vector<float> hertz;
    for (const Node& item : detail::ItemsOf(node, reader)) {
        // 0 marks what is not a note name, and is then read as a number. Frequencies must end up
        // above 0 because At divides by them.
        hertz.push_back(NoteFrequency(item.Text()).value_or(0));
        if (hertz.back() == 0) reader.Read(item, hertz.back());
        if (hertz.back() <= 0) return reader.Expected(item, "a note, or hertz above 0");
    }
    // Assigned only once every item is good, so an error or an empty list leaves the former value.
    if (!hertz.empty()) value.hertz = std::move(hertz);
}

template <>
Node CodecInSource<Glide>::Write(const Glide& value, Purpose purpose) {
    return Codec<std::vector<float>>::Write(value.hertz, purpose);
}

void SoundLayer::Describe(Type<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::wave);
    type.Field("pitch", &SoundLayer::pitch);
    type.Field("partials", &SoundLayer::partials);
    type.Field("vibrato", &SoundLayer::vibrato);
    type.Field("tremolo", &SoundLayer::tremolo);
    type.Field("lowpass", &SoundLayer::lowpass);
    type.Field("highpass", &SoundLayer::highpass);
    type.Field("bandpass", &SoundLayer::bandpass);
    type.Field("resonance", &SoundLayer::resonance);
    type.Field("drive", &SoundLayer::drive);
    type.Field("at", &SoundLayer::at);
    type.Field("length", &SoundLayer::length);
    type.Field("attack", &SoundLayer::attack);
    type.Field("decay", &SoundLayer::decay);
    type.Field("release", &SoundLayer::release);
    type.Field("gain", &SoundLayer::gain);
    type.Field("repeat", &SoundLayer::repeat);
    type.Field("every", &SoundLayer::every);
    type.Field("rise", &SoundLayer::rise);
    type.Field("fade", &SoundLayer::fade);
    type.Field("scatter", &SoundLayer::scatter);
}

void SoundLayer::Validate(Validation& validation) const {
    validation.Require(attack > 0 && release > 0, "without an attack and a release a layer clicks");
    // The envelope also divides by both.
    validation.Require(at >= 0 && length >= 0 && every > 0 && repeat > 0, "a layer cannot run backwards");
    validation.Require(resonance > 0, "resonance must be above 0");
}

float SoundLayer::End(float held) const {
    // One that dies away by itself lasts until it is a hundredth as loud.
    const float seconds = length > 0 ? length : decay > 0 ? attack + 2 * decay : held;
    return at + static_cast<float>(repeat - 1) * every + seconds;
}

void SoundLayer::MixInto(std::vector<float>& mix, float ratio, float held, RandomStream& random) const {
    // Takes the offsets off again to get the length of one stroke, so that the choice of length
    // stays in End alone.
    const float seconds = End(held) - at - static_cast<float>(repeat - 1) * every;
    for (int i = 0; i < repeat; ++i) {
        const auto count = static_cast<float>(i);
        // The first stroke is not shifted, so the layer still starts at its set time.
        const float early = i > 0 ? scatter * random.Value() : 0;
        // With a rise of 2 the third stroke is 4 semitones up, and a scatter of 1 moves it by up
        // to 6 either way. The draws are made even without scatter, so changing it does not alter
        // how many numbers are used.
        const float semitones = rise * count + scatter * random.Range(-6.0f, 6.0f);
        const float level = gain * std::pow(fade, count) * (1 - scatter * random.Range(0.0f, 0.8f));
        const std::vector<float> stroke =
            Stroke(*this, ratio * std::exp2(semitones / 12), seconds).Render(random);
        MixAt(mix, stroke, at + (count - early) * every, level);
    }
}

}  // namespace varuk
