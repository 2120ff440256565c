/*
 * Takes the body through water: in and out of it, under and up again, and the strokes between. The
 * trigger calls keep a list of the waters that the body touches and pick the current one;
 * UpdateWater compares its top with the body's middle to choose swimming and with the eyes to
 * choose diving. SwimStep then turns input into velocity, and UpdateSwimmingSound fades the loop
 * towards the target that SwimStep sets. The trigger calls also grab and drop ladders, so
 * climbingState is asked before swimming or gravity is switched on the way.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/InputManager.h"
#include "player/rig/OneShotSfx.h"
#include "player/rig/Player.h"
#include "player/rig/RigExtras.h"

namespace varuk {
namespace {

constexpr Layer kWaterLayer{4};
/// A splash from this high or more.
constexpr float kSplashFall = 1;
/// Going under this soon after coming in is a plunge.
constexpr float kPlungeSeconds = 0.3f;
/// Under for less than this and coming up is silent.
constexpr float kShortDiveSeconds = 0.2f;
constexpr float kSwimInputRate = 3;
constexpr float kVerticalSwimSpeed = 3;
constexpr float kSinkingSpeed = 0.1f;
constexpr float kVerticalSwimRate = 4;
constexpr float kSwimSoundFade = 0.25f;
// Multiplied by swimSpeed where it is used, so from rest the full swimSpeed is reached in a
// quarter of a second, however high it is.
constexpr float kSwimSpeedRate = 4;
constexpr float kSwimCapsuleRate = 4;

void PlayRandomAt(const std::vector<const Sound*>& clips, Vec3 at) {
    if (clips.empty()) return;
    const Sound* clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
    if (clip)
        OneShotSfx::CreateSFX(*clip, at,
                              {.spatialBlend = 1, .minDistance = 1, .maxDistance = 50, .volume = 1});
}

}  // namespace

// Without water this is minus infinity, so that no eye height counts as under.
float PlayerMovement::WaterTop() const {
    return currentWaterCollider ? currentWaterCollider->WorldBounds().max.y : -kInfinity;
}

Vec3 PlayerMovement::CamPos() const {
    return player->playerCamera ? player->playerCamera->GetObject().Position() : Position() + kUp * midPos;
}

// Switching off does not give gravity back here: LeaveWater, UpdateWater and LeaveLadder do that,
// each at its own moment.
void PlayerMovement::SetSwimming(bool value) {
    if (swimming == value) return;
    swimming = value;
    if (swimming) {
        sprintActive = sprint = false;
        player->body->SetUsesGravity(false);
    } else {
        swimmingSoundTarget = 0;
    }
}

void PlayerMovement::SetBelowWater(bool value) {
    if (belowWater == value) return;
    belowWater = value;
    if (!swimmingAudioSource) return;
    const Sound* clip = belowWater ? swimUnderSurfaceSound : swimOnSurfaceSound;
    if (clip) swimmingAudioSource->SetClip(clip);
}

// The newest water becomes the current one. The splash has to come before inWater and the fall are
// reset, as it depends on both.
void PlayerMovement::EnterWater(Collider& water) {
    if (std::ranges::none_of(allWaterColliders, [&](const Handle<Collider>& c) { return c.Get() == &water; }))
        allWaterColliders.emplace_back(&water);
    if (falling && fallingDistance > kSplashFall && !inWater) PlayRandomAt(fallInWaterSounds, Position());
    enterWaterTime = Time::Now();
    currentWaterCollider = &water;
    inWater = true;
    OnWater.Raise(true);
    falling = false;
    fallingDistance = 0;
}

void PlayerMovement::LeaveWater(Collider& water) {
    // Handles whose collider is gone are dropped along with this one, so that they cannot be
    // picked as current below.
    std::erase_if(allWaterColliders, [&](const Handle<Collider>& c) { return !c || c.Get() == &water; });
    if (currentWaterCollider.Get() != &water && currentWaterCollider) return;
    if (!allWaterColliders.empty()) {
        // Where waters overlap, leaving one for another only changes which surface counts, and no
        // event is raised.
        currentWaterCollider = allWaterColliders.front();
        return;
    }
    currentWaterCollider = nullptr;
    inWater = false;
    OnWater.Raise(false);
    SetSwimming(false);
    SetBelowWater(false);
    canWaterJump = true;
    holdingBreath = false;
    // A climber hangs without gravity; LeaveLadder gives it back.
    if (climbingState == ClimbingState::None) player->body->SetUsesGravity(true);
    if (underwaterAudioSource) underwaterAudioSource->Pause();
}

void PlayerMovement::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() == Ladder::kTag) {
        const auto ladder = other.GetObject().Get<Ladder>();
        if (ladder && allowClimbing && climbingState == ClimbingState::None && !climbOnInteract)
            TryClimb(*ladder);
        return;
    }
    if (other.GetObject().GetLayer() == kWaterLayer) EnterWater(other);
}

void PlayerMovement::OnTriggerStay(Collider& other) {
    if (other.GetObject().Tag() != Ladder::kTag) return;
    const InputAction& interact = *Controls().interactInputAction;
    const InputAction& jump = *Controls().jumpInputAction;
    if (climbingState == ClimbingState::Grabbed) {
        if (!climbInteract && (interact.WasPressed() || jump.WasPressed())) {
            // Stays set until the buttons are up, which keeps the same press from grabbing the
            // ladder again.
            climbInteract = true;
            climbingState = ClimbingState::None;
            LeaveLadder();
        }
        return;
    }
    if (climbingState != ClimbingState::None) return;
    // Dropped off, the body takes hold again only once the button that dropped it is let go.
    if (!interact.IsHeld() && !jump.IsHeld()) climbInteract = false;
    if (climbInteract || !allowClimbing) return;
    // Without "Interact", pushing on towards the ladder takes hold of it too, as on a touch screen.
    const bool pushesOn = climbOnInteract ? interact.IsHeld() : Controls().GetMovementInput().y > 0;
    if (!pushesOn) return;
    if (const auto ladder = other.GetObject().Get<Ladder>()) TryClimb(*ladder);
}

void PlayerMovement::OnTriggerExit(Collider& other) {
    if (other.GetObject().GetLayer() == kWaterLayer) LeaveWater(other);
}

void PlayerMovement::UpdateWater() {
    if (!inWater || !currentWaterCollider) return;
    const float top = WaterTop();
    const Vec3 eyes = CamPos();
    // Swimming starts when the capsule's middle is at or below the surface, so in shallow water
    // the body still walks.
    if (climbingState == ClimbingState::None) SetSwimming(player->capsule->WorldBounds().Center().y <= top);
    if (swimming) SetBelowWater(eyes.y <= top);

    // holdingBreath marks that the eyes were under already, so this runs once for a dive.
    if (eyes.y <= top && !holdingBreath) {
        diveStartTime = Time::Now();
        holdingBreath = true;
        if (Time::Now() - enterWaterTime < kPlungeSeconds && fallInDeepWaterSound &&
            player->effectsAudioSource)
            player->effectsAudioSource->PlayOneShot(fallInDeepWaterSound);
        if (underwaterAudioSource && !underwaterAudioSource->IsPlaying()) underwaterAudioSource->Play();
        if (underwaterAudioSource) underwaterAudioSource->Unpause();
        if (enterWaterTime > 1) PlayRandomAt(divingInSounds, eyes);
    }
    if (eyes.y > top) {
        if (holdingBreath && Time::Now() - diveStartTime > kShortDiveSeconds)
            PlayRandomAt(divingOutSounds, eyes);
        if (underwaterAudioSource) underwaterAudioSource->Pause();
        holdingBreath = false;
    }
    // Wading on the bottom: SetSwimming left gravity off, and LeaveWater has not come yet.
    if (!swimming && climbingState == ClimbingState::None && grounded) player->body->SetUsesGravity(true);
}

void PlayerMovement::UpdateSwimmingSound() {
    if (!swimmingAudioSource) return;
    const float rate = Time::Delta() / kSwimSoundFade;
    swimmingSoundVolume = MoveTowards(swimmingSoundVolume, swimmingSoundTarget, rate);
    swimmingAudioSource->SetVolume(swimmingSoundVolume);
    if (swimmingSoundTarget > 0) {
        if (!swimmingAudioSource->IsPlaying()) swimmingAudioSource->Play();
        swimmingAudioSource->Unpause();
    } else if (swimmingSoundVolume <= 0 && swimmingAudioSource->IsPlaying()) {
        // Waits for the volume to reach 0, so that the loop fades out instead of breaking off.
        swimmingAudioSource->Pause();
    }
}

void PlayerMovement::SwimStep() {
    jumping = false;
    const Vec2 input = Controls().GetMovementInput();
    smoothedInput = Lerp(smoothedInput, movementDisabled ? Vec2(0) : input, kSwimInputRate * Time::kStep);
    speed = MoveTowards(speed, swimSpeed * speedMult, kSwimSpeedRate * Time::kStep * swimSpeed);
    CapsuleCollider& capsule = *player->capsule;
    capsule.SetHeight(MoveTowards(capsule.Height(), swimmingCapsuleHeight, kSwimCapsuleRate * Time::kStep));
    midPos = swimmingCamHeight;

    // The view steers: looking up or down swims up or down.
    const Quat view = player->playerCamera ? player->playerCamera->GetObject().Rotation() : Rotation();
    Vec3 direction = view * Vec3(smoothedInput.x, 0, smoothedInput.y);
    // Only lengths over 1 are cut: a stick at (1, 1) gives 1.41 and is brought to 1, while a
    // gentle push stays gentle.
    if (glm::length(direction) > 1) direction = Normalized(direction);

    const float top = WaterTop();
    const bool eyesUnder = CamPos().y <= top;
    // Speed left from a fall dies away under water. Lerp alone would only creep towards 0, so what
    // is 0.1 or less is set to it.
    if (eyesUnder)
        yVelocity =
            std::abs(yVelocity) > 0.1f ? Lerp(yVelocity, 0.0f, std::clamp(Time::kStep * 5, 0.0f, 1.0f)) : 0;

    const InputAction& jump = *Controls().jumpInputAction;
    const float step = kVerticalSwimRate * Time::kStep;
    if (jump.IsHeld()) {
        if (eyesUnder) {
            swimmingVerticalSpeed = MoveTowards(swimmingVerticalSpeed, kVerticalSwimSpeed, step);
            // Rising with the button held must not turn into a leap at the surface; letting go up
            // there allows the leap again.
            if (holdingBreath) canWaterJump = false;
        } else {
            swimmingVerticalSpeed = 0;
        }
    } else if (Controls().crouchInputAction->IsHeld()) {
        swimmingVerticalSpeed = MoveTowards(swimmingVerticalSpeed, -kVerticalSwimSpeed, step);
    } else {
        // With neither button held the body eases to a slow sinking, but only while the eyes are
        // under, so it floats at the surface.
        swimmingVerticalSpeed = eyesUnder ? MoveTowards(swimmingVerticalSpeed, -kSinkingSpeed, step) : 0;
    }
    if (!eyesUnder && !jump.IsHeld()) canWaterJump = true;

    moving = glm::length(smoothedInput) > 0.01f;
    swimmingSoundTarget = moving ? 1.0f : 0.0f;

    // Out of the water with a jump, at the surface, once "Jump" has been let go there.
    if (!eyesUnder && canWaterJump && jump.WasPressed() && allowJumping) {
        // Swimming ends before Jump, and the velocity is set after it so that it takes in the
        // yVelocity that Jump leaves. swimmingVerticalSpeed is left out.
        SetSwimming(false);
        Jump();
        player->body->SetVelocity(direction * speed + kUp * yVelocity);
        return;
    }
    player->body->SetVelocity(direction * speed + kUp * (yVelocity + swimmingVerticalSpeed));
}

}  // namespace varuk
