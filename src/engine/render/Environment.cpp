/*
 * Turns an hour of the day into a `Lighting` and keeps the world's environments listed in its
 * `RenderScene`. Creating an environment and setting its hour both run the day cycle once and
 * store the result in `lighting`, which stays as it is until the next `SetHour`. Enabling and
 * disabling only add to and remove from the scene's list, whose last entry is the active one.
 */
#include "engine/render/Environment.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace varuk {
namespace {

/// Shadows from a lower light would cover the whole street.
constexpr float kLowestLight = 14;

}  // namespace

// The pitch is negated because a positive turn about x tips +Z downwards; a height of 90 thus
// points straight up.
Vec3 SkyDirection(float height, float heading) {
    return FromEuler({-height, heading, 0}) * kForward;
}

void DayCycle::Describe(Type<DayCycle>& type) {
    type.Field("sunHeight", &DayCycle::sunHeight);
    type.Field("sunHeading", &DayCycle::sunHeading);
    type.Field("moon", &DayCycle::moon);
    type.Field("light", &DayCycle::light);
    type.Field("ambientSky", &DayCycle::ambientSky);
    type.Field("ambientEquator", &DayCycle::ambientEquator);
    type.Field("ambientGround", &DayCycle::ambientGround);
    type.Field("zenith", &DayCycle::zenith);
    type.Field("horizon", &DayCycle::horizon);
    type.Field("sunGlow", &DayCycle::sunGlow);
    type.Field("cloudLight", &DayCycle::cloudLight);
    type.Field("cloudShade", &DayCycle::cloudShade);
    type.Field("skyBlend", &DayCycle::skyBlend);
    type.Field("lamps", &DayCycle::lamps);
    type.Field("fog", &DayCycle::fog);
}
VARUK_REGISTER(DayCycle);

Lighting DayCycle::At(float hour) const {
    // An hour of 25 is read as 1, so the curves only need to cover one day.
    hour = Repeat(hour, 24);
    const float height = sunHeight.Evaluate(hour);
    const float heading = sunHeading.Evaluate(hour);
    const Vec3 toMoon = SkyDirection(moon.x, moon.y);
    // The light passes from the sun to the moon just below the horizon, and is out at that moment.
    const float aboveHandover = height + 3;
    // At a sun height of 1 the light comes from 14 degrees at full strength, while `sunDirection`
    // stays at 1. At -2 it has a quarter of its strength. At -3 it is black, which hides the jump
    // to the moon's direction, and from -7 down it is full again.
    return {
        .lightDirection = aboveHandover > 0 ? SkyDirection(std::max(height, kLowestLight), heading) : toMoon,
        .lightColor = light.Evaluate(hour).Shaded(Clamp01(std::abs(aboveHandover) / 4)),
        .ambientSky = ambientSky.Evaluate(hour),
        .ambientEquator = ambientEquator.Evaluate(hour),
        .ambientGround = ambientGround.Evaluate(hour),
        .zenith = zenith.Evaluate(hour),
        .horizon = horizon.Evaluate(hour),
        .sunGlow = sunGlow.Evaluate(hour),
        .cloudLight = cloudLight.Evaluate(hour),
        .cloudShade = cloudShade.Evaluate(hour),
        .sunDirection = SkyDirection(height, heading),
        .moonDirection = toMoon,
        .skyBlend = skyBlend.Evaluate(hour),
        .lamps = lamps.Evaluate(hour),
        .fog = fog.Evaluate(hour),
    };
}

// `lighting` is not listed, since it follows from the cycle and the hour.
void Environment::Describe(Type<Environment>& type) {
    type.Order(kEngineOrder);
    type.Field("cycle", &Environment::cycle);
    type.Field("hour", &Environment::hour);
    type.Operation("SetHour", &Environment::SetHour);
}
VARUK_REGISTER(Environment);

Handle<Environment> Environment::Active() {
    const auto& all = The<RenderScene>().environments.All();
    return all.empty() ? nullptr : all.back();
}

// Keeps the hour unwrapped, so `Hour()` can return 25, and replaces the whole lighting, including
// fields changed by hand.
void Environment::SetHour(float value) {
    hour = value;
    if (!cycle) cycle = &GetWorld().GetContent().Get<DayCycle>("default");
    lighting = cycle->At(hour);
}

// Until this has run, `lighting` holds the plain daylight defaults.
void Environment::OnCreate() {
    SetHour(hour);
}

void Environment::OnEnable() {
    GetWorld().Get<RenderScene>().environments.Add(this);
}

void Environment::OnDisable() {
    GetWorld().Get<RenderScene>().environments.Remove(this);
}

}  // namespace varuk
