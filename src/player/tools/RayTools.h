#pragma once

#include "player/tools/HeldTools.h"
#include "player/tools/ToolAim.h"

namespace varuk {

/// Acts at once on the target that the player looks at.
class InteractablePickableWithRaycastBaseClass : public InteractableHeldPickableBaseClass, public ToolAim {
public:
    using ImpliedBase = InteractablePickableWithRaycastBaseClass;

    static void Describe(Type<InteractablePickableWithRaycastBaseClass>& type);

    void Interact() override;
    bool CanInteract() const override { return !isInteracting && HasAim(); }
    void SetCurrentlyHeld(bool value) override;
    virtual void CheckRaycastAndInteract() { Strike(); }

protected:
    void OnFrame() override;
    bool MayStart() const { return !canOnlyStartInteractWhenLookingAtTarget || CanInteract(); }
    /// Acts on the target in reach, with its sound, and tells where; empty when there is none.
    RayHit Strike(std::optional<int> amount = {});

    /// For the action alone; the highlight goes by the hands' own mask.
    std::optional<LayerMask> customRaycastLayerMask;
    std::string audioID;
};

/// Plays an animation, of the item or of the hand, whose events strike and end the action.
class InteractablePickableWithAnimRaycastBaseClass : public InteractablePickableWithRaycastBaseClass {
public:
    using ImpliedBase = InteractablePickableWithAnimRaycastBaseClass;

    static void Describe(Type<InteractablePickableWithAnimRaycastBaseClass>& type);

    void Interact() override;
    void AnimEventCheckRaycastAndInteract() { CheckRaycastAndInteract(); }
    void AnimEventDoneInteract();

protected:
    void Validate(Validation& validation) const override;

    bool useHandAnim = false;
    std::string handAnimTriggerName;
    std::string handAnimSpeedModifierName;
    Handle<Animator> anim;
    float animSpeedModifier = 1;
    bool destroyAfterInteract = false;
};

/// Has two actions, each of which acts at once on the target that the player looks at.
class MultiInteractablePickableWithRaycastBaseClass : public MultiInteractHeldPickableBaseClass,
                                                      public ToolAim {
public:
    using ImpliedBase = MultiInteractablePickableWithRaycastBaseClass;

    static void Describe(Type<MultiInteractablePickableWithRaycastBaseClass>& type);

    void Interact() override;
    void SecondaryInteract() override;
    bool CanInteract() const override { return !(isInteracting && isSecondaryInteracting) && HasAim(); }
    void SetCurrentlyHeld(bool value) override;
    virtual void CheckRaycastAndInteract() { Strike(); }
    virtual void SecondaryCheckRaycastAndInteract() { Strike(); }

protected:
    void OnFrame() override;
    bool MayStart() const { return !canOnlyStartInteractWhenLookingAtTarget || CanInteract(); }
    void Strike(std::optional<int> amount = {});
};

/// Has two animated actions, each of which strikes as it ends.
class MultiInteractablePickableWithAnimRaycastBaseClass
    : public MultiInteractablePickableWithRaycastBaseClass {
public:
    using ImpliedBase = MultiInteractablePickableWithAnimRaycastBaseClass;

    static void Describe(Type<MultiInteractablePickableWithAnimRaycastBaseClass>& type);

    void Interact() override;
    void SecondaryInteract() override;
    virtual void AnimEventDoneInteract();
    virtual void AnimEventDoneSecondaryInteract();

protected:
    Handle<Animator> anim;
    bool destroyAfterInteract = false;
};

}  // namespace varuk
