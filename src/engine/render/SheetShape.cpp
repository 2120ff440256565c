/*
 * Paints the figures from formulas. ShapeTextures runs Coverage at the pixels of a small white
 * image, for its alpha, and keeps a texture for each shape. ShapeTexture then picks one by its
 * enum value, and the texture stays the property of the content's ShapeTextures.
 */
#include "engine/render/SheetShape.h"

#include "engine/content/Content.h"

namespace varuk {
namespace {

constexpr int kSide = 64;

/// 1 inside an edge and 0 outside, by the distance outside it.
float Inside(float distance, float softness = 0.04f) {
    // An edge at distance 0 is half covered, and the blend reaches as far inward as outward.
    return 1 - glm::smoothstep(-softness, softness, distance);
}

float Coverage(SheetShape shape, Vec2 point) {
    const float radius = glm::length(point);
    const float angle = std::atan2(point.x, point.y);
    const float glow = Clamp01(1 - radius);
    const Vec2 folded = glm::abs(point);
    switch (shape) {
        case SheetShape::Square:
            return 1;
        case SheetShape::Soft:
            return glow * glow * (2 - glow);
        case SheetShape::Disc:
            return Inside(radius - 0.92f);
        case SheetShape::Ring:
            return Inside(std::abs(radius - 0.82f) - 0.1f);
        case SheetShape::Sparkle:
            return Inside(std::sqrt(folded.x) + std::sqrt(folded.y) - 0.95f, 0.1f) + 0.5f * glow * glow;
        case SheetShape::Star: {
            // The angle to the nearest of five rays, the first straight up. A tip lies at 0.42 /
            // cos(1.1), about 0.93, and a notch, 36 degrees off, at about 0.47.
            const float offRay = std::abs(Repeat(angle + kPi / 5, 2 * kPi / 5) - kPi / 5);
            return Inside(radius * std::cos(offRay - 1.1f) - 0.42f, 0.03f);
        }
        case SheetShape::Puff:
            return Inside(radius - 0.64f - 0.06f * std::sin(angle * 5) - 0.04f * std::sin(angle * 3 + 1),
                          0.26f);
        case SheetShape::Dash:
            // The stroke fills 1.2 of the tile's width of 2, so repeating it leaves gaps of 0.8.
            return Inside(folded.x - 0.6f) * Inside(folded.y - 0.9f);
        case SheetShape::Chevron:
            return Inside(std::abs(point.x + 0.8f * folded.y - 0.35f) - 0.28f) * Inside(folded.y - 0.88f);
        case SheetShape::Blob:
            return Inside(radius - 0.62f, 0.38f);
    }
    return 0;
}

struct ShapeTextures {
    explicit ShapeTextures(const Content&) {
        // Square is painted too, though never handed out, so that positions in the list match the
        // enum's values.
        for (SheetShape shape : EnumValues<SheetShape>()) {
            Image image =
                PaintImage(IVec2(kSide), [&](Vec2 p) { return kWhite.WithAlpha(Coverage(shape, p)); });
            const bool isSmooth = shape == SheetShape::Soft || shape == SheetShape::Blob;
            const TextureOptions options{.mipmaps = !isSmooth,
                                         .repeat = shape == SheetShape::Dash || shape == SheetShape::Chevron};
            textures.push_back(std::make_unique<Texture>(std::move(image), options));
        }
    }

    std::vector<std::unique_ptr<Texture>> textures;
};

}  // namespace

const Texture* ShapeTexture(const Content& content, SheetShape shape) {
    if (shape == SheetShape::Square) return nullptr;
    return content.Derived<ShapeTextures>().textures[static_cast<int>(shape)].get();
}

}  // namespace varuk
