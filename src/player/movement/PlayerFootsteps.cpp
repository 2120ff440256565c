/*
 * Turns the movement state that PlayerMovement publishes into step sounds. Each frame OnFrame
 * compares the ground contact with that of the frame before: a new contact plays a landing, and a
 * lasting one adds up distance until a stride is full. Entering water and animation events can
 * also cause a step, and all these paths end in PlayStep, which picks the clip and the volume.
 * Nothing sounds until the delayed callback in OnStart has run, since isGrounded, which Footstep
 * needs, is also set only after that.
 */
#include "player/movement/PlayerFootsteps.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "player/movement/PlayerMovement.h"
#include "player/movement/SurfaceManager.h"
#include "player/rig/GameUtils.h"

namespace varuk {
namespace {

constexpr float kQuietStartSeconds = 1;
// Per second, as a Lerp factor: at 60 frames a second, 5 / 60 closes about a twelfth of the gap to
// the new stride length each frame.
constexpr float kStrideChangeRate = 5;

}  // namespace

void SurfaceDefinition::Describe(Type<SurfaceDefinition>& type) {
    type.Field("footsteps", &SurfaceDefinition::footsteps);
}

void PlayerFootsteps::Describe(Type<PlayerFootsteps>& type) {
    type.Field("audioSource", &PlayerFootsteps::audioSource).Required();
    type.Field("waterFootsteps", &PlayerFootsteps::waterFootsteps);
    type.Field("definedSurfaces", &PlayerFootsteps::definedSurfaces);
    type.Field("defaultSurfaceIndex", &PlayerFootsteps::defaultSurfaceIndex);
    type.Field("allowAnimEvent", &PlayerFootsteps::allowAnimEvent);
    type.Field("animationsInBlend", &PlayerFootsteps::animationsInBlend);
    type.Field("distanceBetweenStepsWalk", &PlayerFootsteps::distanceBetweenStepsWalk);
    type.Field("distanceBetweenStepsSlow", &PlayerFootsteps::distanceBetweenStepsSlow);
    type.Field("distanceBetweenStepsSprint", &PlayerFootsteps::distanceBetweenStepsSprint);
    type.Field("distanceBetweenStepsDash", &PlayerFootsteps::distanceBetweenStepsDash);
    type.Field("volume", &PlayerFootsteps::volume);
    type.Field("landVolumeMult", &PlayerFootsteps::landVolumeMult);
    type.Field("silentVolumeMult", &PlayerFootsteps::silentVolumeMult);
    type.Field("sprintVolumeMult", &PlayerFootsteps::sprintVolumeMult);
    type.Field("dashVolumeMult", &PlayerFootsteps::dashVolumeMult);
    type.Operation("Footstep", &PlayerFootsteps::Footstep);
}
VARUK_REGISTER(PlayerFootsteps);

void PlayerFootsteps::Validate(Validation& validation) const {
    // GroundStep falls back on this index without testing it again. An empty list fails too, as 0
    // < 0 is false.
    validation.Require(defaultSurfaceIndex >= 0 && defaultSurfaceIndex < std::ssize(definedSurfaces),
                       "has no surface at its defaultSurfaceIndex");
}

void PlayerFootsteps::OnStart() {
    movement = Get<PlayerMovement>();
    distanceBetweenSteps = distanceBetweenStepsWalk;
    // The water event is subscribed to only now, so a body that starts out in water makes no
    // splash.
    GameUtils::WaitAndCall(*this, kQuietStartSeconds, [this] {
        movement->OnWater.Add(this, &PlayerFootsteps::OnWaterChanged);
        inited = true;
    });
}

void PlayerFootsteps::OnFrame() {
    // A swimmer's feet make no steps, even where they touch the bed.
    if (!inited || isMuteAllFootsteps || movement->swimming) return;
    // std::exchange stores the new contact and returns the old one. Jumping counts as off the
    // ground although grounded may still hold just after take-off, so the end of a jump shows up
    // as a new contact.
    const bool wasGrounded =
        std::exchange(isGrounded, movement->grounded && !movement->jumping && !movement->falling);
    if (!isGrounded) return;
    if (wasGrounded) {
        if (movement->moving) AdvanceStride();
    } else if (std::exchange(firstGrounded, true)) {
        PlayStep(landVolumeMult);
    }
}

void PlayerFootsteps::OnWaterChanged(bool entered) {
    // A body that falls or jumps in is left to the landing step in OnFrame, which takes a water
    // clip as well while inWater is set.
    if (!entered || isMuteAllFootsteps || !movement->grounded || movement->falling || movement->jumping)
        return;
    stepCycleProgress = 0;
    PlayStep(GaitVolume());
}

void PlayerFootsteps::AdvanceStride() {
    // At a steady 4 m/s, a stride of 1.8 m fills in 0.45 s. Whatever goes beyond the stride is
    // dropped when the count returns to 0.
    stepCycleProgress += glm::length(movement->velocity) * Time::Delta();
    distanceBetweenSteps = Lerp(distanceBetweenSteps, StrideLength(), kStrideChangeRate * Time::Delta());
    if (stepCycleProgress <= distanceBetweenSteps) return;
    stepCycleProgress = 0;
    PlayStep(GaitVolume());
}

float PlayerFootsteps::StrideLength() const {
    if (movement->dashActive) return distanceBetweenStepsDash;
    if (movement->sprint) return distanceBetweenStepsSprint;
    return movement->crouched ? distanceBetweenStepsSlow : distanceBetweenStepsWalk;
}

// The factors multiply: a dash during a sprint gives 1.2 * 1.8 = 2.16 times the walking volume.
float PlayerFootsteps::GaitVolume() const {
    return (movement->slowWalking ? silentVolumeMult : 1) * (movement->sprint ? sprintVolumeMult : 1) *
           (movement->dashActive ? dashVolumeMult : 1);
}

void PlayerFootsteps::Footstep(AnimationEvent event) {
    // With three animations in the blend a clip needs a weight of at least a third: 0.5 * 3 = 1.5
    // counts, 0.25 * 3 = 0.75 does not.
    const bool counts = event.weight * static_cast<float>(animationsInBlend) >= 1;
    if (allowAnimEvent && counts && isGrounded && !isMuteAllFootsteps) PlayStep(GaitVolume());
}

void PlayerFootsteps::PlayStep(float loudness) {
    if (const Sound* clip = movement->inWater ? GameUtils::Random(waterFootsteps) : GroundStep())
        audioSource->PlayOneShot(clip, GameUtils::Random(volume) * loudness);
}

const Sound* PlayerFootsteps::GroundStep() const {
    const RayHit& ground = movement->groundHitInfo;
    const auto surfaces = SurfaceManager::Existing();
    int index = surfaces && ground ? surfaces->GetSurfaceIndex(*ground.collider, ground.point)
                                   : SurfaceManager::kUnknown;
    // Catches an unknown surface as well as an index past the end, so SurfaceManager may tell
    // apart more surfaces than are defined here.
    if (index < 0 || index >= std::ssize(definedSurfaces)) index = defaultSurfaceIndex;
    return GameUtils::Random(definedSurfaces[index].footsteps);
}

}  // namespace varuk
