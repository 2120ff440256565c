/*
 * Keeps an item's side effects in step with its state: placing switches the pickup listener, the
 * walkers' obstacle and the rating bonus together, a pick-up calls off a pending destruction, and
 * a throw may begin one. In the hand the parts share the held layer, and their own layers wait in
 * a list until a step after the release. Surveying a place records the height over the surface
 * below, which later resettles the item when its support goes. The surface queries need the
 * current hands' placer and find nothing without it.
 */
#include "world/pickables/PickablesScript.h"

#include "core/game/GameManager.h"
#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Outline.h"
#include "player/hands/LookOutline.h"
#include "player/hands/PickupPlaceScript.h"
#include "progression/rating/RatingManager.h"
#include "world/clock/DayNightObjectActivator.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickupListeners.h"
#include "world/pickables/ShakeEffect.h"
#include "world/placement/ObjectPlacer.h"

namespace varuk {
namespace {

constexpr float kGroundEffectHeight = 0.1f;
constexpr float kSurfaceRayLength = 10;
/// An item's origin usually lies in the very surface that it stands on, where a ray would not see that.
constexpr float kSurfaceRayLift = 0.02f;

}  // namespace

void PickablesScript::Describe(Type<PickablesScript>& type) {
    // Ahead of its listener, which must be switched off before it can subscribe.
    type.Order(-1);
    type.Field("itemToPlace", &PickablesScript::itemToPlace).Required();
    type.Field("positionOnCam", &PickablesScript::positionOnCam);
    type.Field("rotationOnCam", &PickablesScript::rotationOnCam);
    type.Field("globalScaleOnCam", &PickablesScript::globalScaleOnCam);
    type.Field("isHeldOnHandModel", &PickablesScript::isHeldOnHandModel);
    type.Field("handIdleAnimType", &PickablesScript::handIdleAnimType);
    type.Field("trashedEffect", &PickablesScript::trashedEffect);
    type.Field("isNotDestroyable", &PickablesScript::isNotDestroyable);
    type.Field("destroyOnSpecificSpot", &PickablesScript::destroyOnSpecificSpot);
    type.Field("destroyOnThrowDelay", &PickablesScript::destroyOnThrowDelay);
    type.Field("deactivateWhenPlacedOnPickable", &PickablesScript::deactivateWhenPlacedOnPickable);
    // These three may stay empty here, as OnCreate then looks for them on the object itself.
    type.Field("outline", &PickablesScript::outline);
    type.Field("shakeScript", &PickablesScript::shakeScript);
    type.Field("nmObstacle", &PickablesScript::nmObstacle);

    type.Field("onItemPickedUp", &PickablesScript::onItemPickedUp);
    type.Field("OnPlaced", &PickablesScript::OnPlaced);
    type.Field("OnThrown", &PickablesScript::OnThrown);
    type.Field("OnLoadedAsPlacedItem", &PickablesScript::OnLoadedAsPlacedItem);
    type.Field("OnLoadedAsHandItem", &PickablesScript::OnLoadedAsHandItem);
    type.Field("OnDestroyed", &PickablesScript::OnDestroyed);
    type.Field("OnHovered", &PickablesScript::OnHovered);
    type.Field("OnUnhovered", &PickablesScript::OnUnhovered);
    type.Field("onThrowDestroy", &PickablesScript::onThrowDestroy);

    type.State("isPlaced", &PickablesScript::isPlaced);
    type.Operation("SetPickable", &PickablesScript::SetPickable);
}
VARUK_REGISTER(PickablesScript);

void PickablesScript::OnCreate() {
    if (!outline) outline = Get<Outline>();
    if (!shakeScript) shakeScript = Get<ShakeEffect>();
    if (!nmObstacle) nmObstacle = Get<NavObstacle>();
    pickupListener = Get<PickupListener>();
    // The listener starts in step with the flag; left enabled on an unplaced item, it would
    // subscribe to the hands.
    if (pickupListener) pickupListener->SetEnabled(isPlaced);
    // Noted at creation, so that a later change of scale, by a shake for instance, does not alter
    // what RestScale() returns.
    restScale = GetObject().LocalScale();
}

void PickablesScript::OnStart() {
    const auto game = GameManager::Existing();
    if (!outline || !game) return;
    outline->color = game->pickableOutlineColor;
    outline->width = game->pickableOutlineWidth;
}

void PickablesScript::SetIsPlaced(bool value) {
    isPlaced = value;
    if (pickupListener) pickupListener->SetEnabled(value);
    if (nmObstacle) nmObstacle->SetEnabled(value);
    // What stands placed makes the stall more popular.
    const auto rating = RatingManager::Existing();
    // Items without a positive bonus are left out of the rating both ways, so nothing is removed
    // that was not added.
    if (!rating || !itemToPlace || itemToPlace->ratingIncrease <= 0) return;
    if (value) {
        // The object's id goes in with the item's, and the removal below must name the same pair.
        rating->AddXPIncrease(itemToPlace->ItemID(), GetObject().Id(), itemToPlace->ratingIncrease);
    } else {
        rating->RemoveXPIncrease(itemToPlace->ItemID(), GetObject().Id());
    }
}

// The countdown is cancelled before the event, so nothing can destroy the item once it is in the
// hand. Handlers of the event still see IsPlaced() as it was, because the flag drops after them.
void PickablesScript::OnItemPickedUp() {
    vanishing.Cancel();
    onItemPickedUp.Raise();
    SetIsPlaced(false);
}

void PickablesScript::Thrown() {
    OnThrown.Raise();
    // Zero counts as a delay too and goes through the timer; the default of -1 leaves the item
    // lying.
    if (destroyOnThrowDelay >= 0) VanishAfter(destroyOnThrowDelay);
}

// A new call replaces the running countdown. If a throw has set 5 seconds and TriggerPlaceThrown
// asks for 1 second after 2 have passed, the item vanishes at 3 seconds, not at 5.
void PickablesScript::VanishAfter(float seconds) {
    vanishing.Cancel();
    vanishing = After(seconds, [this] {
        SpawnDestroyParticle();
        onThrowDestroy.Raise();
        // Comes last, so that the effect can read the position and the handlers of both events
        // still find the object.
        GetObject().Destroy();
    });
}

void PickablesScript::SpawnDestroyParticle(DestroyEffectOptions options) {
    Vec3 position = Position();
    // A fixed height in the world, not an offset from the item; x and z stay those of the item.
    if (options.onGround) position.y = kGroundEffectHeight;
    if (trashedEffect) trashedEffect->Spawn({.position = position});
    if (options.callOnDestroyedEvent) OnDestroyed.Raise();
}

void PickablesScript::SetListLayers() {
    // A restore may still be waiting from a throw just before; it would take the parts off the
    // held layer while they are in the hand.
    StopRoutine(layerRestore);
    for (Object* part : GetObject().Subtree()) {
        // Parts already on the held layer are not noted. When an item is caught again before the
        // restore ran, the list still has their real layers, and the held layer must not be
        // recorded as one of them.
        if (part->GetLayer() != kHeldItemLayer) objLayers.emplace_back(part, part->GetLayer());
        part->SetLayer(kHeldItemLayer);
    }
}

void PickablesScript::RestoreLayers() {
    layerRestore = StartRoutine(RestoreLayersAfterStep());
}

Routine PickablesScript::RestoreLayersAfterStep() {
    co_await NextStep();
    // The exchange empties the list, so the next pick-up starts with a fresh one. A part destroyed
    // in the meantime is skipped.
    for (const auto& [part, layer] : std::exchange(objLayers, {})) {
        if (part) part->SetLayer(layer);
    }
    // What was added in the hand has no layer of its own to go back to.
    for (Object* part : GetObject().Subtree()) {
        // The root has its own layer back by now, so the additions can take it over.
        if (part->GetLayer() == kHeldItemLayer) part->SetLayer(GetObject().GetLayer());
    }
}

void PickablesScript::Hovered() {
    OnHovered.Raise();
    SetOutline(true);
}

void PickablesScript::Unhovered() {
    OnUnhovered.Raise();
    SetOutline(false);
}

void PickablesScript::SetOutline(bool active) {
    SetLookOutline(outline, active);
}

void PickablesScript::SetShake(bool active) {
    if (shakeScript) shakeScript->SetShaking(active);
}

void PickablesScript::SetFrozen(bool frozen) {
    const auto body = Get<RigidBody>();
    if (!body) return;
    body->SetKinematic(frozen);
    // In the hand it must follow the camera exactly, and in flight it must not stutter.
    body->SetInterpolated(!frozen);
}

void PickablesScript::SurveyPlace() {
    GetInitialYHeight();
    DetectIsPlacedOnOtherPickable();
    SetDayNightActivator();
}

// Casts from 0.02 above the origin, so a surface exactly at the origin is still hit, and skips the
// item's own colliders. Taking the first hit left counts on the hits being listed from near to
// far.
RayHit PickablesScript::FindSurfaceBelow() const {
    const auto hands = PickupPlaceScript::Current();
    if (!hands) return {};
    const Ray down{Position() + kUp * kSurfaceRayLift, -kUp};
    for (const RayHit& hit :
         Physics::RaycastAll(down, kSurfaceRayLength, {hands->Placer().PlaceableLayer()})) {
        if (!hit.collider->GetObject().IsWithin(GetObject())) return hit;
    }
    // An empty hit tests as false, and the callers then leave everything as it was.
    return {};
}

void PickablesScript::GetInitialYHeight() {
    // With the origin at 1.2 over a table top at 0.9 this stores 0.3, and Resettle later puts the
    // item at 0.3 over a floor at 0.
    if (const RayHit below = FindSurfaceBelow()) initialYHeight = Position().y - below.point.y;
}

// The listed objects are switched on when the surface belongs to no item, and off when it is part
// of one.
void PickablesScript::DetectIsPlacedOnOtherPickable() {
    if (const RayHit below = FindSurfaceBelow())
        SetObjectsWhenPlacedOnPickable(!below.collider->GetInParent<PickablesScript>());
}

void PickablesScript::SetDayNightActivator() {
    // Inactive children are included, because the step before may just have switched some of them
    // off.
    for (const auto& activator : GetAllInChildren<DayNightObjectActivator>(Search::IncludeInactive))
        activator->DetectLightSwitchArea();
}

void PickablesScript::SetObjectsWhenPlacedOnPickable(bool isActive) {
    SetAllActive(deactivateWhenPlacedOnPickable, isActive);
}

// True tells that the attempt has begun, not that a surface was found. On false,
// KinematicReleaseScript unfreezes the item instead, so that it falls.
bool PickablesScript::ObjBelowPickedUp() {
    if (!PickupPlaceScript::Current()) return false;
    StartRoutine(Resettle());
    return true;
}

Routine PickablesScript::Resettle() {
    // By then a support that is being destroyed has gone.
    co_await EndOfFrame();
    co_await EndOfFrame();
    const RayHit below = FindSurfaceBelow();
    // Checked after the waits, as the item may have been picked up during them; moving it then
    // would tear it out of the hand.
    if (!below || GetObject().GetLayer() == kHeldItemLayer) co_return;
    GetObject().SetPosition(below.point + kUp * initialYHeight);
    // The new surface may differ in kind from the old one, such as the floor instead of a table.
    DetectIsPlacedOnOtherPickable();
    if (const auto floorPart = Get<IHasFloorObj>()) floorPart->SetFloorObjPos();
}

void PickableObjInSceneScript::Describe(Type<PickableObjInSceneScript>& type) {
    type.Field("objId", &PickableObjInSceneScript::objId).Required();
}
VARUK_REGISTER(PickableObjInSceneScript);

}  // namespace varuk
