#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// Small motions that a scene's events start.
namespace varuk {

/// One tween at a time, which ends when the object is hidden.
class BaseTweenAnimation : public Component {
public:
    static void Describe(Type<BaseTweenAnimation>& type);

    virtual void DoTweenAnimation() = 0;
    virtual void CancelTween() { tween.Cancel(); }

protected:
    Tween tween;
    float duration = 1;
    Ease easing = Ease::Linear;

private:
    void OnDisable() override { CancelTween(); }
};

/// Moves its object by a random offset.
class RandomizeMoveTween : public BaseTweenAnimation {
public:
    static void Describe(Type<RandomizeMoveTween>& type);

    void DoTweenAnimation() override;

private:
    Vec3 minOffset{-1};
    Vec3 maxOffset{1};
};

class ScaleTween : public BaseTweenAnimation {
public:
    static void Describe(Type<ScaleTween>& type);

    void DoTweenAnimation() override;
    void CancelTween() override;

private:
    void ReturnValue();

    Vec3 finalScale{0};
    bool returnValueAfterAnimation = false;
    Vec3 origScale{1};
};

/// Turns a widget clockwise, also while the game is paused.
class Spinner : public Component {
public:
    static void Describe(Type<Spinner>& type);

private:
    void OnFrame() override;

    float degreesPerSecond = 360;
};

/// Turns two events of an animation clip into events that content can bind.
class AnimationEventHandler : public Component {
public:
    static void Describe(Type<AnimationEventHandler>& type);

    void OnAnimationStart() { OnAnimationStartEvent.Raise(); }
    void OnAnimationComplete() { OnAnimationCompleteEvent.Raise(); }

    Event<> OnAnimationStartEvent;
    Event<> OnAnimationCompleteEvent;
};

}  // namespace varuk
