/*
 * Passes button presses and animation events on to the tool in the hand, and does nothing when no
 * tool of the needed kind is held. The tool is heldInteractable, which Select clears at the start
 * of a switch and Hold sets again, so late animation events do not reach a tool being put away.
 */
#include "engine/animation/Animator.h"
#include "player/hands/FirstPersonHand.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/tools/RayTools.h"

namespace varuk {
namespace {

template <class Kind>
Kind* As(Handle<InteractableHeldPickableBaseClass> tool) {
    // A null handle and a tool of another kind both come out as null, so callers need one check
    // for both.
    return dynamic_cast<Kind*>(tool.Get());
}

}  // namespace

bool PickupPlaceScript::IsHeldInteractInteracting() const {
    return heldInteractable && heldInteractable->IsInteracting();
}

bool PickupPlaceScript::IsHeldInteractSecondaryInteracting() const {
    const auto* tool = As<MultiInteractHeldPickableBaseClass>(heldInteractable);
    return tool && tool->IsSecondaryInteracting();
}

void PickupPlaceScript::TryInteractPickable() {
    // A press is dropped while the tool is still interacting or the hands are busy; it is not kept
    // for later.
    if (heldInteractable && !IsHeldInteractInteracting() && canPickupThrowSwitch)
        heldInteractable->Interact();
}

void PickupPlaceScript::TryReleaseInteractPickable() {
    if (IsHeldInteractInteracting() && canPickupThrowSwitch) heldInteractable->ReleaseInteract();
}

void PickupPlaceScript::TrySecondaryInteractPicable() {
    auto* tool = As<MultiInteractHeldPickableBaseClass>(heldInteractable);
    // It is the primary action that blocks the secondary one here; a secondary action already
    // running is not tested.
    if (tool && !tool->IsInteracting() && canPickupThrowSwitch) tool->SecondaryInteract();
}

void PickupPlaceScript::AnimEventStartInteractPickable() {
    if (auto* tool = As<InteractablePickableWithAnimRaycastBaseClass>(heldInteractable))
        tool->AnimEventCheckRaycastAndInteract();
}

void PickupPlaceScript::AnimEventDoneInteractPickable() {
    if (auto* tool = As<InteractablePickableWithAnimRaycastBaseClass>(heldInteractable))
        tool->AnimEventDoneInteract();
}

void PickupPlaceScript::StartHandInteractPickableAnim(std::string_view animTriggerName,
                                                      std::string_view speedModifierName,
                                                      float speedModifier) {
    hand->HandAnimator().SetTrigger(animTriggerName);
    // Also a speed of 1, or a plain tool would keep the pace of the better one before it.
    if (!speedModifierName.empty()) hand->HandAnimator().SetFloat(speedModifierName, speedModifier);
}

void PickupPlaceScript::SetPlayerHandVisible(bool isHandModelVisible) {
    hand->SetVisible(isHandModelVisible);
}

RayHit PickupPlaceScript::GetRaycastHitInteractPickable(const ToolRay& ray) const {
    // A distance or layer mask left unset in the ray falls back to this script's own.
    return Physics::Raycast(LookRay(), ray.distance.value_or(raycastDist),
                            {ray.layers.value_or(raycastLayerMask), ray.triggers});
}

Vec3 PickupPlaceScript::GetCenterOfScreen() const {
    // A point in the world, 1000 units along the look ray, and not a position in pixels.
    return LookRay().At(1000);
}

}  // namespace varuk
