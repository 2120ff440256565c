/*
 * Handles the manual save and the ways out of a running game. Leaving for the main menu, skipping
 * the tutorial and skipping all quests share one path: change the progress if asked, save all
 * data, then let a loader screen run before the menu scene is loaded. Where a confirmation is
 * needed, the pop-up's yes answer continues that path.
 */
#include "core/game/GameManager.h"
#include "core/roles/GroundItemsRole.h"
#include "core/roles/ProgressRole.h"
#include "core/roles/StallRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {

void GameUIScreensManager::ManualSaveBtn() {
    // Restarting the timer keeps an autosave from following straight after the manual one.
    if (const auto game = GameManager::Existing()) game->ResetAutoSaveTimer();
    OfflineDataManager::Instance()->ManualSave();
}

void GameUIScreensManager::MainMenu() {
    const auto groundItems = GroundItemsRole::Holder();
    // Lost items win over a running shift: when both apply, only the item warning is shown, and
    // yes leaves regardless of the shift.
    const bool losesItems = groundItems && groundItems->ShouldShowPopUpWarning();
    if (!losesItems && !StallRole::IsShiftRunning()) return GoToMainMenu();
    UIUtilityManager::Instance()->ShowPopUpWindow2Btns({
        .titleColor = alertTitleColor,
        .contentStringID =
            losesItems ? "popup-ground-item-main-menu-warning-desc" : "popup-in-shift-main-menu-warning-desc",
        .onYes = [] { Instance()->GoToMainMenu(); },
        .lockInputAndPauseGame = true,
    });
}

void GameUIScreensManager::GoToMainMenu() {
    OfflineDataManager::Instance()->SaveAllData({.saveToCloud = true, .showAutoSaveIcon = true});
    LeaveAfterLoader();
}

void GameUIScreensManager::OnClickSecretBtnSkipTutorial() {
    if (!ProgressRole::IsTutorialRunning()) return;
    UIUtilityManager::Instance()->ShowPopUpWindow2Btns({
        .titleColor = alertTitleColor,
        .contentStringID = "popup-secret-skip-tutorial",
        .onYes = [] { Instance()->OnClickOKSkipTutorial(); },
    });
}

void GameUIScreensManager::OnClickOKSkipTutorial() {
    // The skip must come before the save, or the saved progress would still lack it.
    if (const auto progress = ProgressRole::Holder()) progress->SkipTutorial();
    OfflineDataManager::Instance()->SaveAllData();
    LeaveAfterLoader();
}

void GameUIScreensManager::OnClickOKSkipAllQuests() {
    if (const auto progress = ProgressRole::Holder()) progress->SkipAllQuests();
    OfflineDataManager::Instance()->SaveAllData();
    LeaveAfterLoader();
}

void GameUIScreensManager::LeaveAfterLoader() {
    // Counted in real time, so the two seconds also pass while the game is paused.
    constexpr float kSeconds = 2;
    UIUtilityManager::Instance()->StartLoaderScreen(
        kSeconds,
        {.onFullDuration = [] { SceneLoadManager::Instance()->GoToMainMenu(); }, .ignoreTimeScale = true});
}

}  // namespace varuk
