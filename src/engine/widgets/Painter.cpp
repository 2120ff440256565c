/*
 * Turns boxes, gradients, glyphs, textures and sprites given in a widget's own units into calls on
 * the draw list. `Begin` sets the transform, look, density and `isAligned` that the drawing calls
 * read, so it must run before each widget is drawn. Colours go through `Seen` on their way out,
 * and edges that should meet pixels through `Snapped`. `DrawSprite` chooses its path by what the
 * sprite holds; text and icons alike end in `DrawRaster`, which fetches a raster from the atlas
 * and places it.
 */
#include "engine/widgets/Painter.h"

#include "engine/widgets/Sprite.h"

namespace varuk {
namespace {

/// Small glyphs are made for this many pen positions within a pixel, so that they are spaced evenly.
constexpr float kPenSteps = 3;
// In pixels. From this em upwards a glyph starts on a whole pixel, which spares the atlas shifted
// copies of large rasters.
constexpr float kLargestSteppedEm = 40;
/// In ems: makes icons as round and heavy as the letters beside them.
constexpr float kIconThickening = 0.016f;

/// Darker, and richer rather than greyer.
Color Deepened(Color color) {
    const float most = std::max({color.r, color.g, color.b, 0.01f});
    // The strongest channel keeps 0.79 of itself and weaker ones less, which widens the gap
    // between them: (1, 0.5, 0) becomes (0.79, 0.23, 0).
    const auto deepen = [most](float channel) {
        return channel * Lerp(0.35f, 0.79f, channel * channel / (most * most));
    };
    return {deepen(color.r), deepen(color.g), deepen(color.b), color.a};
}

}  // namespace

Rect FittedInto(const Rect& rect, Vec2 shape) {
    const Vec2 scales = rect.Size() / shape;
    const Vec2 half = shape * std::min(scales.x, scales.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

Painter::Painter(DrawList& list, GlyphAtlas& atlas, Target target)
    : list(list), atlas(atlas), target(target) {
    list.SetPixelSize(target.isOnScreen ? 1 : 2 / target.pixelsPerUnit);
}

void Painter::Begin(const Mat4& toCanvas, const Look& widgetLook) {
    look = widgetLook;
    const float unit = target.isOnScreen ? target.pixelsPerUnit : 1;
    transform = toCanvas;
    // The nudge is in widget units, but an on-screen canvas counts pixels. Added to the
    // translation, it is neither turned nor scaled with the widget.
    transform[3] += Vec4(look.nudge * unit, 0, 0);
    list.SetTransform(transform);

    const Vec2 right = Vec2(transform[0]) / unit;
    const Vec2 up = Vec2(transform[1]) / unit;
    isAligned = target.isOnScreen && glm::length(right - Vec2(1, 0)) + glm::length(up - Vec2(0, 1)) < 0.001f;
    // Few sizes, so that a widget that grows or shrinks does not flood the atlas.
    const float scale = std::clamp(std::max(glm::length(right), glm::length(up)), 0.5f, 8.0f);
    // Rounds the scale up to a power of the root of 2, once it exceeds the last step by about 7%:
    // 1.05 stays at 1, while 1.2 becomes 1.41.
    density = target.pixelsPerUnit * std::exp2(std::ceil(2 * std::log2(scale) - 0.2f) / 2);
}

Color Painter::Seen(Color color) const {
    if (look.isGreyed) {
        const float light = Lerp(0.3f * color.r + 0.55f * color.g + 0.15f * color.b, 1.0f, 0.35f);
        color = Lerp(color, Color{light, light * 0.96f, light * 0.9f, color.a}, 0.9f);
    }
    return color.Shaded(look.shade).WithAlpha(color.a * look.alpha);
}

Rect Painter::Snapped(const Rect& rect) const {
    if (!isAligned) return rect;
    const Vec2 origin = transform[3];
    // Position and size are rounded separately, so that a widget keeps its size in pixels wherever
    // it moves. The extra 0.001 sends an edge just short of half a pixel upwards too. At density 2
    // and origin 0, an edge at 10.3 is pixel 20.6 and moves to 21, which is 10.5.
    const Vec2 min = (glm::floor(rect.min * density + origin + 0.501f) - origin) / density;
    return {min, min + glm::round(rect.Size() * density) / density};
}

void Painter::PushHalfPlane(Vec2 point, Vec2 direction) {
    constexpr float kFar = 4000;
    // The first axis is `direction` turned clockwise by a quarter, so the clip's positive x is the
    // side to keep: for (0, 1) it is (1, 0). The widget's own transform is restored for the
    // drawing that follows.
    const Mat4 alongLine({direction.y, -direction.x, 0, 0}, {direction, 0, 0}, {0, 0, 1, 0}, {point, 0, 1});
    list.SetTransform(transform * alongLine);
    list.PushClip({{0, -kFar}, {kFar, kFar}});
    list.SetTransform(transform);
}

void Painter::DrawBox(const Rect& rect, BoxStyle style) {
    if (rect.IsEmpty()) return;
    // Callers pass colours that have not been through `Seen`; applied twice, an alpha of 0.5 would
    // fade the box to a quarter.
    style.fill = Seen(style.fill);
    if (style.fillBottom) style.fillBottom = Seen(*style.fillBottom);
    style.borderColor = Seen(style.borderColor);
    // A shadow would show through a box that fades, so it fades sooner.
    style.shadowColor.a *= look.alpha * look.alpha;
    list.AddBox(Snapped(rect), style);
}

void Painter::DrawGradient(const Rect& rect, const std::array<Color, 4>& corners) {
    const DrawVertex vertices[] = {{rect.min, kNoTexture, Seen(corners[0])},
                                   {{rect.max.x, rect.min.y}, kNoTexture, Seen(corners[1])},
                                   {rect.max, kNoTexture, Seen(corners[2])},
                                   {{rect.min.x, rect.max.y}, kNoTexture, Seen(corners[3])}};
    constexpr std::uint32_t kTriangles[] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles(vertices, kTriangles);
}

void Painter::DrawGlyph(Glyph glyph, Vec2 pen, float size, Color color, float grow) {
    DrawRaster(glyph, pen, size, glyph.face->IsColored() ? kWhite.WithAlpha(color.a) : color, grow);
}

void Painter::DrawRaster(Glyph glyph, Vec2 pen, float size, Color color, float grow) {
    const float wanted = size * density;
    if (wanted < 1) return;
    // Em and `grow` are rounded to quarter pixels, so that nearly equal sizes share an atlas
    // entry: 10.1 becomes 10. Up to the largest em the raster is drawn pixel for pixel; beyond
    // that it is stretched to `size`.
    GlyphRaster raster{std::min(std::round(wanted * 4) / 4, GlyphAtlas::kLargestEm)};
    const bool isExact = wanted <= GlyphAtlas::kLargestEm;
    const float pixel = isExact ? 1 / density : size / raster.em;
    raster.grow = std::round(grow / pixel * 4) / 4;

    if (isAligned && isExact) {
        const Vec2 origin = transform[3];
        const float steps = raster.em < kLargestSteppedEm && !glyph.face->IsColored() ? kPenSteps : 1;
        const Vec2 exact = pen * density + origin;
        // Counts in steps of a third and splits off the whole pixels: 10.4 is nearest to step 31,
        // which is pixel 10 and a shift of 1/3. Flooring keeps the shift positive at negative
        // positions too. Heights get whole pixels only, so that letters share a baseline.
        const float step = std::round(exact.x * steps);
        const Vec2 whole(std::floor(step / steps), std::round(exact.y));
        raster.shift = (step - whole.x * steps) / steps;
        pen = (whole - origin) / density;
    }
    // `Seen` can only tint a picture's own colours, so greying also halves its alpha.
    if (look.isGreyed && glyph.face->IsColored()) color.a *= 0.5f;
    const GlyphAtlas::Entry& entry = atlas.Get(glyph, raster);
    if (!entry.texture) return;
    list.AddQuad({pen + entry.pixels.min * pixel, pen + entry.pixels.max * pixel}, Seen(color), entry.texture,
                 entry.uv);
}

void Painter::DrawTexture(const Rect& rect, const Texture& texture, Color color) {
    if (look.isGreyed) color.a *= 0.5f;
    list.AddQuad(Snapped(rect), Seen(color), &texture);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (rect.IsEmpty()) return;
    if (const Glyph glyph = sprite.GetGlyph(); glyph.face) {
        DrawIcon(glyph, FittedInto(rect, Vec2(1)), color * sprite.color);
    } else if (const Texture* texture = sprite.GetTexture(); !texture) {
        // Passed without `sprite.color`, which `DrawBoxSprite` multiplies in itself.
        DrawBoxSprite(sprite, rect, color);
    } else if (sprite.slice) {
        DrawSliced(*texture, *sprite.slice, Snapped(rect), color * sprite.color);
    } else {
        DrawTexture(FittedInto(rect, texture->Size()), *texture, color * sprite.color);
    }
}

void Painter::DrawIcon(Glyph glyph, const Rect& square, Color color, float grow) {
    // An icon fills the em above its baseline; an emoji is wider, and its middle lies this high.
    constexpr float kEmojiMiddle = 0.34f;
    const float advance = glyph.face->Advance(glyph.index);
    // The em at which the glyph's advance spans the square: a width of 40 and an advance of 1.25
    // give 32.
    const float size = std::round(square.Size().x) / std::max(advance, 0.1f);
    const float middle = glyph.face->IsColored() ? kEmojiMiddle : 0.5f;
    if (!glyph.face->IsColored()) grow += size * kIconThickening;
    DrawRaster(glyph, square.Center() - Vec2(advance / 2, middle) * size, size, color, grow);
}

void Painter::DrawBoxSprite(const Sprite& sprite, const Rect& rect, Color tint) {
    BoxStyle face{.fill = sprite.color * tint,
                  .radius = sprite.radius,
                  .borderWidth = sprite.border,
                  .borderColor = sprite.borderColor * tint};
    if (sprite.colorBottom) face.fillBottom = *sprite.colorBottom * tint;
    // Both have the corners of the face, which is lower than the whole.
    const Vec4 radius = glm::min(sprite.radius, (rect.Size().y - sprite.lip) / 2);
    // With a lip, a darker base spans the whole height and the face covers all but its lowest
    // part. Without one, the base is the face itself and is drawn once. The shadow goes to the
    // base alone.
    BoxStyle base = sprite.lip > 0 ? BoxStyle{.fill = Deepened(face.fill), .radius = radius} : face;
    if (sprite.shadow > 0) {
        base.shadowColor = sprite.shadowColor.WithAlpha(sprite.shadowColor.a * tint.a);
        base.shadowBlur = sprite.shadow;
        base.shadowOffset = sprite.shadowOffset;
    }
    const Rect whole = Snapped(rect);
    DrawBox(whole, base);
    const Rect top{{whole.min.x, whole.min.y + sprite.lip}, whole.max};
    if (sprite.lip > 0) DrawBox(top, face);
    if (sprite.gloss > 0) {
        constexpr float kInset = 3;
        const Color sheen = kWhite.WithAlpha(sprite.gloss * face.fill.a);
        DrawBox({top.min + kInset, top.max - kInset}, {.fill = sheen,
                                                       .fillBottom = sheen.WithAlpha(0),
                                                       .radius = glm::max(sprite.radius - kInset, 0.0f)});
    }
    if (const Sprite* emblem = sprite.emblem) {
        const Vec2 half = top.Size() * 0.28f;
        DrawSprite(*emblem, {top.Center() - half, top.Center() + half}, tint);
    }
}

void Painter::DrawSliced(const Texture& texture, const Insets& slice, const Rect& rect, Color color) {
    // Margins that do not fit together shrink: 20 and 20 in a width of 30 become 15 each, which
    // leaves the middle column no width.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(slice.Sum(), 1.0f), 1.0f);
    const Vec2 points[] = {rect.min, rect.min + slice.low * squeeze, rect.max - slice.high * squeeze,
                           rect.max};
    const Vec2 pixels = texture.Size();
    const Vec2 shares[] = {Vec2(0), slice.low / pixels, 1.0f - slice.high / pixels, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Shares count from the bottom edge, while the texture's v runs the other way.
            list.AddQuad({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}}, Seen(color),
                         &texture, {{shares[x].x, 1 - shares[y].y}, {shares[x + 1].x, 1 - shares[y + 1].y}});
        }
    }
}

}  // namespace varuk
