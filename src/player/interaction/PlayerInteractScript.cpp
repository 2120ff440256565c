/*
 * Casts a ray from the camera each frame and keeps the list of triggers on offer. OnFrame finds
 * the target, LookAt swaps the offers when it changes, and Hover informs hoverable objects. A
 * trigger collider feeds the same list through TriggerEnter and TriggerExit, so an entry need not
 * belong to the object looked at. Entries come and go through AddTriggerToList and
 * RemoveTriggerFromList, which keep list, button and outline in step. Requests for a fresh look
 * only set mustLookAgain, which the next cast uses up.
 */
#include "player/interaction/PlayerInteractScript.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "player/hub/PlayerScript.h"
#include "player/interaction/IHoverableObject.h"
#include "player/interaction/InteractionButtonManager.h"
#include "player/interaction/MultipleInteractionTriggerScript.h"

namespace varuk {
namespace {

/// The object's first trigger that is switched on.
Handle<TriggerEventBaseClass> TriggerOf(const Object& object) {
    for (const auto& trigger : object.GetAll<TriggerEventBaseClass>()) {
        if (trigger->IsRunning()) return trigger;
    }
    return nullptr;
}

/// All that may have been offered for the object.
std::vector<Handle<TriggerEventBaseClass>> AllTriggersOf(const Object& object) {
    // Triggers that are switched off are included, since one may have been offered before that and
    // must still be found for removal. A trigger that turns up twice does no harm, as removing an
    // unlisted one has no effect.
    auto all = object.GetAll<TriggerEventBaseClass>();
    if (const auto group = object.Get<MultipleInteractionTriggerScript>()) {
        std::ranges::copy(group->GetAllTriggers(), std::back_inserter(all));
    }
    std::erase(all, nullptr);
    return all;
}

/// On a trigger collider of the player: what it touches is offered like what is looked at.
class PlayerInteractColliderScript : public Component, public TriggerListener {
public:
    static void Describe(Type<PlayerInteractColliderScript>& type) {
        type.Field("playerInteractScript", &PlayerInteractColliderScript::playerInteractScript).Required();
    }

private:
    void OnTriggerEnter(Collider& other) override { playerInteractScript->TriggerEnter(other.GetObject()); }
    void OnTriggerExit(Collider& other) override { playerInteractScript->TriggerExit(other.GetObject()); }

    Handle<PlayerInteractScript> playerInteractScript;
};

}  // namespace

void PlayerInteractScript::Describe(Type<PlayerInteractScript>& type) {
    type.Field("playerCamera", &PlayerInteractScript::playerCamera).Required();
    type.Field("raycastLayerMask", &PlayerInteractScript::raycastLayerMask).Required();
    type.Field("interactLayers", &PlayerInteractScript::interactLayers).Required();
    type.Field("raycastDist", &PlayerInteractScript::raycastDist);
    type.Field("interactCooldown", &PlayerInteractScript::interactCooldown);
    type.State("triggerEventsList", &PlayerInteractScript::triggerEventsList);
    type.State("prevLookedAtObj", &PlayerInteractScript::prevLookedAtObj);
}
VARUK_REGISTER(PlayerInteractScript);
VARUK_REGISTER(PlayerInteractColliderScript);

Handle<PlayerInteractScript> PlayerInteractScript::Current() {
    const auto player = PlayerScript::Existing();
    return player ? player->playerInteractScript : nullptr;
}

// Looking

void PlayerInteractScript::OnFrame() {
    // Runs before the world test, so a cooldown also expires while the player is not in the world.
    if (IsOnCooldown()) cooldownLeft -= Time::Delta();
    if (!PlayerScript::IsInWorld()) return;

    const RayHit hit = Physics::Raycast({playerCamera->Position(), playerCamera->Forward()}, raycastDist,
                                        {raycastLayerMask});
    const Handle<Object> target = hit ? &hit.collider->GetObject() : nullptr;
    // The exchange stands first so that the flag is cleared even when the target has changed too;
    // behind the other test it could be skipped and cause a second look.
    if (std::exchange(mustLookAgain, false) || target != prevLookedAtObj) LookAt(target);
    // Has its own memory of the target, so a repeated look at the same object does not unhover and
    // hover it again.
    if (target != hoveredObj) Hover(target);
}

void PlayerInteractScript::LookAt(Handle<Object> target) {
    // Moving on from an object withdraws only that object's triggers, so those offered by touch
    // stay. Coming from nothing, the whole list is emptied first.
    if (prevLookedAtObj) {
        TriggerExit(*std::exchange(prevLookedAtObj, nullptr));
    } else if (target) {
        ClearAllTriggerEvents();
    }
    // One that has nothing to offer yet is tried again in the next frame.
    const bool mayBeUsed = target && interactLayers.Contains(target->GetLayer());
    // Returning here leaves prevLookedAtObj null, which makes the same target count as new in the
    // next frame.
    if (mayBeUsed && !TriggerEnter(*target) && !target->Get<IHoverableObject>()) return;
    prevLookedAtObj = target;
}

void PlayerInteractScript::Hover(Handle<Object> target) {
    const auto hoverableOf = [](Handle<Object> owner) {
        return owner ? owner->Get<IHoverableObject>() : nullptr;
    };
    // The exchange stores the new target before Unhovered is called on the old one. Either side
    // may be null or not hoverable.
    if (const auto left = hoverableOf(std::exchange(hoveredObj, target))) left->Unhovered();
    if (const auto reached = hoverableOf(target)) reached->Hovered();
}

void PlayerInteractScript::ClearObjectInteraction(const Object& target) {
    // Nothing is withdrawn yet: the flag makes the next cast run LookAt although the target is
    // unchanged, and that removes and offers the triggers again.
    if (prevLookedAtObj == &target) mustLookAgain = true;
}

void PlayerInteractScript::ClearGiveItemInteraction() {
    if (!prevLookedAtObj) return;
    for (const auto& trigger : AllTriggersOf(*prevLookedAtObj)) {
        // Asks the object's running triggers and not the list, because one that refused the last
        // held item is not listed and may want the new one.
        if (trigger->IsRunning() && trigger->DependsOnHeldItem()) mustLookAgain = true;
    }
}

// The list

bool PlayerInteractScript::TriggerEnter(const Object& target) {
    const auto trigger = TriggerOf(target);
    if (!trigger || IsListed(*trigger)) return false;
    if (const auto* group = dynamic_cast<MultipleInteractionTriggerScript*>(trigger.Get())) {
        // The members are listed in place of the group; one that is listed already is skipped by
        // AddTriggerToList.
        for (const auto& member : group->GetActiveTriggers()) AddTriggerToList(*member);
    } else {
        AddTriggerToList(*trigger);
    }
    // Also true when IsOffered refused the trigger, so LookAt remembers the object and does not
    // retry it each frame. A change of the held item has to ask for a new look through
    // ClearGiveItemInteraction.
    return true;
}

void PlayerInteractScript::TriggerExit(const Object& target) {
    for (const auto& trigger : AllTriggersOf(target)) RemoveTriggerFromList(*trigger);
}

bool PlayerInteractScript::IsListed(const TriggerEventBaseClass& trigger) const {
    return std::ranges::any_of(triggerEventsList, [&](const auto& listed) { return listed == &trigger; });
}

void PlayerInteractScript::AddTriggerToList(TriggerEventBaseClass& trigger) {
    if (IsListed(trigger) || !trigger.IsOffered()) return;
    triggerEventsList.emplace_back(trigger);
    if (const auto buttons = InteractionButtonManager::Existing()) buttons->SetInterationButton(trigger);
    trigger.SetOutline(true);
}

void PlayerInteractScript::RemoveTriggerFromList(TriggerEventBaseClass& trigger) {
    // Stops when nothing was erased, which lets TriggerExit pass in triggers that were never
    // offered.
    if (std::erase(triggerEventsList, &trigger) == 0) return;
    if (const auto buttons = InteractionButtonManager::Existing()) buttons->RemoveInterationButton(trigger);
    trigger.SetOutline(false);
    // Those that are left may share its outline.
    for (const auto& other : triggerEventsList) other->SetOutline(true);
}

void PlayerInteractScript::ClearTriggerEvent(TriggerEventBaseClass& trigger) {
    // Keeps the event from being raised for a trigger that was not on offer. prevLookedAtObj is
    // left alone, so an unchanged look does not bring the trigger back.
    if (!IsListed(trigger)) return;
    RemoveTriggerFromList(trigger);
    OnTriggerEventChange.Raise();
}

void PlayerInteractScript::ClearAllTriggerEvents() {
    // Forgetting the object is what makes the next cast treat it as newly reached. It happens even
    // when the list is empty.
    prevLookedAtObj = nullptr;
    if (triggerEventsList.empty()) return;
    while (!triggerEventsList.empty()) RemoveTriggerFromList(*triggerEventsList.back());
    OnTriggerEventChange.Raise();
}

}  // namespace varuk
