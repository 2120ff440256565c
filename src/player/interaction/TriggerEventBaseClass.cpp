/*
 * Carries what interactions share: button settings, outline, sound, and the upkeep of the player's
 * offers. Enabling a trigger asks for a fresh look at its object, disabling withdraws it, and
 * Execute gives the sound or notice before it hands over to OnInteract. The level and empty-hand
 * tests only answer a question; Execute does not stop on either, so callers and overrides must act
 * on them.
 */
#include "player/interaction/TriggerEventBaseClass.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/render/Outline.h"
#include "engine/widgets/Sprite.h"
#include "player/hands/LookOutline.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/interaction/InteractionButtonManager.h"
#include "player/interaction/PlayerInteractScript.h"
#include "ui/notices/Notices.h"

namespace varuk {

void TriggerEventBaseClass::Describe(Type<TriggerEventBaseClass>& type) {
    using Self = TriggerEventBaseClass;
    type.Field("interactionNameStringID", &Self::interactionNameStringID).Names(TextIds());
    type.Field("interactionNameTextColor", &Self::interactionNameTextColor);
    type.Field("icon", &Self::icon);
    type.Field("sfxIdToPlayOnInteract", &Self::sfxIdToPlayOnInteract).Names(AssetIds<Sound>());
    type.Field("clearInteractionOnInteract", &Self::clearInteractionOnInteract);
    type.Field("outline", &Self::outline);
    type.Field("autoSetOutlineColor", &Self::autoSetOutlineColor);
    type.Field("levelRequirement", &Self::levelRequirement);
    type.Field("businessRankRequirement", &Self::businessRankRequirement);
    type.Field("needEmptyHandToInteract", &Self::needEmptyHandToInteract);
    type.Field("needEmptyHandPopUpStringID", &Self::needEmptyHandPopUpStringID).Names(TextIds());
    type.Field("OnEnabled", &Self::OnEnabled);
    type.Field("OnDisabled", &Self::OnDisabled);
    type.Operation("Execute", &Self::Execute);
    type.Operation("ChangeInteractionNameStringID", &Self::ChangeInteractionNameStringID).Names(TextIds());
}
VARUK_REGISTER(TriggerEventBaseClass);

void TriggerEventBaseClass::OnCreate() {
    // An outline named by content or lent by a group is kept. The result may still be null, which
    // OnStart tests for.
    if (!outline) outline = Get<Outline>();
}

void TriggerEventBaseClass::OnStart() {
    const auto game = GameManager::Existing();
    // Without a game manager, or with autoSetOutlineColor off, the outline keeps the colour and
    // width it has.
    if (!outline || !autoSetOutlineColor || !game) return;
    outline->color = game->interactionOutlineColor;
    outline->width = game->interactionOutlineWidth;
}

void TriggerEventBaseClass::OnEnable() {
    // Needed when the player is already looking at the object: the target does not change, so the
    // trigger would otherwise not be offered until they looked away and back.
    if (const auto look = PlayerInteractScript::Current()) look->ClearObjectInteraction(GetObject());
    OnEnabled.Raise();
}

void TriggerEventBaseClass::OnDisable() {
    // Withdrawn before OnDisabled is raised, so listeners find the trigger already gone from the
    // player's list.
    if (const auto look = PlayerInteractScript::Current()) look->ClearTriggerEvent(*this);
    OnDisabled.Raise();
}

void TriggerEventBaseClass::Execute() {
    if (DisableInteractEmptyHand()) {
        ShowNotice(needEmptyHandPopUpStringID);
    } else if (!sfxIdToPlayOnInteract.empty()) {
        PlaySFX(sfxIdToPlayOnInteract);
    }
    OnInteract();
}

bool TriggerEventBaseClass::IsLevelRequirementMet() const {
    const auto progress = ProgressRole::Holder();
    // A requirement of 0 or less is met even without a progress holder, while a positive one, such
    // as 5, fails without it.
    return levelRequirement <= 0 || (progress && progress->IsRequiredLevelMet(levelRequirement));
}

InteractionTerms TriggerEventBaseClass::Terms() const {
    // The price stays empty, which hides the price badge and keeps the button from following the
    // wallet. An override can start from these terms and add its own, as OnTriggerPayMoney does.
    return {.level = levelRequirement, .businessRank = businessRankRequirement};
}

bool TriggerEventBaseClass::DisableInteractEmptyHand() const {
    const auto hands = PickupPlaceScript::Current();
    // Without a player there are no hands to be full, so the answer is false.
    return needEmptyHandToInteract && hands && hands->GetCurrHeldItem();
}

void TriggerEventBaseClass::SetOutline(bool active) {
    SetLookOutline(outline, active);
}

void TriggerEventBaseClass::ChangeInteractionNameStringID(std::string_view stringID) {
    interactionNameStringID = stringID;
    // A button is given the name when it is shown, so one that is already up would keep the old
    // name without this.
    if (const auto buttons = InteractionButtonManager::Existing()) buttons->Refresh();
}

}  // namespace varuk
