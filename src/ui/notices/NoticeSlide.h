#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Ease.h"

namespace varuk {

class Widget;
class WidgetGroup;

/// How a notice comes and goes: its body slides between two places while it fades, in real time.
struct NoticeSlide {
    static void Describe(Type<NoticeSlide>& type);

    /// These put it where the movement starts.
    void BeginIn();
    void BeginOut();
    /// Moves it on by a frame, and tells whether it has arrived.
    bool Advance();
    /// Out of sight at once. A movement under way goes on with the next frame.
    void PutAway() const { Place(startingPos, 0); }

    Handle<Widget> body;
    Handle<WidgetGroup> canvasGroup;
    Vec2 startingPos;
    Vec2 endingPos;
    float duration = 0.5f;
    float fadeDuration = 0.2f;
    Ease fadeInEase = Ease::OutCubic;

private:
    void Place(Vec2 position, float alpha) const;

    float timer = 0;
    bool isComing = false;
};

}  // namespace varuk
