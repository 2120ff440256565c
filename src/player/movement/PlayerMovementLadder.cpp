/*
 * Carries the body onto, along and off a ladder. TryClimb takes hold and sets up a glide,
 * UpdateLadderMove carries that glide out frame by frame, ClimbStep then moves the body by
 * velocity and sets up a second glide at an exit, and LeaveLadder puts physics and camera back.
 * climbingState says whose turn it is: None, Grabbing, Grabbed, Releasing, and None again. The
 * body is kinematic during both glides and goes without gravity from the grab until LeaveLadder,
 * and activeLadder is set for as long.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/GameUtils.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"
#include "player/rig/RigExtras.h"
#include "player/rig/SmoothLook.h"

namespace varuk {
namespace {

/// How close to an exit the feet come before the climber steps off.
constexpr float kExitReach = 0.2f;
/// How far from the path the body hangs, towards the middle of the ladder.
constexpr float kGrabOffset = 0.4f;
constexpr float kClimbVolumeRate = 10;
constexpr float kLeaveFadeSeconds = 0.5f;

}  // namespace

void PlayerMovement::TryClimb(Ladder& ladder) {
    if (climbingState != ClimbingState::None) return;
    Vec3 toLadder = ladder.CenterPoint()->Position() - Position();
    toLadder.y = 0;
    Vec3 forward = GetObject().Forward();
    forward.y = 0;
    if (GameUtils::IsZero(toLadder) || Angle(toLadder, forward) >= angleToClimb) return;
    if (climbOnInteract && !Controls().interactInputAction->IsHeld()) return;

    ladderTime = 0;
    activeLadder = &ladder;
    climbingState = ClimbingState::Grabbing;
    const Handle<Object> end = ladder.GetClosestPointByPosition(Feet());
    // Points from the nearer end to the middle. kGrabOffset is wider than kExitReach, so a body
    // that grabs at the very end hangs 0.4 in from it and ClimbStep does not let it off again at
    // once.
    const Vec3 offset = end == ladder.TopPoint() ? -ladder.GetObject().Up() : ladder.GetObject().Up();
    ladderStartPosition = Position();
    // The path point is meant for the feet but the body is placed by its middle, hence half the
    // capsule on top: 1 for a height of 2.
    ladderTargetPosition = ladder.ClosestPointOnPath(Feet(), ladderPathPosition) + offset * kGrabOffset +
                           kUp * (player->capsule->Height() * 0.5f);
    ladderStartRotation = player->smoothLook ? player->smoothLook->TargetRotation() : Rotation();
    ladderTargetRotation = end->Rotation();

    player->body->SetUsesGravity(false);
    player->body->SetKinematic(true);
    if (player->smoothLook && clampClimbingCameraRotate) {
        player->smoothLook->minimumYAngle = -clampClimbingCameraAngle;
        player->smoothLook->maximumYAngle = clampClimbingCameraAngle;
    }
    jumping = falling = sprintActive = sprint = false;
    fallingDistance = 0;
    SetSwimming(false);
    if (player->cameraAnimator && player->cameraAnimator->HasParameter("Climb"))
        player->cameraAnimator->SetTrigger("Climb");
    if (climbingAudioSource && ladder.ClimbSound()) {
        climbingAudioSource->SetVolume(1);
        climbingAudioSource->PlayOneShot(ladder.ClimbSound(), Random::Range(0.5f, 1.0f));
    }
    Stop();
}

// Does nothing during a glide, which runs to its end; only a firm hold can be dropped this way.
void PlayerMovement::StopClimbing() {
    if (climbingState != ClimbingState::Grabbed) return;
    climbingState = ClimbingState::None;
    LeaveLadder();
}

// Runs both the glide to the ladder and the one to the exit over grabbingTime seconds: at 0.5, a
// ladderTime of 0.2 puts the body 0.4 of the way.
void PlayerMovement::UpdateLadderMove() {
    if (climbingState != ClimbingState::Grabbing && climbingState != ClimbingState::Releasing) return;
    ladderTime += Time::Delta();
    const float share = std::clamp(ladderTime / grabbingTime, 0.0f, 1.0f);
    if (ladderTime < grabbingTime) {
        player->body->GetObject().SetPosition(Lerp(ladderStartPosition, ladderTargetPosition, share));
        // The view turns to the ladder as the body moves onto it.
        if (climbingState == ClimbingState::Grabbing && rotateClibbingCamera && player->smoothLook) {
            const Vec3 view = ToEuler(Slerp(ladderStartRotation, ladderTargetRotation, share));
            player->smoothLook->SetRotation(view.x, view.y);
        }
        return;
    }
    // The last frame seldom falls right on the end time, so the target is set outright. Kinematic
    // goes off next because ClimbStep moves the body by velocity.
    player->body->GetObject().SetPosition(ladderTargetPosition);
    player->body->SetKinematic(false);
    ladderTime = 0;
    if (climbingState == ClimbingState::Releasing) {
        climbingState = ClimbingState::None;
        return LeaveLadder();
    }
    if (rotateClibbingCamera) player->Rotate(ladderTargetRotation);
    climbingState = ClimbingState::Grabbed;
    if (climbingAudioSource && activeLadder && activeLadder->ClimbingSound()) {
        // The source loops, as content sets it up.
        climbingAudioSource->SetClip(activeLadder->ClimbingSound());
        // Started and paused at once, silent, so that ClimbStep has only to unpause it when the
        // climber moves.
        climbingAudioSource->Play();
        climbingAudioSource->Pause();
        climbingTargetVolume = climbingVolume = 0;
        climbingAudioSource->SetVolume(0);
    }
}

void PlayerMovement::ClimbStep() {
    if (climbingState != ClimbingState::Grabbed || !activeLadder) return;
    // OnTriggerStay sets this when a button drops the ladder. It is cleared once both buttons are
    // up, or the next press would go unheeded.
    if (!Controls().interactInputAction->IsHeld() && !Controls().jumpInputAction->IsHeld())
        climbInteract = false;
    inputY = movementDisabled ? 0 : Controls().GetMovementInput().y;
    const Ladder& ladder = *activeLadder;
    const Vec3 feetOnPath = ladder.ClosestPointOnPath(Feet(), ladderPathPosition);
    const Handle<Object> end = ladder.GetClosestPointByPosition(Feet());
    const Vec3 exit = ladder.ClosestPointOnPath(end->Position(), ladderPathTargetPosition);
    // Climbing away from the nearer exit goes on.
    const bool isTop = end == ladder.TopPoint();
    // The climber steps off within reach of the exit unless the input leads back along the ladder:
    // at the top, 0.1 from the exit, an input of 1 or 0 steps off and -1 climbs down.
    if (glm::distance(feetOnPath, exit) > kExitReach || (!isTop && inputY > 0) || (isTop && inputY < 0)) {
        player->body->SetVelocity(ladder.GetObject().Up() * (inputY * climbingSpeed * Time::kStep));
        if (climbingAudioSource && ladder.ClimbingSound()) {
            climbingTargetVolume = std::abs(inputY) < 1e-10f ? 0.0f : 1.0f;
            climbingVolume = MoveTowards(climbingVolume, climbingTargetVolume,
                                         std::clamp(Time::kStep * kClimbVolumeRate, 0.0f, 1.0f));
            climbingAudioSource->SetVolume(climbingVolume);
            if (climbingVolume < 0.01f) {
                climbingAudioSource->Pause();
            } else {
                climbingAudioSource->Unpause();
            }
        }
        return;
    }
    ladderTime = 0;
    climbingState = ClimbingState::Releasing;
    player->body->SetKinematic(true);
    ladderStartPosition = Position();
    ladderTargetPosition = end->Position() + kUp * (player->capsule->Height() * 0.5f);
}

// Callers set climbingState to None themselves. activeLadder is cleared last, since the sound
// check still reads it.
void PlayerMovement::LeaveLadder() {
    player->body->SetKinematic(false);
    player->body->SetUsesGravity(true);
    if (player->smoothLook && clampClimbingCameraRotate) player->smoothLook->RestoreDefaults();
    if (climbingAudioSource && activeLadder && activeLadder->ClimbingSound()) {
        climbingFade = kLeaveFadeSeconds;
    }
    activeLadder = nullptr;
}

void PlayerMovement::UpdateClimbingFade() {
    if (climbingFade <= 0 || !climbingAudioSource) return;
    climbingFade -= Time::Delta();
    // Loses a full volume in the time that climbingFade takes to run out, so a loop at 1 reaches 0
    // just as it is stopped.
    climbingVolume = std::max(0.0f, climbingVolume - Time::Delta() / kLeaveFadeSeconds);
    climbingAudioSource->SetVolume(climbingVolume);
    if (climbingFade <= 0) climbingAudioSource->Stop();
}

}  // namespace varuk
