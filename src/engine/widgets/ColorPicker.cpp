/*
 * Lets the user choose a colour by dragging and paints the pad, strip and knobs for it. `hsv` is
 * what the drags edit and the knobs show, and `color` is derived from it; only a colour that comes
 * in from outside, on creation or through `Set`, is turned back into `hsv`. Both painting and
 * dragging take the pad from `PadOf`, so what is seen and what is hit agree.
 */
#include "engine/widgets/ColorPicker.h"

#include "engine/widgets/Painter.h"

namespace varuk {
namespace {

constexpr float kStripHeight = 64;
constexpr float kRadius = 14;

// The hue picks a pure colour, saturation mixes it with white, and value scales the result. A hue
// of 1/3 gives (2, 0, 4) after the modulo and (0, 1, 0) after the clamp, which is green.
Color FromHsv(Vec3 hsv) {
    const Vec3 pure =
        glm::clamp(glm::abs(glm::mod(hsv.x * 6 + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec3 rgb = glm::mix(Vec3(1), pure, hsv.y) * hsv.z;
    return {rgb.r, rgb.g, rgb.b};
}

/// What the colour does not tell stays as in `before`.
Vec3 ToHsv(Color c, Vec3 before) {
    const float most = std::max({c.r, c.g, c.b});
    const float range = most - std::min({c.r, c.g, c.b});
    // Grey keeps the earlier hue with saturation 0; black keeps both hue and saturation.
    if (range <= 0) return {before.x, most > 0 ? 0 : before.y, most};
    const float sixths = most == c.r   ? (c.g - c.b) / range
                         : most == c.g ? 2 + (c.b - c.r) / range
                                       : 4 + (c.r - c.g) / range;
    // Where red is the greatest, `sixths` can be negative: (1, 0, 0.5) gives -0.5, which wraps
    // round to a hue of 11/12.
    return {Repeat(sixths / 6, 1), range / most, most};
}

Rect PadOf(const Rect& rect) {
    return {{rect.min.x, rect.min.y + kStripHeight}, rect.max};
}

Rect StripOf(const Rect& rect) {
    return {{rect.min.x, rect.min.y + 12}, {rect.max.x, rect.min.y + kStripHeight - 20}};
}

void PaintKnob(Painter& painter, Vec2 center, Color fill) {
    painter.DrawBox({center - 19.0f, center + 19.0f}, {.fill = fill,
                                                       .radius = Vec4(19),
                                                       .borderWidth = 5,
                                                       .borderColor = kWhite,
                                                       .shadowColor = kBlack.WithAlpha(0.4f),
                                                       .shadowBlur = 8,
                                                       .shadowOffset = {0, -2}});
}

}  // namespace

void ColorPicker::Describe(Type<ColorPicker>& type) {
    type.Base<WidgetElement>();
    type.Field("color", &ColorPicker::color);
    type.Field("onChanged", &ColorPicker::onChanged);
    type.Operation("SetColor", &ColorPicker::SetColor);
}
VARUK_REGISTER(ColorPicker);

void ColorPicker::OnCreate() {
    WidgetElement::OnCreate();
    hsv = ToHsv(color, hsv);
}

void ColorPicker::Set(Color value, Notify notify) {
    // Setting the present colour again stops here, so a listener that hands back the colour it was
    // given leaves the hue of a grey alone.
    if (!Assign(color, value)) return;
    hsv = ToHsv(color, hsv);
    Repaint();
    if (notify == Notify::Listeners) onChanged.Raise(color);
}

void ColorPicker::OnBeginDrag(const PointerEvent& event) {
    const auto point = GetWidget().FromScreen(event.pressPosition);
    // Settled once per drag, so a pointer that strays off the strip goes on changing the hue. The
    // margins around the strip count as part of it.
    isOnStrip = point && point->y < PadOf(GetWidget().LocalRect()).min.y;
}

void ColorPicker::OnDrag(const PointerEvent& event) {
    const auto point = GetWidget().FromScreen(event.position);
    if (!point) return;
    const Rect pad = PadOf(GetWidget().LocalRect());
    const Vec2 share(InverseLerp(pad.min.x, pad.max.x, point->x),
                     InverseLerp(pad.min.y, pad.max.y, point->y));
    hsv = isOnStrip ? Vec3(share.x, hsv.y, hsv.z) : Vec3(hsv.x, share);
    // Comes before the colour is compared, since on black or grey the hue knob moves while the
    // colour stays the same and nothing is raised.
    Repaint();
    if (Assign(color, FromHsv(hsv))) onChanged.Raise(color);
}

void ColorPicker::Paint(Painter& painter, const Rect& rect) {
    const Rect pad = PadOf(rect);
    const Color hue = FromHsv({hsv.x, 1, 1});
    painter.PushClip(pad, kRadius);
    painter.DrawGradient(pad, {kWhite, hue, hue, kWhite});
    // Black fades out upwards over the run from white to the hue, which matches the scaling by
    // value in `FromHsv`.
    painter.DrawGradient(pad, {kBlack, kBlack, kClear, kClear});
    painter.PopClip();

    const Rect strip = StripOf(rect);
    const auto across = [&](float share) { return Lerp(strip.min.x, strip.max.x, share); };
    painter.PushClip(strip, kRadius);
    // Between neighbouring sixths the hue changes in a straight line, so six gradients show it
    // exactly. The last ends at hue 1, which is red again like 0.
    for (float sixth = 0; sixth < 6; ++sixth) {
        const float from = sixth / 6, to = (sixth + 1) / 6;
        const Color left = FromHsv({from, 1, 1}), right = FromHsv({to, 1, 1});
        painter.DrawGradient({{across(from), strip.min.y}, {across(to), strip.max.y}},
                             {left, right, right, left});
    }
    painter.PopClip();

    // A rim hides the steps of the clipped corners.
    for (const Rect& part : {pad, strip}) {
        painter.DrawBox({part.min - 1.0f, part.max + 1.0f}, {.fill = kWhite.WithAlpha(0),
                                                             .radius = Vec4(kRadius + 1),
                                                             .borderWidth = 3,
                                                             .borderColor = kWhite});
    }
    PaintKnob(painter, pad.min + pad.Size() * Vec2(hsv.y, hsv.z), color.WithAlpha(1));
    PaintKnob(painter, {across(hsv.x), strip.Center().y}, hue);
}

}  // namespace varuk
