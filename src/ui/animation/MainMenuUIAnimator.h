#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Widget;
class WidgetGroup;

struct AnimateComponent {
    static void Describe(Type<AnimateComponent>& type);

    Handle<Widget> component;
    Handle<WidgetGroup> canvasGroup;
    /// Anchored positions.
    Vec2 EndPos{0};
    Vec2 StartPos{0};
    float animationDuration = 0;
    float animationDelay = 0;
    Ease easingType = Ease::Linear;
};

/// Slides and fades the main menu's widgets in, a second after it starts.
class MainMenuUIAnimator : public Component {
public:
    static void Describe(Type<MainMenuUIAnimator>& type);

private:
    void OnStart() override;

    std::vector<AnimateComponent> Components;
};

}  // namespace varuk
