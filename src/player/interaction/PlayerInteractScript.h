#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class TriggerEventBaseClass;

/// Casts the player's look each frame, and offers the interactions of the very object whose collider it hits.
class PlayerInteractScript : public Component {
public:
    static void Describe(Type<PlayerInteractScript>& type);
    /// The player's; empty without a player.
    static Handle<PlayerInteractScript> Current();

    /// Offers the object's interactions; false when it has none that is new.
    bool TriggerEnter(const Object& target);
    void TriggerExit(const Object& target);
    void AddTriggerToList(TriggerEventBaseClass& trigger);
    void RemoveTriggerFromList(TriggerEventBaseClass& trigger);
    const std::vector<Handle<TriggerEventBaseClass>>& TriggerEventsList() const { return triggerEventsList; }

    /// Withdraws it until the player looks away and back.
    void ClearTriggerEvent(TriggerEventBaseClass& trigger);
    /// Withdraws all. What the player looks at comes back with the next cast.
    void ClearAllTriggerEvents();
    /// If the player looks at that object, the next cast offers its interactions afresh.
    void ClearObjectInteraction(const Object& target);
    /// The same for whatever they look at, if what it offers depends on the held item.
    void ClearGiveItemInteraction();

    bool IsOnCooldown() const { return cooldownLeft > 0; }
    void StartCooldown() { cooldownLeft = interactCooldown; }

    /// After either of the first two `Clear` calls has withdrawn something.
    Event<> OnTriggerEventChange;

private:
    void OnFrame() override;

    bool IsListed(const TriggerEventBaseClass& trigger) const;
    void LookAt(Handle<Object> target);
    void Hover(Handle<Object> target);

    /// The ray runs along its +Z.
    Handle<Object> playerCamera;
    /// What stops the ray, and what of that may be used.
    LayerMask raycastLayerMask;
    LayerMask interactLayers;
    float raycastDist = 4;
    float interactCooldown = 0.25f;

    std::vector<Handle<TriggerEventBaseClass>> triggerEventsList;
    Handle<Object> prevLookedAtObj;
    bool mustLookAgain = false;
    Handle<Object> hoveredObj;
    float cooldownLeft = 0;
};

}  // namespace varuk
