#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Event.h"
#include "player/movement/MovementSettings.h"

namespace varuk {

class InputManager;
class Player;

/// Turns the input into the velocity of the player's body. PlayerMovement.cpp has the order of a frame and of
/// a step; the files beside it have one subject each.
class PlayerMovement : public Component, public MovementSettings {
public:
    static void Describe(Type<PlayerMovement>& type);

    /// Ends a sprint or dash, and forgets the velocity.
    void Stop();
    /// Forgets a fall without landing from it.
    void EndFall();
    /// Raises `OnFallDamage` for a drop of that many metres.
    void CalculateFallingDamage(float fallDistance);
    bool IsRunningFast() const { return sprint || dashActive; }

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

    Event<> OnJump;
    Event<> OnLand;
    Event<bool> OnCrouch;
    Event<int> OnFallDamage;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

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
};

}  // namespace varuk
