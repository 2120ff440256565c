/*
 * Keeps a ghost of the chosen item under the player's look and puts the real item where the ghost
 * stands. Once an item is set and Toggle has turned placing on, each late frame casts the look
 * ray, poses the ghost's pivot on a suitable surface and tests it for overlaps. PlaceGhostObject
 * relies on the two flags which that leaves behind, then either moves the held object to the
 * ghost's pose or spawns a copy there. The turning methods share one angle, which is applied at
 * the next move.
 */
#include "world/placement/ObjectPlacer.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "player/hands/PickupPlaceScript.h"
#include "world/items/BuildItem.h"
#include "world/placement/Ghost.h"
#include "world/placement/PlacedObjectStorage.h"

namespace varuk {
namespace {

const Vec3 kOutOfSight{0, -100, 0};
/// The least upward part of a floor's normal, and the most of a wall's.
constexpr float kLevel = 0.9f;
// As 0.9 is the cosine of about 26 degrees and 0.25 the sine of about 14, a floor may slope by the
// first angle and a wall lean by the second.
constexpr float kUpright = 0.25f;
/// After everything that moves the camera, or the ghost would trail a frame behind the look.
constexpr int kAfterCameras = 500;

}  // namespace

void ObjectPlacerSurfaceGrid::Describe(Type<ObjectPlacerSurfaceGrid>& type) {
    type.Field("gridPos", &ObjectPlacerSurfaceGrid::gridPos);
}
VARUK_REGISTER(ObjectPlacerSurfaceGrid);

// Compares distances in world space; of equally near places, the first in the list wins.
Vec3 ObjectPlacerSurfaceGrid::Nearest(Vec3 point) const {
    if (gridPos.empty()) return point;
    const auto distance = [point](Handle<Object> place) { return glm::distance(place->Position(), point); };
    return std::ranges::min(gridPos, {}, distance)->Position();
}

void ObjectPlacer::Describe(Type<ObjectPlacer>& type) {
    type.Order(kAfterCameras);
    type.Field("cam", &ObjectPlacer::cam);
    type.Field("placeableLayer", &ObjectPlacer::placeableLayer);
    type.Field("raycastLayers", &ObjectPlacer::raycastLayers);
    type.Field("blockingLayers", &ObjectPlacer::blockingLayers);
    type.Field("maxPlaceDistance", &ObjectPlacer::maxPlaceDistance);
    type.Field("placeInScreenCenter", &ObjectPlacer::placeInScreenCenter);
    type.Field("faceMeOnPickupUntilManualRotate", &ObjectPlacer::faceMeOnPickupUntilManualRotate);
    type.Field("faceMeOnlyOnPickup", &ObjectPlacer::faceMeOnlyOnPickup);
    type.Field("faceMe", &ObjectPlacer::faceMe);
    type.Field("faceMeOffset", &ObjectPlacer::faceMeOffset);
    type.Field("resetRotationAfterPlace", &ObjectPlacer::resetRotationAfterPlace);
    type.Field("useContinuousRotation", &ObjectPlacer::useContinuousRotation);
    type.Field("continuousRotationSpeed", &ObjectPlacer::continuousRotationSpeed);
    type.Field("placeableMat", &ObjectPlacer::placeableMat).Required();
    type.Field("unplaceableMat", &ObjectPlacer::unplaceableMat).Required();
    type.Field("OnGhostObjectCreation", &ObjectPlacer::OnGhostObjectCreation);
    type.Field("OnGhostObjectDestroy", &ObjectPlacer::OnGhostObjectDestroy);
    type.Field("OnGhostObjectPlace", &ObjectPlacer::OnGhostObjectPlace);
    type.State("canPlace", &ObjectPlacer::canPlace);
    type.State("isOnSurface", &ObjectPlacer::isOnSurface);
    type.State("isGhostColliding", &ObjectPlacer::isGhostColliding);
    type.State("objectSnapCurrentRotaion", &ObjectPlacer::objectSnapCurrentRotaion);
}
VARUK_REGISTER(ObjectPlacer);

// Under faceMe each move of the ghost sets the angle anew, so turns added between frames would be
// lost.
void ObjectPlacer::Validate(Validation& validation) const {
    validation.Require(!faceMe || !useContinuousRotation,
                       "Settings conflict, faceMe mode can't be enabled in continuous rotation");
}

void ObjectPlacer::OnCreate() {
    if (!cam) cam = GetInParent<Camera>();
}

void ObjectPlacer::OnLateFrame() {
    if (!canPlace || !objectToPlace) return;
    // The ghost belongs to the scene, which the player may have left.
    if (!ghostObjInstance) CreateGhostObject();
    MoveGhostObject();
}

void ObjectPlacer::OnDestroy() {
    DestroyGhostObject();
}

// A refused item leaves the former item and held object in place. A ghost already shown is not
// rebuilt here, and a null object selects the copying branch of PlaceGhostObject.
void ObjectPlacer::SetObjectToPlace(const BuildItem* item, Object* obj) {
    if (!item || !item->IsValid()) return Log::Error("Invalid item!");
    objectToPlace = item;
    heldObj = obj;
}

void ObjectPlacer::SetObjectToPlaceAndCreateGhost(const BuildItem* item) {
    SetObjectToPlace(item, nullptr);
    // The comparison keeps a refused item from rebuilding the former item's ghost. The new ghost
    // follows the look only while canPlace is set, which is Toggle's work.
    if (item && item == objectToPlace) CreateGhostObject();
}

// Turning on without an item logs an error but leaves canPlace set, so the ghost appears in the
// late frame after an item is set.
void ObjectPlacer::Toggle(bool val) {
    canPlace = val;
    val ? CreateGhostObject() : DestroyGhostObject();
}

void ObjectPlacer::Enable(bool val) {
    isActive = val;
    // Enabling also starts without a ghost; it takes a later Toggle(true) to show one.
    Toggle(false);
}

void ObjectPlacer::CreateGhostObject() {
    DestroyGhostObject();
    if (!objectToPlace) return Log::Error("No item to instantiate! Aborting ghost creation.");

    Object& pivot = PivotHelper::MakeGhost(*objectToPlace).GetObject();
    // The pivot must still be at the origin here, since the detector records its boxes in world
    // space.
    ghostObjInstance = pivot.Add<PlaceObjCollisionDetector>([this](PlaceObjCollisionDetector& detector) {
        detector.awayFromSurface = objectToPlace->isWallObject ? kForward : kUp;
        detector.blockingLayers = blockingLayers;
        detector.placeableMat = placeableMat;
        detector.unplaceableMat = unplaceableMat;
    });
    // Takes effect with the next ghost: PlaceNewCopy keeps its ghost, and so its angle.
    if (resetRotationAfterPlace) objectSnapCurrentRotaion = 0;
    OnGhostObjectCreation.Raise();

    // Each new ghost resumes the facing that a manual turn ended. Wall items are left out because
    // their angle is a roll about the wall's normal, not a heading.
    if (faceMeOnPickupUntilManualRotate) faceMe = !objectToPlace->isWallObject;
    if (faceMeOnlyOnPickup && !objectToPlace->isWallObject) FacePlayer();
    // Otherwise the ghost would stay at the origin until the next late frame.
    MoveGhostObject();
}

// Clears the flags and the handle before raising the event, so listeners find no ghost, and raises
// it only if there was one. It leaves canPlace alone: while that is set, OnLateFrame builds
// another ghost.
void ObjectPlacer::DestroyGhostObject() {
    isOnSurface = false;
    isGhostColliding = false;
    const auto ghost = std::exchange(ghostObjInstance, nullptr);
    if (!ghost) return;
    ghost->GetObject().Destroy();
    OnGhostObjectDestroy.Raise();
}

Ray ObjectPlacer::LookRay() const {
    if (!placeInScreenCenter) return cam->ScreenRay(The<Input>().MousePosition());
    return {cam->Position(), cam->GetObject().Forward()};
}

void ObjectPlacer::MoveGhostObject() {
    if (faceMe) FacePlayer();
    const RayHit hit = Physics::Raycast(LookRay(), maxPlaceDistance, {raycastLayers, Triggers::Ignore});
    Object& pivot = ghostObjInstance->GetObject();
    // Only the first thing hit counts. An unsuitable one hides the ghost even if a good surface
    // lies behind it.
    isOnSurface = hit && Suits(hit);
    if (isOnSurface) {
        const auto grid = hit.collider->Get<ObjectPlacerSurfaceGrid>();
        pivot.SetPose(grid ? grid->Nearest(hit.point) : hit.point, AlignedTo(hit.normal));
    } else {
        pivot.SetPosition(kOutOfSight);
    }
    // Must follow the new pose, as the detector tests the boxes where the pivot stands now.
    isGhostColliding = ghostObjInstance->Detect();
}

bool ObjectPlacer::Suits(const RayHit& hit) const {
    const Object& surface = hit.collider->GetObject();
    if (!placeableLayer.Contains(surface.GetLayer())) return false;

    const BuildItem& item = *objectToPlace;
    // A table stands in for floor, wall and ceiling alike, so the normal decides: its top takes
    // floor items, its sides wall items and its underside ceiling items.
    const bool isTable = surface.Tag() == "PlaceableTableGround" && !item.notPlaceableOnTable;
    const float up = hit.normal.y;
    if (item.isWallObject) return std::abs(up) <= kUpright && (isTable || surface.Tag() == "PlaceableWall");
    if (item.isCeilingObject) return up <= -kLevel && (isTable || surface.Tag() == "PlaceableCeiling");
    return up >= kLevel && (isTable || surface.Tag() == "PlaceableGround");
}

Quat ObjectPlacer::AlignedTo(Vec3 normal) const {
    if (objectToPlace->isWallObject)
        return LookRotation(normal) * AngleAxis(objectSnapCurrentRotaion, kForward);
    // Straight down has no one shortest turn from straight up, so the half turn is spelt out.
    const Quat level = AngleAxis(objectToPlace->isCeilingObject ? 180 : 0, kForward);
    // The rightmost turn acts first: the item spins about its own +Y, is flipped if it hangs, then
    // tilts to the surface. For a level ceiling the tilt is nothing, as the flipped up already
    // equals the normal.
    return FromToRotation(level * kUp, normal) * level * AngleAxis(objectSnapCurrentRotaion, kUp);
}

void ObjectPlacer::FacePlayer() {
    // Starting from zero makes this repeatable each frame. With the camera at 120 and the offset
    // at -90 the angle becomes 30, or -30 for a ceiling item.
    objectSnapCurrentRotaion = 0;
    AddRotation(1, cam->GetObject().Euler().y + faceMeOffset);
}

void ObjectPlacer::StopFacingPlayer() {
    // A faceMe set in any other way survives manual turning, and the next move overwrites the
    // turned angle.
    if (faceMeOnPickupUntilManualRotate) faceMe = false;
}

void ObjectPlacer::SnapRotate() {
    StopFacingPlayer();
    // From 100 it goes to 180, from exactly 90 also to 180, and from 300 to 360, which wraps to 0.
    objectSnapCurrentRotaion = Repeat(90 * (std::floor(objectSnapCurrentRotaion / 90) + 1), 360);
}

void ObjectPlacer::TryAddRotation(bool isPositive) {
    AddRotation(isPositive ? 1 : -1, continuousRotationSpeed * Time::Delta());
    StopFacingPlayer();
}

void ObjectPlacer::AddRotation(float mult, float amount) {
    // A ceiling item's +Y points down, so the sign is reversed to keep the turn the same way round
    // in the world.
    const bool isUpsideDown = objectToPlace && objectToPlace->isCeilingObject;
    objectSnapCurrentRotaion += (isUpsideDown ? -mult : mult) * amount;
}

void ObjectPlacer::SetRotaionMode(RotationMode rm) {
    useContinuousRotation = rm == RotationMode::continuous;
    faceMe = rm == RotationMode::facePlacer;
}

float ObjectPlacer::GetFaceToRotation(const Object& target, const Object& other) {
    // Height is dropped, so only the heading counts: a target straight along +Z gives 0 + 90 = 90.
    return ToEuler(LookRotation(Flat(target.Position() - other.Position()))).y + 90;
}

void ObjectPlacer::PlaceGhostObject() {
    if (!ghostObjInstance || !isOnSurface || isGhostColliding) return;
    if (!heldObj) return PlaceNewCopy();

    const Object& ghost = ghostObjInstance->Get<PivotHelper>()->Ghost();
    // Clearing heldObj first gives the object up before listeners run. Its pose and scale must be
    // copied before the ghost is destroyed.
    Object& placed = *std::exchange(heldObj, nullptr);
    placed.SetParent(PlacedObjectStorage::ObjectParent());
    placed.SetPose(ghost.Position(), ghost.Rotation());
    placed.SetLocalScale(ghost.LocalScale());
    DestroyGhostObject();
    OnGhostObjectPlace.Raise();
    Get<PickupPlaceScript>()->PlaceObject(placed, objectToPlace->IsKinematicOnPlace());
}

void ObjectPlacer::PlaceNewCopy() {
    if (!objectToPlace || !objectToPlace->GetTemplate()) return;
    const Object& ghost = ghostObjInstance->Get<PivotHelper>()->Ghost();
    // Spawned from the full template, not from the ghost, so it has the components that the ghost
    // was stripped of.
    Object& placed = objectToPlace->GetTemplate()->Spawn({.parent = PlacedObjectStorage::ObjectParent()});
    placed.SetPose(ghost.Position(), ghost.Rotation());
    placed.SetLocalScale(ghost.LocalScale());
    // The ghost stays, for the next copy.
    OnGhostObjectPlace.Raise();
}

}  // namespace varuk
