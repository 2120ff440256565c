/*
 * Paints the cloud and moon images and scatters the stars and clouds once, from fixed seeds, then
 * draws them from that stored state. Everything is placed on a sphere around the viewer's
 * position, so that walking never brings it nearer. The dome and the haze on the clouds take their
 * colour from one function of direction, and so match. The dome belongs before the bodies, which
 * are blended over it, and the clouds come last, over stars, sun and moon.
 */
#include "engine/render/Sky.h"

#include "engine/render/SheetShape.h"
#include "engine/time/Random.h"

namespace varuk {
namespace {

constexpr float kRadius = 100;
constexpr int kCloudForms = 4;
const IVec2 kCloudSize{320, 128};

/// A row of heaps on a flat base, the tallest in the middle, each with a bright crown.
Image PaintCloud(RandomStream& random) {
    constexpr float kBase = -0.72f;
    std::vector<Vec3> heaps;
    for (const float rank : {1.0f, 0.62f}) {
        for (float x = random.Range(-1.85f, -1.6f); x < 1.85f; x += random.Range(0.42f, 0.62f)) {
            const float radius = (0.86f - 0.24f * std::abs(x)) * random.Range(0.72f, 1.0f) * rank;
            heaps.emplace_back(x, kBase + radius * random.Range(0.4f, 0.95f) * rank, radius);
        }
    }
    return PaintImage(kCloudSize, [&](Vec2 point) {
        // The factor is 320 / 128, the proportions of the image, without which the heaps would be
        // stretched sideways.
        point.x *= 2.5f;
        float cover = 0;
        float light = 1;
        for (const Vec3& heap : heaps) {
            const Vec2 offset = point - Vec2(heap);
            const float inside = glm::smoothstep(-0.02f, 0.02f, heap.z - glm::length(offset));
            // A later heap covers the light of an earlier one, so the smaller second row lies in
            // front. Light runs from 0.93 at a heap's foot to 1, which it reaches at 0.4 of the
            // radius above the centre.
            light = Lerp(light, std::min(0.98f + 0.05f * offset.y / heap.z, 1.0f), inside);
            cover = std::max(cover, inside);
        }
        return Color{light, light, 0.5f + light / 2,
                     cover * glm::smoothstep(kBase - 0.03f, kBase + 0.06f, point.y)};
    });
}

Image PaintClouds() {
    RandomStream random(11);
    Image all({kCloudSize.x, kCloudSize.y * kCloudForms});
    // The forms share one random stream, so each differs, and are stacked downwards: form 2 starts
    // at row 256. `DrawClouds` relies on this order for its texture coordinates.
    for (int form = 0; form < kCloudForms; ++form) all.Paste(PaintCloud(random), {0, form * kCloudSize.y});
    return all;
}

Image PaintMoon() {
    return PaintImage(IVec2(96), [](Vec2 point) {
        Color color{1, 0.97f, 0.86f};
        for (const Vec3& sea :
             {Vec3(-0.3f, 0.32f, 0.24f), Vec3(0.36f, -0.1f, 0.17f), Vec3(-0.1f, -0.45f, 0.13f)}) {
            const float inside = glm::smoothstep(-0.04f, 0.04f, sea.z - glm::distance(point, Vec2(sea)));
            color = Lerp(color, Color{0.88f, 0.86f, 0.80f}, inside);
        }
        return color.WithAlpha(glm::smoothstep(-0.02f, 0.02f, 0.95f - glm::length(point)));
    });
}

/// From 1 towards the sun to 0 a quarter turn or so away.
float NearSun(const Lighting& lighting, Vec3 direction) {
    return std::pow(0.5f + 0.5f * glm::dot(direction, lighting.sunDirection), 5.0f);
}

Color SkyColor(const Lighting& lighting, Vec3 direction) {
    // This is 1 at the horizon and below it, and 0 straight up. Cubed, it keeps the horizon's
    // colour low: at a `direction.y` of 0.5 its share is only 0.125.
    const float low = 1 - std::max(direction.y, 0.0f);
    const Color plain = Lerp(lighting.zenith, lighting.horizon, low * low * low);
    return Lerp(plain, lighting.sunGlow, lighting.sunGlow.a * NearSun(lighting, direction) * low * low)
        .WithAlpha(1);
}

void AddBody(DrawList& list, Vec3 eye, Vec3 direction, float size, Color color, const Texture* texture) {
    // The margin below the horizon, about 7 degrees, lets the sun's disc sink fully before it is
    // dropped: a half size of 4.6 at a distance of 100 spans under 3 degrees.
    if (color.a <= 0 || direction.y < -0.12f) return;
    const Quat facing = LookRotation(direction);
    list.AddSheet(eye + direction * kRadius, facing * kRight * size, facing * kUp * size, color, texture);
}

}  // namespace

Sky::Sky() : cloudForms(PaintClouds()), moon(PaintMoon()) {
    RandomStream random(5);
    for (int i = 0; i < 420; ++i) {
        // Drawing the sine of the height evenly spreads the stars evenly over the sphere; drawing
        // the angle itself would crowd them overhead.
        const float height = glm::degrees(std::asin(random.Range(0.08f, 1.0f)));
        const Vec3 direction = SkyDirection(height, random.Range(0.0f, 360.0f));
        // The power keeps large stars rare: a draw of 0.5 gives 0.317, and a draw of 1 gives 0.85.
        const float size = 0.3f + 0.55f * std::pow(random.Value(), 5.0f);
        stars.push_back({direction, size, random.Range(0.0f, 2 * kPi)});
    }
    constexpr int kCount = 21;
    for (int i = 0; i < kCount; ++i) {
        const float tier = static_cast<float>(i % 3);
        const float height = 9 + tier * 11 + random.Range(0.0f, 7.0f);
        // Each cloud has a slot of about 17 degrees and starts within the first 0.8 of it, so no
        // two share a heading at first. Tiers repeat after 3 clouds and forms after 4, so a
        // pairing recurs only after 12.
        const float heading = (i + random.Range(0.0f, 0.8f)) * 360 / kCount;
        clouds.push_back(
            {height, heading, (3.6f + tier * 1.1f) * random.Range(0.7f, 1.35f), i % kCloudForms});
    }
}

void Sky::DrawDome(DrawList& list, const Lighting& lighting, const Viewpoint& view) const {
    // The rows are closest just above the horizon, where the cubed falloff in `SkyColor` changes
    // fastest.
    constexpr std::array kHeights{-90.f, -20.f, 0.f, 4.f, 8.f, 13.f, 19.f, 26.f, 35.f, 46.f, 62.f, 90.f};
    constexpr int kSides = 20;
    std::array<std::array<DrawList::Vertex, kSides>, kHeights.size()> corners;
    for (std::size_t row = 0; row < kHeights.size(); ++row) {
        for (int side = 0; side < kSides; ++side) {
            const Vec3 direction = SkyDirection(kHeights[row], side * 360.0f / kSides);
            corners[row][side] = {
                view.position + direction * kRadius, {}, Pixel::From(SkyColor(lighting, direction))};
        }
        // Each row is joined to the one before it, so the first adds no quads. The remainder in
        // `next` closes the ring.
        for (int side = 0; row > 0 && side < kSides; ++side) {
            const int next = (side + 1) % kSides;
            list.AddQuad(
                {corners[row - 1][side], corners[row][side], corners[row][next], corners[row - 1][next]},
                nullptr);
        }
    }
}

void Sky::DrawBodies(DrawList& list, const Lighting& lighting, const Viewpoint& view, const Content& content,
                     float seconds) const {
    const Texture* soft = ShapeTexture(content, SheetShape::Soft);
    const float night = lighting.skyBlend;
    for (const Star& star : stars) {
        // Stars start to show halfway into the night: at 0.5 their alpha would be 0, and at 0.75
        // it is half. Those more than about 72 degrees from the middle of the view are skipped.
        if (night <= 0.5f || glm::dot(star.direction, view.Forward()) < 0.3f) continue;
        const float twinkle = 0.8f + 0.2f * std::sin(seconds * 2 + star.phase);
        const float alpha = (2 * night - 1) * twinkle * Clamp01(star.direction.y * 4);
        AddBody(list, view.position, star.direction, star.size, {1, 0.98f, 0.9f, alpha}, soft);
    }

    const Color sun =
        Lerp(lighting.sunGlow.WithAlpha(1), Color{1, 0.99f, 0.9f}, 0.65f + lighting.sunDirection.y);
    AddBody(list, view.position, lighting.sunDirection, 17, sun.WithAlpha(0.75f * (1 - night)), soft);
    AddBody(list, view.position, lighting.moonDirection, 15, {0.7f, 0.8f, 1, 0.4f * night}, soft);
    // The square keeps the disc clear for longer than its glow: at a `night` of 0.5 it still has
    // 0.75 of its alpha, the glow only half.
    AddBody(list, view.position, lighting.sunDirection, 4.6f, sun.WithAlpha(1 - night * night),
            ShapeTexture(content, SheetShape::Disc));
    AddBody(list, view.position, lighting.moonDirection, 4, kWhite.WithAlpha(night), &moon);
    DrawClouds(list, lighting, view.position, seconds);
}

void Sky::DrawClouds(DrawList& list, const Lighting& lighting, Vec3 eye, float seconds) const {
    for (const Cloud& cloud : clouds) {
        // The heading is worked out afresh from `seconds`, so nothing accumulates between frames.
        // Higher clouds drift faster, as if nearer: 0.07 degrees a second at a height of 10, 0.21
        // at 30.
        const Vec3 direction = SkyDirection(cloud.height, cloud.heading + seconds * 0.007f * cloud.height);
        const Vec3 center = eye + direction * kRadius;
        const Vec3 right = LookRotation(direction) * kRight * cloud.size * 2.8f;
        const Vec3 up = LookRotation(direction) * kUp * cloud.size;

        // Low clouds are far away, and sink into the haze.
        const float haze = 0.4f * (1 - Clamp01(cloud.height / 25));
        const Color sky = SkyColor(lighting, direction);
        const Pixel crown = Pixel::From(Lerp(lighting.cloudLight, sky, haze));
        const Pixel base = Pixel::From(Lerp(lighting.cloudShade, sky, haze));
        const float top = static_cast<float>(cloud.form) / kCloudForms;
        const float bottom = top + 1.0f / kCloudForms;
        list.AddQuad({{{center - right - up, {0, bottom}, base},
                       {center - right + up, {0, top}, crown},
                       {center + right + up, {1, top}, crown},
                       {center + right - up, {1, bottom}, base}}},
                     &cloudForms);
    }
}

}  // namespace varuk
