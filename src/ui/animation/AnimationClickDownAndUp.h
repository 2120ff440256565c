/*
 * Declares a component that receives press and hover events and keeps one tween record for each of
 * press, release and hover.
 */
#pragma once

#include "engine/widgets/PointerEvents.h"
#include "ui/animation/TweenAnimationController.h"

namespace varuk {

class Button;

/// Moves a button's face as it is pressed, released and hovered over.
class AnimationClickDownAndUp : public CancelTweenOnDestroy, public IPressable, public IHoverable {
public:
    static void Describe(Type<AnimationClickDownAndUp>& type);

    /// Both fill the records with the standard feedback.
    void ShrinkAndGrow();
    void ShrinkAndGrowOnHover();

    // Falls back to the component's own object, so it can be used without a target.
    Object& TargetObject() const { return targetObject ? *targetObject : GetObject(); }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { SetHovered(true); }
    void OnPointerExit(const PointerEvent&) override { SetHovered(false); }

    bool IsUsable() const;
    void SetHovered(bool value);
    void Play(const TweenAnimationData& data);

    // May stay null: OnCreate then looks on the same object, and a face without a button always
    // counts as usable.
    Handle<Button> button;
    Handle<Object> targetObject;
    TweenAnimationData animOnPointerDown;
    TweenAnimationData animOnPointerUp;
    // While false, hover events are ignored and `isHovered` is not set.
    bool useAnimOnHover = false;
    TweenAnimationData animOnPointerEnter;

    bool isHovered = false;
    bool isHeld = false;
};

}  // namespace varuk
