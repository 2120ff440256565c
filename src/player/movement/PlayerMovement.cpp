/*
 * Runs the player's movement in two loops that share the members of PlayerMovement. OnFrame
 * handles what follows the picture and the buttons: crouching, water, ladder moves, jumping and
 * leaning. OnStep reads the body's velocity, lets climbing or swimming take over if active, and
 * otherwise turns input into a direction, a speed and finally a new body velocity. Vertical motion
 * is kept apart in yVelocity, which a jump sets, gravity changes and OnStep adds at the end. Both
 * loops do nothing while the player cannot be controlled.
 */
#include "player/movement/PlayerMovement.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "player/rig/GameUtils.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

constexpr float kInputDeadZone = 0.01f;
/// In a sprint the stick steers sideways fully from here on, and not at all before.
constexpr float kSprintStrafeInput = 0.4f;
constexpr float kDiagonalInput = 0.5f;
/// With less input than this the feet grip the ground.
constexpr float kStandingInput = 0.1f;
constexpr float kAirBrake = 5;
/// The most that one step changes the velocity along each level axis.
constexpr float kMaxVelocityChange = 5;
/// Faster than a step or a slope ever lifts the body.
constexpr float kThrownUpSpeed = 3;

}  // namespace

void PlayerMovement::OnCreate() {
    player = Get<Player>();
    player->body->FreezeRotation();
    player->capsule->SetHeight(standingCapsuleHeight);
    midPos = standingCamHeight;
    speed = walkSpeed;
    lastOnGroundPosition = Position();
}

InputManager& PlayerMovement::Controls() const {
    return *player->inputManager;
}

void PlayerMovement::Stop() {
    dashActive = moving = sprint = false;
    velocity = {};
}

void PlayerMovement::OnFrame() {
    if (!player->CanControl() || Time::Delta() <= 0) return;
    if (allowCrouch) UpdateCrouch();
    // inputX and inputY date from the latest physics step, as ReadInput runs in OnStep and not
    // here.
    moving = std::abs(inputX) > kInputDeadZone || std::abs(inputY) > kInputDeadZone || dashActive;
    UpdateWater();
    UpdateLadderMove();
    UpdateSwimmingSound();
    UpdateClimbingFade();
    // Comes after the water and ladder updates so that it sees the state they leave in this frame.
    if (!swimming && climbingState == ClimbingState::None) UpdateJump();
    UpdateLean();
}

void PlayerMovement::OnStep() {
    if (!player->CanControl()) return;
    velocity = player->body->Velocity();
    if (climbingState != ClimbingState::None) return ClimbStep();
    if (swimming) return SwimStep();
    TakeOutsidePush();
    ReadInput();
    UpdateBaseSpeed();
    ResizeCapsule();
    UpdateFall();
    if (grounded) {
        UpdateSlowWalk();
        UpdateSprint();
        UpdateSpeedFactors();
    }

    const Vec3 wanted = InputDirection();
    FindGround(Normalized(wanted));
    const Vec3 direction = grounded ? SteerOnGround(wanted) : SteerInAir(wanted);
    TryDash(direction);

    Vec3 target = direction * TargetSpeed();
    if (dashActive) {
        // Normalised so that a half-tilted stick does not weaken the dash; without input the dash
        // keeps its own stored direction.
        const Vec3 heading = GameUtils::IsZero(direction) ? dashDirection : Normalized(direction);
        target = heading * (TargetSpeed() + dashCurrentForce);
    } else {
        // Infinity leaves the vertical part free. From rest, a target of 9 along x is cut to 5 in
        // the first step; a dash skips this limit and gets its full speed at once.
        const Vec3 limit(kMaxVelocityChange, kInfinity, kMaxVelocityChange);
        target = glm::clamp(target, velocity - limit, velocity + limit);
    }
    const Vec3 set = target + kUp * yVelocity + GroundPull();
    player->body->SetVelocity(set);
    // The next step's TakeOutsidePush measures against this. After a set rise of 4, the body has
    // to rise faster than 4 + 3 = 7 to count as thrown.
    lastSetRise = set.y;
    AnimateHands();
}

void PlayerMovement::TakeOutsidePush() {
    // Ground contact only ever stops a fall; a body that rises much faster than it was set to was thrown up,
    // as by a pad, and flies on as from a jump.
    if (velocity.y <= std::max(lastSetRise, 0.0f) + kThrownUpSpeed) return;
    // Without taking the speed over, this same step would set the body back to the old yVelocity
    // and cancel the push. The jumping flag then keeps SteerOnGround from zeroing it.
    yVelocity = velocity.y;
    jumping = true;
    jumpTimer = Time::Now();
}

void PlayerMovement::ReadInput() {
    const Vec2 input = Controls().GetMovementInput();
    inputY = input.y;
    inputX = input.x;
    // Snaps sideways input to -1, 0 or 1: 0.3 gives 0 and -0.5 gives -1.
    if (sprint) inputX = std::abs(input.x) > kSprintStrafeInput ? std::copysign(1.0f, input.x) : 0;
    smoothedInput = Lerp(smoothedInput, Vec2(inputX, inputY), inputLerpSpeed * Time::kStep);
}

Vec3 PlayerMovement::InputDirection() const {
    if (movementDisabled) return {};
    const bool isDiagonal = std::abs(inputX) > kDiagonalInput && std::abs(inputY) > kDiagonalInput;
    const Vec2 input = smoothedInput * (isDiagonal ? diagonalStrafeAmt : 1);
    // Shortens only what is longer than 1: (1, 0.5) has a length of about 1.118 and becomes about
    // (0.894, 0.447), while a slight tilt keeps its length.
    return Rotation() * Vec3(input.x, 0, input.y) / std::max(1.0f, glm::length(input));
}

Vec3 PlayerMovement::SteerOnGround(Vec3 direction) {
    player->capsule->SetMaterial(glm::length(direction) > kStandingInput ? groundedPhysMaterial
                                                                         : stayPhysMaterial);
    // Just after take-off the ground is still in reach, and zeroing here would swallow the jump.
    if (!jumping) yVelocity = 0;
    // A sprint takes the whole ground direction however far the stick is tilted; otherwise the
    // projection keeps the input's length along it.
    const Vec3 along = sprint ? futureDirection : Project(direction, futureDirection);
    return along * SlopeFactor(Normalized(direction));
}

Vec3 PlayerMovement::SteerInAir(Vec3 direction) {
    player->capsule->SetMaterial(flyPhysMaterial);
    const float pull = Physics::Gravity().y * gravityMultiplier * Time::kStep;
    yVelocity = std::clamp(yVelocity + pull, -gravityMax, gravityMax);
    // With input the air velocity is replaced at once; without it, it fades towards zero.
    playerAirVelocity = GameUtils::IsZero(direction)
                            ? Lerp(playerAirVelocity, Vec3(0), kAirBrake * Time::kStep)
                            : direction * airSpeedMultiplier;
    return playerAirVelocity;
}

void PlayerMovement::AnimateHands() const {
    const Handle<Animator> hands = player->handAnimator;
    if (!hands) return;
    const bool isUnderWay = moving && !movementDisabled;
    if (hands->HasParameter("State")) hands->SetInt("State", isUnderWay && sprint ? 1 : 0);
    if (hands->HasParameter("walking")) hands->SetFloat("walking", isUnderWay && grounded ? 1 : 0);
}

}  // namespace varuk
