#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// From degrees above the horizon and a heading (0 is +Z, 90 is +X).
Vec3 SkyDirection(float height, float heading);

/// The light and the sky at one moment. The defaults are the plain daylight of icons and maps.
struct Lighting {
    /// Towards the sun by day and the moon by night.
    Vec3 lightDirection = glm::normalize(Vec3(-0.35f, 0.8f, -0.5f));
    Color lightColor{0.42f, 0.39f, 0.33f};
    /// The light on what faces up, sideways and down.
    Color ambientSky{0.74f, 0.75f, 0.78f};
    Color ambientEquator{0.74f, 0.72f, 0.70f};
    Color ambientGround{0.60f, 0.55f, 0.50f};
    /// How far ambient light tells apart walls that face different ways.
    float shaping = 1;

    Color zenith{0.30f, 0.58f, 0.92f};
    /// Also the colour of fog.
    Color horizon{0.80f, 0.90f, 0.97f};
    /// The sky around the sun; its alpha is the strength.
    Color sunGlow = kClear;
    Color cloudLight;
    Color cloudShade{0.80f, 0.87f, 0.96f};
    Vec3 sunDirection = kUp;
    Vec3 moonDirection = -kUp;
    /// From 0, the day sky, to 1, with moon and stars.
    float skyBlend = 0;
    /// How far lamps, lit windows and their pools of light have come up, from 0 to 1.
    float lamps = 0;
    /// The share of the horizon's colour in what is 100 m away, while fog is on. The skyline always has it.
    float fog = 0;
};

/// How light and sky change through the day. The times of all gradients and curves are hours.
class DayCycle : public Asset {
public:
    static void Describe(Type<DayCycle>& type);

    /// The hour wraps round at 24.
    Lighting At(float hour) const;

private:
    /// See `SkyDirection`.
    Curve sunHeight;
    Curve sunHeading;
    /// The same two for the moon, which stands still.
    Vec2 moon{40, 200};
    Gradient light;
    Gradient ambientSky;
    Gradient ambientEquator;
    Gradient ambientGround;
    Gradient zenith;
    Gradient horizon;
    Gradient sunGlow;
    Gradient cloudLight;
    Gradient cloudShade;
    Curve skyBlend;
    Curve lamps;
    Curve fog;
};

/// A scene's light and sky. The one that was enabled last counts.
class Environment : public Component {
public:
    static void Describe(Type<Environment>& type);

    /// Empty when the world has none; it is then drawn in plain daylight.
    static Handle<Environment> Active();

    float Hour() const { return hour; }
    /// Sets every field of the lighting from the day cycle.
    void SetHour(float value);
    /// Single fields may be changed, and hold until the hour is set again.
    Lighting& GetLighting() { return lighting; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Without one, the cycle "default".
    const DayCycle* cycle = nullptr;
    float hour = 10;
    Lighting lighting;
};

}  // namespace varuk
