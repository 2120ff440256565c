/*
 * Fades a covering sheet in and out and runs the callers' actions at the start and end of each
 * half. A new fade first goes through Supersede, which runs what the last one still owed, cancels
 * its tweens and queues the new actions. The tweens' callbacks then take one action at a time from
 * the front, so a fade must queue as many as it has callbacks, empty ones included: two for a
 * half, four for both.
 */
#include "ui/dialogs/FadeOverlay.h"

#include "engine/widgets/WidgetElement.h"

namespace varuk {

void FadeOverlay::Describe(Type<FadeOverlay>& type) {
    type.Field("fadeInTransition", &FadeOverlay::fadeInTransition).Required();
    type.Field("fadeOutTransition", &FadeOverlay::fadeOutTransition).Required();
}
VARUK_REGISTER(FadeOverlay);

void FadeOverlay::FadeInAndOut(Fade fade) {
    Supersede({fade.in.onStart, fade.in.onDone, fade.out.onStart, fade.out.onDone});
    // The count is taken after Supersede raised it. If in.onDone starts another fade, fadesBegun
    // moves on, say from 3 to 4, and the way back is not played over the new one.
    PlayIn(fade.in, [this, fade, own = fadesBegun] {
        if (fade.prioritizeInvoke) PlayOut(fade.out);
        RunNextAction();
        if (!fade.prioritizeInvoke && own == fadesBegun) PlayOut(fade.out);
    });
}

void FadeOverlay::FadeIn(FadeStep step) {
    Supersede({step.onStart, step.onDone});
    PlayIn(step, [this] { RunNextAction(); });
}

void FadeOverlay::FadeOut(FadeStep step) {
    Supersede({step.onStart, step.onDone});
    PlayOut(step);
}

void FadeOverlay::Supersede(std::deque<Action> actions) {
    while (!outstanding.empty()) RunNextAction();
    // Done before the new actions are queued, or a callback of the old fade could take one of
    // them.
    Tween::CancelAll(GetObject());
    outstanding = std::move(actions);
    ++fadesBegun;
}

void FadeOverlay::RunNextAction() {
    const Action action = std::move(outstanding.front());
    // Taken off before it runs, since the action may start a fade, whose Supersede runs whatever
    // is still queued.
    outstanding.pop_front();
    // A fault in an action must not leave the screen black.
    if (action) Guarded(this, action);
}

void FadeOverlay::PlayIn(const FadeStep& step, Action onDone) {
    TweenAnimationData data = fadeInTransition;
    // Over an unfinished fade it goes on from there, and does not flash.
    if (GetObject().IsActiveSelf()) data.ValueFrom.reset();
    Play(data, step, std::move(onDone));
}

void FadeOverlay::PlayOut(const FadeStep& step) {
    Play(fadeOutTransition, step, [this] {
        // Hidden before the last action, so that a fade started by that action is not switched off
        // again.
        GetObject().SetActive(false);
        RunNextAction();
    });
}

void FadeOverlay::Play(TweenAnimationData data, const FadeStep& step, Action onDone) {
    // The data is a copy, so the times of one step do not stick to the template.
    data.StartDelay = step.delay.value_or(data.StartDelay);
    data.Duration = step.seconds.value_or(data.Duration);
    data.Easing = step.easing;
    GetObject().SetActive(true);
    TweenAnimationController::AnimateWithEvents(
        &GetObject(), data, {.onStartAnimating = [this] { RunNextAction(); }, .onDoneAnimating = onDone});
}

}  // namespace varuk
