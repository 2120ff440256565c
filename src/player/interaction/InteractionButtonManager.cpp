/*
 * Shows a button for an interaction on offer while one is free, and runs the interaction when its
 * button or key is pressed. showInteractButtons holds the buttons in use, and a place in it is
 * also the index into actions, so removing one shifts the keys of those after it. A click and a
 * key both end in Press, which checks the player's state, deals with the trigger and starts the
 * cooldown. Adding or removing a button ends in Refresh, since the keys shown depend on the
 * places.
 */
#include "player/interaction/InteractionButtonManager.h"

#include <algorithm>

#include "combat/punch/PlayerPunchScript.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "player/interaction/InteractionButtonScript.h"
#include "player/interaction/PlayerInteractScript.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/notices/Notices.h"

namespace varuk {
namespace {

// The cooldown asked about here is the one that Press starts, so a second press does nothing until
// it has run out.
bool MayInteract(const PlayerScript& player) {
    const PickupPlaceScript& hands = *player.pickupScript;
    const bool areHandsBusy = !hands.CanPickupThrowSwitch() || hands.IsHeldInteractInteracting() ||
                              hands.IsHeldInteractSecondaryInteracting() ||
                              (player.playerPunchScript && player.playerPunchScript->IsPunching());
    return PlayerScript::IsInWorld() && !player.PlayerActionsDisabled() && !areHandsBusy &&
           !player.playerInteractScript->IsOnCooldown();
}

}  // namespace

void InteractionButtonManager::Describe(Type<InteractionButtonManager>& type) {
    type.Field("buttons", &InteractionButtonManager::buttons).Required();
    type.Field("actions", &InteractionButtonManager::actions).Required();
}
VARUK_REGISTER(InteractionButtonManager);

void InteractionButtonManager::Validate(Validation& validation) const {
    // One place indexes both lists, so with fewer actions than buttons OnFrame and Refresh could
    // read past the end of actions.
    validation.Require(actions.size() == buttons.size(), "needs one action for each button");
}

void InteractionButtonManager::InitializeAwake() {
    for (const auto& button : buttons) button->GetObject().SetActive(false);
}

void InteractionButtonManager::SetInterationButton(TriggerEventBaseClass& trigger) {
    const auto free =
        std::ranges::find_if(buttons, [](auto button) { return !button->GetObject().IsActiveSelf(); });
    if (free == buttons.end()) return;
    Object& view = (*free)->GetObject();

    Event<>& onClick = view.Get<Button>()->onClick;
    // ResetInteractionButton hides buttons without unbinding them, so a listener for an earlier
    // trigger may still be here and would run along with the new one.
    onClick.Remove(this);
    // A handle is bound rather than the reference, since the trigger may be gone by the time of
    // the click. Press tests it first.
    onClick.Add(this, [this, pressed = Handle(trigger)] { Press(pressed); });
    showInteractButtons.push_back({*free, trigger});
    // Asks for a place behind the other buttons, so that the column keeps the order of
    // showInteractButtons.
    view.SetSiblingIndex(static_cast<int>(buttons.size()));
    view.Get<AnimationOpenClose>()->ButtonAnimationOpen();
    Refresh();
}

void InteractionButtonManager::RemoveInterationButton(TriggerEventBaseClass& trigger, ButtonRemoval how) {
    const auto shown = std::ranges::find_if(showInteractButtons, [&](const InteractionButton& button) {
        return button.triggerEvent == &trigger;
    });
    if (shown == showInteractButtons.end()) return;
    // Copied out first, because the erase invalidates `shown`.
    const Handle<InteractionButtonScript> button = shown->optionButton;
    showInteractButtons.erase(shown);

    button->Get<Button>()->onClick.Remove(this);
    if (how.useCloseAnim) {
        button->Get<AnimationOpenClose>()->ButtonAnimationClose();
    } else {
        button->GetObject().SetActive(false);
    }
    const auto look = PlayerInteractScript::Current();
    if (how.removeInteractionTrigger && look) look->ClearTriggerEvent(trigger);
    Refresh();
}

void InteractionButtonManager::ResetInteractionButton() {
    // The list is emptied before the first button is hidden, so anything that hiding sets off
    // finds no buttons in use.
    for (const InteractionButton& shown : std::exchange(showInteractButtons, {})) {
        shown.optionButton->GetObject().SetActive(false);
    }
}

void InteractionButtonManager::Refresh() {
    for (std::size_t place = 0; place < showInteractButtons.size(); ++place) {
        const auto& [button, trigger] = showInteractButtons[place];
        if (trigger) button->Show(*trigger, actions[place]);
    }
}

void InteractionButtonManager::OnFrame() {
    for (std::size_t place = 0; place < showInteractButtons.size(); ++place) {
        // Press may take an entry out of the list being walked, so the loop ends with it. Of two
        // keys pressed in one frame, only the upper one counts.
        if (The<Input>().Action(actions[place]).WasPressed())
            return Press(showInteractButtons[place].triggerEvent);
    }
}

void InteractionButtonManager::Press(Handle<TriggerEventBaseClass> trigger) {
    const auto player = PlayerScript::Existing();
    if (!trigger || !player || !MayInteract(*player)) return;
    // This refusal returns ahead of StartCooldown, and the button stays.
    if (GameManager::Instance()->isPremanWild) return ShowNotice("interaction-can-not-do-that");

    if (trigger->IsLevelRequirementMet()) {
        trigger->Execute();
    } else {
        ShowNotice("interaction-level-not-reached", {{{"{{pop-level}}", trigger->levelRequirement}}});
    }
    if (trigger->clearInteractionOnInteract)
        RemoveInterationButton(*trigger, {.removeInteractionTrigger = true});
    player->playerInteractScript->StartCooldown();
    Refresh();
}

}  // namespace varuk
