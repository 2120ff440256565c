/*
 * Plays out a defeat from the fall to waking up. OnPlayerDeath closes the screens, takes the
 * controls away and drops the view; when the fall is over it charges the fine and shows the bill.
 * Respawn then either fades to the hospital in this scene or loads the scene that has one. Both
 * ways go through RespawnAddHealthDisableDeadScreen, which gives back what SetDown took and
 * refills the health.
 */
#include "combat/health/HospitalManager.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "player/tools/ToolsWheel.h"
#include "ui/animation/AnimationGroup.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

constexpr float kFallSeconds = 1;
/// A lock of its own: the pause, opened and closed over the defeat screen, frees the screens' shared one, and
/// must not let a knocked-down player walk off, look round or lose the cursor that "Get Up" needs.
constexpr const char* kDefeatLockSource = "defeat";

/// Takes the view, the controls and the HUD from the player, or gives them back.
void SetDown(bool isDown) {
    const auto player = PlayerScript::Instance();
    // The cursor is switched off whichever way the call goes. On defeat, ShowDeadScreen turns it
    // on later under the defeat source.
    player->SetCursor(false, kDefaultLockSource);
    player->SetCursor(false, kDefeatLockSource);
    player->SetPlayerCanMove(!isDown, kDefeatLockSource);
    player->SetLook(!isDown, kDefeatLockSource);
    player->SetDialogueCam(isDown);
    GameInputManager::Instance()->SetIsHUDDisabled(isDown);
}

}  // namespace

void PlayerHealthSystem::OnPlayerDeath() {
    // A screen that closed later would free the locks.
    if (const auto screens = GameUIScreensManager::Existing()) screens->CloseAllScreens();
    PlaySFX("playerDead");
    SetDown(true);
    Object& view = PlayerScript::Instance()->DialogueView();
    Tween::Move(view, cameraDeadPos->Position(), kFallSeconds).Easing(Ease::OutBounce);
    Tween::Rotate(view, cameraDeadPos->Rotation(), kFallSeconds)
        .Easing(Ease::OutCubic)
        .EndsWith(this)
        .OnComplete([this] {
            // The fine is taken here, after the fall, and the amount shown is what was really
            // paid.
            ShowDeadScreen(ApplyPenalty());
            if (const auto wheel = GameUIScreensManager::Find<ToolsWheelUIScreen>()) {
                wheel->OnClickHand();
            } else if (const auto hands = PickupPlaceScript::Current()) {
                hands->TrySwitchItem(0, {.bypassHotbarInactive = true, .playHandAnimIfEmptyToEmpty = true});
            }
        });
}

float PlayerHealthSystem::GetFinedValue() const {
    if (!usePercentage) return moneyFinedAmount;
    // Rounded up to a whole unit: 5 percent of 1050 is 52.5, so the fine is 53.
    return std::ceil(GameManager::Instance()->GetCurrency(MoneyType::Kp) * moneyFinedPercentage / 100);
}

float PlayerHealthSystem::ApplyPenalty() {
    const auto game = GameManager::Instance();
    // The player pays at most what they have, and never a negative sum: a fine of 500 with 300 in
    // hand takes 300.
    const float paid = std::max(0.0f, std::min(GetFinedValue(), game->GetCurrency(MoneyType::Kp)));
    game->ReduceCurrency(MoneyType::Kp, paid);
    return paid;
}

void PlayerHealthSystem::ShowDeadScreen(float paid) {
    playerDeadScreen->SetActive(true);
    moneyFinedText->SetPlainText(TextFormat::CurrencyDigit(paid));
    OpenAll(UIAnims, [] { PlayerScript::Instance()->SetCursor(true, kDefeatLockSource); });
}

void PlayerHealthSystem::HideDeadScreen() {
    CloseAll(UIAnims, [this] { playerDeadScreen->SetActive(false); });
}

void PlayerHealthSystem::Respawn() {
    // Clears the flag and tests its old value in one step, so a second press during the fade does
    // nothing.
    if (!std::exchange(isDead, false)) return;
    const auto hospital = HospitalManager::Existing();
    if (!hospital) {
        RespawnAddHealthDisableDeadScreen();
        return SceneLoadManager::Instance()->LoadScene(hospitalScene, {.isDead = true, .isTeleport = true});
    }
    // Runs when the fade in is done, half a second later. Either object may be gone by then, so
    // both are held by handle and tested separately.
    const auto wake = [self = Handle<PlayerHealthSystem>(this), hospital] {
        if (self) self->RespawnAddHealthDisableDeadScreen();
        if (hospital) hospital->SpawnPlayer();
    };
    UIUtilityManager::Instance()->FadeTransition(
        {.in = {.seconds = 0.5f, .easing = Ease::InSine, .onDone = wake},
         .out = {.delay = 1, .seconds = 1, .easing = Ease::OutSine}});
}

void PlayerHealthSystem::RespawnAddHealthDisableDeadScreen() {
    onRespawn.Raise();
    // The view has to leave the spot it fell to before SetDown ends the dialogue camera.
    PlayerScript::Instance()->ResetDialougeCamTransform();
    SetDown(false);
    // Adding the whole maximum fills the health from any level, since AddHealth stops at the
    // maximum.
    AddHealth(maxHealthPoint);
    HideDeadScreen();
}

}  // namespace varuk
