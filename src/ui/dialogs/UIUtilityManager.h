#pragma once

#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"
#include "ui/dialogs/PopUpContent.h"

namespace varuk {

class AnimationOpenClose;
class FadeOverlay;
class ModalPanel;
class PagedWindow;
class QuestionPanel;
class ToastQueue;

enum class CloudSaveState { InProgress, Success, Failed };

/// The windows and overlays that anyone may raise, in any scene. They are independent, so several may be up.
/// A window's action runs after it has closed, and may open the next. A change of scene closes them
/// unanswered.
class UIUtilityManager : public Singleton<UIUtilityManager> {
public:
    /// As a loader's duration: until `DoneLoaderScreen`.
    static constexpr float kUntilDone = -1;

    static void Describe(Type<UIUtilityManager>& type);

    /// Waits its turn behind one that has an OK action; replaces any other.
    void ShowPopUpWindow(PopUpWindowTypeEnum type, std::vector<PopUpWindowContent> contents,
                         PopUpWindowOptions options = {});
    /// A window of one page of text.
    void ShowMessage(PopUpWindowTypeEnum type, std::string_view stringID, PopUpWindowOptions options = {});
    void ShowPopUpWindow2Btns(YesNoDialog dialog);
    void ShowPopUpWindowTextBox(TextBoxDialog dialog);
    /// These close without running an action.
    void ClosePopUpWindow();
    void ClosePopUpWindow2Btns();
    void ClosePopUpWindowTextBox();
    /// After the paged window has closed, before its OK action.
    Event<> OnPopUpWindowClosed;

    /// Whether a window, the loader, a fade or the blocker stands between the player and the game.
    bool IsBlocking() const;
    /// Takes the locks and the pause of the open windows again, after someone else has freed theirs.
    void RenewLocks();

    /// Queues a short text in the middle of the screen. A duration of 0 means the usual one.
    void PopUpText(std::string message, float duration = 0, std::optional<Color> color = {});

    /// A fade that is superseded runs its outstanding actions at once, in order.
    void FadeTransition(Fade fade);
    /// To black, where it stays.
    void FadeInTransition(FadeStep step);
    void FadeOutTransition(FadeStep step);

    /// Stops the pointer for that much game time; at 0, until it is disabled.
    void InvisibleBlocker(float duration);
    void DisableInvisibleBlocker();

    /// Replaces a running loader, whose action is dropped.
    void StartLoaderScreen(float duration, LoaderOptions options = {});
    /// In game time, ending with the first of the messages. Does nothing without one.
    void StartLoaderScreenLanguage(float duration, const std::vector<std::string>& msgOnFullDuration,
                                   std::function<void()> onFullDuration = {});
    void DoneLoaderScreen();
    bool IsLoaderShown() const { return loaderScreen->IsActiveSelf(); }

    void ShowAutoSaveIcon(float duration);

    /// Shows as failed unless `CloudSaveComplete` comes in time.
    void StartCloudSaveFeedback();
    /// Both do nothing unless a cloud save shows as in progress.
    void CloudSaveComplete() { EndCloudSave(CloudSaveState::Success); }
    void CloudSaveFailed() { EndCloudSave(CloudSaveState::Failed); }
    void SetCloudSaveState(CloudSaveState state);

private:
    void InitializeAwake() override;

    std::array<ModalPanel*, 3> Modals() const;
    void ReleaseLocks(const ModalPanel& closed);
    void EndCloudSave(CloudSaveState result);

    Handle<PagedWindow> popUpWindow;
    Handle<QuestionPanel> popUpWindow2Btns;
    Handle<QuestionPanel> popUpTextBox;
    Handle<ToastQueue> toasts;
    Handle<FadeOverlay> fadeOverlay;
    Handle<Object> invisibleBlocker;
    Handle<Object> loaderScreen;
    Handle<Object> autosaveIcon;
    Handle<AnimationOpenClose> cloudSaveFeedbackPanel;
    Handle<Object> cloudSaveInProgress;
    Handle<Object> cloudSaveSuccess;
    Handle<Object> cloudSaveFailed;
    float cloudSaveTimeoutDuration = 10;
    float cloudSaveResultDuration = 3;

    Tween blockerTimer;
    Tween loaderTimer;
    Tween autosaveIconTimer;
    Tween cloudSaveTimer;
};

}  // namespace varuk
