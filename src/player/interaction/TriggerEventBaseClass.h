#pragma once

#include <optional>

#include "core/game/Currency.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class Outline;
class Sprite;

/// What an interaction's button says besides its label. Numbers of 0 are not shown.
struct InteractionTerms {
    std::optional<float> price = {};
    MoneyType moneyType = MoneyType::Kp;
    int level = 0;
    int businessRank = 0;
    /// The terms are those of an item on sale, whose rank is worded like its level.
    bool isItemPrice = false;
};

/// Something that the player can do with an object by looking at it: it is outlined, and gets a button on the
/// HUD. Most subclasses only override `OnInteract`; see docs/player.md.
class TriggerEventBaseClass : public Component {
public:
    using ImpliedBase = TriggerEventBaseClass;

    static void Describe(Type<TriggerEventBaseClass>& type);

    /// Plays its sound, or asks for empty hands, and then in either case runs `OnInteract`.
    virtual void Execute();
    virtual bool IsLevelRequirementMet() const;
    /// Asked when the player's look arrives; false means no button and no outline.
    virtual bool IsOffered() const { return true; }
    /// Whether `IsOffered` must be asked again when the held item changes.
    virtual bool DependsOnHeldItem() const { return false; }
    virtual InteractionTerms Terms() const;

    /// Whether it needs empty hands and the player holds something.
    bool DisableInteractEmptyHand() const;
    void SetOutline(bool active);
    /// A button that is up follows at once.
    void ChangeInteractionNameStringID(std::string_view stringID);

    std::string interactionNameStringID;
    /// Without one, the button's own, which is made to be read on it.
    std::optional<Color> interactionNameTextColor;
    /// Without one, the button's own.
    const Sprite* icon = nullptr;
    std::string sfxIdToPlayOnInteract;
    /// After use, its button stays away until the player looks away and back.
    bool clearInteractionOnInteract = true;
    /// Its object's own unless content names another.
    Handle<Outline> outline;
    int levelRequirement = 0;
    /// Only shown, never tested.
    int businessRankRequirement = 0;
    Event<> OnEnabled;
    Event<> OnDisabled;

protected:
    /// The interaction's own work. One that must refuse full hands tests `DisableInteractEmptyHand` here.
    virtual void OnInteract() {}

    // An override calls these first.
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool autoSetOutlineColor = true;
    bool needEmptyHandToInteract = false;
    std::string needEmptyHandPopUpStringID = "popup-need-empty-hand";
};

}  // namespace varuk
