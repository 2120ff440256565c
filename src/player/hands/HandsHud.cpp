/*
 * Turns the state of the hands into calls on the HUD's hand hints: what is looked at, how far a
 * hold has got, what the selected slot has and whether the ghost can be placed. The hints are
 * looked up anew on each call and nothing is kept between calls, so the callers must report every
 * change themselves.
 */
#include "player/hands/HandsHud.h"

#include "player/tools/HeldTools.h"
#include "ui/hud/GameHud.h"
#include "ui/hud/HandHints.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickablesScript.h"
#include "world/placement/ObjectPlacer.h"

namespace varuk::HandsHud {
namespace {

HandHints* Hints() {
    const auto screens = GameUIScreensManager::Existing();
    return screens ? &screens->Hud().Hands() : nullptr;
}

void ShowMouseActions(HandHints& hints, const PickablesScript* pickable) {
    const auto tool = pickable ? pickable->Get<InteractableHeldPickableBaseClass>() : nullptr;
    const auto second = pickable ? pickable->Get<MultiInteractHeldPickableBaseClass>() : nullptr;
    hints.SetMainInteractablePickableBtn(tool != nullptr, tool ? tool->interactionBtnSprite : nullptr);
    hints.SetSecondaryInteractablePickableBtn(second != nullptr,
                                              second ? second->secondaryInteractionBtnSprite : nullptr);
    // Both are cleared before the branches, which touch them again only for a tool or an item that
    // can be placed. For an empty hand, or an item that is neither, this is the last word.
    hints.SetMouse1PCHint(false);
    hints.SetMouse2PCHint(false);
    if (tool) {
        hints.SetMouse1HintStringID(tool->interactionPCHintStringID);
        if (second) hints.SetMouse2HintStringID(second->secondaryInteractPCHintStringID);
    } else if (pickable && !pickable->itemToPlace->cantBePlaced) {
        hints.ResetMouse1HintStringID();
        hints.ResetMouse2HintStringID();
    }
}

}  // namespace

void ShowLookedAt(const PickablesScript* pickable) {
    HandHints* hints = Hints();
    if (!hints) return;
    hints->SetCrosshair(pickable != nullptr);
    hints->SetPickupBtnMobile(pickable != nullptr);
    // Null has to leave before the item is read below; the crosshair and the button have been
    // switched off by then.
    if (!pickable) return hints->HideItemName();
    hints->ShowItemName(pickable->itemToPlace->ItemNameID(), pickable->itemToPlace->itemNameTextColor);
}

void ShowHold(std::optional<float> progress) {
    // During a hold the value climbs from 0 and can end a little above 1: 0.52 s of a 0.5 s hold
    // gives 1.04. An empty value is sent when the hold ends, finished or not.
    if (HandHints* hints = Hints()) hints->SetPickupHold(progress);
}

void ShowHeld(const PickablesScript* pickable) {
    HandHints* hints = Hints();
    if (!hints) return;
    const BuildItem* item = pickable ? pickable->itemToPlace : nullptr;
    hints->SetHotbarItemNameText(item ? item->ItemNameID() : "");
    hints->SetHoldingObjectPCHint(item != nullptr);
    // Placing and throwing hang on separate flags, so an item that cannot be placed may still
    // offer the throw.
    hints->SetPlacePCHint(item && !item->cantBePlaced);
    hints->SetThrowPCHint(item && !item->cantBeThrown);
    hints->SetThrowUIMobile(item && !item->cantBeThrown);
    // Punching goes with the empty hand, so these two are the reverse of the holding hint.
    hints->SetPunchBtnMobile(item == nullptr);
    hints->SetPunchPCHint(item == nullptr);
    ShowMouseActions(*hints, pickable);
}

void ShowPlacing(const ObjectPlacer& placer) {
    HandHints* hints = Hints();
    if (!hints) return;
    // Placing needs a surface and a ghost that touches nothing, but turning needs only the
    // surface, so a blocked ghost can still be turned until it fits.
    hints->SetPlaceUIMobile(placer.IsOnSurface() && !placer.IsGhostColliding());
    hints->SetRotationUIMobile(placer.IsOnSurface());
}

}  // namespace varuk::HandsHud
