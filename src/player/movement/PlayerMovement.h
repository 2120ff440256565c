#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Event.h"
#include "player/movement/MovementSettings.h"

namespace varuk {

class AudioSource;
class Collider;
class InputManager;
class Ladder;
class Player;

enum class ClimbingState { None, Grabbing, Grabbed, Releasing };

/// Turns the input into the velocity of the player's body. PlayerMovement.cpp has the order of a frame and of
/// a step; the files beside it have one subject each.
class PlayerMovement : public Component, public MovementSettings, public TriggerListener {
public:
    static void Describe(Type<PlayerMovement>& type);

    /// Ends a sprint or dash, and forgets the velocity.
    void Stop();
    /// Forgets a fall without landing from it.
    void EndFall();
    /// Raises `OnFallDamage` for a drop of that many metres.
    void CalculateFallingDamage(float fallDistance);
    bool IsRunningFast() const { return sprint || dashActive; }
    /// Lets go of a ladder that the body holds on to.
    void StopClimbing();
    bool IsClimbing() const { return climbingState != ClimbingState::None; }

    /// The movement input is ignored.
    bool movementDisabled = false;
    /// Scales every speed.
    float speedMult = 1;

    // The state, for others to read.

    /// This step's input: to the right and forward.
    float inputX = 0;
    float inputY = 0;
    /// There is input, or a dash.
    bool moving = false;
    /// The body's, at the start of the step.
    Vec3 velocity;

    bool grounded = false;
    RayHit groundHitInfo;
    /// Noted once a second.
    Vec3 lastOnGroundPosition;
    /// Along the motion; positive uphill.
    float slopeAngle = 0;
    /// From take-off until the landing.
    bool jumping = false;
    bool falling = false;
    float fallingDistance = 0;

    bool crouched = false;
    /// The height above the body's middle that the eyes are heading for, and the seconds that they take.
    float midPos = 0;
    float camDampSpeed = 0.1f;
    /// The lean that is wanted and the one that shows, in metres to the right.
    float leanAmt = 0;
    float leanPos = 0;

    /// Wanted, and in effect.
    bool sprint = false;
    bool sprintActive = false;
    bool slowWalking = false;
    bool dashActive = false;

    // In water and on ladders; in PlayerMovementWater.cpp and PlayerMovementLadder.cpp.

    /// Inside a volume on the layer "Water"; the one entered last gives the surface.
    bool inWater = false;
    /// The body's middle is under the surface.
    bool swimming = false;
    /// The eyes are under it.
    bool belowWater = false;
    bool holdingBreath = false;
    /// A jump at the surface leaves the water; diving with "Jump" held disarms it until it is let go there.
    bool canWaterJump = true;
    float swimmingVerticalSpeed = 0;
    ClimbingState climbingState = ClimbingState::None;
    /// From 0 at the bottom exit to 1 at the top one.
    float ladderPathPosition = 0;
    float ladderPathTargetPosition = 0;
    Handle<AudioSource> underwaterAudioSource;
    Handle<AudioSource> swimmingAudioSource;
    Handle<AudioSource> climbingAudioSource;
    /// True on every entry into water, false on leaving the last.
    Event<bool> OnWater;

    Event<> OnJump;
    Event<> OnLand;
    Event<bool> OnCrouch;
    Event<int> OnFallDamage;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // PlayerMovementWater.cpp

    float WaterTop() const;
    Vec3 CamPos() const;
    void SetSwimming(bool value);
    void SetBelowWater(bool value);
    void EnterWater(Collider& water);
    void LeaveWater(Collider& water);
    void UpdateWater();
    void UpdateSwimmingSound();
    void SwimStep();

    // PlayerMovementLadder.cpp

    void TryClimb(Ladder& ladder);
    /// The moves onto and off the ladder, frame by frame.
    void UpdateLadderMove();
    void ClimbStep();
    void LeaveLadder();
    void UpdateClimbingFade();

    InputManager& Controls() const;
    void ReadInput();
    /// Lets a push from outside throw the body up.
    void TakeOutsidePush();
    /// Where the input leads, on the level, and at most 1 long.
    Vec3 InputDirection() const;
    Vec3 SteerOnGround(Vec3 direction);
    Vec3 SteerInAir(Vec3 direction);
    void AnimateHands() const;

    // PlayerMovementGround.cpp

    /// The capsule's measures in the world.
    float Radius() const;
    Vec3 Feet() const;
    QueryFilter Solids() const { return {groundMask, Triggers::Ignore}; }
    void FindGround(Vec3 direction);
    Vec3 FollowGround(Vec3 direction) const;
    bool IsWalkable(Vec3 normal) const { return Angle(normal, kUp) < static_cast<float>(slopeLimit); }
    bool CanStep(Vec3 direction) const;
    float SlopeFactor(Vec3 direction) const;
    /// What the ground adds to the velocity: it holds the feet down, sheds them if steep, and carries them.
    Vec3 GroundPull() const;

    // PlayerMovementAir.cpp

    void UpdateJump();
    void Jump();
    void UpdateFall();
    void LandFromFall();
    void ShowLanding();

    // PlayerMovementPosture.cpp

    void UpdateCrouch();
    void ToggleCrouch();
    void SetCrouched(bool value);
    bool HasHeadroom() const;
    void ResizeCapsule();
    void UpdateLean();
    float WantedLean() const;

    // PlayerMovementSpeed.cpp

    void UpdateBaseSpeed();
    void UpdateSlowWalk();
    void UpdateSprint();
    void ReadSprintButton();
    void UpdateSpeedFactors();
    float TargetSpeed() const;
    void TryDash(Vec3 direction);
    Routine Dash();

    Handle<Player> player;
    Vec2 smoothedInput;

    /// How far the capsule is above the ground that it stands on.
    float groundGap = 0;
    float lastOnGroundPositionTime = 0;
    /// The direction of the motion along the ground.
    Vec3 futureDirection;

    float yVelocity = 0;
    /// The rise that the last step gave the body.
    float lastSetRise = 0;
    Vec3 playerAirVelocity;
    float fallStartLevel = 0;
    float landStartTime = -kInfinity;
    float jumpTimer = 0;
    /// "Jump" has been let go since the last landing.
    bool jumpBtn = true;

    float lastCrouchTime = -kInfinity;
    float leanVel = 0;

    float speed = 0;
    /// What sidestepping, backing up and crouching leave of the speed.
    float speedAmtX = 1;
    float speedAmtY = 1;
    float crouchSpeedAmt = 1;
    /// When the press of "Sprint" that is still held began.
    std::optional<float> sprintStart;

    /// A dash or its cooldown runs.
    bool dashState = false;
    float dashCurrentForce = 0;
    Vec3 dashDirection;

    Handle<Collider> currentWaterCollider;
    std::vector<Handle<Collider>> allWaterColliders;
    float enterWaterTime = -kInfinity;
    float diveStartTime = 0;
    float swimmingSoundVolume = 0;
    float swimmingSoundTarget = 0;

    Handle<Ladder> activeLadder;
    float ladderTime = 0;
    Vec3 ladderStartPosition;
    Vec3 ladderTargetPosition;
    Quat ladderStartRotation;
    Quat ladderTargetRotation;
    /// A leave was asked for, and "Interact" or "Jump" is still held.
    bool climbInteract = false;
    float climbingTargetVolume = 0;
    float climbingVolume = 0;
    float climbingFade = 0;
};

}  // namespace varuk
