#include "engine/render/Prominence.h"

namespace varuk {
namespace {

// Shares of the view's height, and the distances beyond which even large things lose their trim.
constexpr float kPlainBelow = 0.13f;
constexpr float kPlainestBelow = 0.05f;
constexpr float kCullBelow = 0.012f;
constexpr float kPlainBeyond = 10;
constexpr float kPlainestBeyond = 24;
/// What spans this many metres shapes the town's outline, and outlasts the far clip.
constexpr float kLandmarkSpan = 4;
/// The last share of its reach, over which an object shrinks away.
constexpr float kFadeShare = 0.15f;

}  // namespace

Prominence Prominence::Of(const Bounds& bounds, const Viewpoint& view, const Rules& rules) {
    const float span = glm::length(bounds.Size());
    const float distance = glm::distance(view.position, glm::clamp(view.position, bounds.min, bounds.max));
    const float viewHeight = 2 * view.HalfHeightAt(std::max(distance, 0.01f)) / rules.detail;
    const float share = span / viewHeight;

    // The two distances are meant for a view that is 1.2 times as high as it is far.
    Detail detail = Detail::Near;
    if (share < rules.plainBelow.value_or(kPlainBelow) || viewHeight > kPlainBeyond * 1.2f)
        detail = Detail::Middle;
    if (share < kPlainestBelow || viewHeight > kPlainestBeyond * 1.2f) detail = Detail::Far;

    float used = rules.cullBelow.value_or(kCullBelow) / share;
    if (view.lens.orthographic) return {detail, used < 1 ? 1.0f : 0.0f, distance};
    if (distance > view.lens.farClip) detail = Detail::Far;
    if (span < kLandmarkSpan) used = std::max(used, distance / view.lens.farClip);
    return {detail, Clamp01((1 - used) / kFadeShare), distance};
}

}  // namespace varuk
