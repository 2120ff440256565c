#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

enum class TweenAnimationTypeEnum { LocalMovement, LocalScale, Color };
enum class TweenAnimationValueUsedEnum { ValueFrom, ValueTo, ValueFinal };

/// Swings its object's position, scale or colour to and fro while it is shown. A widget's position is its
/// anchored one. Values have four numbers, of which only a colour uses the last.
class PingPongLoop : public Component {
public:
    static void Describe(Type<PingPongLoop>& type);

    /// Both end the loop.
    void AnimateToFinal();
    void StopLoop();
    /// To the value as it is stored, without any addition.
    void SetValue(TweenAnimationValueUsedEnum which);

    Event<> onAnimateToFinalComplete;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { tween.Cancel(); }

    Vec4 Current() const;
    void Apply(Vec4 value) const;
    void Play(Vec4 from, Vec4 to);

    TweenAnimationTypeEnum animationType = TweenAnimationTypeEnum::LocalMovement;
    TweenAnimationValueUsedEnum finalValueUsedType = TweenAnimationValueUsedEnum::ValueTo;
    /// Without one, the object's value when it is created.
    std::optional<Vec4> valueFrom;
    Vec4 valueTo{0};
    /// Takes the object's value at each start in place of `valueTo`.
    bool isValueToFromObject = false;
    bool isValueToAddition = true;
    Vec4 valueFinal{0};
    /// One way.
    float duration = 1;
    Ease easingType = Ease::OutSine;
    int loopTimes = -1;
    bool realTime = false;

    Tween tween;
};

}  // namespace varuk
