/*
 * Makes the view bob, widen and settle with the way the body moves. Each frame CameraBobAnims
 * picks a gait for the root animator, eases the bob amounts and the animator's speed towards the
 * values for the current movement, and eases the field of view. CameraRootAnimations reacts to
 * that speed: at zero it switches the animator off and lets its offsets fade. PlayerCameraBob
 * sways in another way, by sine waves and the body's velocity, with no animator.
 */
#include "player/rig/CameraBobAnims.h"

#include "core/save/OfflineDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/GameUtils.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

constexpr std::string_view kGaits[] = {"Idle", "Walk", "Sprint", "Climbing"};
constexpr float kFovSeconds = 0.18f;
/// A drop this deep breaks the stride of a sprint.
constexpr float kStrideBreakingDrop = 0.75f;
/// With less of the stick forward than this, a sprint looks like a walk.
constexpr float kSprintBobInput = 0.75f;
constexpr float kInputRate = 3.5f;
constexpr float kBobRate = 16;

bool IsHeadBobOn() {
    // With no save at hand the bob is on.
    const auto save = OfflineDataManager::Existing();
    return !save || save->headBob;
}

}  // namespace

// CameraRootAnimations

void CameraRootAnimations::Describe(Type<CameraRootAnimations>& type) {
    type.Field("camPosAnim", &CameraRootAnimations::camPosAnim);
    type.Field("camAngleAnim", &CameraRootAnimations::camAngleAnim);
    type.Field("revertSpeed", &CameraRootAnimations::revertSpeed);
}
VARUK_REGISTER(CameraRootAnimations);

Animator& CameraRootAnimations::GetAnimator() const {
    return *Get<Animator>();
}

void CameraRootAnimations::OnFrame() {
    Animator& animator = GetAnimator();
    // The offsets are eased to zero here only with the animator off; while it runs they are left
    // alone.
    animator.SetEnabled(!GameUtils::IsZero(animator.Speed()));
    if (animator.IsEnabled()) return;
    camPosAnim = Lerp(camPosAnim, Vec3(0), revertSpeed * Time::Delta());
    camAngleAnim = Lerp(camAngleAnim, Vec3(0), revertSpeed * Time::Delta());
}

// CameraBobAnims

void CameraBobAnims::Bob::Describe(Type<Bob>& type) {
    type.Field("position", &Bob::position);
    type.Field("angle", &Bob::angle);
    type.Field("speed", &Bob::speed);
}

void CameraBobAnims::Describe(Type<CameraBobAnims>& type) {
    type.Field("defaultFov", &CameraBobAnims::defaultFov);
    type.Field("sprintFov", &CameraBobAnims::sprintFov);
    type.Field("walkBob", &CameraBobAnims::walkBob);
    type.Field("sprintBob", &CameraBobAnims::sprintBob);
    type.Field("crouchBob", &CameraBobAnims::crouchBob);
    type.Field("walkStrafeRoll", &CameraBobAnims::walkStrafeRoll);
    type.Field("sprintStrafeRoll", &CameraBobAnims::sprintStrafeRoll);
    type.Field("rollReturnSpeed", &CameraBobAnims::rollReturnSpeed);
}
VARUK_REGISTER(CameraBobAnims);

void CameraBobAnims::OnCreate() {
    player = Get<Player>();
}

void CameraBobAnims::OnFrame() {
    ChooseGait(*player->controller);
    FollowBob(*player->controller);

    // In real time, so that the setting shows its effect behind the pause screen.
    float& fov = player->playerCamera->fieldOfView;
    fov = SmoothDamp(fov, isViewWide ? sprintFov : defaultFov, dampFOV, kFovSeconds, Time::RealDelta());
}

// Sets one flag and clears the others, so that two gaits are not on together; parameters that the
// animator lacks are passed over.
void CameraBobAnims::PlayGait(std::string_view trigger) {
    Animator& animator = Get<Player>()->cameraRootAnimations->GetAnimator();
    for (const std::string_view gait : kGaits) {
        if (animator.HasParameter(gait)) animator.SetBool(gait, gait == trigger);
    }
}

void CameraBobAnims::ChooseGait(const PlayerMovement& movement) {
    const bool isUnderWay = movement.moving && !movement.movementDisabled;
    const bool isInStride = isUnderWay && movement.IsRunningFast() && !movement.crouched &&
                            !movement.jumping && movement.fallingDistance < kStrideBreakingDrop;
    if (isInStride) {
        isViewWide = movement.inputY != 0 || !movement.forwardSprintOnly;
    } else if (!isUnderWay || !movement.IsRunningFast()) {
        // The case between, running fast but crouched, jumping or in a deep drop, keeps the last
        // width, so that a hop in mid-sprint does not make the view pulse.
        isViewWide = false;
    }

    if (!isUnderWay || !movement.grounded) return PlayIdleAnim();
    if (isInStride) return PlaySprintAnim();
    PlayWalkAnim();
}

const CameraBobAnims::Bob& CameraBobAnims::ChooseBob(const PlayerMovement& movement) const {
    if (movement.crouched) return crouchBob;
    // Weak forward input with some sideways counts too: with x at 0.3, a y of 0.5 is a sidestep
    // and 0.9 is not.
    const bool isSidestep =
        movement.inputY == 0 || (std::abs(movement.inputY) < kSprintBobInput && movement.inputX != 0);
    const bool isSprint =
        movement.IsRunningFast() && movement.moving && !(isSidestep && movement.forwardSprintOnly);
    return isSprint && !player->inputManager->fireInputAction->IsHeld() ? sprintBob : walkBob;
}

void CameraBobAnims::FollowBob(const PlayerMovement& movement) {
    const float push = Clamp01(std::max(std::abs(movement.inputX), std::abs(movement.inputY)));
    const bool isFlatOut = movement.sprintActive || movement.dashActive;
    // A sprint or dash counts as full input. From 0 to 1 takes about 0.29 seconds.
    moveInputAmt = MoveTowards(moveInputAmt, isFlatOut ? 1 : push, kInputRate * Time::Delta());

    const Bob& bob = ChooseBob(movement);
    // A share of 0 makes the targets zero, so switching the setting off eases the bob out instead
    // of cutting it.
    const float share = IsHeadBobOn() ? 1 : 0;
    const float step = kBobRate * Time::Delta();
    camPositionBobAmt = MoveTowards(Vec3(camPositionBobAmt, 0), Vec3(bob.position * share, 0), step);
    camAngleBobAmt = MoveTowards(camAngleBobAmt, bob.angle * share, step);
    Animator& animator = player->cameraRootAnimations->GetAnimator();
    // Scaled by input, so a half-pushed stick plays the bob at half speed, and at rest the speed
    // sinks to zero, on which CameraRootAnimations switches the animator off.
    animator.SetSpeed(MoveTowards(animator.Speed(), bob.speed * moveInputAmt, step));
}

// PlayerCameraBob

void PlayerCameraBob::Describe(Type<PlayerCameraBob>& type) {
    type.Field("playerController", &PlayerCameraBob::playerController).Required();
    type.Field("bobFrequency", &PlayerCameraBob::bobFrequency);
    type.Field("bobSharpness", &PlayerCameraBob::bobSharpness);
    type.Field("bobAmount", &PlayerCameraBob::bobAmount);
}
VARUK_REGISTER(PlayerCameraBob);

void PlayerCameraBob::OnFrame() {
    const PlayerMovement& movement = *playerController;
    const bool sways = movement.grounded && IsHeadBobOn();
    // Speed as a share of sprintSpeed: 3 of 6 gives half the sway. In the air the target is 0.
    const float target = sways ? InverseLerp(0, movement.sprintSpeed, glm::length(movement.velocity)) : 0;
    bobFactor = Lerp(bobFactor, target, bobSharpness * Time::Delta());

    const float phase = Time::Now() * bobFrequency;
    // The height runs at twice the sideways rate and stays between 0 and 1, so it rises and falls
    // twice for each full swing left and right.
    const Vec3 sway(std::sin(phase), 0.5f * std::sin(2 * phase) + 0.5f, 0);
    GetObject().SetLocalPosition(offset + sway * bobFactor * bobAmount);
}

}  // namespace varuk
