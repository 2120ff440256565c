// Jumping, falling and landing.

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

/// The ground is still within reach for this long after take-off.
constexpr float kTakeOffSeconds = 0.1f;
/// A fall that was no jump jolts the view from this depth on.
constexpr float kHardLandingDrop = 2;

}  // namespace

// Only a grounded frame later than kTakeOffSeconds ends a jump, or the ground just left would
// count as the landing. That clears jumpBtn, so a button held through the landing does not jump
// again until it has been released.
void PlayerMovement::UpdateJump() {
    if (!grounded) return;
    if (jumping) {
        if (Time::Now() <= jumpTimer + kTakeOffSeconds) return;
        ShowLanding();
        jumpBtn = jumping = false;
    } else if (allowJumping && Time::Now() > landStartTime + antiBunnyHopFactor) {
        const InputAction& button = *Controls().jumpInputAction;
        if (button.WasPressed() && jumpBtn && slopeAngle < static_cast<float>(slopeLimit)) Jump();
        if (!button.IsHeld()) jumpBtn = true;
    }
}

void PlayerMovement::Jump() {
    if (crouched) SetCrouched(false);
    jumpTimer = Time::Now();
    player->cameraAnimator->SetTrigger("Jump");
    yVelocity = jumpSpeed;
    jumping = true;
    OnJump.Raise();
}

void PlayerMovement::ShowLanding() {
    player->cameraAnimator->SetTrigger("Land");
    OnLand.Raise();
}

void PlayerMovement::UpdateFall() {
    if (grounded) {
        if (falling) LandFromFall();
        return;
    }
    // The level is noted on the first step off the ground and not at the peak, so fallingDistance
    // is negative while the body rises and a jump back to the same height has a drop of about 0.
    if (!std::exchange(falling, true)) fallStartLevel = Position().y;
    fallingDistance = fallStartLevel - Position().y;
}

void PlayerMovement::LandFromFall() {
    // Worked out before EndFall, which resets the fall and also zeroes yVelocity.
    const float drop = fallStartLevel - Position().y;
    landStartTime = Time::Now();
    EndFall();
    if (drop > kHardLandingDrop) ShowLanding();
    if (allowFallDamage && drop > fallDamageThreshold) CalculateFallingDamage(drop);
    // Only ground that has a body of its own is pushed down, at the point of contact.
    if (const auto below = groundHitInfo ? groundHitInfo.collider->Body() : nullptr) {
        below->AddForceAt(-kUp * player->body->Mass(), groundHitInfo.point, ForceMode::Acceleration);
    }
}

void PlayerMovement::EndFall() {
    falling = false;
    fallingDistance = yVelocity = 0;
    playerAirVelocity = {};
}

void PlayerMovement::CalculateFallingDamage(float fallDistance) {
    // The cast drops the fraction: 5.7 m at a multiplier of 2 gives 11.4, raised as 11.
    if (fallDamageMultiplier >= 1) OnFallDamage.Raise(static_cast<int>(fallDistance * fallDamageMultiplier));
}

}  // namespace varuk
