// How fast the body goes: walking, creeping, sprinting and dashing.

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/GameUtils.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

constexpr float kAcceleration = 15;
constexpr float kSpeedDeadBand = 0.1f;

/// A press that is held longer than this ends the sprint when it is let go.
float LongestTap(SprintType mode) {
    // Scaled with the clock: at half speed the limit is 0.2.
    constexpr float kTapSeconds = 0.4f;
    if (mode == SprintType::Both) return kTapSeconds * Time::Scale();
    // With 0 any release ends the sprint; with infinity none does, and it lasts until the next
    // press or another rule stops it.
    return mode == SprintType::Hold ? 0 : kInfinity;
}

}  // namespace

void PlayerMovement::UpdateBaseSpeed() {
    const float wanted = sprintActive ? sprintSpeed : walkSpeed;
    // Within the band the speed is left as it is, so it may settle up to 0.1 off the wanted value.
    if (std::abs(wanted - speed) > kSpeedDeadBand)
        speed = MoveTowards(speed, wanted, kAcceleration * Time::kStep);
}

void PlayerMovement::UpdateSlowWalk() {
    if (!allowSlowWalking || !Controls().slowInputAction->WasPressed()) return;
    slowWalking = !slowWalking && !crouched;
    if (slowWalking) sprint = false;
}

// sprint is the wish and sprintActive is what takes effect. The button is read first so that a
// dash or a jump can overrule it.
void PlayerMovement::UpdateSprint() {
    if (allowSprinting) ReadSprintButton();
    if (dashActive || (jumping && jumpCancelsSprint)) sprint = false;
    sprintActive = sprint && !crouched;
}

void PlayerMovement::ReadSprintButton() {
    const bool isHeld = Controls().sprintInputAction->IsHeld();
    const bool isHeadingOn = forwardSprintOnly ? inputY > 0 : inputX != 0 || inputY != 0;
    if (!isHeadingOn) {
        // A button that is still held when the walk goes on counts as a new press.
        sprint = false;
        sprintStart.reset();
    } else if (isHeld && !sprintStart) {
        sprintStart = Time::Now();
        // A press flips the wish, so a second tap ends a sprint that outlasted the first release.
        sprint = !sprint;
    } else if (!isHeld && sprintStart) {
        if (Time::Now() - *sprintStart > LongestTap(sprintMode)) sprint = false;
        sprintStart.reset();
    }
}

void PlayerMovement::UpdateSpeedFactors() {
    // These factors change by at most 1 a second: a crouchSpeedMult of 0.4 takes 0.6 seconds to
    // set in.
    crouchSpeedAmt = MoveTowards(crouchSpeedAmt, crouched ? crouchSpeedMult : 1, Time::kStep);
    speedAmtY = MoveTowards(speedAmtY, inputY < 0 ? backwardSpeedPercentage : 1, Time::kStep);
    speedAmtX = MoveTowards(speedAmtX, inputY == 0 && inputX != 0 ? strafeSpeedPercentage : 1, Time::kStep);
}

float PlayerMovement::TargetSpeed() const {
    const float creep = slowWalking && !sprint && !crouched ? slowWalkSpeedMult : 1;
    return speed * speedAmtX * speedAmtY * crouchSpeedAmt * speedMult * creep;
}

void PlayerMovement::TryDash(Vec3 direction) {
    const bool isOnFoot = grounded && !falling && !jumping && moving && !movementDisabled;
    if (!allowDash || dashState || !isOnFoot || !Controls().dashInputAction->IsHeld()) return;
    sprint = slowWalking = false;
    // dashActive lasts while the dash holds off sprinting; dashState lasts through the cooldown as
    // well and bars the next dash.
    dashActive = dashState = true;
    dashDirection = Normalized(direction);
    StartRoutine(Dash());
}

Routine PlayerMovement::Dash() {
    co_await EndOfFrame();
    if (const Sound* sound = GameUtils::Random(dashSounds))
        player->effectsAudioSource->PlayOneShot(sound, dashSoundVolume);
    // The curve is read before the frame's time is added, so it starts at 0, and a dashTime of 0
    // skips the loop and its division.
    for (float elapsed = 0; elapsed < dashTime;) {
        dashCurrentForce = dashSpeed * dashSpeedCurve.Evaluate(elapsed / dashTime);
        elapsed += Time::Delta();
        if (elapsed > dashActiveTime) dashActive = false;
        co_await NextFrame();
    }
    dashCurrentForce = 0;
    dashActive = false;
    co_await Seconds(dashCooldown);
    dashState = false;
}

}  // namespace varuk
