/*
 * Paints a texture, a sprite or a plain box, whole or in part. `Paint` chooses clips from `fill`
 * and `fillFrom`, and `PaintWhole` draws the full picture inside them, so a partial fill cuts the
 * picture instead of shrinking it. Each clip pushed is popped again before the method that pushed
 * it returns.
 */
#include "engine/widgets/ImageBox.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Painter.h"

namespace varuk {

void ImageBox::Describe(Type<ImageBox>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &ImageBox::sprite);
    type.Field("camera", &ImageBox::camera);
    type.Field("resolution", &ImageBox::resolution);
    type.Field("radius", &ImageBox::radius);
    type.Field("fill", &ImageBox::fill);
    type.Field("fillFrom", &ImageBox::fillFrom);
    type.Operation("SetSprite", &ImageBox::SetSprite);
    type.Operation("SetFill", &ImageBox::SetFill);
}
VARUK_REGISTER(ImageBox);

void ImageBox::OnEnable() {
    Graphic::OnEnable();
    if (!camera) return;
    // A camera that already has a target keeps it, and `resolution` then has no effect.
    if (!camera->target) camera->target = Texture::RenderTarget(resolution);
    SetTexture(camera->target);
}

void ImageBox::SetSprite(const Sprite* value) {
    sprite = value;
    // Tells a sprite cleared by a call from one that was never given: only the latter falls back
    // to the plain box.
    isEmptied = !value;
    Repaint();
}

void ImageBox::SetTexture(std::shared_ptr<Texture> value) {
    if (Assign(texture, std::move(value))) Repaint();
}

void ImageBox::SetFill(float value) {
    // The comparison comes first so that NaN, which fails it, ends up as 0.
    if (Assign(fill, value > 0 ? std::min(value, 1.0f) : 0.0f)) Repaint();
}

void ImageBox::Paint(Painter& painter, const Rect& rect) {
    if (fill <= 0 || Alpha() <= 0) return;
    if (fill >= 1) return PaintWhole(painter, rect);

    if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::CounterClockwise) {
        // In turns, clockwise from the top. A counterclockwise fill of 0.25 covers 0.75 to 1; a
        // clockwise one of 0.75 is painted as 0 to 0.5 and 0.5 to 0.75.
        const float start = fillFrom == FillFrom::Clockwise ? 0 : 1 - fill;
        // A clip is convex, so more than half a turn takes two.
        PaintWedge(painter, rect, start, start + std::min(fill, 0.5f));
        if (fill > 0.5f) PaintWedge(painter, rect, start + 0.5f, start + fill);
        return;
    }
    // Follows the order of the first four `FillFrom` values; the round ones have returned above.
    const Vec2 direction =
        std::array<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}[static_cast<int>(fillFrom)];
    // From the left with a fill of 0.25 and a width of 200, the edge lies 50 left of the centre, a
    // quarter of the way across.
    painter.PushHalfPlane(rect.Center() + direction * rect.Size() * (fill - 0.5f),
                          {direction.y, -direction.x});
    PaintWhole(painter, rect);
    painter.PopClip();
}

void ImageBox::PaintWedge(Painter& painter, const Rect& rect, float from, float to) const {
    // Sine for x and cosine for y make 0 point up and 0.25 point right.
    const auto hand = [](float turns) { return Vec2(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)); };
    painter.PushHalfPlane(rect.Center(), hand(from));
    painter.PushHalfPlane(rect.Center(), -hand(to));
    PaintWhole(painter, rect);
    painter.PopClip();
    painter.PopClip();
}

void ImageBox::PaintWhole(Painter& painter, const Rect& rect) const {
    if (texture) {
        painter.PushClip(rect, radius);
        painter.DrawTexture(rect, *texture, GetColor());
        painter.PopClip();
    } else if (sprite) {
        painter.DrawSprite(*sprite, rect, GetColor());
    } else if (!isEmptied) {
        painter.DrawBox(rect, {.fill = GetColor(), .radius = Vec4(radius)});
    }
}

}  // namespace varuk
