/*
 * Holds small effects that work on their own object. The tweened ones share the base's single
 * tween and cancel it before starting another, while the spinner turns the object a little each
 * frame without a tween.
 */
#include "ui/animation/TweenEffects.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace varuk {

// The base is abstract, so only the derived types are registered. The operations bound here are
// virtual and reach the derived versions.
void BaseTweenAnimation::Describe(Type<BaseTweenAnimation>& type) {
    type.Field("duration", &BaseTweenAnimation::duration);
    type.Field("easing", &BaseTweenAnimation::easing);
    type.Operation("DoTweenAnimation", &BaseTweenAnimation::DoTweenAnimation);
    type.Operation("CancelTween", &BaseTweenAnimation::CancelTween);
}

void RandomizeMoveTween::Describe(Type<RandomizeMoveTween>& type) {
    type.Base<BaseTweenAnimation>();
    type.Field("minOffset", &RandomizeMoveTween::minOffset);
    type.Field("maxOffset", &RandomizeMoveTween::maxOffset);
}
VARUK_REGISTER(RandomizeMoveTween);

void RandomizeMoveTween::DoTweenAnimation() {
    CancelTween();
    // Measured from where the object is now, so repeated calls wander. With the default offsets an
    // x of 5 ends between 4 and 6.
    Vec3 target = GetObject().LocalPosition();
    for (int axis = 0; axis < 3; ++axis) target[axis] += Random::Range(minOffset[axis], maxOffset[axis]);
    tween = Tween::MoveLocal(GetObject(), target, duration).Easing(easing);
}

void ScaleTween::Describe(Type<ScaleTween>& type) {
    type.Base<BaseTweenAnimation>();
    type.Field("finalScale", &ScaleTween::finalScale);
    type.Field("returnValueAfterAnimation", &ScaleTween::returnValueAfterAnimation);
}
VARUK_REGISTER(ScaleTween);

void ScaleTween::DoTweenAnimation() {
    // Comes before the scale is recorded. If a run that began at scale 1 is interrupted at 0.4
    // with returnValueAfterAnimation on, this restores 1 first; otherwise 0.4 would be kept as the
    // original.
    CancelTween();
    origScale = GetObject().LocalScale();
    tween = Tween::Scale(GetObject(), finalScale, duration).Easing(easing).EndsWith(this);
    tween.OnComplete([this] { ReturnValue(); });
}

// Hiding the object also ends up here through the base's OnDisable, so an interrupted run gives
// the scale back just as a finished one does.
void ScaleTween::CancelTween() {
    ReturnValue();
    BaseTweenAnimation::CancelTween();
}

void ScaleTween::ReturnValue() {
    if (returnValueAfterAnimation) GetObject().SetLocalScale(origScale);
}

void Spinner::Describe(Type<Spinner>& type) {
    type.Field("degreesPerSecond", &Spinner::degreesPerSecond);
}
VARUK_REGISTER(Spinner);

void Spinner::OnFrame() {
    // Scaled by the frame's length, so the speed does not depend on the frame rate: 360 degrees a
    // second over a frame of 0.02 seconds gives 7.2 degrees.
    GetObject().SetLocalEuler(GetObject().LocalEuler() - Vec3(0, 0, degreesPerSecond * Time::RealDelta()));
}

void AnimationEventHandler::Describe(Type<AnimationEventHandler>& type) {
    type.Field("OnAnimationStartEvent", &AnimationEventHandler::OnAnimationStartEvent);
    type.Field("OnAnimationCompleteEvent", &AnimationEventHandler::OnAnimationCompleteEvent);
    type.Operation("OnAnimationStart", &AnimationEventHandler::OnAnimationStart);
    type.Operation("OnAnimationComplete", &AnimationEventHandler::OnAnimationComplete);
}
VARUK_REGISTER(AnimationEventHandler);

}  // namespace varuk
