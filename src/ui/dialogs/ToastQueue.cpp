/*
 * Shows toasts one at a time, each for its own duration. Add starts the first one only when the
 * queue was empty; from then on the end of each toast's tween removes it and calls ShowFirst for
 * the next, until the queue is empty and the object is hidden.
 */
#include "ui/dialogs/ToastQueue.h"

#include "engine/widgets/TextLabel.h"

namespace varuk {

void ToastQueue::Describe(Type<ToastQueue>& type) {
    type.Field("label", &ToastQueue::label).Required();
    type.Field("group", &ToastQueue::group).Required();
    type.Field("opacity", &ToastQueue::opacity).Required();
    type.Field("defaultDuration", &ToastQueue::defaultDuration);
}
VARUK_REGISTER(ToastQueue);

void ToastQueue::Add(Toast toast) {
    if (toast.message.empty()) return;
    queue.push_back(std::move(toast));
    // With more than one queued, a tween is already running and will get to this toast.
    if (queue.size() == 1) ShowFirst();
}

void ToastQueue::ShowFirst() {
    GetObject().SetActive(!queue.empty());
    if (queue.empty()) return;
    const Toast& toast = queue.front();
    label->SetText(toast.message);
    label->SetColor(toast.color.value_or(kWhite));
    // Hides the new text until the tween sets its first opacity.
    group->SetAlpha(0);
    // A duration of 0 or less means the default: toasts of 0 and 3 seconds take 2 and then 3 by
    // default.
    const float seconds = toast.duration > 0 ? toast.duration : defaultDuration;
    // Runs on real time, so toasts also pass while a window holds the time scale at 0.
    Tween::Progress(this, seconds, [this](float alpha) { group->SetAlpha(alpha); })
        .Easing(opacity)
        .RealTime()
        .OnComplete([this] {
            // Removed only now, so that Add can tell from the size that a toast is still up.
            queue.pop_front();
            ShowFirst();
        });
}

}  // namespace varuk
