/*
 * Gathers several triggers into one group, listed by content or else found on the children, and
 * tells which of them are running. When a member is enabled or disabled, the group asks for a
 * fresh look at its own object, so that the offer follows its members.
 */
#include "player/interaction/MultipleInteractionTriggerScript.h"

#include "engine/render/Outline.h"
#include "player/interaction/PlayerInteractScript.h"

namespace varuk {

void MultipleInteractionTriggerScript::Describe(Type<MultipleInteractionTriggerScript>& type) {
    type.Field("interactionTriggerList", &MultipleInteractionTriggerScript::interactionTriggerList);
}
VARUK_REGISTER(MultipleInteractionTriggerScript);

void MultipleInteractionTriggerScript::OnCreate() {
    TriggerEventBaseClass::OnCreate();
    if (interactionTriggerList.empty()) {
        for (const Object* child : GetObject().Children()) {
            if (const auto trigger = child->Get<TriggerEventBaseClass>())
                interactionTriggerList.push_back(trigger);
        }
    }
    for (const auto& trigger : interactionTriggerList) {
        // A member's own OnCreate may not have run yet, so its object is searched for an Outline
        // too. The group's outline was filled by the base call above.
        if (!trigger->outline && !trigger->Get<Outline>()) trigger->outline = outline;
        trigger->OnEnabled.Add(this, &MultipleInteractionTriggerScript::ActiveTriggersChangedListener);
        trigger->OnDisabled.Add(this, &MultipleInteractionTriggerScript::ActiveTriggersChangedListener);
    }
}

MultipleInteractionTriggerScript::Triggers MultipleInteractionTriggerScript::GetActiveTriggers() const {
    Triggers active = interactionTriggerList;
    // Filters a copy: a member that is switched off must stay in the full list, through which its
    // button is withdrawn.
    std::erase_if(active, [](const auto& trigger) { return !trigger || !trigger->IsRunning(); });
    return active;
}

void MultipleInteractionTriggerScript::ActiveTriggersChangedListener() {
    if (const auto look = PlayerInteractScript::Current()) look->ClearObjectInteraction(GetObject());
}

}  // namespace varuk
