#include "engine/audio/Sound.h"
#include "player/movement/PlayerMovement.h"

namespace varuk {

void PlayerMovement::Describe(Type<PlayerMovement>& type) {
    type.Field("groundMask", &PlayerMovement::groundMask);
    type.Field("groundedPhysMaterial", &PlayerMovement::groundedPhysMaterial);
    type.Field("stayPhysMaterial", &PlayerMovement::stayPhysMaterial);
    type.Field("flyPhysMaterial", &PlayerMovement::flyPhysMaterial);
    type.Field("gravityMultiplier", &PlayerMovement::gravityMultiplier);
    type.Field("gravityMax", &PlayerMovement::gravityMax);
    type.Field("airSpeedMultiplier", &PlayerMovement::airSpeedMultiplier);

    type.Field("inputLerpSpeed", &PlayerMovement::inputLerpSpeed);
    type.Field("walkSpeed", &PlayerMovement::walkSpeed);
    type.Field("diagonalStrafeAmt", &PlayerMovement::diagonalStrafeAmt);
    type.Field("backwardSpeedPercentage", &PlayerMovement::backwardSpeedPercentage);
    type.Field("strafeSpeedPercentage", &PlayerMovement::strafeSpeedPercentage);
    type.Field("slopeLimit", &PlayerMovement::slopeLimit);
    type.Field("slopeSpeed", &PlayerMovement::slopeSpeed);
    type.Field("maxStepHeight", &PlayerMovement::maxStepHeight);
    type.Field("stepHeightRadius", &PlayerMovement::stepHeightRadius);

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
    type.Field("rotationLeanAmt", &PlayerMovement::rotationLeanAmt);

    type.Field("allowFallDamage", &PlayerMovement::allowFallDamage);
    type.Field("fallDamageThreshold", &PlayerMovement::fallDamageThreshold);
    type.Field("fallDamageMultiplier", &PlayerMovement::fallDamageMultiplier);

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
