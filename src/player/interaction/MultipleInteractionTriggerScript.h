#pragma once

#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

/// Offers several interactions on one object; it has no button itself, and lends its outline to those
/// without. Show or hide a member's object to change what is offered.
class MultipleInteractionTriggerScript : public TriggerEventBaseClass {
public:
    using Triggers = std::vector<Handle<TriggerEventBaseClass>>;

    static void Describe(Type<MultipleInteractionTriggerScript>& type);

    Triggers GetActiveTriggers() const;
    const Triggers& GetAllTriggers() const { return interactionTriggerList; }

private:
    void OnCreate() override;
    void ActiveTriggersChangedListener();

    /// Unless content lists them, those on its children.
    Triggers interactionTriggerList;
};

}  // namespace varuk
