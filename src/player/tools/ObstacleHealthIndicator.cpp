/*
 * Drives a segmented bar that follows progress on something in the world. InitBar picks one of
 * three bars and keeps a pointer to it, and until then UpdateBarVisual does nothing and Fill gives
 * 0. Each update becomes a fraction of the bar, which a tween then plays out. ShowComplete swaps
 * the icons and starts a delay that OnFrame counts down before it closes the bar.
 */
#include "player/tools/ObstacleHealthIndicator.h"

#include "engine/Engine.h"
#include "engine/time/Tween.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/WidgetElement.h"
#include "ui/animation/AnimationOpenClose.h"

namespace varuk {

void ObstacleHealthIndicatorBarType::Describe(Type<ObstacleHealthIndicatorBarType>& type) {
    type.Field("barFill", &ObstacleHealthIndicatorBarType::barFill).Required();
}

// Tweens are stopped first, since one still running would write over the start value on its next
// step. The fill is used unchecked, so callers must make sure that barFill is there.
void ObstacleHealthIndicatorBarType::SetBarValue(bool isDecreasing) {
    StopTweens();
    barFill->SetFill(isDecreasing ? 1 : 0);
}

// The method gives the direction and the value only the size: a negative value is clamped to 0 and
// does not move the bar back.
void ObstacleHealthIndicatorBarType::AddBarValue(const Component& owner, float value) {
    TweenBy(owner, std::clamp(value, 0.0f, 1.0f));
}

void ObstacleHealthIndicatorBarType::DecreaseBarValue(const Component& owner, float value) {
    TweenBy(owner, -std::clamp(value, 0.0f, 1.0f));
}

void ObstacleHealthIndicatorBarType::TweenBy(const Component& owner, float change) {
    const Handle<ImageBox> fill = barFill;
    // A step that comes while the last one still moves goes on from where that one was going, so that
    // quick hits lose no segment.
    const bool isMoving = std::ranges::any_of(tweenID, &Tween::IsRunning);
    // The new tween starts from the fill as shown, so the bar does not jump, but it aims from the
    // old target. For example, with steps of 0.2, a second hit while the fill is at 0.1 on its way
    // to 0.2 moves it from 0.1 to 0.4, not to 0.3. At rest the shown fill is the base, so a target
    // left from before a reset has no effect.
    const float from = fill->Fill();
    target = std::clamp((isMoving ? target : from) + change, 0.0f, 1.0f);
    // This has to come after isMoving is worked out, because it empties the list that isMoving is
    // read from.
    StopTweens();
    // The handle is captured by value and tested at each step, as the image may be gone before the
    // tween ends.
    tweenID.push_back(Tween::Value(&owner, from, target, kTweenSeconds, [fill](float value) {
        if (fill) fill->SetFill(value);
    }));
}

void ObstacleHealthIndicatorBarType::StopTweens() {
    for (const Tween& tween : tweenID) tween.Cancel();
    tweenID.clear();
}

void ObstacleHealthIndicator::Describe(Type<ObstacleHealthIndicator>& type) {
    using Self = ObstacleHealthIndicator;
    type.Field("indicatorType", &Self::indicatorType);
    type.Field("completeFadeOutDelay", &Self::completeFadeOutDelay);
    type.Field("isDecreasing", &Self::isDecreasing);
    type.Field("BarOf7", &Self::BarOf7);
    type.Field("BarOf5", &Self::BarOf5);
    type.Field("BarOf3", &Self::BarOf3);
    type.Field("transitionAnimator", &Self::transitionAnimator);
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    type.Field("icon", &Self::icon);
    type.Field("completeIcon", &Self::completeIcon);
    type.State("_timer", &Self::_timer);
    type.State("_hasCompleteDelay", &Self::_hasCompleteDelay);
    type.Operation("InitBar", &Self::InitBar);
    type.Operation("ShowBar", &Self::ShowBar);
    type.Operation("HideBar", &Self::HideBar);
    type.Operation("ShowComplete", &Self::ShowComplete);
    type.Operation("UpdateBarVisual", &Self::UpdateBarVisual);
}
VARUK_REGISTER(ObstacleHealthIndicator);

// The bar starts out hidden and stays so until ShowBar.
void ObstacleHealthIndicator::OnCreate() {
    canvasGroup->SetAlpha(0);
}

// The result points into this component, so it stays valid as long as the component does. A value
// outside the enum gives null, which callers must expect.
ObstacleHealthIndicatorBarType* ObstacleHealthIndicator::Variant(HealthIndicatorType type) {
    switch (type) {
        case HealthIndicatorType::BarOf7:
            return &BarOf7;
        case HealthIndicatorType::BarOf5:
            return &BarOf5;
        case HealthIndicatorType::BarOf3:
            return &BarOf3;
    }
    return nullptr;
}

// Puts the bar back to its starting state, and can be called again for a new round. It hides the
// group, leaves only the chosen bar's frame active, and sets the fill to full or empty by
// isDecreasing. Clearing _hasCompleteDelay is what lets HideBar work again after a completion.
void ObstacleHealthIndicator::InitBar() {
    canvasGroup->SetAlpha(0);
    for (const HealthIndicatorType type :
         {HealthIndicatorType::BarOf7, HealthIndicatorType::BarOf5, HealthIndicatorType::BarOf3}) {
        if (const ObstacleHealthIndicatorBarType* bar = Variant(type); bar->barFill) {
            // The fill sits on its bar's frame: the frame is what shows or hides.
            Object& frame = bar->barFill->GetObject();
            (frame.Parent() ? *frame.Parent() : frame).SetActive(type == indicatorType);
        }
    }
    _selecterTypeBar = Variant(indicatorType);
    if (_selecterTypeBar && _selecterTypeBar->barFill) _selecterTypeBar->SetBarValue(isDecreasing);
    _timer = 0;
    _hasCompleteDelay = false;
    // With false this only resets the icons; it returns before it touches the timer.
    ShowComplete(false);
}

// Turns segments into a share of the whole bar: a progress of 2 on BarOf5 is 2 * 0.2 = 0.4. The
// sign comes from isDecreasing, so progress is given as a positive count in both directions.
void ObstacleHealthIndicator::UpdateBarVisual(int progress) {
    if (!_selecterTypeBar || !_selecterTypeBar->barFill) return;
    float step = 0;
    switch (indicatorType) {
        case HealthIndicatorType::BarOf7:
            step = 1.0f / 7;
            break;
        case HealthIndicatorType::BarOf5:
            step = 1.0f / 5;
            break;
        case HealthIndicatorType::BarOf3:
            step = 1.0f / 3;
            break;
    }
    const float amount = step * static_cast<float>(progress);
    if (isDecreasing) {
        _selecterTypeBar->DecreaseBarValue(*this, amount);
    } else {
        _selecterTypeBar->AddBarValue(*this, amount);
    }
}

void ObstacleHealthIndicator::ShowComplete(bool isComplete) {
    if (icon) icon->SetActive(!isComplete);
    if (completeIcon) completeIcon->SetActive(isComplete);
    if (!isComplete) return;
    // Stays set until the next InitBar, so HideBar cannot cut the complete icon short. Completing
    // again starts the delay afresh.
    _hasCompleteDelay = true;
    _timer = completeFadeOutDelay;
}

void ObstacleHealthIndicator::OnFrame() {
    // Runs before the early return, so that the base class gets its frame whether or not a delay
    // is running.
    LookAtCamScript::OnFrame();
    if (_timer <= 0) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    // Exactly 0 marks the timer as idle, so the closing animation is started once per delay.
    _timer = 0;
    if (transitionAnimator) transitionAnimator->AnimationClose();
}

void ObstacleHealthIndicator::ShowBar(bool instant) {
    // Only a fully opaque group counts as shown, so a call halfway through a fade still opens it.
    // HideBar mirrors this and skips only a group that is fully transparent.
    if (canvasGroup->Alpha() >= 1) return;
    if (instant || !transitionAnimator) {
        canvasGroup->SetAlpha(1);
    } else {
        transitionAnimator->AnimationOpen();
    }
}

void ObstacleHealthIndicator::HideBar(bool instant) {
    if (_hasCompleteDelay || canvasGroup->Alpha() <= 0) return;
    if (instant || !transitionAnimator) {
        canvasGroup->SetAlpha(0);
    } else {
        transitionAnimator->AnimationClose();
    }
}

float ObstacleHealthIndicator::Fill() const {
    return _selecterTypeBar && _selecterTypeBar->barFill ? _selecterTypeBar->barFill->Fill() : 0;
}

float ObstacleHealthIndicator::Alpha() const {
    return canvasGroup->Alpha();
}

}  // namespace varuk
