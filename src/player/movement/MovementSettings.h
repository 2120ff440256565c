#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/scene/Layers.h"

namespace varuk {

class PhysicsMaterial;
class Sound;

enum class SprintType {
    Hold,
    Toggle,
    /// A tap toggles, and a longer press lasts until it is let go.
    Both,
};

/// How the body moves. Lengths are in metres, speeds in metres a second and angles in degrees.
struct MovementSettings {
    /// What counts as ground and as an obstacle.
    LayerMask groundMask = LayerMask::Of(Layer{0});
    /// The capsule's surface while walking, standing and in the air.
    const PhysicsMaterial* groundedPhysMaterial = nullptr;
    const PhysicsMaterial* stayPhysMaterial = nullptr;
    const PhysicsMaterial* flyPhysMaterial = nullptr;
    float gravityMultiplier = 2;
    /// The greatest vertical speed.
    float gravityMax = 30;
    float airSpeedMultiplier = 0.5f;

    float inputLerpSpeed = 90;
    float walkSpeed = 4;
    /// Scales the input while both its axes are more than half way out.
    float diagonalStrafeAmt = 0.7071f;
    float backwardSpeedPercentage = 0.6f;
    float strafeSpeedPercentage = 0.8f;
    int slopeLimit = 40;
    /// The share of the speed that is left uphill, over the slope as a fraction of the limit.
    Curve slopeSpeed{.keys = {{0, 1}, {1, 0}}};
    float maxStepHeight = 0.8f;
    /// How far the step probe looks ahead, in radii of the body.
    float stepHeightRadius = 1.6f;

    /// Eye heights count from the middle of the capsule.
    float standingCamHeight = 0.89f;
    float standingCapsuleHeight = 2;
    bool allowCrouch = true;
    float crouchSpeedMult = 0.55f;
    float crouchCooldown = 0.57f;
    float crouchingCamHeight = 0.45f;
    float crouchCapsuleHeight = 1.25f;

    bool allowJumping = true;
    float jumpSpeed = 4;
    bool jumpCancelsSprint = false;
    /// Seconds from a landing to the next jump.
    float antiBunnyHopFactor = 0.1f;

    bool allowSprinting = true;
    float sprintSpeed = 9;
    SprintType sprintMode = SprintType::Both;
    bool forwardSprintOnly = true;
    bool allowSlowWalking = true;
    float slowWalkSpeedMult = 0.55f;

    bool allowDash = false;
    /// On top of the usual speed, shaped by the curve over `dashTime`.
    float dashSpeed = 15;
    Curve dashSpeedCurve{.keys = {{0, 1}, {1, 0}}};
    float dashTime = 1;
    float dashActiveTime = 0.75f;
    float dashCooldown = 1;
    std::vector<const Sound*> dashSounds;
    float dashSoundVolume = 0.5f;

    bool allowLeaning = true;
    float leanDistance = 0.75f;
    float standLeanAmt = 1;
    float crouchLeanAmt = 1;
    /// The view's roll for each metre of lean.
    float rotationLeanAmt = 20;

    float swimSpeed = 4;
    /// Above the body's middle.
    float swimmingCamHeight = -0.2f;
    float swimmingCapsuleHeight = 1.25f;
    const Sound* swimOnSurfaceSound = nullptr;
    const Sound* swimUnderSurfaceSound = nullptr;
    /// A splash after a fall of more than a metre into water.
    std::vector<const Sound*> fallInWaterSounds;
    /// The eyes going under at once.
    const Sound* fallInDeepWaterSound = nullptr;
    std::vector<const Sound*> divingInSounds;
    std::vector<const Sound*> divingOutSounds;

    bool allowClimbing = true;
    /// Times the length of a physics step gives metres a second.
    float climbingSpeed = 5;
    /// The body must face the ladder within this.
    float angleToClimb = 45;
    /// Seconds of the move onto and off the ladder.
    float grabbingTime = 0.25f;
    bool clampClimbingCameraRotate = true;
    float clampClimbingCameraAngle = 45;
    bool rotateClibbingCamera = true;
    /// A ladder is grabbed only while "Interact" is held; otherwise on touching it.
    bool climbOnInteract = true;

    bool allowFallDamage = true;
    float fallDamageThreshold = 5.5f;
    /// Points for each metre of the drop.
    float fallDamageMultiplier = 2;
};

}  // namespace varuk
