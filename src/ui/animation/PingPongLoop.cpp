/*
 * Runs a single tween between two values of the object's position, scale or colour, reading
 * through Current and writing through Apply. OnCreate settles the near end, and each OnEnable
 * works out the far end and starts the loop afresh. AnimateToFinal and StopLoop take over the same
 * tween, so no two of them write the object at once.
 */
#include "ui/animation/PingPongLoop.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/WidgetElement.h"
#include "ui/animation/TweenAnimationController.h"

namespace varuk {

namespace {

// Colour would come out as movement here, so callers deal with it first.
AnimationType PoseType(TweenAnimationTypeEnum type) {
    return type == TweenAnimationTypeEnum::LocalScale ? AnimationType::Scale : AnimationType::LocalMovement;
}

}  // namespace

void PingPongLoop::Describe(Type<PingPongLoop>& type) {
    type.Field("animationType", &PingPongLoop::animationType);
    type.Field("finalValueUsedType", &PingPongLoop::finalValueUsedType);
    type.Field("valueFrom", &PingPongLoop::valueFrom);
    type.Field("valueTo", &PingPongLoop::valueTo);
    type.Field("isValueToFromObject", &PingPongLoop::isValueToFromObject);
    type.Field("isValueToAddition", &PingPongLoop::isValueToAddition);
    type.Field("valueFinal", &PingPongLoop::valueFinal);
    type.Field("duration", &PingPongLoop::duration);
    type.Field("easingType", &PingPongLoop::easingType);
    type.Field("loopTimes", &PingPongLoop::loopTimes);
    type.Field("realTime", &PingPongLoop::realTime);
    type.Field("onAnimateToFinalComplete", &PingPongLoop::onAnimateToFinalComplete);
    type.Operation("AnimateToFinal", &PingPongLoop::AnimateToFinal);
    type.Operation("StopLoop", &PingPongLoop::StopLoop);
    type.Operation("SetValue", &PingPongLoop::SetValue);
}
VARUK_REGISTER(PingPongLoop);

void PingPongLoop::OnCreate() {
    // OnEnable reads valueFrom without a test and relies on this having run.
    if (!valueFrom) valueFrom = Current();
}

void PingPongLoop::OnEnable() {
    // Addition wins over isValueToFromObject. From 10 with a valueTo of 5 it swings between 10 and
    // 15; without either flag, between 10 and 5. Current has to be read before the Apply below, or
    // both ends would be the same.
    const Vec4 farEnd = isValueToAddition ? *valueFrom + valueTo : isValueToFromObject ? Current() : valueTo;
    // Always from the start, or a loop that is hidden half way would swing less each time.
    Apply(*valueFrom);
    Play(*valueFrom, farEnd);
    tween.PingPong(loopTimes);
}

void PingPongLoop::AnimateToFinal() {
    // Starts from the present value, so the object does not jump when the loop is cut off half
    // way.
    Play(Current(), valueFinal);
    tween.OnComplete([this] { onAnimateToFinalComplete.Raise(); });
}

void PingPongLoop::StopLoop() {
    // Cancelled first, or the running tween would write over the value set next.
    tween.Cancel();
    SetValue(finalValueUsedType);
}

void PingPongLoop::SetValue(TweenAnimationValueUsedEnum which) {
    switch (which) {
        case TweenAnimationValueUsedEnum::ValueFrom:
            // Before OnCreate there may be no stored start, and the object then keeps the value it
            // has.
            return Apply(valueFrom.value_or(Current()));
        case TweenAnimationValueUsedEnum::ValueTo:
            return Apply(valueTo);
        case TweenAnimationValueUsedEnum::ValueFinal:
            return Apply(valueFinal);
    }
}

void PingPongLoop::Play(Vec4 from, Vec4 to) {
    // Ends the previous tween before its handle is replaced, since nothing else here could stop it
    // afterwards.
    tween.Cancel();
    tween = Tween::Value(this, from, to, duration, [this](Vec4 value) { Apply(value); });
    tween.Easing(easingType).RealTime(realTime);
}

Vec4 PingPongLoop::Current() const {
    if (animationType != TweenAnimationTypeEnum::Color) {
        return {TweenAnimationController::ReadValue(GetObject(), PoseType(animationType)), 0};
    }
    // Apply looks in the same order, a Graphic before a SpriteRenderer, so both work on the same
    // component. With neither, the colour reads as white and writes do nothing.
    const auto graphic = Get<Graphic>();
    const auto sprite = Get<SpriteRenderer>();
    const Color color = graphic ? graphic->GetColor() : sprite ? sprite->color : kWhite;
    return {color.r, color.g, color.b, color.a};
}

void PingPongLoop::Apply(Vec4 value) const {
    if (animationType != TweenAnimationTypeEnum::Color) {
        return TweenAnimationController::WriteValue(GetObject(), PoseType(animationType), value);
    }
    const Color color{value.x, value.y, value.z, value.w};
    if (const auto graphic = Get<Graphic>()) return graphic->SetColor(color);
    if (const auto sprite = Get<SpriteRenderer>()) sprite->color = color;
}

}  // namespace varuk
