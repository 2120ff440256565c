#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class BuildItem;
class Camera;
class Material;
class PlaceObjCollisionDetector;
struct RayHit;

/// Points to which a ghost on this surface snaps.
class ObjectPlacerSurfaceGrid : public Component {
public:
    static void Describe(Type<ObjectPlacerSurfaceGrid>& type);

    /// The point itself when there are none.
    Vec3 Nearest(Vec3 point) const;

private:
    std::vector<Handle<Object>> gridPos;
};

/// Shows a ghost of the held item on the surface that the player looks at, and puts the item there.
class ObjectPlacer : public Component {
public:
    enum class PlaceMode { mousePos, screenCenter };
    enum class RotationMode { snap, facePlacer, continuous };

    static void Describe(Type<ObjectPlacer>& type);
    /// The heading from `other` to `target`, plus a quarter turn.
    static float GetFaceToRotation(const Object& target, const Object& other);

    void SetObjectToPlace(const BuildItem* item, Object* obj);
    void SetObjectToPlaceAndCreateGhost(const BuildItem* item);
    /// Shows or hides the ghost.
    void Toggle(bool val);
    void Toggle() { Toggle(!canPlace); }
    void Enable(bool val);
    bool IsActive() const { return isActive; }

    /// Whether the ghost is shown.
    bool CanPlace() const { return canPlace; }
    bool IsOnSurface() const { return isOnSurface; }
    bool IsGhostColliding() const { return isGhostColliding; }
    /// Does nothing unless the ghost is on a surface and free. Without a held object, as in free building, it
    /// puts down a new copy of the item.
    void PlaceGhostObject();

    /// On to the next quarter turn.
    void SnapRotate();
    /// One frame's worth of turning.
    void TryAddRotation(bool isPositive);
    void AddRotation(float mult, float amount);

    void SetPlaceMode(PlaceMode pm) { placeInScreenCenter = pm == PlaceMode::screenCenter; }
    void SetRotaionMode(RotationMode rm);
    LayerMask PlaceableLayer() const { return placeableLayer; }

    Event<> OnGhostObjectCreation;
    Event<> OnGhostObjectDestroy;
    Event<> OnGhostObjectPlace;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void Validate(Validation& validation) const override;

    void CreateGhostObject();
    void DestroyGhostObject();
    void PlaceNewCopy();
    void MoveGhostObject();
    Ray LookRay() const;
    bool Suits(const RayHit& hit) const;
    Quat AlignedTo(Vec3 normal) const;
    void FacePlayer();
    void StopFacingPlayer();

    /// The one above it unless given.
    Handle<Camera> cam;
    LayerMask placeableLayer;
    LayerMask raycastLayers;
    /// The solids that an item cannot share a place with.
    LayerMask blockingLayers;
    float maxPlaceDistance = 10;
    bool placeInScreenCenter = false;
    bool faceMeOnPickupUntilManualRotate = false;
    bool faceMeOnlyOnPickup = false;
    bool faceMe = false;
    /// Added to the player's heading, it turns an item's front towards them.
    float faceMeOffset = -90;
    bool resetRotationAfterPlace = false;
    bool useContinuousRotation = false;
    float continuousRotationSpeed = 7;
    const Material* placeableMat = nullptr;
    const Material* unplaceableMat = nullptr;

    const BuildItem* objectToPlace = nullptr;
    Handle<Object> heldObj;
    bool isActive = true;
    bool canPlace = false;
    bool isGhostColliding = false;
    bool isOnSurface = false;
    /// Degrees about the surface's normal.
    float objectSnapCurrentRotaion = 0;
    /// On the pivot that carries the ghost.
    Handle<PlaceObjCollisionDetector> ghostObjInstance;
};

}  // namespace varuk
