/*
 * Passes trigger contacts on as events, if the visitor is of the kind that this volume listens to.
 */
#include "player/doors/OnAutomaticDoor.h"

namespace varuk {

void OnAutomaticDoor::Describe(Type<OnAutomaticDoor>& type) {
    type.Field("triggerType", &OnAutomaticDoor::triggerType);
    type.Field("TriggerEnterEvent", &OnAutomaticDoor::TriggerEnterEvent);
    type.Field("TriggerStayEvent", &OnAutomaticDoor::TriggerStayEvent);
    type.Field("TriggerExitEvent", &OnAutomaticDoor::TriggerExitEvent);
}
VARUK_REGISTER(OnAutomaticDoor);

void OnAutomaticDoor::Pass(Object& visitor, const Event<Object&>& event) const {
    // Everything not tagged "Player" counts as an NPC, so with `NpcOnly` an untagged object raises
    // the event and the player does not.
    const auto kind = visitor.Tag() == "Player" ? DoorTriggerType::PlayerOnly : DoorTriggerType::NpcOnly;
    if (triggerType == DoorTriggerType::All || triggerType == kind) event.Raise(visitor);
}

}  // namespace varuk
