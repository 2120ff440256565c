/*
 * Runs one flash at a time as two fades of a widget group, up and then down. The group's object is
 * inactive from creation, is switched on when a flash starts, and is switched off by the end of
 * the second fade. The tween in flash both drives the fade and tells that a flash is under way.
 */
#include "player/hands/HUDPlayerHitIndicator.h"

#include "engine/widgets/WidgetElement.h"

namespace varuk {

void HUDPlayerHitIndicator::Describe(Type<HUDPlayerHitIndicator>& type) {
    type.Field("canvasGroup", &HUDPlayerHitIndicator::canvasGroup).Required();
    type.Field("indicatorDuration", &HUDPlayerHitIndicator::indicatorDuration);
    type.Operation("TriggerIndicator", &HUDPlayerHitIndicator::TriggerIndicator);
}
VARUK_REGISTER(HUDPlayerHitIndicator);

void HUDPlayerHitIndicator::OnCreate() {
    canvasGroup->GetObject().SetActive(false);
}

void HUDPlayerHitIndicator::TriggerIndicator() {
    if (flash.IsRunning()) return;
    canvasGroup->SetAlpha(0);
    // Hidden between flashes, since even a clear sheet over the whole screen costs its pixels.
    canvasGroup->GetObject().SetActive(true);
    flash = Fade(0, 1).OnComplete(
        [this] { flash = Fade(1, 0).OnComplete([this] { canvasGroup->GetObject().SetActive(false); }); });
}

Tween HUDPlayerHitIndicator::Fade(float from, float to) {
    const auto apply = [this](float alpha) { canvasGroup->SetAlpha(alpha); };
    // Each fade takes half of the whole duration, so at the default of 1 the alpha rises for 0.5 s
    // and falls for 0.5 s.
    return Tween::Value(this, from, to, indicatorDuration / 2, apply).Easing(Ease::OutCubic);
}

}  // namespace varuk
