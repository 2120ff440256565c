/*
 * Puts each listed widget at its start position when the component starts, then moves it to its
 * end position with one delayed tween per entry. The same function sets the first pose and every
 * later one.
 */
#include "ui/animation/MainMenuUIAnimator.h"

#include "engine/widgets/WidgetElement.h"

namespace varuk {

void AnimateComponent::Describe(Type<AnimateComponent>& type) {
    type.Field("component", &AnimateComponent::component).Required();
    type.Field("canvasGroup", &AnimateComponent::canvasGroup);
    type.Field("EndPos", &AnimateComponent::EndPos);
    type.Field("StartPos", &AnimateComponent::StartPos);
    type.Field("animationDuration", &AnimateComponent::animationDuration);
    type.Field("animationDelay", &AnimateComponent::animationDelay);
    type.Field("easingType", &AnimateComponent::easingType);
}

void MainMenuUIAnimator::Describe(Type<MainMenuUIAnimator>& type) {
    type.Field("Components", &MainMenuUIAnimator::Components);
}
VARUK_REGISTER(MainMenuUIAnimator);

void MainMenuUIAnimator::OnStart() {
    constexpr float kLeadInSeconds = 1;
    for (const AnimateComponent& entry : Components) {
        // Holds a copy of the entry, since the tween calls it long after the loop has ended.
        const auto place = [entry](float progress) {
            // An easing that overshoots may carry the widget past its end: from 0 to 100, a
            // progress of 1.1 gives 110. Only the alpha is held to 0 and 1.
            entry.component->SetAnchoredPosition(glm::mix(entry.StartPos, entry.EndPos, progress));
            if (entry.canvasGroup) entry.canvasGroup->SetAlpha(glm::clamp(progress, 0.0f, 1.0f));
        };
        // Without this the widget would stand where the scene left it until its delay is over. An
        // animationDelay of 0.5 means a wait of 1.5 seconds.
        place(0);
        Tween::Progress(this, entry.animationDuration, place)
            .Delay(kLeadInSeconds + entry.animationDelay)
            .Easing(entry.easingType);
    }
}

}  // namespace varuk
