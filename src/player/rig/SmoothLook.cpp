/*
 * Adds each frame's look input to a yaw and a pitch, and eases the view towards them. The angles
 * count from originalRotation, a level heading, with recoil kept apart and added on top.
 * SetRotation and the LookAt tween change the same angles, and OnLateFrame shows the result, so
 * with smoothing on neither is seen while control is blocked. Showing a rotation turns both the
 * player's body and this object.
 */
#include "player/rig/SmoothLook.h"

#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

/// Early among the late hooks, so that what follows the view sees this frame's.
constexpr int kLookOrder = -130;
/// The frame rate at which a smoothing speed is the share of the turn that one frame makes.
constexpr float kSmoothingRate = 60;
constexpr float kMaxResponse = 10;

// The remainder comes first, so with a limit of 360 yaw turns freely: 370 becomes 10. A limit of
// 60 stops it at 60.
float ClampAngle(float angle, float min, float max) {
    return std::clamp(std::fmod(angle, 360.0f), min, max);
}

}  // namespace

void SmoothLook::Describe(Type<SmoothLook>& type) {
    type.Order(kLookOrder);
    type.Field("sensitivityMouse", &SmoothLook::sensitivityMouse);
    type.Field("sensitivityGamepad", &SmoothLook::sensitivityGamepad);
    type.Field("sensitivityGamepadCurve", &SmoothLook::sensitivityGamepadCurve);
    type.Field("verticalSensitivityMultiplier", &SmoothLook::verticalSensitivityMultiplier);
    type.Field("minimumYAngle", &SmoothLook::minimumYAngle);
    type.Field("maximumYAngle", &SmoothLook::maximumYAngle);
    type.Field("maxXAngle", &SmoothLook::maxXAngle);
    type.Field("maximumX", &SmoothLook::maximumX);
    type.Field("smoothSpeedMouse", &SmoothLook::smoothSpeedMouse);
    type.Field("smoothSpeedGamepad", &SmoothLook::smoothSpeedGamepad);
    type.State("rotationX", &SmoothLook::rotationX);
    type.State("rotationY", &SmoothLook::rotationY);
    type.Operation("SetRotation", &SmoothLook::SetRotation);
    type.Operation("RestoreDefaults", &SmoothLook::RestoreDefaults);
}
VARUK_REGISTER(SmoothLook);

void SmoothLook::OnCreate() {
    player = GetInParent<Player>();
    // Listed in the order of the fields of Defaults, which this fills by position.
    defaults = {sensitivityMouse, sensitivityGamepad, minimumYAngle,     maximumYAngle,
                maxXAngle,        smoothSpeedMouse,   smoothSpeedGamepad};
    CountFromHere();
}

void SmoothLook::RestoreDefaults() {
    sensitivityMouse = defaults.sensitivityMouse;
    sensitivityGamepad = defaults.sensitivityGamepad;
    minimumYAngle = defaults.minimumYAngle;
    maximumYAngle = defaults.maximumYAngle;
    maxXAngle = defaults.maxXAngle;
    smoothSpeedMouse = defaults.smoothSpeedMouse;
    smoothSpeedGamepad = defaults.smoothSpeedGamepad;
    CountFromHere();
}

// The angles are read first, because ResetTo levels the object. SetRotation then puts the pitch
// back, and Show makes it visible at once even with smoothing on.
void SmoothLook::CountFromHere() {
    const Vec3 angles = GetObject().Euler();
    ResetTo(angles.y);
    SetRotation(angles.x, angles.y);
    Show(TargetRotation());
}

void SmoothLook::OnLateFrame() {
    if (!player->CanControl() || Time::Delta() <= 0) return;
    const bool isGamepad = player->inputManager->LookIsGamepad();
    Turn(ReadTurn(isGamepad));
    // On a change of device the turn is counted but not shown; the next frame eases there at the
    // new device's speed.
    if (std::exchange(isGamepadPrev, isGamepad) != isGamepad) return;

    const float speed = isGamepad ? smoothSpeedGamepad : smoothSpeedMouse;
    Show(Slerp(Rotation(), TargetRotation(), smooth ? speed * Time::Delta() * kSmoothingRate : 1));
}

Vec2 SmoothLook::ReadTurn(bool isGamepad) const {
    const Vec2 input =
        player->inputManager->GetLookInput({.useInvert = true}) * Vec2(1, verticalSensitivityMultiplier);
    // Mouse input is already the distance moved in the frame, while a stick gives a rate and needs
    // the frame's time.
    if (!isGamepad) return input * sensitivityMouse;

    const auto response = [&](float axis) {
        // The curve can only strengthen: a value below 1 counts as 1. An axis of -0.5 with a curve
        // value of 3 gives -1.5.
        return axis * std::clamp(sensitivityGamepadCurve.Evaluate(std::abs(axis)), 1.0f, kMaxResponse);
    };
    return Vec2(response(input.x), response(input.y)) * sensitivityGamepad * Time::Delta();
}

void SmoothLook::Turn(Vec2 degrees) {
    float yaw = rotationX + degrees.x;
    float pitch = rotationY + degrees.y;
    // Recoil past the limit moves into the lasting angle, which leaves the view's total as it was
    // before clamping.
    if (recoilX > maximumX - degrees.x) yaw += std::exchange(recoilX, 0);
    if (recoilY > maximumYAngle - degrees.y) pitch += std::exchange(recoilY, 0);
    rotationX = ClampAngle(yaw, -maxXAngle, maxXAngle);
    // Limits the sum with recoil: at a recoilY of 5 and the default limits, rotationY stays within
    // -94 to 84, and the view within -89 to 89.
    rotationY = std::clamp(pitch, minimumYAngle - recoilY, maximumYAngle - recoilY);
}

Quat SmoothLook::TargetRotation() const {
    const float roll = player->controller->rotationLeanAmt * -player->controller->leanPos;
    return originalRotation * FromEuler({-(rotationY + recoilY), rotationX + recoilX, roll});
}

// The body takes only the yaw and stays upright; pitch and roll are the view's alone.
void SmoothLook::Show(Quat rotation) {
    // The body first, since it carries this object.
    player->GetObject().SetEuler({0, ToEuler(rotation).y, 0});
    GetObject().SetRotation(rotation);
}

void SmoothLook::SetRotation(float pitch, float yaw) {
    rotationX = DeltaAngle(ToEuler(originalRotation).y, yaw);
    rotationY = -DeltaAngle(0, pitch);
    if (!smooth) Show(TargetRotation());
}

void SmoothLook::ResetTo(float yaw) {
    rotationX = rotationY = recoilX = recoilY = 0;
    originalRotation = FromEuler({0, yaw, 0});
    Show(originalRotation);
}

// Stopping cancels a waiting turn as well, so an earlier call cannot start its turn later.
void SmoothLook::LookAt(Vec3 point, float tweenDur, float startDelay) {
    StopLookAtTween();
    lookAtDelay = After(startDelay, [this, point, tweenDur] { TweenTowards(point, tweenDur); });
}

void SmoothLook::TweenTowards(Vec3 point, float seconds) {
    const Vec3 wanted = ToEuler(LookRotation(point - Position()));
    const Vec2 from(rotationX, rotationY);
    // Adding the difference keeps to the short way: from 350 to a heading of 10 it aims at 370,
    // not back through 340 degrees.
    const Vec2 to(rotationX + DeltaAngle(ToEuler(originalRotation).y + rotationX, wanted.y),
                  -DeltaAngle(0, wanted.x));
    if (from == to) return;
    const auto apply = [this](Vec2 angles) {
        rotationX = angles.x;
        rotationY = angles.y;
    };
    lookAtTurn = Tween::Value(this, from, to, seconds, apply).Easing(Ease::InOutSine);
}

void SmoothLook::StopLookAtTween() {
    lookAtDelay.Cancel();
    lookAtTurn.Cancel();
}

}  // namespace varuk
