#pragma once

#include <functional>
#include <optional>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace varuk {

/// Movement is a widget's anchored position, else the local one. Rotation is in world Euler angles. Alpha is
/// the x of a value, and belongs to a `WidgetGroup`, else to an image or text.
enum class AnimationType { None, LocalMovement, LocalRotate, Scale, Alpha };

/// One animation. In content: `{type: Scale, start: 0.8, end: 1, seconds: 0.2, ease: OutBack, realTime:
/// true}`.
struct TweenAnimationData {
    static void Describe(Type<TweenAnimationData>& type);

    AnimationType AnimationTypeEnum = AnimationType::None;
    /// Set at the request, before any delay. Without it the object starts where it is, a rotation at zero.
    std::optional<Vec3> ValueFrom = {};
    /// Without it, the object's value at the request.
    std::optional<Vec3> ValueTo = {};
    /// Adds the object's value at the request to the target.
    bool IsAddValueFrom = false;
    /// Returns to the value from before the request, a moment after the end.
    bool ChangeBackToOrigValue = false;
    float StartDelay = 0;
    float Duration = 0;
    bool IgnoreTimeScale = false;
    Ease Easing = Ease::Linear;
};

enum class AnimateTarget { Parent, AllChild };

/// An animation under a name.
class TweenAnimationAsset : public Asset {
public:
    static void Describe(Type<TweenAnimationAsset>& type);

    TweenAnimationData AnimData;
    AnimateTarget AnimateTargetEnum = AnimateTarget::Parent;
    float IntervalPerChild = 0;
};

/// Each may be empty.
struct AnimationEvents {
    std::function<void()> onInitialize = {};
    std::function<void()> onStartAnimating = {};
    std::function<void()> onDoneAnimating = {};
};

/// What becomes of the tweens and delayed calls that the object and its components own.
enum class RunningTweens { Keep, Cancel, CancelAndComplete };

/// Plays animation records on objects. A null object is passed over.
class TweenAnimationController {
public:
    /// Cancelling the object's tweens does not reach an animation that still waits for its start.
    static void Animate(Object* object, const TweenAnimationData& data,
                        RunningTweens running = RunningTweens::Keep);
    /// Cancelling the object's tweens drops the animation at any point, with its outstanding callbacks.
    static void AnimateWithEvents(Object* object, const TweenAnimationData& data, AnimationEvents events);

    static Vec3 ValueTo(Object* object, const TweenAnimationData& data);
    /// Gives the object's present value, and if asked puts the object at the record's start.
    static Vec3 ChangeObjValueFrom(Object* object, const TweenAnimationData& data, bool isChangeObjectValue);

    static Vec3 ReadValue(Object& object, AnimationType type);
    static void WriteValue(Object& object, AnimationType type, Vec3 value);
};

/// Ends every tween of its object when it is destroyed.
class CancelTweenOnDestroy : public Component {
protected:
    void OnDestroy() override { Tween::CancelAll(GetObject()); }
};

/// For transitions worked out frame by frame: time `t` of `d`, from `b` by `c`.
struct EasingAnimationEquations {
    static constexpr double CubicEaseIn(double t, double b, double c, double d) {
        return c * Cube(t / d) + b;
    }
    static constexpr double CubicEaseOut(double t, double b, double c, double d) {
        return c * (Cube(t / d - 1) + 1) + b;
    }

private:
    static constexpr double Cube(double x) { return x * x * x; }
};

}  // namespace varuk
