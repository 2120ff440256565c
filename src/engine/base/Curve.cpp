/*
 * Finds the two keys around a time and blends between them, along a straight line or, for a smooth
 * curve, a cubic with a slope at each key. The lookup is a binary search, so the keys must be in
 * time order. Where two keys share a time, the later one counts from then on, which makes a jump.
 */
#include "engine/base/Curve.h"

#include "engine/base/Math.h"

namespace varuk {
namespace {

/// The index of the first key after `time`.
template <class Key>
std::size_t KeyAfter(const std::vector<Key>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
}

/// Level at the ends and at peaks; elsewhere the harmonic mean of both sides, which cannot overshoot.
float SlopeAt(const std::vector<Curve::Key>& keys, std::size_t i) {
    if (i == 0 || i + 1 == keys.size()) return 0;
    const float riseBefore = keys[i].value - keys[i - 1].value;
    const float riseAfter = keys[i + 1].value - keys[i].value;
    if (riseBefore * riseAfter <= 0) return 0;
    // Slopes of 1 before and 3 after give 2 / (1/1 + 1/3) = 1.5, nearer the gentler side.
    return 2 /
           ((keys[i].time - keys[i - 1].time) / riseBefore + (keys[i + 1].time - keys[i].time) / riseAfter);
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const std::size_t next = KeyAfter(keys, time);
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float t = InverseLerp(from.time, to.time, time);
    if (!smooth) return Lerp(from.value, to.value, t);
    // The slope terms of a cubic Hermite curve; they vanish at t = 0 and t = 1, so the keys are
    // still met.
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(keys, next - 1) - t * SlopeAt(keys, next));
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend * (to.time - from.time);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    const std::size_t next = KeyAfter(keys, time);
    // Before the first key and after the last, both ends are the same key and InverseLerp gives 0.
    const Key& from = keys[next == 0 ? 0 : next - 1];
    const Key& to = keys[std::min(next, keys.size() - 1)];
    return Lerp(from.value, to.value, InverseLerp(from.time, to.time, time));
}

}  // namespace varuk
