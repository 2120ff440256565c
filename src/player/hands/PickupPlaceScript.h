#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/scene/Event.h"

namespace varuk {

class BuildItem;
class FirstPersonHand;
class IItemProperties;
class InteractableHeldPickableBaseClass;
class ObjectPlacer;
class PickablesScript;

struct SwitchOptions {
    /// Switches although the hotbar is hidden.
    bool bypassHotbarInactive = false;
    bool playHandAnimIfEmptyToEmpty = false;
};

/// What is left out is as for the hands' own look ray.
struct ToolRay {
    std::optional<float> distance = {};
    std::optional<LayerMask> layers = {};
    Triggers triggers = Triggers::Hit;
};

/// The player's hands. The inventory owns the list of hand slots; the hands own the live object of each, show
/// the selected one, and pick up, place and throw. They hang below the camera along which they look.
class PickupPlaceScript : public Component {
public:
    static void Describe(Type<PickupPlaceScript>& type);
    /// Empty where there is no player.
    static Handle<PickupPlaceScript> Current();

    // What is in the selected slot; each is empty when that is.

    Handle<Object> GetCurrHeldItem() const;
    const BuildItem* GetCurrHeldItemData() const;
    Handle<IItemProperties> GetCurrHeldItemProperty() const;
    /// During a switch this still tells of the slot before.
    bool IsHoldingObject() const { return heldObj != nullptr; }
    /// False while the hands are busy: from the start of any movement to its end.
    bool CanPickupThrowSwitch() const { return canPickupThrowSwitch; }
    void SetCanPickupThrowSwitch(bool value) { canPickupThrowSwitch = value; }
    bool IsHoldingPickupBtn() const { return isHoldingPickupBtn; }
    ObjectPlacer& Placer() const { return *objPlacerScript; }
    FirstPersonHand& Hand() const { return *hand; }

    // Picking up, placing and throwing.

    void TryPickupOrPlace();
    void LetGoPickupBtn();
    void ThrowHeldObj();
    /// For the placer, once it has moved the held object to the ghost's pose.
    void PlaceObject(Object& placedObj, bool isKinematicAfterPlace);
    /// Counts a table placed during the tutorial toward its step.
    static void CreditTutorialTable(const Object& placedObj);
    /// Drops the held object out of existence, even one that is not destroyable.
    void ReleaseHeldObj(std::string_view sfxIDToPlay = {});
    /// Uses up the held item, unless it is not destroyable.
    void DestroyCurrHeldItem();

    // Slots; in PickupPlaceScriptSlots.cpp.

    int CurrSelectedItemIdx() const { return currSelectedItemIdx; }
    int MaxHandItems() const { return maxHandItems; }
    int NextItem() const { return (currSelectedItemIdx + 1) % maxHandItems; }
    int PrevItem() const { return (currSelectedItemIdx + maxHandItems - 1) % maxHandItems; }
    void TrySwitchItem(int idx, SwitchOptions options = {});
    /// Selects the selected slot again, which is never refused.
    void RefreshHeldItem();
    /// Shows the hotbar and allows switching, or neither.
    void SetEnableSwitchItem(bool isEnabled);
    void SetActiveHotbar(bool isActive);
    /// Makes the objects of the inventory's hand list, once.
    void LoadObjectsInHand();
    /// Out of sight and back, as for the phone.
    void AnimHandDown();
    void AnimHandUp();

    // The held tool and the hand model; in PickupPlaceScriptTools.cpp.

    bool IsHeldInteractInteracting() const;
    bool IsHeldInteractSecondaryInteracting() const;
    void TryInteractPickable();
    void TryReleaseInteractPickable();
    void TrySecondaryInteractPicable();
    /// For the hand's clips to call.
    void AnimEventStartInteractPickable();
    void AnimEventDoneInteractPickable();
    void StartHandInteractPickableAnim(std::string_view animTriggerName, std::string_view speedModifierName,
                                       float speedModifier);
    /// With what it holds.
    void SetPlayerHandVisible(bool isHandModelVisible);
    RayHit GetRaycastHitInteractPickable(const ToolRay& ray = {}) const;
    LayerMask RaycastLayerMask() const { return raycastLayerMask; }
    /// A point far along the look.
    Vec3 GetCenterOfScreen() const;

    /// With the item that has come into the hand, or null when the hand has become empty.
    Event<const BuildItem*> OnPickupBuildItem;
    /// A slot has been selected.
    Event<> OnSlotsChanged;
    Event<> OnHandsLoaded;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Validate(Validation& validation) const override;

    Ray LookRay() const { return {playerCamera->Position(), playerCamera->Forward()}; }
    Handle<PickablesScript> FindLookedAt() const;
    void LookAt(Handle<PickablesScript> pickable);
    void ContinueHold();
    void PickUp(PickablesScript& pickable);
    bool HasRoomToThrow() const;
    void EmptyHand(std::string_view sound);

    void HotbarSubscribe();
    void OnRefreshHotbarItemSlot(int index);
    void Discard(int index);
    void RebuildSlot(int index);
    void SwapSlots(int first, int second);
    void Select(int idx, bool playHandAnimIfEmptyToEmpty);
    void SwitchItem();
    void Hold(Handle<PickablesScript> pickable);
    void RemoveCurrentlyHeldItem();
    void RaiseHands();
    void FreeHands();
    Handle<PickablesScript> Selected() const { return handItems[currSelectedItemIdx]; }

    LayerMask raycastLayerMask = kQueryLayers;
    LayerMask pickupLayers;
    float raycastDist = 4;
    Handle<ObjectPlacer> objPlacerScript;
    Handle<FirstPersonHand> hand;
    int maxHandItems = 9;
    LayerMask detectThrowLayers;
    float throwForce = 9.75f;
    float disableThrowRaycastDist = 1.35f;
    float disableThrowMaxXLookAngle = 60;

    Handle<Object> playerCamera;
    std::array<Handle<PickablesScript>, 30> handItems;
    int currSelectedItemIdx = 0;
    Handle<PickablesScript> heldObj;
    Handle<InteractableHeldPickableBaseClass> heldInteractable;
    Handle<PickablesScript> previouslyLookedAtObject;
    bool isHoldingPickupBtn = false;
    float pickupHoldTimer = 0;
    bool canPickupThrowSwitch = true;
    bool canSwitch = true;
    /// The hand is on its way down, to come back with the selected slot's object.
    bool isSwitching = false;
    bool hasLoadedHandObj = false;
};

}  // namespace varuk
