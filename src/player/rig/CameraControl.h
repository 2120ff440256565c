#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Player;

/// Carries the camera along with the body, smoothed, and adds the bob, the lean and the roll of a sidestep.
class CameraControl : public Component {
public:
    static void Describe(Type<CameraControl>& type);

    /// Without smoothing the camera is exactly at the eyes.
    void SetSmoothing(bool isActive) { smooth = isActive; }
    bool IsSmooth() const { return smooth; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void Place();
    void Tilt();

    /// How far the camera trails the body, in seconds.
    float camSmoothSpeed = 0.075f;
    /// Driven by the camera's clips: degrees for each 75th of a second.
    Vec3 CameraAnglesAnim;

    Handle<Player> player;
    bool smooth = true;
    /// The smoothed place of the body, and height of the eyes above it.
    Vec3 tempLerpPos;
    Vec3 dampVel;
    float dampOrg = 0;
    float dampVelocity = 0;
};

}  // namespace varuk
