#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Player;

/// Turns the view, and the body with it, from the look input. It sits on the camera's parent.
class SmoothLook : public Component {
public:
    static void Describe(Type<SmoothLook>& type);

    /// Turns to that pitch and yaw, given as an object's Euler angles are: positive pitch looks down.
    void SetRotation(float pitch, float yaw);
    /// Looks level along that heading at once, and counts the angles from there.
    void ResetTo(float yaw);
    /// Turns the short way to face the point. It replaces a turn that is under way.
    void LookAt(Vec3 point, float tweenDur, float startDelay);
    void StopLookAtTween();
    /// Goes back to the limits, sensitivities and smoothing that content gave, keeping the view.
    void RestoreDefaults();
    /// Where the view is heading for; smoothing may hold it back.
    Quat TargetRotation() const;

    /// Degrees for each unit that the mouse or a finger moves.
    float sensitivityMouse = 0.2f;
    /// Degrees a second, before the response curve.
    float sensitivityGamepad = 2;
    /// -1 inverts the look.
    float verticalSensitivityMultiplier = 1;
    /// The pitch limits, positive upwards.
    float minimumYAngle = -89;
    float maximumYAngle = 89;
    /// The yaw limit to either side.
    float maxXAngle = 360;
    float smoothSpeedMouse = 0.75f;
    float smoothSpeedGamepad = 0.6f;

    bool smooth = true;
    /// Yaw and upward pitch from `originalRotation`, in degrees.
    float rotationX = 0;
    float rotationY = 0;
    /// Added to them.
    float recoilX = 0;
    float recoilY = 0;
    Quat originalRotation{1, 0, 0, 0};

private:
    /// The settings that the game may change for a while.
    struct Defaults {
        float sensitivityMouse, sensitivityGamepad;
        float minimumYAngle, maximumYAngle, maxXAngle;
        float smoothSpeedMouse, smoothSpeedGamepad;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    /// Takes the present view as the one to hold.
    void CountFromHere();
    /// This frame's turn, in degrees to the right and upwards.
    Vec2 ReadTurn(bool isGamepad) const;
    void Turn(Vec2 degrees);
    void Show(Quat rotation);
    void TweenTowards(Vec3 point, float seconds);

    Curve sensitivityGamepadCurve{.keys = {{0, 0}, {1, 1}}, .smooth = true};
    float maximumX = 360;

    Handle<Player> player;
    Defaults defaults{};
    bool isGamepadPrev = false;
    Tween lookAtDelay;
    Tween lookAtTurn;
};

}  // namespace varuk
