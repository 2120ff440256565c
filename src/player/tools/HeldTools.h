#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Animator;
class Sprite;

/// Gives an item an action, which the player starts while holding it. Tools that aim are in RayTools.h.
class InteractableHeldPickableBaseClass : public Component {
public:
    using ImpliedBase = InteractableHeldPickableBaseClass;

    static void Describe(Type<InteractableHeldPickableBaseClass>& type);

    virtual void Interact() = 0;
    /// The input was let go during the action.
    virtual void ReleaseInteract() {}
    virtual bool CanInteract() const = 0;
    virtual void SetCurrentlyHeld(bool value) { currentlyHeld = value; }
    /// While it is, the hands neither switch nor throw.
    bool IsInteracting() const { return isInteracting; }

    const Sprite* interactionBtnSprite = nullptr;
    std::string interactionPCHintStringID;

protected:
    /// A tool that was put away in the middle of an action comes out idle.
    void OnEnable() override { isInteracting = false; }
    /// Removes the tool from the hand, if it still is there.
    void UseUp() const;

    bool isInteracting = false;
    bool currentlyHeld = false;
};

/// Its action is an animation of the item, without a target.
class InteractablePickableWithAnimBaseClass : public InteractableHeldPickableBaseClass {
public:
    using ImpliedBase = InteractablePickableWithAnimBaseClass;

    static void Describe(Type<InteractablePickableWithAnimBaseClass>& type);

    void Interact() override;
    bool CanInteract() const override { return !isInteracting; }
    virtual void AnimEventDoneInteract();

protected:
    Handle<Animator> anim;
    bool destroyAfterInteract = false;
};

/// A tool with a second action.
class MultiInteractHeldPickableBaseClass : public InteractableHeldPickableBaseClass {
public:
    using ImpliedBase = MultiInteractHeldPickableBaseClass;

    static void Describe(Type<MultiInteractHeldPickableBaseClass>& type);

    virtual void SecondaryInteract() = 0;
    bool IsSecondaryInteracting() const { return isSecondaryInteracting; }

    const Sprite* secondaryInteractionBtnSprite = nullptr;
    std::string secondaryInteractPCHintStringID;

protected:
    void OnEnable() override { isInteracting = isSecondaryInteracting = false; }

    bool isSecondaryInteracting = false;
};

}  // namespace varuk
