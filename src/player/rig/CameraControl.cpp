/*
 * Carries the camera's parent after the body and turns the camera itself, in each frame in which
 * the player can be controlled. Place runs first and sets the position from the body, the lean,
 * the eye height and the bob; Tilt then adds the clips' sway and the roll, and lets the angles
 * spring back to level. The smooth flag switches both between damped and immediate, and the damped
 * values are carried over from frame to frame.
 */
#include "player/rig/CameraControl.h"

#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/CameraBobAnims.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

/// Before whatever casts a ray from the camera in its frame hook.
constexpr int kCameraOrder = -120;
constexpr float kAnimatedAngleRate = 75;
constexpr float kRollPerLeanMetre = 3;

}  // namespace

void CameraControl::Describe(Type<CameraControl>& type) {
    type.Order(kCameraOrder);
    type.Field("camSmoothSpeed", &CameraControl::camSmoothSpeed);
    type.Field("CameraAnglesAnim", &CameraControl::CameraAnglesAnim);
    type.State("smooth", &CameraControl::smooth);
    type.Operation("SetSmoothing", &CameraControl::SetSmoothing);
}
VARUK_REGISTER(CameraControl);

void CameraControl::OnCreate() {
    player = GetInParent<Player>();
    // The damping starts from the body's place, not from the field's default value.
    tempLerpPos = player->Position();
}

void CameraControl::OnFrame() {
    if (!player->CanControl()) return;
    Place();
    Tilt();
}

void CameraControl::Place() {
    const PlayerMovement& movement = *player->controller;
    const Object& body = player->GetObject();
    const Vec3 target = body.Position() + body.Right() * movement.leanPos;
    if (!smooth) {
        // Clearing both velocities along with the snap lets damping that is switched on later
        // start from rest at the target.
        tempLerpPos = target;
        dampOrg = movement.midPos;
        dampVel = {};
        dampVelocity = 0;
    } else if (Time::Delta() > 0) {
        tempLerpPos = SmoothDamp(tempLerpPos, target, dampVel, camSmoothSpeed, Time::Delta());
        dampOrg = SmoothDamp(dampOrg, movement.midPos, dampVelocity, movement.camDampSpeed, Time::Delta());
    }
    const Vec2 bob =
        Vec2(player->cameraRootAnimations->camPosAnim) * player->cameraBobAnims->camPositionBobAmt;
    const Vec3 eyes = body.Right() * bob.x + kUp * (dampOrg + bob.y);
    // The scale applies to the offset alone, so a body at half height has its eyes and its bob at
    // half height too.
    GetObject().Parent()->SetPosition(tempLerpPos + eyes * body.Scale().y);
}

// The tilt is pushed by the clips and the input, and springs back by itself.
void CameraControl::Tilt() {
    if (!smooth) return GetObject().SetLocalEuler({});

    const PlayerMovement& movement = *player->controller;
    const CameraBobAnims& bob = *player->cameraBobAnims;
    const float strafeRoll = movement.IsRunningFast() ? bob.sprintStrafeRoll : bob.walkStrafeRoll;
    const float roll =
        kRollPerLeanMetre * movement.leanAmt + (movement.movementDisabled ? 0 : movement.inputX * strafeRoll);
    // One share both pulls the angles to level and adds the roll, so they balance at minus the
    // full roll. At 60 frames a second and a speed of 4, about 0.067 of the gap closes in each
    // frame.
    const float settle = Clamp01(Time::Delta() * bob.rollReturnSpeed);
    const Vec3 sway = player->cameraRootAnimations->camAngleAnim * bob.camAngleBobAmt;

    Vec3 angles = ToEuler(Slerp(GetObject().LocalRotation(), Quat(1, 0, 0, 0), settle));
    // Sway has the turn in x and the pitch in y, while the Euler angles have them the other way
    // round, hence the swap.
    angles += (CameraAnglesAnim - Vec3(sway.y, sway.x, sway.z)) * Time::Delta() * kAnimatedAngleRate;
    angles.z -= roll * settle;
    GetObject().SetLocalEuler(angles);
}

}  // namespace varuk
