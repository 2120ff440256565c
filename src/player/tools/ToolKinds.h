#pragma once

#include "engine/scene/Event.h"
#include "engine/time/Random.h"
#include "player/tools/RayTools.h"
#include "player/tools/ToolsManager.h"

namespace varuk {

class AudioSource;
class ParticleEmitter;
class Picture;
class SpriteRenderer;

/// Scissors: cut with their damage.
class Gunting : public InteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<Gunting>& type);

    void CheckRaycastAndInteract() override { Strike(damage); }

private:
    int damage = 1;
};

/// The paint roller: rolls its value onto the wall and shows a spatter.
class Roller : public InteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<Roller>& type);

    void CheckRaycastAndInteract() override;
    void PlayInteractParticle();

private:
    Handle<ParticleEmitter> interactParticle;
    int interactValue = 1;
};

/// The wrench: turns with its value, and leaves its sparks where it struck while the hand moves on.
class Wrench : public InteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<Wrench>& type);

    void CheckRaycastAndInteract() override;

private:
    Handle<ParticleEmitter> interactParticle;
    int interactValue = 1;
};

/// The watering can: pours while the input is held, reaching what it pours on every half second.
class Wateringcan : public InteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<Wateringcan>& type);

    void Interact() override;
    void ReleaseInteract() override;
    /// From the pour.
    void StartInteracting();
    void StopInteracting();
    void PlayWateringParticle();
    void StopWateringParticle();
    bool IsPressInteracting() const { return isPressInteracting; }

private:
    void OnFrame() override;
    void OnDisable() override { StopInteracting(); }

    Handle<ParticleEmitter> wateringParticle;
    Handle<AudioSource> wateringSFXSource;
    int wateringValue = 0;
    bool isPressInteracting = false;
    float _timer = 0;
    int pressedFrame = -1;
    bool releasedEarly = false;
};

/// A picture of a stain, one of which is chosen each time it shows.
struct StainSprite {
    static void Describe(Type<StainSprite>& type);

    const Picture* icon = nullptr;
};

/// A stain that a brush cleans away.
class StainTargetInteractBroom : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<StainTargetInteractBroom>& type);

    void Interacted(std::optional<int> amount) override;

    /// Once, and then it forgets its listeners.
    Event<> OnCleaned;

private:
    void OnEnable() override;

    Handle<SpriteRenderer> icon;
    std::vector<StainSprite> iconsSprites;
    RandomStream looks;
};

/// Acts only for a tool that has reached a tier.
class GuntingInteractable : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<GuntingInteractable>& type);

    void Interacted(std::optional<int> amount) override;

    Event<int> OnInteract;

private:
    bool useMinLevel = false;
    ToolTypeEnum minLevelToolType = ToolTypeEnum::Gunting;
    /// A tier index, shown counted from 1.
    int minToolLevelToInteract = 0;
};

/// Passes on the tool's value.
class ToolInteract : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<ToolInteract>& type);

    void Interacted(std::optional<int> amount) override { onInteract.Raise(amount.value_or(0)); }

    Event<int> onInteract;
};

/// Tells that a tool reached it.
class GenericTargetInteractablePickable : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<GenericTargetInteractablePickable>& type);

    void Interacted(std::optional<int>) override { OnInteracted.Raise(); }

    Event<> OnInteracted;
};

/// For the scissors' animation to report its cut.
class GuntingAnimEvent : public Component {
public:
    static void Describe(Type<GuntingAnimEvent>& type);

    void OnStartCutting() { onStartInteract.Raise(); }
    void OnDoneCutting() { onDoneInteract.Raise(); }

    Event<> onStartInteract;
    Event<> onDoneInteract;
};

/// For the watering can's animation to report its pour.
class WateringCanAnimationEvent : public Component {
public:
    static void Describe(Type<WateringCanAnimationEvent>& type);

    void OnInteract() { onInteract.Raise(); }
    void OnPouringDoneCallback() { onPouringDone.Raise(); }
    void OnPullUpStartCallback() { onPullUp.Raise(); }
    void OnPullUpDoneCallback() { onInteractDone.Raise(); }

    Event<> onInteract;
    Event<> onPouringDone;
    Event<> onPullUp;
    Event<> onInteractDone;
};

}  // namespace varuk
