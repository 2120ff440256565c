#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class BuildItem;
class NavObstacle;
class Outline;
class PickupListener;
class ShakeEffect;
class Template;
struct RayHit;

inline constexpr Layer kHeldItemLayer{6};
inline constexpr Layer kPickableLayer{12};

enum class PickableHandHeldIdleAnimTypeEnum { None, Broom, Roller, Wrench };

/// Lets a placed item refuse to be picked up, as a table with guests does.
class ICanPickablePickedUp {
public:
    virtual bool CanPickUp() const = 0;

protected:
    virtual ~ICanPickablePickedUp() = default;
};

/// For an item with a part that stays on the floor, whatever the item stands on.
class IHasFloorObj {
public:
    virtual void SetFloorObjPos() = 0;

protected:
    virtual ~IHasFloorObj() = default;
};

struct DestroyEffectOptions {
    bool onGround = false;
    bool callOnDestroyedEvent = true;
};

/// Makes an object an item. It stands placed, is held, or lies loose after a throw; see docs/hands.md.
class PickablesScript : public Component {
public:
    static void Describe(Type<PickablesScript>& type);

    bool IsPlaced() const { return isPlaced; }
    /// Only a placed item listens to the hands and stands in the way of walkers.
    void SetIsPlaced(bool value);
    /// Whether the look ray takes it for an item.
    void SetPickable(bool state) { GetObject().SetLayer(state ? kPickableLayer : Layer{}); }

    // Through the hands.

    /// Also calls off a destruction that a throw has begun.
    void OnItemPickedUp();
    void Thrown();
    /// Notes the layers of the object and its descendants, and moves them all to the held layer.
    void SetListLayers();
    /// Gives them back after the next step, by when a thrown item has cleared the player.
    void RestoreLayers();
    /// The scale that it has in the world.
    Vec3 RestScale() const { return restScale; }

    // Being looked at.

    void Hovered();
    void Unhovered();
    void SetOutline(bool active);
    void SetShake(bool active);

    // Standing on things.

    /// Takes note of the place where it has been put or loaded: the three calls below.
    void SurveyPlace();
    void GetInitialYHeight();
    void DetectIsPlacedOnOtherPickable();
    void SetDayNightActivator();
    void SetObjectsWhenPlacedOnPickable(bool isActive);
    /// Settles it on the next surface down, shortly. False without a player, whose placer knows the surfaces.
    bool ObjBelowPickedUp();
    /// Does nothing without a rigid body.
    void SetFrozen(bool frozen);

    /// Does not destroy the object.
    void SpawnDestroyParticle(DestroyEffectOptions options = {});

    const BuildItem* itemToPlace = nullptr;

    // How it is carried. What is left out follows from its size; see `FirstPersonHand`.
    std::optional<Vec3> positionOnCam;
    std::optional<Vec3> rotationOnCam;
    std::optional<Vec3> globalScaleOnCam;
    std::optional<bool> isHeldOnHandModel;
    PickableHandHeldIdleAnimTypeEnum handIdleAnimType = PickableHandHeldIdleAnimTypeEnum::None;

    bool isNotDestroyable = false;
    bool destroyOnSpecificSpot = false;
    /// Seconds from a throw until it vanishes; negative for never.
    float destroyOnThrowDelay = -1;

    Event<> onItemPickedUp;
    Event<> OnPlaced;
    Event<> OnThrown;
    Event<> OnLoadedAsPlacedItem;
    Event<> OnLoadedAsHandItem;
    Event<> OnDestroyed;
    Event<> OnHovered;
    Event<> OnUnhovered;
    Event<> onThrowDestroy;

private:
    friend class TriggerPlaceThrown;

    void OnCreate() override;
    void OnStart() override;

    void VanishAfter(float seconds);
    RayHit FindSurfaceBelow() const;
    Routine Resettle();
    Routine RestoreLayersAfterStep();

    const Template* trashedEffect = nullptr;
    std::vector<Handle<Object>> deactivateWhenPlacedOnPickable;
    Handle<Outline> outline;
    Handle<ShakeEffect> shakeScript;
    Handle<NavObstacle> nmObstacle;

    Handle<PickupListener> pickupListener;
    bool isPlaced = false;
    float initialYHeight = 0;
    Vec3 restScale{1};
    std::vector<std::pair<Handle<Object>, Layer>> objLayers;
    RoutineId layerRestore;
    Tween vanishing;
};

/// Marks an item that a scene starts with, directly below its `PlacedObjectStorage`.
class PickableObjInSceneScript : public Component {
public:
    static void Describe(Type<PickableObjInSceneScript>& type);

    /// Unique in the whole game.
    std::string objId;
};

}  // namespace varuk
