#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Event.h"
#include "player/tools/HeldTools.h"

namespace varuk {

/// One kind of item that a throw target wants, and how many have gone in.
struct GenericThrowableRequiredItem {
    static void Describe(Type<GenericThrowableRequiredItem>& type);

    std::string requiredItem;
    int requiredAmount = 1;
    int thrownAmount = 0;
};

/// A volume that counts the required items thrown into it, saves the counts and tells when all are in.
class GenericThrowableSystem : public Component, public TriggerListener {
public:
    static void Describe(Type<GenericThrowableSystem>& type);

    void Init();
    void CheckRequiredItems(bool isCallOnLoad);
    const std::vector<GenericThrowableRequiredItem>& RequiredItems() const { return requiredItems; }

    /// At each accepted throw once all are in, also the later ones.
    Event<> OnThrownComplete;
    /// At load, when the saved counts are complete.
    Event<> OnLoadedThrownComplete;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    std::string throwableID;
    std::vector<GenericThrowableRequiredItem> requiredItems;
    bool showPopupWhenItemNotRequired = false;
    std::string popupNotRequiredItem;
};

/// Something to eat: its animation plays, and then it heals.
class ConsumableScript : public InteractablePickableWithAnimBaseClass {
public:
    static void Describe(Type<ConsumableScript>& type);

    void Interact() override;
    void AnimEventDoneInteract() override;

    Event<> OnConsumed;

private:
    int consumableHealth = 10;
};

}  // namespace varuk
