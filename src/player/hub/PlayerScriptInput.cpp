#include "combat/punch/PlayerPunchScript.h"
#include "engine/Engine.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"
#include "world/placement/ObjectPlacer.h"

namespace varuk {
namespace {

constexpr const char* kFreeCursorSource = "free-cursor";

void ThrowOrSwitch(const InputManager& input, PickupPlaceScript& hands) {
    const float scroll = input.GetItemChangeInput();
    const int key = input.GetSelectItemInput();
    if (input.dropInputAction->WasPressed()) {
        hands.ThrowHeldObj();
    } else if (scroll != 0) {
        hands.TrySwitchItem(scroll < 0 ? hands.NextItem() : hands.PrevItem());
    } else if (key > 0) {
        hands.TrySwitchItem(key - 1);
    }
}

void TurnGhost(const InputManager& input, ObjectPlacer& placer) {
    if (input.rotatePickupAction->WasPressed()) placer.SnapRotate();
    if (input.rotatePositiveAction->IsHeld()) placer.TryAddRotation(true);
    if (input.rotateNegativeAction->IsHeld()) placer.TryAddRotation(false);
}

}  // namespace

void PlayerScript::RouteInput() {
    const InputManager& input = *playerMovementScript->inputManager;
    PickupPlaceScript& hands = *pickupScript;
    FreeCursorWhileHeld(input);

    // The frame before counts too, or the button that closes a screen would also act in the world.
    const bool mayAct = IsInWorld() && !playerActionsDisabled && Time::Scale() != 0;
    if (std::exchange(couldAct, mayAct) && mayAct) {
        if (input.rotatePositiveAction->WasPressed()) hands.TryInteractPickable();
        if (input.fireInputAction->WasPressed() && playerPunchScript) playerPunchScript->StartPunching();
        if (input.pickupAction->WasPressed()) hands.TryPickupOrPlace();
        // A punch does not hold these up: the key that takes up the bat in the middle of a fight must not be
        // lost, and with empty hands there is nothing to throw.
        if (!hands.IsHeldInteractInteracting()) {
            ThrowOrSwitch(input, hands);
            if (input.rotateNegativeAction->WasPressed()) hands.TrySecondaryInteractPicable();
        }
        if (hands.Placer().CanPlace()) TurnGhost(input, hands.Placer());
        if (input.f1Action->WasPressed()) ToggleF1();
    }

    // Letting go always counts, or a window that came up meanwhile would leave the button stuck.
    if (input.rotatePositiveAction->WasReleased()) hands.TryReleaseInteractPickable();
    if (input.pickupAction->WasReleased()) hands.LetGoPickupBtn();
}

void PlayerScript::FreeCursorWhileHeld(const InputManager& input) {
    const bool frees = input.freeCursorAction && input.freeCursorAction->IsHeld() && IsInWorld() &&
                       !The<Display>().IsMobile();
    if (std::exchange(isCursorFreed, frees) == frees) return;
    // The mouse's movement would turn the view as the cursor goes, and its click would also punch.
    SetCursor(frees, kFreeCursorSource);
    SetLook(!frees, kFreeCursorSource);
    SetPlayerActions(!frees, kFreeCursorSource);
}

void PlayerScript::AnimHandDown() {
    pickupScript->AnimHandDown();
}

void PlayerScript::AnimHandUp() {
    pickupScript->AnimHandUp();
}

void PlayerScript::RefreshHeldItem() {
    pickupScript->RefreshHeldItem();
}

bool PlayerScript::IsHeldToolInUse() const {
    return pickupScript->IsHeldInteractInteracting();
}

void PlayerScript::StartHandInteractPickableAnim(std::string_view animTriggerName,
                                                 std::string_view speedModifierName, float speedModifier) {
    pickupScript->StartHandInteractPickableAnim(animTriggerName, speedModifierName, speedModifier);
}

void PlayerScript::SetPlayerHandVisible(bool isHandModelVisible) {
    pickupScript->SetPlayerHandVisible(isHandModelVisible);
}

RayHit PlayerScript::GetRaycastHitInFrontOfPlayer(float distance, Triggers triggers) const {
    return Physics::Raycast({playerCamera->Position(), GetObject().Forward()}, distance,
                            {pickupScript->RaycastLayerMask(), triggers});
}

}  // namespace varuk
