#pragma once

#include "engine/time/Tween.h"
#include "ui/controls/LookAtCamScript.h"

namespace varuk {

class AnimationOpenClose;
class ImageBox;
class WidgetGroup;

enum class HealthIndicatorType { BarOf7, BarOf5, BarOf3 };

/// One look of the segmented bar: its fill, moved in quarter-second steps.
struct ObstacleHealthIndicatorBarType {
    static constexpr float kTweenSeconds = 0.25f;

    static void Describe(Type<ObstacleHealthIndicatorBarType>& type);

    /// Full when it empties, empty when it fills.
    void SetBarValue(bool isDecreasing);
    void AddBarValue(const Component& owner, float value);
    void DecreaseBarValue(const Component& owner, float value);

    Handle<ImageBox> barFill;
    std::vector<Tween> tweenID;

private:
    void TweenBy(const Component& owner, float change);
    void StopTweens();

    /// Where the running tween takes the fill.
    float target = 0;
};

/// A bar of 7, 5 or 3 segments over something in the world, which faces the camera and fills or empties a
/// segment at a time; the complete icon fades it out a moment later.
class ObstacleHealthIndicator : public LookAtCamScript {
public:
    static void Describe(Type<ObstacleHealthIndicator>& type);

    void InitBar();
    void ShowBar(bool instant);
    void HideBar(bool instant);
    void ShowComplete(bool isComplete);
    /// Moves the bar by that many segments.
    void UpdateBarVisual(int progress);

    float Fill() const;
    float Alpha() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    ObstacleHealthIndicatorBarType* Variant(HealthIndicatorType type);

    HealthIndicatorType indicatorType = HealthIndicatorType::BarOf7;
    float completeFadeOutDelay = 1;
    bool isDecreasing = false;
    ObstacleHealthIndicatorBarType BarOf7;
    ObstacleHealthIndicatorBarType BarOf5;
    ObstacleHealthIndicatorBarType BarOf3;
    Handle<AnimationOpenClose> transitionAnimator;
    Handle<WidgetGroup> canvasGroup;
    Handle<Object> icon;
    Handle<Object> completeIcon;
    ObstacleHealthIndicatorBarType* _selecterTypeBar = nullptr;
    float _timer = 0;
    bool _hasCompleteDelay = false;
};

}  // namespace varuk
