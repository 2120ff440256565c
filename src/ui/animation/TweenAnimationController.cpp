/*
 * Turns an animation record into tweens on an object. Both entry points call Prepare at the
 * request, which reads the object's values, puts it at the record's start and returns the function
 * to run once the delay is over. That function starts the tween and, if asked, books the return to
 * the old value. All reads and writes go through ReadValue and WriteValue, so each kind of
 * animation is defined in one place.
 */
#include "ui/animation/TweenAnimationController.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/WidgetElement.h"

namespace varuk {

namespace {

// Seconds between the end of the tween and the change back, so that the tween is no longer writing
// when the old value returns.
constexpr float kPauseBeforeChangingBack = 0.1f;

// Decides between anchored and local position for reads and writes alike, so a value read can be
// written back in the same space.
bool IsOnCanvas(const Object& object) {
    return object.GetInParent<Widget>() != nullptr;
}

std::optional<float> AlphaOf(const Object& object) {
    if (const auto group = object.Get<WidgetGroup>()) return group->Alpha();
    if (const auto graphic = object.Get<Graphic>()) return graphic->Alpha();
    if (const auto sprite = object.Get<SpriteRenderer>()) return sprite->color.a;
    return {};
}

void TweenValue(Object& object, const TweenAnimationData& data, Vec3 to) {
    const AnimationType type = data.AnimationTypeEnum;
    // Read when the tween starts, not at the request, so a move made during the delay counts. A
    // rotation takes its start from the record instead of from the object.
    const Vec3 from = type == AnimationType::LocalRotate ? data.ValueFrom.value_or(Vec3(0))
                                                         : TweenAnimationController::ReadValue(object, type);
    const auto apply = [&object, type](Vec3 now) { TweenAnimationController::WriteValue(object, type, now); };
    Tween::Value(&object, from, to, data.Duration, apply).Easing(data.Easing).RealTime(data.IgnoreTimeScale);
}

/// Does what is due at the request, and gives what is due when the delay is over.
std::function<void()> Prepare(Object& object, const TweenAnimationData& data) {
    // Gives a function that does nothing rather than an empty one, because AnimateWithEvents calls
    // the result untested.
    if (data.AnimationTypeEnum == AnimationType::None) return [] {};
    // Must be read before the start value is written. For an object at scale 1 with a start of 0.8
    // and no end, the target is 1; in the other order it would be 0.8 and nothing would move.
    Vec3 target = TweenAnimationController::ValueTo(&object, data);
    const Vec3 before = TweenAnimationController::ChangeObjValueFrom(&object, data, true);
    // What is added is the value from before the request, not ValueFrom. An object at 10 with
    // start 0 and end 5 goes from 0 to 15.
    if (data.IsAddValueFrom) target += before;

    return [animated = Handle(object), data, target, before] {
        // Animate books its delay without an owner, so the object may be gone by now.
        if (!animated) return;
        TweenValue(*animated, data, target);
        if (!data.ChangeBackToOrigValue) return;
        // Owned by the object, so cancelling its tweens also drops the change back. With a
        // Duration of 0.2 it comes 0.3 seconds after the start. Alpha then fades back over another
        // 0.2 seconds, while the other kinds jump.
        Tween::After(animated, data.Duration + kPauseBeforeChangingBack, [animated, data, before] {
            if (data.AnimationTypeEnum == AnimationType::Alpha) return TweenValue(*animated, data, before);
            TweenAnimationController::WriteValue(*animated, data.AnimationTypeEnum, before);
        }).RealTime(data.IgnoreTimeScale);
    };
}

}  // namespace

// These strings are the keys that content uses, and they differ from the member names: `relative`
// is IsAddValueFrom. A change to one has to be made in the content too.
void TweenAnimationData::Describe(Type<TweenAnimationData>& type) {
    type.Field("type", &TweenAnimationData::AnimationTypeEnum);
    type.Field("start", &TweenAnimationData::ValueFrom);
    type.Field("end", &TweenAnimationData::ValueTo);
    type.Field("relative", &TweenAnimationData::IsAddValueFrom);
    type.Field("changeBack", &TweenAnimationData::ChangeBackToOrigValue);
    type.Field("delay", &TweenAnimationData::StartDelay);
    type.Field("seconds", &TweenAnimationData::Duration);
    type.Field("realTime", &TweenAnimationData::IgnoreTimeScale);
    type.Field("ease", &TweenAnimationData::Easing);
}

void TweenAnimationAsset::Describe(Type<TweenAnimationAsset>& type) {
    type.Field("animation", &TweenAnimationAsset::AnimData);
    type.Field("target", &TweenAnimationAsset::AnimateTargetEnum);
    type.Field("intervalPerChild", &TweenAnimationAsset::IntervalPerChild);
}
VARUK_REGISTER(TweenAnimationAsset);

void TweenAnimationController::Animate(Object* object, const TweenAnimationData& data,
                                       RunningTweens running) {
    if (!object || data.AnimationTypeEnum == AnimationType::None) return;
    if (running != RunningTweens::Keep) {
        // Comes before Prepare, because completing the old tweens can change the values that
        // Prepare reads.
        Tween::CancelAll(*object, running == RunningTweens::Cancel ? Completion::Skip : Completion::Run);
    }
    Tween::After(nullptr, data.StartDelay, Prepare(*object, data)).RealTime(data.IgnoreTimeScale);
}

void TweenAnimationController::AnimateWithEvents(Object* object, const TweenAnimationData& data,
                                                 AnimationEvents events) {
    // Runs even for a null object, and before Prepare, so whatever it changes on the object is
    // taken into account.
    if (events.onInitialize) events.onInitialize();
    if (!object) return;
    // Prepare runs here, while the capture is made, so the object takes its start value before the
    // delay. Only the returned function waits.
    Tween::After(object, data.StartDelay, [object, data, events, start = Prepare(*object, data)] {
        start();
        if (events.onDoneAnimating) {
            // Timed by Duration instead of tied to the tween, so it also comes for a record of
            // type None. A change back begins only after it.
            Tween::After(object, data.Duration, events.onDoneAnimating).RealTime(data.IgnoreTimeScale);
        }
        if (events.onStartAnimating) events.onStartAnimating();
    }).RealTime(data.IgnoreTimeScale);
}

Vec3 TweenAnimationController::ValueTo(Object* object, const TweenAnimationData& data) {
    if (!object) return Vec3(0);
    return data.ValueTo ? *data.ValueTo : ReadValue(*object, data.AnimationTypeEnum);
}

// Returns the value from before the write, which Prepare needs for relative targets and for the
// change back.
Vec3 TweenAnimationController::ChangeObjValueFrom(Object* object, const TweenAnimationData& data,
                                                  bool isChangeObjectValue) {
    if (!object) return Vec3(1);
    const Vec3 value = ReadValue(*object, data.AnimationTypeEnum);
    // An image without a group fades from the alpha that it has.
    const bool isSettable = data.AnimationTypeEnum != AnimationType::Alpha || object->Get<WidgetGroup>();
    if (isChangeObjectValue && data.ValueFrom && isSettable) {
        WriteValue(*object, data.AnimationTypeEnum, *data.ValueFrom);
    }
    return value;
}

Vec3 TweenAnimationController::ReadValue(Object& object, AnimationType type) {
    switch (type) {
        case AnimationType::LocalMovement:
            return IsOnCanvas(object) ? Vec3(Widget::Of(object).AnchoredPosition(), 0)
                                      : object.LocalPosition();
        case AnimationType::LocalRotate:
            return object.Euler();
        case AnimationType::Scale:
            return object.LocalScale();
        case AnimationType::Alpha:
            // The alpha fills all three numbers, though WriteValue uses only x.
            if (const auto alpha = AlphaOf(object)) return Vec3(*alpha);
            Log::Warning("No available alpha in {} to return.", object.Name());
            break;
        case AnimationType::None:
            break;
    }
    // Reached by None and by an object without alpha, which both read as 1.
    return Vec3(1);
}

void TweenAnimationController::WriteValue(Object& object, AnimationType type, Vec3 value) {
    switch (type) {
        case AnimationType::LocalMovement:
            if (IsOnCanvas(object)) return Widget::Of(object).SetAnchoredPosition(value);
            return object.SetLocalPosition(value);
        case AnimationType::LocalRotate:
            return object.SetEuler(value);
        case AnimationType::Scale:
            return object.SetLocalScale(value);
        case AnimationType::Alpha:
            if (const auto group = object.Get<WidgetGroup>()) return group->SetAlpha(value.x);
            if (const auto graphic = object.Get<Graphic>()) graphic->SetAlpha(value.x);
            return;
        case AnimationType::None:
            return;
    }
}

}  // namespace varuk
