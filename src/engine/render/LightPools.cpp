/*
 * Keeps a top-down map of the pools of light around the camera. `Update` collects the lamps that
 * shine, snaps the map to a coarse grid and calls `Paint` only if either has changed. `Paint`
 * reads the stored lamps and corner, so both must be set first.
 */
#include "engine/render/LightPools.h"

#include "engine/render/Light.h"

namespace varuk {
namespace {

constexpr int kTexels = 256;
/// The map moves, and dusk brightens it, in steps, so that it is seldom painted.
constexpr float kStride = 16;
constexpr float kLevels = 48;

}  // namespace

// Measures to the point of the box nearest the lamp, which is the lamp itself when it is inside.
bool LightPools::Lamp::Reaches(const Bounds& bounds) const {
    return glm::distance(position, glm::clamp(position, bounds.min, bounds.max)) < range;
}

void LightPools::Update(std::span<Light* const> lights, Vec3 eye, float lampsLit) {
    std::vector<Lamp> shining;
    for (const Light* light : lights) {
        const float strength =
            light->intensity * (light->nightOnly ? std::round(lampsLit * kLevels) / kLevels : 1);
        if (strength <= 0 || light->range <= 0 || !light->GetObject().IsActive()) continue;
        const Vec3 color(light->color.r, light->color.g, light->color.b);
        shining.push_back({light->Position(), color * strength, light->range, light->IsEnabled()});
    }
    // An eye at x = 20 snaps to 16, so the map runs from -48 to 80 and stays there until the eye
    // passes 24.
    const Vec2 wanted = glm::round(Vec2(eye.x, eye.z) / kStride) * kStride - kSide / 2;
    if (shining == lamps && wanted == corner) return;
    lamps = std::move(shining);
    corner = wanted;
    if (!lamps.empty()) Paint();
}

void LightPools::Paint() {
    constexpr float kPerMetre = kTexels / kSide;
    // Summed as floats, since bytes would clip where pools overlap.
    std::vector<Vec4> sums(kTexels * kTexels);
    for (const Lamp& lamp : lamps) {
        // Half a texel is taken off because texel i has its middle at i + 0.5.
        const Vec2 center = (Vec2(lamp.position.x, lamp.position.z) - corner) * kPerMetre - 0.5f;
        const float radius = lamp.range * kPerMetre;
        // The outermost texels stay dark, since all beyond the map takes their colour.
        const IVec2 from = glm::clamp(IVec2(center - radius), 1, kTexels - 1);
        const IVec2 to = glm::clamp(IVec2(center + radius) + 1, 1, kTexels - 1);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const float near = Clamp01(1 - glm::distance(Vec2(x, y), center) / radius);
                if (near == 0) continue;
                Vec4& sum = sums[y * kTexels + x];
                // The falloff is smooth at both ends: halfway out, `near` is 0.5 and the factor
                // 0.25 * 2 = 0.5. The height is that of the highest pool, not a sum.
                sum = {Vec3(sum) + lamp.color * near * near * (3 - 2 * near),
                       std::max(sum.w, lamp.position.y + near)};
            }
        }
    }

    Image& image = map.Edit() = Image(IVec2(kTexels));
    for (int i = 0; i < kTexels * kTexels; ++i) {
        // Overlapping pools level off and keep their hue.
        const Vec4 sum = sums[i];
        // A strongest channel of 0.7 becomes 0.5, and no sum reaches 1.
        const Vec3 light = Vec3(sum) / (0.7f + std::max({sum.r, sum.g, sum.b}));
        image.At(i % kTexels, i / kTexels) = Pixel::From({light.r, light.g, light.b, sum.w / kHighest});
    }
}

}  // namespace varuk
