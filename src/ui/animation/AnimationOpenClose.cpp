/*
 * Plays the open and close animations of one target and keeps flags that tell which is under way.
 * Both directions pick their record and meet in Play, which drops what the target is still playing
 * and starts the new animation; the wrapped done action clears the flags.
 */
#include "ui/animation/AnimationOpenClose.h"

namespace varuk {

void PanelMotion::Describe(Type<PanelMotion>& type) {
    type.Field("open", &PanelMotion::open);
    type.Field("close", &PanelMotion::close);
}
VARUK_REGISTER(PanelMotion);

void AnimationOpenClose::Describe(Type<AnimationOpenClose>& type) {
    type.Field("target", &AnimationOpenClose::targetObject);
    type.Field("motion", &AnimationOpenClose::motion);
    type.Field("open", &AnimationOpenClose::animOpen);
    type.Field("close", &AnimationOpenClose::animClose);
    type.State("isAnimating", &AnimationOpenClose::isAnimating);
    type.Operation("ButtonAnimationOpen", &AnimationOpenClose::ButtonAnimationOpen);
    type.Operation("ButtonAnimationClose", &AnimationOpenClose::ButtonAnimationClose);
}
VARUK_REGISTER(AnimationOpenClose);

TweenAnimationData AnimationOpenClose::AnimOpen() const {
    // The fallback is worked out even when animOpen is set, so motion is always tested for null.
    // With neither, the empty record moves nothing but still runs its callbacks.
    return animOpen.value_or(motion ? motion->open : TweenAnimationData{});
}

TweenAnimationData AnimationOpenClose::AnimClose() const {
    return animClose.value_or(motion ? motion->close : TweenAnimationData{});
}

void AnimationOpenClose::AnimationOpen(AnimationEvents events) {
    Play(AnimOpen(), &AnimationOpenClose::isAnimatingOpen, std::move(events));
}

void AnimationOpenClose::AnimationClose(AnimationEvents events) {
    Play(AnimClose(), &AnimationOpenClose::isAnimatingClose, std::move(events));
}

void AnimationOpenClose::ButtonAnimationOpen() {
    GetObject().SetActive(true);
    AnimationOpen();
}

void AnimationOpenClose::ButtonAnimationClose() {
    // An opening that interrupts the close cancels this action with it, so the object is not
    // hidden afterwards.
    AnimationClose({.onDoneAnimating = [this] { GetObject().SetActive(false); }});
}

void AnimationOpenClose::Play(const TweenAnimationData& data, bool AnimationOpenClose::*flag,
                              AnimationEvents events) {
    isAnimating = this->*flag = true;
    // The target may be another object that outlives this component, so the handle is tested
    // before done, which may hold a bare `this`.
    events.onDoneAnimating = [self = Handle(*this), flag, done = std::move(events.onDoneAnimating)] {
        if (!self) return;
        if (done) done();
        self->isAnimating = (*self).*flag = false;
    };
    // Has to come before the new animation, or that would be cancelled too.
    Tween::CancelAll(TargetObject());
    TweenAnimationController::AnimateWithEvents(&TargetObject(), data, std::move(events));
}

}  // namespace varuk
