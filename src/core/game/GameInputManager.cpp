/*
 * Carries the scene's input modes over to whatever obeys them: the player's locks, the HUD, the
 * notices and the top-right buttons. A mode setter stores its flag first and then pushes the
 * effects out, skipping a target that the scene lacks. The two cutscene setters finish by raising
 * their start event.
 */
#include "core/game/GameInputManager.h"

#include "core/roles/PlayerRole.h"
#include "engine/Engine.h"
#include "ui/notices/PopupTextManager.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {
namespace {

void LockPlayer(bool locked) {
    if (const auto player = PlayerRole::Holder()) player->SetLockedForUi(locked);
}

void HideNotices(bool hidden) {
    if (const auto notices = PopupTextManager::Existing()) notices->SetActivePopUp(!hidden);
}

}  // namespace

void GameInputManager::Describe(Type<GameInputManager>& type) {
    type.Field("OnStartSequenceCutscene", &GameInputManager::OnStartSequenceCutscene);
    type.Field("OnStartDialogueCutscene", &GameInputManager::OnStartDialogueCutscene);
    type.State("isInUIPanel", &GameInputManager::isInUIPanel);
    type.State("isInDialogueCutscene", &GameInputManager::isInDialogueCutscene);
    type.State("isInSequenceCutscene", &GameInputManager::isInSequenceCutscene);
    type.State("isEscapeDisabled", &GameInputManager::isEscapeDisabled);
    type.Operation("SetIsInUIPanel", &GameInputManager::SetIsInUIPanel);
    type.Operation("SetIsInDialogueCutscene", &GameInputManager::SetIsInDialogueCutscene);
    type.Operation("SetIsInSequenceCutscene", &GameInputManager::SetIsInSequenceCutscene);
    type.Operation("SetIsHUDDisabled", &GameInputManager::SetIsHUDDisabled);
    type.Operation("SetIsTopRightBtnsDisabled", &GameInputManager::SetIsTopRightBtnsDisabled);
    type.Operation("SetIsEscapeDisabled", &GameInputManager::SetIsEscapeDisabled);
    type.Operation("SetIsInDead", &GameInputManager::SetIsInDead);
}
VARUK_REGISTER(GameInputManager);

void GameInputManager::SetIsInUIPanel(bool value) {
    isInUIPanel = value;
    LockPlayer(value);
    SetIsHUDDisabled(value);
}

// The event comes last, so its listeners find the flag set, the player locked and the HUD hidden.
// Leaving the mode raises nothing.
void GameInputManager::SetIsInDialogueCutscene(bool value) {
    isInDialogueCutscene = value;
    LockPlayer(value);
    SetIsHUDDisabled(value);
    HideNotices(value);
    if (value) OnStartDialogueCutscene.Raise();
}

// Unlike a dialogue, this leaves the player's locks alone, both on entering and on leaving.
void GameInputManager::SetIsInSequenceCutscene(bool value) {
    isInSequenceCutscene = value;
    SetIsHUDDisabled(value);
    HideNotices(value);
    if (value) OnStartSequenceCutscene.Raise();
}

// Asks the screens instead of keeping a flag here, since other lock sources can hide the HUD too.
// Without a screens manager the answer is false.
bool GameInputManager::IsHUDDisabled() const {
    const auto screens = GameUIScreensManager::Existing();
    return screens && screens->IsHudDisabled();
}

void GameInputManager::SetIsHUDDisabled(bool value) {
    if (const auto screens = GameUIScreensManager::Existing()) screens->SetHUD(!value, kDefaultLockSource);
}

void GameInputManager::SetIsTopRightBtnsDisabled(bool value) {
    // Stored even when there are no screens to tell, so the getter still gives the last value set.
    isTopRightBtnsDisabled = value;
    if (const auto screens = GameUIScreensManager::Existing()) screens->SetTopRightButtons(!value);
}

}  // namespace varuk
