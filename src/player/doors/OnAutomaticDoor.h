/*
 * Declares a trigger volume that turns contacts into public events, which a door subscribes to.
 * The three overrides share `Pass`, which filters by `triggerType` before raising.
 */
#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Event.h"

namespace varuk {

enum class DoorTriggerType { All, PlayerOnly, NpcOnly };

/// A trigger volume at a door, which tells who comes and goes.
class OnAutomaticDoor : public Component, public TriggerListener {
public:
    static void Describe(Type<OnAutomaticDoor>& type);

    Event<Object&> TriggerEnterEvent;
    Event<Object&> TriggerStayEvent;
    Event<Object&> TriggerExitEvent;

private:
    // The visitor handed on is the collider's own object, so somebody with several colliders may
    // be reported once for each.
    void OnTriggerEnter(Collider& other) override { Pass(other.GetObject(), TriggerEnterEvent); }
    void OnTriggerStay(Collider& other) override { Pass(other.GetObject(), TriggerStayEvent); }
    void OnTriggerExit(Collider& other) override { Pass(other.GetObject(), TriggerExitEvent); }
    void Pass(Object& visitor, const Event<Object&>& event) const;

    DoorTriggerType triggerType = DoorTriggerType::All;
};

}  // namespace varuk
