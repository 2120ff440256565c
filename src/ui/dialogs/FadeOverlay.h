#pragma once

#include <deque>

#include "ui/animation/TweenAnimationController.h"
#include "ui/dialogs/PopUpContent.h"

namespace varuk {

/// The sheet that hides a cut. Callers lock the player before a fade and free them in its actions, so every
/// action runs, in order, also when another fade takes over.
class FadeOverlay : public Component {
public:
    static void Describe(Type<FadeOverlay>& type);

    void FadeInAndOut(Fade fade);
    void FadeIn(FadeStep step);
    void FadeOut(FadeStep step);

private:
    using Action = std::function<void()>;

    void Supersede(std::deque<Action> actions);
    void RunNextAction();
    void PlayIn(const FadeStep& step, Action onDone);
    void PlayOut(const FadeStep& step);
    void Play(TweenAnimationData data, const FadeStep& step, Action onDone);

    TweenAnimationData fadeInTransition;
    TweenAnimationData fadeOutTransition;

    std::deque<Action> outstanding;
    int fadesBegun = 0;
};

}  // namespace varuk
