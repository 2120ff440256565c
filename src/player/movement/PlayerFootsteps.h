#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace varuk {

class AudioSource;
class PlayerMovement;
class Sound;
struct AnimationEvent;

struct SurfaceDefinition {
    static void Describe(Type<SurfaceDefinition>& type);

    std::vector<const Sound*> footsteps;
};

/// Plays a step for each stride and for each landing, in the sound of the ground.
class PlayerFootsteps : public Component {
public:
    static void Describe(Type<PlayerFootsteps>& type);

    /// For the events of walking clips.
    void Footstep(AnimationEvent event);

    bool isMuteAllFootsteps = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void Validate(Validation& validation) const override;

    /// Wading in splashes at once.
    void OnWaterChanged(bool entered);
    void AdvanceStride();
    float StrideLength() const;
    /// How much louder than a walk the gait is.
    float GaitVolume() const;
    void PlayStep(float loudness);
    /// By the surface underfoot.
    const Sound* GroundStep() const;

    Handle<AudioSource> audioSource;
    /// Whatever the ground, while in water.
    std::vector<const Sound*> waterFootsteps;
    /// By surface index; see `SurfaceManager`.
    std::vector<SurfaceDefinition> definedSurfaces;
    int defaultSurfaceIndex = 0;
    bool allowAnimEvent = false;
    /// An event counts only from a clip that weighs at least its share among this many.
    int animationsInBlend = 1;
    float distanceBetweenStepsWalk = 1.8f;
    /// While crouched.
    float distanceBetweenStepsSlow = 1.8f;
    float distanceBetweenStepsSprint = 1.8f;
    float distanceBetweenStepsDash = 1.8f;
    /// From the softest step to the loudest.
    Vec2 volume{0.25f, 0.5f};
    float landVolumeMult = 2;
    float silentVolumeMult = 0.5f;
    float sprintVolumeMult = 1.2f;
    float dashVolumeMult = 1.8f;

    Handle<PlayerMovement> movement;
    bool inited = false;
    bool isGrounded = false;
    /// The first touch of the ground is silent.
    bool firstGrounded = false;
    float stepCycleProgress = 0;
    float distanceBetweenSteps = 0;
};

}  // namespace varuk
