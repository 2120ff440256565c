/*
 * Gives the game one place to raise windows, toasts, fades, the loader, the input blocker and save
 * feedback. Windows share the player's lock, the time scale and the Escape key, so each Show is
 * followed by RenewLocks, and each closing goes through ReleaseLocks, which frees what nothing
 * else holds and then lets the windows still open take theirs again. The timed overlays each keep
 * a timer that is cancelled before a new one starts, so an old timer cannot end a newer display.
 */
#include "ui/dialogs/UIUtilityManager.h"

#include <algorithm>

#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/roles/PlayerRole.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/dialogs/FadeOverlay.h"
#include "ui/dialogs/ModalPanels.h"
#include "ui/dialogs/ToastQueue.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {

namespace {

/// Whether something other than a window holds the default locks.
bool IsPlayerHeldElsewhere() {
    // Without an input manager nothing counts as held.
    const auto modes = GameInputManager::Existing();
    return modes && (modes->IsInUIPanel() || modes->IsInDialogueCutscene() || modes->IsInClaimRewardPanel());
}

bool IsPausedElsewhere() {
    const auto modes = GameInputManager::Existing();
    const auto screens = GameUIScreensManager::Existing();
    // A UI panel or a dialogue does not count here by itself: when a locking window closes over a
    // dialogue, the player stays locked but time runs again, unless the screens are paused.
    return (modes && modes->IsInClaimRewardPanel()) || (screens && screens->IsPaused());
}

}  // namespace

void UIUtilityManager::Describe(Type<UIUtilityManager>& type) {
    type.Field("popUpWindow", &UIUtilityManager::popUpWindow).Required();
    type.Field("popUpWindow2Btns", &UIUtilityManager::popUpWindow2Btns).Required();
    type.Field("popUpTextBox", &UIUtilityManager::popUpTextBox).Required();
    type.Field("toasts", &UIUtilityManager::toasts).Required();
    type.Field("fadeOverlay", &UIUtilityManager::fadeOverlay).Required();
    type.Field("invisibleBlocker", &UIUtilityManager::invisibleBlocker).Required();
    type.Field("loaderScreen", &UIUtilityManager::loaderScreen).Required();
    type.Field("autosaveIcon", &UIUtilityManager::autosaveIcon).Required();
    type.Field("cloudSaveFeedbackPanel", &UIUtilityManager::cloudSaveFeedbackPanel).Required();
    type.Field("cloudSaveInProgress", &UIUtilityManager::cloudSaveInProgress).Required();
    type.Field("cloudSaveSuccess", &UIUtilityManager::cloudSaveSuccess).Required();
    type.Field("cloudSaveFailed", &UIUtilityManager::cloudSaveFailed).Required();
    type.Field("cloudSaveTimeoutDuration", &UIUtilityManager::cloudSaveTimeoutDuration);
    type.Field("cloudSaveResultDuration", &UIUtilityManager::cloudSaveResultDuration);
    type.Operation("InvisibleBlocker", &UIUtilityManager::InvisibleBlocker);
    type.Operation("DisableInvisibleBlocker", &UIUtilityManager::DisableInvisibleBlocker);
}
VARUK_REGISTER(UIUtilityManager);

void UIUtilityManager::InitializeAwake() {
    popUpWindow->onClosing.Add(this, [this] {
        // Freed before the event, so that a window raised by a listener keeps the locks it takes.
        ReleaseLocks(*popUpWindow);
        OnPopUpWindowClosed.Raise();
    });
    popUpWindow2Btns->onClosing.Add(this, [this] { ReleaseLocks(*popUpWindow2Btns); });
    popUpTextBox->onClosing.Add(this, [this] { ReleaseLocks(*popUpTextBox); });
    // A window's actions point into the scene that raised it.
    The<Scenes>().onLoaded.Add(this, [this](const std::string&, LoadMode mode) {
        for (ModalPanel* modal : Modals()) {
            // Only a load that replaces the scene closes windows; one added to it leaves them
            // open.
            if (mode != LoadMode::Single || !modal->IsOpen()) continue;
            modal->Dismiss();
            // Dismiss does not raise onClosing, so the locks are freed by hand. If another locking
            // window is still open they are taken again at once, and freed when the loop reaches
            // that one.
            ReleaseLocks(*modal);
        }
    });
}

// Windows

void UIUtilityManager::ShowPopUpWindow(PopUpWindowTypeEnum type, std::vector<PopUpWindowContent> contents,
                                       PopUpWindowOptions options) {
    popUpWindow->Show(type, std::move(contents), std::move(options));
    // Needs to follow Show, since it reads which windows are open and locking. If the request had
    // to wait, it renews the locks of the window on show.
    RenewLocks();
}

void UIUtilityManager::ShowMessage(PopUpWindowTypeEnum type, std::string_view stringID,
                                   PopUpWindowOptions options) {
    ShowPopUpWindow(type, {{.contentStringID = std::string(stringID)}}, std::move(options));
}

void UIUtilityManager::ShowPopUpWindow2Btns(YesNoDialog dialog) {
    popUpWindow2Btns->Show(std::move(dialog));
    RenewLocks();
}

void UIUtilityManager::ShowPopUpWindowTextBox(TextBoxDialog dialog) {
    popUpTextBox->Show(std::move(dialog));
    RenewLocks();
}

void UIUtilityManager::ClosePopUpWindow() {
    // Closes without running onOk, and then brings up the next waiting window, if there is one.
    popUpWindow->CloseUI();
}

void UIUtilityManager::ClosePopUpWindow2Btns() {
    popUpWindow2Btns->CloseUI();
}

void UIUtilityManager::ClosePopUpWindowTextBox() {
    popUpTextBox->CloseUI();
}

std::array<ModalPanel*, 3> UIUtilityManager::Modals() const {
    return {popUpWindow.Get(), popUpWindow2Btns.Get(), popUpTextBox.Get()};
}

bool UIUtilityManager::IsBlocking() const {
    // The fade counts for as long as its object is active, which includes its delay and the way
    // back. Toasts and save feedback do not count.
    return std::ranges::any_of(Modals(), &ModalPanel::IsOpen) || IsLoaderShown() ||
           invisibleBlocker->IsActiveSelf() || fadeOverlay->GetObject().IsActiveSelf();
}

// Takes locks but does not free them, except for the cursor, which is set both ways. It can be
// called at any time, as it works only from the windows' present state.
void UIUtilityManager::RenewLocks() {
    // Without a game the windows still show, but nothing is locked.
    if (!GameManager::HasInstance()) return;
    // A window is answered by its buttons, so it shows the mouse's cursor even when it leaves the player
    // free to walk: with the cursor kept for looking, a desktop player could neither answer nor pause.
    if (const auto player = PlayerRole::Holder()) {
        player->SetCursor(std::ranges::any_of(Modals(), &ModalPanel::IsOpen), "window");
    }
    // Applies to windows that do not lock, too. The text box is left out here and so also in
    // ReleaseLocks.
    if (popUpWindow->IsOpen() || popUpWindow2Btns->IsOpen()) {
        GameInputManager::Instance()->SetIsEscapeDisabled(true);
    }
    const auto locks = [](const ModalPanel* modal) { return modal->IsOpen() && modal->IsLocking(); };
    if (std::ranges::none_of(Modals(), locks)) return;
    if (const auto player = PlayerRole::Holder()) player->SetLockedForUi(true);
    Time::SetScale(0);
}

// Call it once the window is closed, or RenewLocks at the end would take its locks again.
void UIUtilityManager::ReleaseLocks(const ModalPanel& closed) {
    // The question and the text box free the player and the time even if they did not lock them;
    // the paged window does so only if it was locking.
    if (closed.IsLocking() || &closed != popUpWindow) {
        const auto player = PlayerRole::Holder();
        if (player && !IsPlayerHeldElsewhere()) player->SetLockedForUi(false);
        if (!IsPausedElsewhere()) Time::SetScale(1);
    }
    const auto modes = GameInputManager::Existing();
    if (modes && &closed != popUpTextBox) modes->SetIsEscapeDisabled(false);
    // Windows still open take back what was just freed: if a question closes over a locking text
    // box, the scale may go to 1 above and returns to 0 here.
    RenewLocks();
}

// Overlays

void UIUtilityManager::PopUpText(std::string message, float duration, std::optional<Color> color) {
    toasts->Add({std::move(message), duration, color});
}

void UIUtilityManager::FadeTransition(Fade fade) {
    fadeOverlay->FadeInAndOut(std::move(fade));
}

void UIUtilityManager::FadeInTransition(FadeStep step) {
    fadeOverlay->FadeIn(std::move(step));
}

void UIUtilityManager::FadeOutTransition(FadeStep step) {
    fadeOverlay->FadeOut(std::move(step));
}

void UIUtilityManager::InvisibleBlocker(float duration) {
    blockerTimer.Cancel();
    invisibleBlocker->SetActive(true);
    // With 0 or less there is no timer, and the blocker stays until DisableInvisibleBlocker.
    if (duration > 0) blockerTimer = After(duration, [this] { DisableInvisibleBlocker(); });
}

void UIUtilityManager::DisableInvisibleBlocker() {
    blockerTimer.Cancel();
    invisibleBlocker->SetActive(false);
}

void UIUtilityManager::StartLoaderScreen(float duration, LoaderOptions options) {
    loaderTimer.Cancel();
    loaderScreen->SetActive(true);
    // A negative duration keeps the loader up until DoneLoaderScreen. Unlike the blocker, 0 still
    // gets a timer and so runs the end below.
    if (duration < 0) return;
    // Holds a copy of the options, since it runs after this call has returned.
    const auto end = [this, options] {
        // Hidden before the action, so that a loader started by the action stays up.
        loaderScreen->SetActive(false);
        // An empty message needs no test here, because ToastQueue::Add ignores it.
        PopUpText(options.msgOnFullDuration);
        if (options.onFullDuration) options.onFullDuration();
    };
    loaderTimer = After(duration, end).RealTime(options.ignoreTimeScale);
}

void UIUtilityManager::StartLoaderScreenLanguage(float duration,
                                                 const std::vector<std::string>& msgOnFullDuration,
                                                 std::function<void()> onFullDuration) {
    // Only the first string is used as the message. An empty list starts no loader, and the action
    // does not run.
    if (msgOnFullDuration.empty()) return;
    StartLoaderScreen(duration, {msgOnFullDuration.front(), std::move(onFullDuration)});
}

void UIUtilityManager::DoneLoaderScreen() {
    // Ending early this way shows no message and does not run onFullDuration.
    loaderTimer.Cancel();
    loaderScreen->SetActive(false);
}

// Save feedback

void UIUtilityManager::ShowAutoSaveIcon(float duration) {
    autosaveIconTimer.Cancel();
    autosaveIcon->SetActive(true);
    // A negative duration leaves the icon on. The timer uses real time, so a paused game does not
    // hold it up.
    if (duration >= 0)
        autosaveIconTimer = After(duration, [this] { autosaveIcon->SetActive(false); }).RealTime();
}

void UIUtilityManager::StartCloudSaveFeedback() {
    // The same timer also closes the panel after a result. Without this, the close left over from
    // one save could shut the panel during the next.
    cloudSaveTimer.Cancel();
    SetCloudSaveState(CloudSaveState::InProgress);
    cloudSaveFeedbackPanel->ButtonAnimationOpen();
    // If no result comes in time, the save is reported as failed.
    cloudSaveTimer = After(cloudSaveTimeoutDuration, [this] { CloudSaveFailed(); }).RealTime();
}

// Sets all three objects, so the one from the state before is switched off.
void UIUtilityManager::SetCloudSaveState(CloudSaveState state) {
    cloudSaveInProgress->SetActive(state == CloudSaveState::InProgress);
    cloudSaveSuccess->SetActive(state == CloudSaveState::Success);
    cloudSaveFailed->SetActive(state == CloudSaveState::Failed);
}

void UIUtilityManager::EndCloudSave(CloudSaveState result) {
    // Only the first result counts: once it is shown the progress object is off, and a late one,
    // such as a success after the timeout, changes nothing.
    if (!cloudSaveInProgress->IsActive()) return;
    // Stops the timeout before the timer is used again to close the panel.
    cloudSaveTimer.Cancel();
    SetCloudSaveState(result);
    cloudSaveTimer =
        After(cloudSaveResultDuration, [this] { cloudSaveFeedbackPanel->ButtonAnimationClose(); }).RealTime();
}

}  // namespace varuk
