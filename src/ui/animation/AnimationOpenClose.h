#pragma once

#include "ui/animation/TweenAnimationController.h"

namespace varuk {

/// A ready-made way to come and go; see content/ui/motions.yaml.
class PanelMotion : public Asset {
public:
    static void Describe(Type<PanelMotion>& type);

    TweenAnimationData open;
    TweenAnimationData close;
};

/// Brings a panel, button or notice in and out: `AnimationOpenClose: {motion: pop}`.
///
/// Each request first cancels all tweens and delayed calls of the target and its components, so the done
/// action of an interrupted animation never runs, and its own flag stays set until one of its kind ends.
class AnimationOpenClose : public CancelTweenOnDestroy {
public:
    static void Describe(Type<AnimationOpenClose>& type);

    void AnimationOpen(AnimationEvents events = {});
    void AnimationClose(AnimationEvents events = {});
    /// Shows its own object and opens.
    void ButtonAnimationOpen();
    /// Closes and then hides its own object.
    void ButtonAnimationClose();

    bool IsAnimating() const { return isAnimating; }
    bool IsAnimatingOpen() const { return isAnimatingOpen; }
    bool IsAnimatingClose() const { return isAnimatingClose; }
    float AnimOpenDur() const { return AnimOpen().Duration; }
    float AnimCloseDur() const { return AnimClose().Duration; }

    /// Its own object unless content names another.
    Object& TargetObject() const { return targetObject ? *targetObject : GetObject(); }
    /// Its own record if it has one, else the motion's.
    TweenAnimationData AnimOpen() const;
    TweenAnimationData AnimClose() const;
    void SetAnimOpen(const TweenAnimationData& data) { animOpen = data; }
    void SetAnimClose(const TweenAnimationData& data) { animClose = data; }

private:
    void Play(const TweenAnimationData& data, bool AnimationOpenClose::*flag, AnimationEvents events);

    Handle<Object> targetObject;
    const PanelMotion* motion = nullptr;
    std::optional<TweenAnimationData> animOpen;
    std::optional<TweenAnimationData> animClose;

    bool isAnimating = false;
    bool isAnimatingOpen = false;
    bool isAnimatingClose = false;
};

}  // namespace varuk
