#include "engine/time/Ease.h"

#include "engine/base/Math.h"

namespace varuk {
namespace {

/// Four arcs of a ball that keeps half its speed at each bounce.
float Bounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// The "in" form of each family of three, in the order of `Ease`; the other two forms follow by mirroring.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return 1 - Bounce(1 - t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Punch ? 0 : 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Spring) return 1 - std::exp(-4.5f * t) * std::cos(t * 3.5f * kPi);
    if (ease == Ease::Punch) return std::exp2(-4 * t) * (1 - t) * std::sin(t * 6 * kPi) * 1.35f;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace varuk
