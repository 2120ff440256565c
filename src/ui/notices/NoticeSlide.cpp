/*
 * Works out a notice's position and alpha from one timer. `BeginIn` or `BeginOut` sets the timer
 * and the direction, and the owner then calls `Advance` each frame until it returns true.
 */
#include "ui/notices/NoticeSlide.h"

#include "engine/time/Time.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

void NoticeSlide::Describe(Type<NoticeSlide>& type) {
    type.Field("body", &NoticeSlide::body).Required();
    type.Field("canvasGroup", &NoticeSlide::canvasGroup).Required();
    type.Field("startingPos", &NoticeSlide::startingPos);
    type.Field("endingPos", &NoticeSlide::endingPos);
    type.Field("duration", &NoticeSlide::duration);
    type.Field("fadeDuration", &NoticeSlide::fadeDuration);
    type.Field("fadeInEase", &NoticeSlide::fadeInEase);
}

void NoticeSlide::BeginIn() {
    timer = 0;
    isComing = true;
    PutAway();
}

void NoticeSlide::BeginOut() {
    timer = 0;
    isComing = false;
    // Starts from full view even when the way in was cut short.
    Place(endingPos, 1);
}

bool NoticeSlide::Advance() {
    timer += Time::RealDelta();
    const float way = Eased(Ease::OutCubic, std::min(timer / duration, 1.0f));
    // The fade has its own length: with 0.5 and 0.2 seconds it is complete at 0.2, when the slide
    // has covered about 78% of its way.
    const float fade = std::min(timer / fadeDuration, 1.0f);
    if (isComing) {
        Place(Lerp(startingPos, endingPos, way), Eased(fadeInEase, fade));
    } else {
        Place(Lerp(endingPos, startingPos, way), 1 - Eased(Ease::OutCubic, fade));
    }
    // The slide alone decides, so a fade longer than `duration` is cut short.
    return timer >= duration;
}

void NoticeSlide::Place(Vec2 position, float alpha) const {
    body->SetAnchoredPosition(position);
    canvasGroup->SetAlpha(alpha);
}

}  // namespace varuk
