/*
 * Carries the steps of a purchase that do not depend on which premises are kept: paying, saving,
 * moving the player, and starting or ending a sequence behind a fade. StartSequence and
 * EndSequence leave their work to the fade's callback, so they can return before the change has
 * happened. What the first switches for the length of a sequence, the second switches back.
 */
#include "business/upgrades/UpgradePurchase.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "player/hub/PlayerScript.h"
#include "quests/story/StoryReferenceManager.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/items/ItemPrice.h"

namespace varuk::upgrade_purchase {

bool Pay(const ItemPrice& price) {
    const auto game = GameManager::Existing();
    // Without a GameManager nothing can be charged, so the purchase is refused with the same sound
    // as a failed payment.
    if (game &&
        game->ReduceCurrency(price, {.usePopupLevelNotEnough = true, .usePopupIfNotEnoughMoney = true})) {
        return true;
    }
    PlaySFX("Duck Fail");
    return false;
}

void SaveAfterPurchase() {
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true});
    PlaySFX("Buy");
}

void TeleportTo(Handle<Object> marker) {
    if (!marker) return;
    if (const auto player = PlayerScript::Existing()) {
        player->TeleportPlayer(marker->Position(), marker->Rotation(),
                               {.setRotation = true, .fixStandingHeight = false});
    }
}

void SetInSequence(bool isInSequence) {
    // Story, player and HUD take the opposite of the flag, while input takes it as it is.
    if (const auto story = StoryReferenceManager::Existing()) story->SetObjectDuringSequence(!isInSequence);
    if (const auto player = PlayerScript::Existing()) player->SetObjectDuringSequence(!isInSequence);
    if (const auto input = GameInputManager::Existing()) input->SetIsInSequenceCutscene(isInSequence);
    if (GameUIScreensManager::HasInstance())
        GameUIScreensManager::Instance()->SetHUD(!isInSequence, "timeline");
}

void StartSequence(Component& owner, const Template& sequence, Handle<Object>& current) {
    UIUtilityManager::Instance()->FadeTransition({
        .in = {.seconds = 0.5f,
               .easing = Ease::InSine,
               .onDone =
                   [alive = Handle<Component>(owner), &sequence, &current] {
                       // Both sequence and current are held by reference and must last until the
                       // fade calls back. The owner is tested first because current may be its
                       // member, gone along with it.
                       if (!alive) return;
                       SetInSequence(true);
                       // A purchase made during another sequence replaces it, so the two do not
                       // run together.
                       if (current) current->Destroy();
                       current = &sequence.Spawn();
                   }},
        .out = {.delay = 1, .seconds = 0.5f, .easing = Ease::InCubic},
    });
}

void EndSequence(Component& owner, Handle<Object>& current, std::function<void()> then) {
    UIUtilityManager::Instance()->FadeTransition({
        .in = {.seconds = 0.5f,
               .easing = Ease::InSine,
               .onDone =
                   [alive = Handle<Component>(owner), &current, then = std::move(then)] {
                       if (!alive) return;
                       SetInSequence(false);
                       if (current) current->Destroy();
                       current = {};
                       // Comes last, when the sequence is gone and the fade out has yet to begin,
                       // so a move of the player stays out of sight.
                       if (then) then();
                   }},
        .out = {.delay = 1, .seconds = 1, .easing = Ease::InCubic},
    });
}

}  // namespace varuk::upgrade_purchase
