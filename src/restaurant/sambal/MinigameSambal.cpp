/*
 * Runs the grinding of one batch of sambal as a small state machine of idle, ongoing and finish.
 * SetupMinigame takes the table, entering the ongoing state opens the screen, and swipes are
 * listened to only once that screen has finished opening. Each correct swipe raises the count,
 * moves the table's visuals on and picks a new arrow, until the last one hands the batch to the
 * table and closes the screen. Cancelling is the other way out and works only while ongoing. The
 * screen's camera flag outlasts both and holds off a new batch until the view is back.
 */
#include "restaurant/sambal/MinigameSambal.h"

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "player/gestures/ClickControllers.h"
#include "restaurant/kitchen/CloseUpView.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "ui/animation/AnimationOpenClose.h"

namespace varuk {

void UlekSambelDifficulty::Describe(Type<UlekSambelDifficulty>& type) {
    type.Field("tier", &UlekSambelDifficulty::tier);
    type.Field("requireSwipe", &UlekSambelDifficulty::requireSwipe);
}

void MinigameSambalUIScreen::Describe(Type<MinigameSambalUIScreen>& type) {
    type.Field("uiObject", &MinigameSambalUIScreen::uiObject).Required();
    type.Field("exitButton", &MinigameSambalUIScreen::exitButton).Required();
    type.Field("thumbVisual", &MinigameSambalUIScreen::thumbVisual).Required();
    type.Field("directionVisual", &MinigameSambalUIScreen::directionVisual).Required();
    type.Field("progressSlider", &MinigameSambalUIScreen::progressSlider).Required();
    type.Field("swipeCountText", &MinigameSambalUIScreen::swipeCountText).Required();
    type.Field("directionAnim", &MinigameSambalUIScreen::directionAnim).Required();
    type.Field("thumbsUpAnim", &MinigameSambalUIScreen::thumbsUpAnim).Required();
    type.Field("uiCanvas", &MinigameSambalUIScreen::uiCanvas).Required();
    // Optional, unlike the fields above: opening and closing test for it, while the required ones
    // are used unchecked.
    type.Field("hud", &MinigameSambalUIScreen::hud);
    type.State("IsMinigameCameraActive", &MinigameSambalUIScreen::IsMinigameCameraActive);
}
VARUK_REGISTER(MinigameSambalUIScreen);

void MinigameSambalUIScreen::ShowUI(Handle<Object> camera, std::function<void()> onUIShowed) {
    IsMinigameCameraActive = true;
    CloseUpView::Enter(*this, camera);
    uiObject->SetActive(true);
    // The way out stays hidden until the opening animation is done, so the button cannot close a
    // screen that is still opening.
    exitButton->SetActive(false);
    if (hud) hud->AnimationOpen();
    uiCanvas->AnimationOpen({.onDoneAnimating = [this, onUIShowed = std::move(onUIShowed)] {
        exitButton->SetActive(true);
        if (onUIShowed) onUIShowed();
    }});
}

void MinigameSambalUIScreen::CloseUI(Handle<Object> camera, float deactiveDelay) {
    ShowDirecionArrow(false);
    // The view is sent back at once whatever the delay; only the panel waits for it. The flag
    // falls in the callback, and until then StartMinigame refuses.
    CloseUpView::Leave(*this, camera, [this] { IsMinigameCameraActive = false; });
    const auto close = [this] {
        if (hud) hud->AnimationClose();
        uiCanvas->AnimationClose({.onDoneAnimating = [this] { uiObject->SetActive(false); }});
    };
    if (deactiveDelay > 0) {
        After(deactiveDelay, close);
    } else {
        close();
    }
}

void MinigameSambalUIScreen::UpdateSwipeProgress(int current, int required) {
    swipeCountText->SetText(fmt::format("{}/{}", current, required));
    // An exponent below 1 lets the bar run ahead of the count: 1 of 7 fills about 0.26 and 4 of 7
    // about 0.68, while 7 of 7 is still exactly 1. A requirement of 0 gives an empty bar instead
    // of a division by zero.
    const float target = required > 0 ? std::pow(static_cast<float>(current) / required, 0.7f) : 0;
    const Handle<Bar> bar = progressSlider;
    // Starts from what the bar shows now, so a swipe that lands before the last step has settled
    // does not make it jump.
    Tween::Value(this, bar->Value(), target, 0.25f, [bar](float value) {
        if (bar) bar->SetValue(value);
    });
}

void MinigameSambalUIScreen::SetDirectionVisual(float angle) {
    // A positive turn about z is counter-clockwise, the same measure as SwipingMinigame::AngleOf,
    // so the arrow's angle and the swipe's can be compared directly.
    directionVisual->SetLocalRotation(glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1)));
    ShowDirecionArrow(true);
}

void MinigameSambalUIScreen::ShowThumbsUp(float duration) {
    thumbVisual->SetActive(true);
    thumbsUpAnim->AnimationOpen();
    After(duration, [this] {
        thumbsUpAnim->AnimationClose({.onDoneAnimating = [this] { thumbVisual->SetActive(false); }});
    });
}

void MinigameSambalUIScreen::ShowDirecionArrow(bool enable) {
    if (enable) {
        directionVisual->SetActive(true);
        // Hiding waits for the closing animation, and an arrow that is already hidden is not
        // animated again.
        directionAnim->AnimationOpen();
    } else if (directionVisual->IsActiveSelf()) {
        directionAnim->AnimationClose({.onDoneAnimating = [this] { directionVisual->SetActive(false); }});
    }
}

void MinigameSambalUIScreen::DisableExitButton(bool value) {
    // True hides the button, so the flag is the reverse of the object's active state.
    exitButton->SetActive(!value);
}

void MinigameSambal::Describe(Type<MinigameSambal>& type) {
    type.Base<SwipingMinigame>();
    type.Field("difficulties", &MinigameSambal::difficulties);
    type.Field("ui", &MinigameSambal::ui).Required();
    type.State("requriedSwipe", &MinigameSambal::requriedSwipe);
    type.State("currentSwipe", &MinigameSambal::currentSwipe);
    type.Operation("CancelMinigame", &MinigameSambal::CancelMinigame);
}
VARUK_REGISTER(MinigameSambal);

void MinigameSambal::InitMinigame() {
    // The states are registered once; a later call only goes back to idle.
    if (!fsm.StateInitialized()) {
        fsm.Initialize({
            {MinigameState::Idle, {}},
            {MinigameState::Ongoing, {.OnEnter = [this] { EnterOngoing(); }}},
            {MinigameState::Finish,
             {.OnEnter = [this] { EnterFinish(); }, .OnUpdate = [this] { UpdateFinish(); }}},
        });
    }
    // Set over whatever the described field holds, because only swipes by angle reach OnSwipe,
    // where the count is kept.
    swipeType = SwipeDetectionType::AllDirectionSwipe;
    // Without a camera of its own it reads through the main one, which is the player's.
    if (clickController) clickController->SetEnabled(false);
    fsm.ChangeState(MinigameState::Idle);
}

bool MinigameSambal::IsCameraActive() const {
    return ui->IsMinigameCameraActive;
}

void MinigameSambal::SetupMinigame(Handle<MejaUlekSambal> table) {
    mejaUlek = table;
    if (mejaUlek) StartMinigame();
}

void MinigameSambal::StartMinigame() {
    isCancelButtonPressed = false;
    // CancelMinigame returns at once unless a batch is ongoing, so a refusal while the view is
    // still coming back does nothing more.
    if (!mejaUlek || ui->IsMinigameCameraActive) return CancelMinigame();
    // Stands for a tier that no row covers. Of several rows for one tier, the first counts.
    requriedSwipe = 7;
    for (const UlekSambelDifficulty& difficulty : difficulties) {
        if (difficulty.tier != mejaUlek->tier) continue;
        requriedSwipe = difficulty.requireSwipe;
        break;
    }
    currentSwipe = 0;
    // EnterOngoing shows the counts, so both are set before the change.
    fsm.ChangeState(MinigameState::Ongoing);
}

void MinigameSambal::EnterOngoing() {
    ui->ShowUI(mejaUlek->minigameCamera, [this] {
        EnableSwipeControls(true);
        if (clickController) clickController->SetEnabled(true);
        ShowProgressVisual();
        SetSwipeDirection();
    });
    // Outside the callback, so the screen already opens at 0 and not with the numbers of the batch
    // before.
    ui->UpdateSwipeProgress(0, requriedSwipe);
}

void MinigameSambal::SetSwipeDirection() {
    // Both 0 and 360 mean straight up; DifferenceOf wraps them to the same direction.
    targetAngle = 360 - Random::Range(0.0f, 360.0f);
    ui->SetDirectionVisual(targetAngle);
}

void MinigameSambal::OnSwipe() {
    // A wrong swipe leaves the count and the arrow as they were, so the player tries the same
    // direction again.
    if (fsm.CurrentState() != MinigameState::Ongoing || !IsCorrectSwipe || !mejaUlek) return;
    mejaUlek->PlayUlekanAnim();
    ++currentSwipe;
    PlaySFX("Ulek Sambel");
    ui->UpdateSwipeProgress(currentSwipe, requriedSwipe);
    ShowProgressVisual();
    if (currentSwipe < requriedSwipe) return SetSwipeDirection();
    fsm.ChangeState(MinigameState::Finish);
}

// With 7 swipes required, counts 0 to 3 show not done, 4 and 5 half done, and 6 done. At 7 it
// leaves the visuals alone.
void MinigameSambal::ShowProgressVisual() {
    // Twice the count against the whole, so that halves and quarters need no rounding.
    if (currentSwipe >= requriedSwipe) return;
    if (4 * currentSwipe < 2 * requriedSwipe) return mejaUlek->SetNotDoneVisual();
    if (4 * currentSwipe < 3 * requriedSwipe) return mejaUlek->SetHalfDoneVisual();
    mejaUlek->SetDoneVisual();
}

void MinigameSambal::EnterFinish() {
    if (clickController) clickController->SetEnabled(false);
    // The batch is done: stopping no longer means anything while the thumbs-up shows.
    ui->DisableExitButton(true);
    mejaUlek->FinishMinigame();
    finishDelayTimer = 1;
    ui->ShowThumbsUp(1);
    // The panel stays up for the same second as the thumbs-up. This has to come before
    // ExitMinigame, which drops the table and with it the camera.
    ui->CloseUI(mejaUlek->minigameCamera, 1);
    // Raised before the reset, so listeners can still read the swipe counts.
    onMinigameComplete.Raise();
    ExitMinigame();
    PlaySFX("Iron Fold Complete");
}

void MinigameSambal::UpdateFinish() {
    // Holds the finish state for a second, in which a cancel is ignored.
    finishDelayTimer -= Time::Delta();
    if (finishDelayTimer > 0) return;
    finishDelayTimer = 0;
    fsm.ChangeState(MinigameState::Idle);
}

void MinigameSambal::ExitMinigame() {
    ResetMinigame();
}

void MinigameSambal::ResetMinigame() {
    EnableSwipeControls(false);
    if (clickController) clickController->SetEnabled(false);
    // Both ways out come here after their last use of the table. Without one, OnSwipe counts
    // nothing.
    mejaUlek = nullptr;
    requriedSwipe = currentSwipe = 0;
}

void MinigameSambal::CancelMinigame() {
    // After the last swipe the batch belongs to the table, and the button may still be pressed.
    if (isCancelButtonPressed || fsm.CurrentState() != MinigameState::Ongoing) return;
    isCancelButtonPressed = true;
    // Leaving the ongoing state first means that a cancel called again from the table or a
    // listener stops at the check above.
    fsm.ChangeState(MinigameState::Idle);
    if (mejaUlek) {
        mejaUlek->CancelMinigame();
        ui->CloseUI(mejaUlek->minigameCamera, 0);
    }
    onMinigameExit.Raise();
    ResetMinigame();
}

}  // namespace varuk
