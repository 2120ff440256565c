/*
 * Keeps an outline listed in the `RenderScene` while enabled, and computes its fade on request
 * from the last change.
 */
#include "engine/render/Outline.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace varuk {

void Outline::Describe(Type<Outline>& type) {
    type.Order(kEngineOrder);
    type.Field("color", &Outline::color);
    type.Field("width", &Outline::width);
    type.Field("fadeSeconds", &Outline::fadeSeconds);
    type.Field("on", &Outline::on);
    type.Operation("FadeIn", &Outline::FadeIn);
    type.Operation("FadeOut", &Outline::FadeOut);
}
VARUK_REGISTER(Outline);

// The initial start time of minus infinity makes `step` infinite, so the strength is fully 0 or 1
// before any fade.
float Outline::Strength() const {
    const float step = fadeSeconds > 0 ? (Time::RealNow() - startTime) / fadeSeconds : 1;
    return Clamp01(startStrength + (on ? step : -step));
}

void Outline::FadeTo(bool value) {
    // Must be read before the other two change, so that a fade reversed at 0.4 goes on from 0.4.
    startStrength = Strength();
    startTime = Time::RealNow();
    on = value;
}

void Outline::OnEnable() {
    GetWorld().Get<RenderScene>().outlines.Add(this);
}

void Outline::OnDisable() {
    GetWorld().Get<RenderScene>().outlines.Remove(this);
}

}  // namespace varuk
