/*
 * Finds what the player looks at and picks up, places and throws it. In each frame a ray gives the
 * object in view while the hand is empty; a press takes it, at once or after a hold, or places
 * what is held. A pickup fills the selected slot, the inventory's list, the hand and the HUD
 * together. Placing, throwing and releasing all end in EmptyHand. A pickup or throw clears
 * canPickupThrowSwitch, which refuses the next one until it is set again.
 */
#include "player/hands/PickupPlaceScript.h"

#include "core/audio/AudioManager.h"
#include "core/roles/ProgressRole.h"
#include "core/roles/StallRole.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "player/hands/FirstPersonHand.h"
#include "player/hands/HandsHud.h"
#include "quests/manager/QuestManager.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "ui/notices/Notices.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"
#include "world/placement/ObjectPlacer.h"
#include "world/placement/PlacedObjectStorage.h"

namespace varuk {
namespace {

constexpr float kHoldSeconds = 0.5f;

struct CurrentHands {
    Handle<PickupPlaceScript> hands;
};

// The stall's opening hours bind only an object that is placed; one that lies loose can be taken
// at any time.
bool IsHeldByOpenStall(const PickablesScript& pickable) {
    return pickable.IsPlaced() && pickable.itemToPlace->onlyPickupPlaceWhenLaundryClosed &&
           StallRole::IsStallOpen();
}

// An object without a keeper refuses nothing, and the keeper of a loose object is not asked.
bool RefusesPickUp(const PickablesScript& pickable) {
    const auto keeper = pickable.Get<ICanPickablePickedUp>();
    return pickable.IsPlaced() && keeper && !keeper->CanPickUp();
}

}  // namespace

void PickupPlaceScript::Describe(Type<PickupPlaceScript>& type) {
    type.Field("raycastLayerMask", &PickupPlaceScript::raycastLayerMask);
    type.Field("pickupLayers", &PickupPlaceScript::pickupLayers);
    type.Field("raycastDist", &PickupPlaceScript::raycastDist);
    type.Field("objPlacerScript", &PickupPlaceScript::objPlacerScript).Required();
    type.Field("hand", &PickupPlaceScript::hand).Required();
    type.Field("maxHandItems", &PickupPlaceScript::maxHandItems);
    type.Field("detectThrowLayers", &PickupPlaceScript::detectThrowLayers);
    type.Field("throwForce", &PickupPlaceScript::throwForce);
    type.Field("disableThrowRaycastDist", &PickupPlaceScript::disableThrowRaycastDist);
    type.Field("disableThrowMaxXLookAngle", &PickupPlaceScript::disableThrowMaxXLookAngle);
    type.Field("OnHandsLoaded", &PickupPlaceScript::OnHandsLoaded);
    type.State("currSelectedItemIdx", &PickupPlaceScript::currSelectedItemIdx);
    type.State("heldObj", &PickupPlaceScript::heldObj);
    type.State("lookedAt", &PickupPlaceScript::previouslyLookedAtObject);
    type.State("canPickupThrowSwitch", &PickupPlaceScript::canPickupThrowSwitch);
    type.Operation("AnimEventStartInteractPickable", &PickupPlaceScript::AnimEventStartInteractPickable);
    type.Operation("AnimEventDoneInteractPickable", &PickupPlaceScript::AnimEventDoneInteractPickable);
}
VARUK_REGISTER(PickupPlaceScript);

void PickupPlaceScript::Validate(Validation& validation) const {
    // At least 1, because NextItem and PrevItem divide by it, and at most the 30 places of
    // handItems: with 30 the highest index is 29.
    validation.Require(maxHandItems >= 1 && maxHandItems <= std::ssize(handItems),
                       "maxHandItems is out of range");
}

Handle<PickupPlaceScript> PickupPlaceScript::Current() {
    return The<CurrentHands>().hands;
}

void PickupPlaceScript::OnCreate() {
    // The hands created last are the ones that Current gives.
    The<CurrentHands>().hands = this;
    playerCamera = GetInParent<Camera>()->GetObject();
}

void PickupPlaceScript::OnFrame() {
    // Has to run before ContinueHold: when the look leaves the object, LookAt ends the hold, so
    // ContinueHold can use the looked-at object without a check.
    LookAt(heldObj ? nullptr : FindLookedAt());
    if (isHoldingPickupBtn) ContinueHold();
    HandsHud::ShowPlacing(*objPlacerScript);
}

Handle<Object> PickupPlaceScript::GetCurrHeldItem() const {
    return Selected() ? &Selected()->GetObject() : nullptr;
}

const BuildItem* PickupPlaceScript::GetCurrHeldItemData() const {
    return Selected() ? Selected()->itemToPlace : nullptr;
}

Handle<IItemProperties> PickupPlaceScript::GetCurrHeldItemProperty() const {
    return Selected() ? Selected()->Get<IItemProperties>() : nullptr;
}

Handle<PickablesScript> PickupPlaceScript::FindLookedAt() const {
    const RayHit hit = Physics::Raycast(LookRay(), raycastDist, {raycastLayerMask});
    // The layer is checked after the ray and not in its mask, so an object that cannot be picked
    // up still blocks the view of one behind it.
    if (!hit || !pickupLayers.Contains(hit.collider->GetObject().GetLayer())) return nullptr;
    const auto pickable = hit.collider->GetInParent<PickablesScript>();
    const bool isFree = pickable && pickable->IsRunning() && !pickable->GetObject().IsBeingDestroyed();
    // An object bound by the open stall counts as not seen and gets no name or hover. One that its
    // keeper refuses is still shown, and is turned down at the press.
    return isFree && !IsHeldByOpenStall(*pickable) ? pickable : nullptr;
}

void PickupPlaceScript::LookAt(Handle<PickablesScript> pickable) {
    // A stale handle counts as a change even if nothing is looked at now, so the name of a
    // destroyed object is taken off the HUD.
    if (pickable.Get() == previouslyLookedAtObject.Get() && !previouslyLookedAtObject.IsStale()) return;
    // Comes before the field changes, because it stops the shake of the object still stored there.
    LetGoPickupBtn();
    if (previouslyLookedAtObject) previouslyLookedAtObject->Unhovered();
    previouslyLookedAtObject = pickable;
    HandsHud::ShowLookedAt(pickable);
    if (pickable) pickable->Hovered();
}

void PickupPlaceScript::TryPickupOrPlace() {
    if (heldObj) return objPlacerScript->PlaceGhostObject();

    const Handle<PickablesScript> pickable = previouslyLookedAtObject;
    // The look dates from the last frame and the stall may have opened since, so it is asked
    // again.
    if (!pickable || RefusesPickUp(*pickable) || IsHeldByOpenStall(*pickable)) return;
    // The hold is asked for only when the item wants it and is placed; a loose one comes up at the
    // first press.
    if (!pickable->itemToPlace->needHoldToPickup || !pickable->IsPlaced()) return PickUp(*pickable);
    // A table that seats nobody may be moved to where it does, or the tutorial could not go on.
    const auto table = pickable->GetObject().Get<VarukRestoTable>();
    // During the tutorial an active table, or an object that is no table, gets the notice; an
    // inactive table goes on to the hold.
    if (ProgressRole::IsTutorialRunning() && !(table && !table->IsTableActive())) {
        return ShowNotice("finish-tutorial-first");
    }

    isHoldingPickupBtn = true;
    pickupHoldTimer = 0;
    HandsHud::ShowHold(0);
    pickable->SetShake(true);
}

void PickupPlaceScript::ContinueHold() {
    // With frames of 0.2 s the timer reads 0.2, 0.4 and 0.6, so the third frame passes the 0.5 s
    // and picks up.
    pickupHoldTimer += Time::Delta();
    HandsHud::ShowHold(pickupHoldTimer / kHoldSeconds);
    if (pickupHoldTimer < kHoldSeconds) return;
    // Ends the hold whatever comes next, so an object that is refused now is not asked again in
    // the next frame.
    LetGoPickupBtn();
    // A guest may have sat down meanwhile.
    if (!RefusesPickUp(*previouslyLookedAtObject)) PickUp(*previouslyLookedAtObject);
}

void PickupPlaceScript::LetGoPickupBtn() {
    if (!std::exchange(isHoldingPickupBtn, false)) return;
    HandsHud::ShowHold({});
    if (previouslyLookedAtObject) previouslyLookedAtObject->SetShake(false);
}

void PickupPlaceScript::PickUp(PickablesScript& pickable) {
    // Asks the selected slot and not heldObj, which during a switch still belongs to the slot
    // before. A filled slot must not be written over.
    if (!canPickupThrowSwitch || !hasLoadedHandObj || Selected()) return;
    canPickupThrowSwitch = false;
    LookAt(nullptr);
    pickable.OnItemPickedUp();

    // Stored before the inventory is told, so that whatever its list calls back finds the slot
    // filled.
    handItems[currSelectedItemIdx] = pickable;
    // The hands stay busy after this method returns; the end of the flight calls FreeHands.
    hand->Catch(pickable, [this] { FreeHands(); });
    InventoryManager::Instance()->ListHandItem.AddItemToSlot({pickable.itemToPlace, {}, pickable.GetObject()},
                                                             currSelectedItemIdx,
                                                             ItemSourceChangeEnum::Pickables);
    Hold(pickable);
    HandsHud::ShowHeld(&pickable);
    PlaySFX("Pickup");
}

void PickupPlaceScript::PlaceObject(Object& placedObj, bool isKinematicAfterPlace) {
    PickablesScript& pickable = *placedObj.Get<PickablesScript>();
    pickable.SetFrozen(isKinematicAfterPlace);
    pickable.RestoreLayers();
    // Listeners run before SetIsPlaced and SurveyPlace, so they cannot count on the results of
    // either.
    pickable.OnPlaced.Raise();
    pickable.SetIsPlaced(true);
    pickable.SurveyPlace();
    EmptyHand("Place");
    CreditTutorialTable(placedObj);
}

void PickupPlaceScript::CreditTutorialTable(const Object& placedObj) {
    const auto table = placedObj.Get<VarukRestoTable>();
    // Only a table on the dining floor seats the tutorial's customer.
    if (!table || !table->IsTableActive() || !ProgressRole::IsTutorialRunning()) return;
    const auto tutorial = QuestStoryTutorialSceneInstance::Find();
    const auto quests = QuestManager::Existing();
    if (!tutorial || !quests) return;
    // Until tutorial-2 is claimed a table goes to PlaceTableBeforeQ3, and from then until
    // tutorial-3 is claimed to PlaceTableProgressQ3. After both it counts for nothing.
    if (!quests->IsCompletedQuestClaimed("tutorial-2")) {
        tutorial->PlaceTableBeforeQ3();
    } else if (!quests->IsCompletedQuestClaimed("tutorial-3")) {
        tutorial->PlaceTableProgressQ3();
    }
}

bool PickupPlaceScript::HasRoomToThrow() const {
    const float pitch = playerCamera->Euler().x;
    // Angles wrap at 360, so a look 30 degrees to the other side of level reads 330 and must pass.
    // With the default limit of 60, a pitch of 75 is refused.
    if (pitch > disableThrowMaxXLookAngle && pitch <= 270) return false;
    return !Physics::Raycast(LookRay(), disableThrowRaycastDist, {detectThrowLayers, Triggers::Ignore});
}

void PickupPlaceScript::ThrowHeldObj() {
    if (!heldObj || heldObj->itemToPlace->cantBeThrown || !canPickupThrowSwitch || !HasRoomToThrow()) return;
    canPickupThrowSwitch = false;

    PickablesScript& pickable = *heldObj;
    Object& thrown = pickable.GetObject();
    // The parent changes first, because the rest scale is set as a local one and would otherwise
    // be taken relative to the holder.
    thrown.SetParent(PlacedObjectStorage::ObjectParent());
    thrown.SetLocalScale(pickable.RestScale());
    // One unit ahead lies within the default 1.35 that HasRoomToThrow has just tested along the
    // same ray.
    thrown.SetPosition(LookRay().At(1));
    // Stands the object upright and turns it back toward the player: a camera yaw of 200 gives 20,
    // the opposite heading. A wall object keeps its rotation.
    if (!pickable.itemToPlace->isWallObject) thrown.SetEuler({0, playerCamera->Euler().y - 180, 0});
    // Has to come before the impulse, since a kinematic body does not answer to forces.
    pickable.SetFrozen(false);
    if (const auto body = thrown.Get<RigidBody>()) {
        body->SetConstraints({});
        // An impulse is divided by the mass, so at the default force of 9.75 a body of mass 2
        // gains a speed of 4.875.
        body->AddForce(LookRay().direction * throwForce, ForceMode::Impulse);
    }
    pickable.RestoreLayers();
    EmptyHand("Throw");
    pickable.Thrown();
}

void PickupPlaceScript::ReleaseHeldObj(std::string_view sfxIDToPlay) {
    if (!Selected()) return;
    Discard(currSelectedItemIdx);
    EmptyHand(sfxIDToPlay.empty() ? "Place" : sfxIDToPlay);
}

// Unlike ReleaseHeldObj, this selects the slot again instead of going through EmptyHand, and asks
// for no sound itself.
void PickupPlaceScript::DestroyCurrHeldItem() {
    if (!Selected() || Selected()->isNotDestroyable) return;
    Discard(currSelectedItemIdx);
    RemoveCurrentlyHeldItem();
    RefreshHeldItem();
}

void PickupPlaceScript::EmptyHand(std::string_view sound) {
    // A flight still under way would go on moving an object that has left the hand.
    hand->LetGo();
    RemoveCurrentlyHeldItem();
    // During a switch the hand is still on its way down. A raise now would take the place of that
    // movement, whose callback would then not be called.
    if (!isSwitching) RaiseHands();
    PlaySFX(sound);
}

}  // namespace varuk
