// Crouching and leaning.

#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

constexpr float kDuckSeconds = 0.1f;
constexpr float kRiseSeconds = 0.2f;
/// Standing heights a second.
constexpr float kShrinkRate = 4 / 2.24f;
constexpr float kGrowRate = 0.9f * kShrinkRate;
/// The share of the body's radius with which head and shoulders are tested.
constexpr float kHeadWidth = 0.9f;
constexpr float kLeanSeconds = 0.1f;
// Taken of a radius already cut by kHeadWidth: the left test has 0.72 of the body's radius, the
// right one 0.45.
constexpr float kLeanLeftWidth = 0.8f;
constexpr float kLeanRightWidth = 0.5f;
/// Nobody leans with the stick further forward or back than this.
constexpr float kLeanInput = 0.2f;
constexpr float kSceneSettleSeconds = 0.5f;

}  // namespace

void PlayerMovement::UpdateCrouch() {
    if (crouched && Controls().jumpInputAction->WasPressed()) {
        // This stamps lastCrouchTime, so a crouch press in the same frame falls to the cooldown
        // and does not duck again.
        SetCrouched(false);
        OnCrouch.Raise(false);
    }
    if (Controls().crouchInputAction->WasPressed()) {
        ToggleCrouch();
    } else if (crouched && IsRunningFast() && HasHeadroom()) {
        crouched = false;
        camDampSpeed = kRiseSeconds;
    }
}

void PlayerMovement::ToggleCrouch() {
    if (Time::Now() <= lastCrouchTime + crouchCooldown || (crouched && !HasHeadroom())) return;
    SetCrouched(!crouched);
    if (crouched) sprint = false;
    OnCrouch.Raise(crouched);
}

// Raises no event; callers do that. The capsule follows step by step in ResizeCapsule.
void PlayerMovement::SetCrouched(bool value) {
    crouched = value;
    lastCrouchTime = Time::Now();
    camDampSpeed = crouched ? kDuckSeconds : kRiseSeconds;
}

// Tests from the body's middle, to keep clear of the floor, up to just below standing height. With
// a radius of 0.5 and a height of 2 at scale 1, head is 1.55 above the feet, the tested radius is
// 0.405 and the top is at 1.955.
bool PlayerMovement::HasHeadroom() const {
    const float radius = Radius() * kHeadWidth;
    const Vec3 head = Feet() + kUp * (standingCapsuleHeight * GetObject().Scale().y - radius);
    return Physics::OverlapCapsule({Position(), head, radius * kHeadWidth}, Solids()).empty();
}

void PlayerMovement::ResizeCapsule() {
    midPos = crouched ? crouchingCamHeight : standingCamHeight;
    CapsuleCollider& capsule = *player->capsule;
    const float wanted = crouched ? crouchCapsuleHeight : standingCapsuleHeight;
    if (capsule.Height() == wanted) return;
    const float rate = (crouched ? kShrinkRate : kGrowRate) * standingCapsuleHeight;
    // For a standing height of 2 the rate is about 3.57 a second down and 3.21 up.
    capsule.SetHeight(MoveTowards(capsule.Height(), wanted, rate * Time::kStep));
}

void PlayerMovement::UpdateLean() {
    leanAmt = WantedLean();
    leanPos = SmoothDamp(leanPos, leanAmt, leanVel, kLeanSeconds, Time::Delta());
}

// Gives the sideways distance, negative to the left, or 0 for no lean. An obstacle anywhere along
// the way refuses the lean whole instead of shortening it.
float PlayerMovement::WantedLean() const {
    const bool isLeft = Controls().leanLeftInputAction->IsHeld();
    // Equal means that neither or both buttons are held, and both cancel out.
    if (isLeft == Controls().leanRightInputAction->IsHeld()) return 0;
    const bool isSteady = grounded && !sprint && std::abs(inputY) < kLeanInput;
    if (!allowLeaning || !isSteady || player->dead || Time::SinceSceneLoad() <= kSceneSettleSeconds) return 0;

    const float radius = Radius() * kHeadWidth;
    // Mirrors the feet about the middle, which gives the top of the capsule at its present height.
    const Vec3 top = 2.0f * Position() - Feet();
    const Capsule shoulders{Position() + kUp * (crouched ? 0 : radius), top - kUp * radius,
                            radius * (isLeft ? kLeanLeftWidth : kLeanRightWidth)};
    const float side = isLeft ? -1 : 1;
    const float distance = leanDistance * (crouched ? crouchLeanAmt : standLeanAmt);
    return Physics::CapsuleCast(shoulders, GetObject().Right() * side, distance, Solids()) ? 0
                                                                                           : distance * side;
}

}  // namespace varuk
