/*
 * Runs the actions of held items: Interact marks the item busy and starts its animation, and
 * AnimEventDoneInteract frees it again and may remove it from the hand.
 */
#include "player/tools/HeldTools.h"

#include "core/texts/TextTable.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Sprite.h"
#include "player/hands/PickupPlaceScript.h"

namespace varuk {

void InteractableHeldPickableBaseClass::Describe(Type<InteractableHeldPickableBaseClass>& type) {
    using Self = InteractableHeldPickableBaseClass;
    type.Field("interactionBtnSprite", &Self::interactionBtnSprite);
    type.Field("interactionPCHintStringID", &Self::interactionPCHintStringID).Required().Names(TextIds());
    type.State("isInteracting", &Self::isInteracting);
}

// The hand may be empty or hold something else by now, and the comparison keeps that other item
// from being destroyed.
void InteractableHeldPickableBaseClass::UseUp() const {
    const auto hands = PickupPlaceScript::Current();
    if (hands && hands->GetCurrHeldItem() == &GetObject()) hands->DestroyCurrHeldItem();
}

void InteractablePickableWithAnimBaseClass::Describe(Type<InteractablePickableWithAnimBaseClass>& type) {
    using Self = InteractablePickableWithAnimBaseClass;
    type.Base<InteractableHeldPickableBaseClass>();
    type.Field("anim", &Self::anim).Required();
    type.Field("destroyAfterInteract", &Self::destroyAfterInteract);
    type.Operation("AnimEventDoneInteract", &Self::AnimEventDoneInteract);
}
// Of the three classes only this one can be created as it stands; the others leave methods pure
// virtual.
VARUK_REGISTER(InteractablePickableWithAnimBaseClass);

void InteractablePickableWithAnimBaseClass::Interact() {
    isInteracting = true;
    anim->SetTrigger("interact");
}

// Until this is called, CanInteract stays false and a second press finds the item busy; enabling
// the item anew also clears the flag.
void InteractablePickableWithAnimBaseClass::AnimEventDoneInteract() {
    isInteracting = false;
    if (destroyAfterInteract) UseUp();
}

void MultiInteractHeldPickableBaseClass::Describe(Type<MultiInteractHeldPickableBaseClass>& type) {
    using Self = MultiInteractHeldPickableBaseClass;
    type.Base<InteractableHeldPickableBaseClass>();
    type.Field("secondaryInteractionBtnSprite", &Self::secondaryInteractionBtnSprite);
    type.Field("secondaryInteractPCHintStringID", &Self::secondaryInteractPCHintStringID)
        .Required()
        .Names(TextIds());
}

}  // namespace varuk
