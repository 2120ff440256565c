#pragma once

#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

class BuildItem;

/// Takes the held item. It is offered only while the player holds one that it wants.
class OnTriggerGiveItem : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerGiveItem>& type);

    /// Whether the player holds a required item, in one of the required states.
    bool CheckItem() const;
    bool IsOffered() const override { return CheckItem(); }
    bool DependsOnHeldItem() const override { return true; }

    std::vector<const BuildItem*> requiredItems;
    /// In place of a list of every item, as for a rack.
    bool acceptsAnyItem = false;
    /// Property strings; none means any.
    std::vector<std::string> requiredItemProperties;
    /// Off where the receiver may refuse: that one then takes the item from the hand itself.
    bool immediateDestroyGivenItem = true;
    Event<const BuildItem*> OnItemGiven;
    Event<Object&> OnObjectGiven;
    Event<> OnNotEnoughItems;

protected:
    void OnInteract() override;

private:
    std::string notTheRequiredItemStringID = "not-the-required-item";
};

}  // namespace varuk
