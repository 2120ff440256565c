/*
 * Draws an object's flat sheet, or the dark patch beneath it, by handing a centre, two half-extent
 * vectors, a colour and a texture to the draw list. The bounds that each component reports are
 * worked out from the same size and scale as its sheet, so a change to one has to be made in the
 * other.
 */
#include "engine/render/SpriteRenderer.h"

namespace varuk {
namespace {

constexpr Color kShade{0.10f, 0.07f, 0.14f};
/// The soft rim lies outside what casts the shadow.
constexpr float kSpread = 1.45f;
constexpr float kLift = 0.015f;

// The diagonal is used along all three axes, so the box holds the sheet however it is turned, even
// when it follows the camera.
Bounds AroundSheet(Vec3 center, Vec2 size) {
    return Bounds::Around(center, Vec3(glm::length(size)));
}

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Effect>();
    type.Field("color", &SpriteRenderer::color);
    type.Field("size", &SpriteRenderer::size);
    type.Field("billboard", &SpriteRenderer::billboard);
}
VARUK_REGISTER(SpriteRenderer);

Bounds SpriteRenderer::WorldBounds() const {
    return color.a > 0 ? AroundSheet(Position(), size * Vec2(GetObject().Scale())) : Bounds();
}

void SpriteRenderer::Draw(DrawList& list, const Viewpoint& view, Color light) const {
    const Quat facing = billboard ? view.rotation : Rotation();
    const Vec2 half = size * Vec2(GetObject().Scale()) * 0.5f;
    list.AddSheet(Position(), facing * kRight * half.x, facing * kUp * half.y, color * light, SheetTexture());
}

void GroundShadow::Describe(Type<GroundShadow>& type) {
    type.Base<Effect>();
    type.Field("size", &GroundShadow::size);
    type.Field("offset", &GroundShadow::offset);
    type.Field("strength", &GroundShadow::strength);
}
VARUK_REGISTER(GroundShadow);

Bounds GroundShadow::WorldBounds() const {
    const Vec3 scale = GetObject().Scale();
    return AroundSheet(GetObject().ToWorld(offset), size * Vec2(scale.x, scale.z) * kSpread);
}

void GroundShadow::Draw(DrawList& list, const Viewpoint&, Color light) const {
    const Object& caster = GetObject();
    // The patch has its full strength while the object's up vector has a y of 0.98, a tilt of
    // about 11 degrees, half of it at 0.89, and none at 0.8, about 37 degrees.
    const float upright = InverseLerp(0.8f, 0.98f, caster.Up().y);
    const Vec2 half = size * kSpread * 0.5f;
    list.AddSheet(caster.ToWorld(offset) + kUp * kLift, Flat(caster.Matrix()[0]) * half.x,
                  Flat(caster.Matrix()[2]) * half.y, kShade.WithAlpha(strength * upright * light.a),
                  SheetTexture());
}

}  // namespace varuk
