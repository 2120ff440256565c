/*
 * Turns the use of a held tool into a strike on the target that the player looks at. While a tool
 * is held, OnFrame keeps the looked-at target up to date. The plain tools strike inside Interact,
 * while the animated ones only set a flag and a trigger there and leave the strike and the end of
 * the action to animation events. They all go through the virtual CheckRaycastAndInteract or its
 * secondary twin, which is the place for a subclass to change what a strike does.
 */
#include "player/tools/RayTools.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "player/hands/PickupPlaceScript.h"

namespace varuk {

void InteractablePickableWithRaycastBaseClass::Describe(
    Type<InteractablePickableWithRaycastBaseClass>& type) {
    using Self = InteractablePickableWithRaycastBaseClass;
    type.Base<InteractableHeldPickableBaseClass>();
    DescribeAim(type);
    type.Field("customRaycastLayerMask", &Self::customRaycastLayerMask);
    type.Field("audioID", &Self::audioID).Names(AssetIds<Sound>());
}
VARUK_REGISTER(InteractablePickableWithRaycastBaseClass);

void InteractablePickableWithRaycastBaseClass::OnFrame() {
    if (currentlyHeld) SetLookedAt(TargetOf(CastLook()));
}

void InteractablePickableWithRaycastBaseClass::SetCurrentlyHeld(bool value) {
    currentlyHeld = value;
    // At once, since a tool that is put away gets no more frames.
    if (!value) SetLookedAt(nullptr);
}

void InteractablePickableWithRaycastBaseClass::Interact() {
    // MayStart asks for a target only if canOnlyStartInteractWhenLookingAtTarget is set. Otherwise
    // the action goes ahead without one, and Strike simply finds nothing.
    if (MayStart()) CheckRaycastAndInteract();
}

// Casts again instead of reusing the highlighted target, because this cast takes
// customRaycastLayerMask. A hit on something that is no target gives an empty result and no sound,
// just like a miss.
RayHit InteractablePickableWithRaycastBaseClass::Strike(std::optional<int> amount) {
    const RayHit hit = CastLook(customRaycastLayerMask);
    const auto target = TargetOf(hit);
    if (!target) return {};
    target->Interacted(amount);
    if (!audioID.empty()) PlaySFX(audioID);
    return hit;
}

void InteractablePickableWithAnimRaycastBaseClass::Describe(
    Type<InteractablePickableWithAnimRaycastBaseClass>& type) {
    using Self = InteractablePickableWithAnimRaycastBaseClass;
    type.Base<InteractablePickableWithRaycastBaseClass>();
    type.Field("useHandAnim", &Self::useHandAnim);
    type.Field("handAnimTriggerName", &Self::handAnimTriggerName);
    type.Field("handAnimSpeedModifierName", &Self::handAnimSpeedModifierName);
    type.Field("anim", &Self::anim);
    type.Field("animSpeedModifier", &Self::animSpeedModifier);
    type.Field("destroyAfterInteract", &Self::destroyAfterInteract);
    type.Operation("AnimEventCheckRaycastAndInteract", &Self::AnimEventCheckRaycastAndInteract);
    type.Operation("AnimEventDoneInteract", &Self::AnimEventDoneInteract);
}
VARUK_REGISTER(InteractablePickableWithAnimRaycastBaseClass);

// Interact relies on this: it uses anim without a check when useHandAnim is off, and the trigger
// name when it is on.
void InteractablePickableWithAnimRaycastBaseClass::Validate(Validation& validation) const {
    validation.Require(useHandAnim ? !handAnimTriggerName.empty() : anim != nullptr,
                       "without an animation its action would never end");
}

void InteractablePickableWithAnimRaycastBaseClass::Interact() {
    if (!MayStart()) return;
    // Stays set until AnimEventDoneInteract, and CanInteract is false for that time. An animation
    // without that event would leave the tool busy.
    isInteracting = true;
    if (useHandAnim) {
        // Returns here because anim may be null when the hand plays the animation.
        return PickupPlaceScript::Current()->StartHandInteractPickableAnim(
            handAnimTriggerName, handAnimSpeedModifierName, animSpeedModifier);
    }
    anim->SetTrigger("interact");
    // A modifier of 0 or less falls back to normal speed, since at 0 the animation would stand
    // still and its end event would not come.
    anim->SetSpeed(animSpeedModifier > 0 ? animSpeedModifier : 1);
}

void InteractablePickableWithAnimRaycastBaseClass::AnimEventDoneInteract() {
    isInteracting = false;
    // The item is used up even if the strike found no target, as nothing here depends on a hit.
    if (destroyAfterInteract) UseUp();
    // Undoes the speed set in Interact. With useHandAnim that speed was never touched, and there
    // may be no anim.
    if (!useHandAnim) anim->SetSpeed(1);
}

void MultiInteractablePickableWithRaycastBaseClass::Describe(
    Type<MultiInteractablePickableWithRaycastBaseClass>& type) {
    type.Base<MultiInteractHeldPickableBaseClass>();
    DescribeAim(type);
}
VARUK_REGISTER(MultiInteractablePickableWithRaycastBaseClass);

void MultiInteractablePickableWithRaycastBaseClass::OnFrame() {
    // The highlight finds its target through Lookup::BodyObject, while Strike uses the default
    // lookup of TargetOf. A change to one does not carry over to the other.
    if (currentlyHeld) SetLookedAt(TargetOf(CastLook(), Lookup::BodyObject));
}

void MultiInteractablePickableWithRaycastBaseClass::SetCurrentlyHeld(bool value) {
    currentlyHeld = value;
    if (!value) SetLookedAt(nullptr);
}

void MultiInteractablePickableWithRaycastBaseClass::Interact() {
    if (MayStart()) CheckRaycastAndInteract();
}

void MultiInteractablePickableWithRaycastBaseClass::SecondaryInteract() {
    if (MayStart()) SecondaryCheckRaycastAndInteract();
}

void MultiInteractablePickableWithRaycastBaseClass::Strike(std::optional<int> amount) {
    if (const auto target = TargetOf(CastLook())) target->Interacted(amount);
}

void MultiInteractablePickableWithAnimRaycastBaseClass::Describe(
    Type<MultiInteractablePickableWithAnimRaycastBaseClass>& type) {
    using Self = MultiInteractablePickableWithAnimRaycastBaseClass;
    type.Base<MultiInteractablePickableWithRaycastBaseClass>();
    type.Field("anim", &Self::anim).Required();
    type.Field("destroyAfterInteract", &Self::destroyAfterInteract);
    type.Operation("AnimEventDoneInteract", &Self::AnimEventDoneInteract);
    type.Operation("AnimEventDoneSecondaryInteract", &Self::AnimEventDoneSecondaryInteract);
}
VARUK_REGISTER(MultiInteractablePickableWithAnimRaycastBaseClass);

void MultiInteractablePickableWithAnimRaycastBaseClass::Interact() {
    // CanInteract refuses only while both actions run, so one action may start during the other.
    if (!MayStart()) return;
    isInteracting = true;
    anim->SetTrigger("interact");
}

void MultiInteractablePickableWithAnimRaycastBaseClass::SecondaryInteract() {
    if (!MayStart()) return;
    isSecondaryInteracting = true;
    anim->SetTrigger("secondInteract");
}

void MultiInteractablePickableWithAnimRaycastBaseClass::AnimEventDoneInteract() {
    // The strike lands at the end of the animation, on whatever the player looks at by then, which
    // need not be what was in view at the press. It comes before UseUp, so the item is spent only
    // after it has acted.
    CheckRaycastAndInteract();
    isInteracting = false;
    if (destroyAfterInteract) UseUp();
}

void MultiInteractablePickableWithAnimRaycastBaseClass::AnimEventDoneSecondaryInteract() {
    SecondaryCheckRaycastAndInteract();
    isSecondaryInteracting = false;
    // The same setting covers both actions, so a secondary action spends the item too.
    if (destroyAfterInteract) UseUp();
}

}  // namespace varuk
