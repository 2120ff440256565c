/*
 * Keeps a channel's keys sorted by time and reads values between them. `Add` and `Finish` do the
 * work ahead, so that `Sample` needs only a search and one curve, with the slopes that `Finish`
 * left in the keys.
 */
#include "engine/animation/Track.h"

namespace varuk {
namespace {

constexpr float kSameTime = 1e-4f;

Vec4 SlopeBetween(const Track::Key& from, const Track::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// Takes up the speed of a linear stretch on either side. Otherwise the harmonic mean of the two slopes,
/// which is flat at a peak and keeps the curve between its keys.
Vec4 SlopeAt(const Track::Key& before, const Track::Key& key, const Track::Key& after) {
    const Vec4 in = SlopeBetween(before, key);
    const Vec4 out = SlopeBetween(key, after);
    // An ease belongs to the stretch that arrives at its key, so the stretch leaving `key` has its
    // ease in `after`.
    if (key.ease == Ease::Linear) return in;
    if (after.ease == Ease::Linear) return out;
    Vec4 slope{0};
    for (int i = 0; i < 4; ++i) {
        // Slopes of 1 and 3 give 1.5. Opposite signs or a zero leave 0, which also keeps the
        // divisor from being zero.
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    }
    return slope;
}

Track::Key Shifted(Track::Key key, float seconds) {
    key.time += seconds;
    return key;
}

}  // namespace

void Track::Add(const Key& key) {
    std::erase_if(keys, [&](const Key& other) { return std::abs(other.time - key.time) < kSameTime; });
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key);
}

void Track::Finish(std::optional<float> loopLength) {
    if (keys.size() < 2) return;
    const bool wraps = loopLength && keys.back().time - keys.front().time < *loopLength - kSameTime;
    if (wraps) {
        // With a loop of 1, keys at 0.2 and 0.8 gain copies at -0.2 and 1.2, so that both have
        // neighbours and the seam is covered.
        const Key first = keys.front();
        keys.insert(keys.begin(), Shifted(keys.back(), -*loopLength));
        keys.push_back(Shifted(first, *loopLength));
    }
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].slope = SlopeAt(keys[i - 1], keys[i], keys[i + 1]);
    if (wraps) {
        // The copies take the slopes of their originals, or the speed would jump at the seam.
        keys.front().slope = keys[keys.size() - 2].slope;
        keys.back().slope = keys[1].slope;
    }
}

Vec4 Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys.end() || isStepped) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 change = next->value - from.value;
    if (next->ease) return from.value + change * Eased(*next->ease, t);
    // A cubic curve through both values. The slope term is zero at either key, and `span` is there
    // because slopes are per second while `t` runs from 0 to 1.
    return from.value + change * (t * t * (3 - 2 * t)) +
           (from.slope * (1 - t) - next->slope * t) * (t * (1 - t) * span);
}

}  // namespace varuk
