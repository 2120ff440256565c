/*
 * Binds string names to the settings, the live state and one method of PlayerMovement. Describe
 * passes each to the Type object as a name paired with a pointer to member, and the macro after it
 * registers the class. Tuning values such as walkSpeed are inherited from MovementSettings, while
 * the audio source handles, the water event and the state belong to PlayerMovement itself. No
 * defaults are set here; they come from the member initialisers in those two classes.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/RigExtras.h"

namespace varuk {

// A pointer such as &PlayerMovement::walkSpeed has the type float MovementSettings::*, because the
// member is inherited, so Field has to accept members of a base class.
void PlayerMovement::Describe(Type<PlayerMovement>& type) {
    type.Field("groundMask", &PlayerMovement::groundMask);
    type.Field("groundedPhysMaterial", &PlayerMovement::groundedPhysMaterial);
    type.Field("stayPhysMaterial", &PlayerMovement::stayPhysMaterial);
    type.Field("flyPhysMaterial", &PlayerMovement::flyPhysMaterial);
    type.Field("gravityMultiplier", &PlayerMovement::gravityMultiplier);
    // Caps yVelocity both ways while airborne, so a jumpSpeed above it would be cut on the first
    // step in the air. It must not be negative: std::clamp needs its lower bound, -gravityMax, to
    // be no greater than the upper one.
    type.Field("gravityMax", &PlayerMovement::gravityMax);
    // Shortens the direction, not the speed: at 0.5, full input in the air gives a vector 0.5
    // long, which OnStep then multiplies by TargetSpeed.
    type.Field("airSpeedMultiplier", &PlayerMovement::airSpeedMultiplier);

    type.Field("inputLerpSpeed", &PlayerMovement::inputLerpSpeed);
    type.Field("walkSpeed", &PlayerMovement::walkSpeed);
    // Applies only while both axes are above 0.5. Input (1, 1) becomes about (0.707, 0.707), of
    // length 1, and (0.6, 0.6) becomes about (0.424, 0.424), of length 0.6.
    type.Field("diagonalStrafeAmt", &PlayerMovement::diagonalStrafeAmt);
    type.Field("backwardSpeedPercentage", &PlayerMovement::backwardSpeedPercentage);
    type.Field("strafeSpeedPercentage", &PlayerMovement::strafeSpeedPercentage);
    // An exclusive bound: at 40, ground tilted by exactly 40 degrees is not walkable, and a
    // slopeAngle of 40 refuses a jump.
    type.Field("slopeLimit", &PlayerMovement::slopeLimit);
    type.Field("slopeSpeed", &PlayerMovement::slopeSpeed);
    type.Field("maxStepHeight", &PlayerMovement::maxStepHeight);
    type.Field("stepHeightRadius", &PlayerMovement::stepHeightRadius);

    type.Field("swimSpeed", &PlayerMovement::swimSpeed);
    type.Field("swimmingCamHeight", &PlayerMovement::swimmingCamHeight);
    type.Field("swimmingCapsuleHeight", &PlayerMovement::swimmingCapsuleHeight);
    type.Field("underwaterAudioSource", &PlayerMovement::underwaterAudioSource);
    type.Field("swimmingAudioSource", &PlayerMovement::swimmingAudioSource);
    type.Field("swimOnSurfaceSound", &PlayerMovement::swimOnSurfaceSound);
    type.Field("swimUnderSurfaceSound", &PlayerMovement::swimUnderSurfaceSound);
    type.Field("fallInWaterSounds", &PlayerMovement::fallInWaterSounds);
    type.Field("fallInDeepWaterSound", &PlayerMovement::fallInDeepWaterSound);
    type.Field("divingInSounds", &PlayerMovement::divingInSounds);
    type.Field("divingOutSounds", &PlayerMovement::divingOutSounds);
    type.Field("allowClimbing", &PlayerMovement::allowClimbing);
    type.Field("climbingSpeed", &PlayerMovement::climbingSpeed);
    type.Field("angleToClimb", &PlayerMovement::angleToClimb);
    type.Field("grabbingTime", &PlayerMovement::grabbingTime);
    type.Field("clampClimbingCameraRotate", &PlayerMovement::clampClimbingCameraRotate);
    type.Field("clampClimbingCameraAngle", &PlayerMovement::clampClimbingCameraAngle);
    type.Field("rotateClibbingCamera", &PlayerMovement::rotateClibbingCamera);
    type.Field("climbOnInteract", &PlayerMovement::climbOnInteract);
    type.Field("climbingAudioSource", &PlayerMovement::climbingAudioSource);
    type.Field("OnWater", &PlayerMovement::OnWater);
    type.State("inWater", &PlayerMovement::inWater);
    type.State("swimming", &PlayerMovement::swimming);
    type.State("belowWater", &PlayerMovement::belowWater);
    type.State("holdingBreath", &PlayerMovement::holdingBreath);
    type.State("canWaterJump", &PlayerMovement::canWaterJump);
    type.State("swimmingVerticalSpeed", &PlayerMovement::swimmingVerticalSpeed);
    type.State("climbingState", &PlayerMovement::climbingState);
    type.State("ladderPathPosition", &PlayerMovement::ladderPathPosition);
    type.Operation("StopClimbing", &PlayerMovement::StopClimbing);

    // Half the capsule's height has to be added to get the eye level over the feet: 2 / 2 + 0.89 =
    // 1.89 m standing, and 1.25 / 2 + 0.45 = 1.075 m crouched.
    type.Field("standingCamHeight", &PlayerMovement::standingCamHeight);
    type.Field("standingCapsuleHeight", &PlayerMovement::standingCapsuleHeight);
    type.Field("allowCrouch", &PlayerMovement::allowCrouch);
    type.Field("crouchSpeedMult", &PlayerMovement::crouchSpeedMult);
    type.Field("crouchCooldown", &PlayerMovement::crouchCooldown);
    type.Field("crouchingCamHeight", &PlayerMovement::crouchingCamHeight);
    type.Field("crouchCapsuleHeight", &PlayerMovement::crouchCapsuleHeight);

    type.Field("allowJumping", &PlayerMovement::allowJumping);
    type.Field("jumpSpeed", &PlayerMovement::jumpSpeed);
    type.Field("jumpCancelsSprint", &PlayerMovement::jumpCancelsSprint);
    // Counted from landStartTime, which LandFromFall sets. It starts at minus infinity, so the
    // first jump has nothing to wait for.
    type.Field("antiBunnyHopFactor", &PlayerMovement::antiBunnyHopFactor);

    type.Field("allowSprinting", &PlayerMovement::allowSprinting);
    type.Field("sprintSpeed", &PlayerMovement::sprintSpeed);
    type.Field("sprintMode", &PlayerMovement::sprintMode);
    type.Field("forwardSprintOnly", &PlayerMovement::forwardSprintOnly);
    type.Field("allowSlowWalking", &PlayerMovement::allowSlowWalking);
    type.Field("slowWalkSpeedMult", &PlayerMovement::slowWalkSpeedMult);

    type.Field("allowDash", &PlayerMovement::allowDash);
    type.Field("dashSpeed", &PlayerMovement::dashSpeed);
    type.Field("dashSpeedCurve", &PlayerMovement::dashSpeedCurve);
    type.Field("dashTime", &PlayerMovement::dashTime);
    type.Field("dashActiveTime", &PlayerMovement::dashActiveTime);
    type.Field("dashCooldown", &PlayerMovement::dashCooldown);
    type.Field("dashSounds", &PlayerMovement::dashSounds);
    type.Field("dashSoundVolume", &PlayerMovement::dashSoundVolume);

    type.Field("allowLeaning", &PlayerMovement::allowLeaning);
    type.Field("leanDistance", &PlayerMovement::leanDistance);
    type.Field("standLeanAmt", &PlayerMovement::standLeanAmt);
    type.Field("crouchLeanAmt", &PlayerMovement::crouchLeanAmt);
    // At 20, a lean of 0.75 m rolls the view by 15 degrees.
    type.Field("rotationLeanAmt", &PlayerMovement::rotationLeanAmt);

    type.Field("allowFallDamage", &PlayerMovement::allowFallDamage);
    // Decides whether a fall hurts but is not subtracted from the drop. With a threshold of 5.5
    // and a multiplier of 2, a drop of 5.5 m costs nothing and one of 6 m costs 12 points.
    type.Field("fallDamageThreshold", &PlayerMovement::fallDamageThreshold);
    // Any value below 1 switches the damage off: at 0.5 OnFallDamage is not raised at all, rather
    // than raised with half the points.
    type.Field("fallDamageMultiplier", &PlayerMovement::fallDamageMultiplier);

    // Makes InputDirection return zero, yet the input is still read, so inputX, inputY and moving
    // go on following the controls.
    type.Field("movementDisabled", &PlayerMovement::movementDisabled);
    type.State("grounded", &PlayerMovement::grounded);
    type.State("jumping", &PlayerMovement::jumping);
    type.State("crouched", &PlayerMovement::crouched);
    type.State("sprint", &PlayerMovement::sprint);
    type.State("slowWalking", &PlayerMovement::slowWalking);
    type.State("velocity", &PlayerMovement::velocity);
    type.State("slopeAngle", &PlayerMovement::slopeAngle);
}
VARUK_REGISTER(PlayerMovement);

}  // namespace varuk
