/*
 * Turns pointer events into scale tweens on a button's face. Two flags, held and hovered, remember
 * the pointer's state, so that a release or a disable can choose the look to return to. The tween
 * records come from content or from the two ShrinkAndGrow operations.
 */
#include "ui/animation/AnimationClickDownAndUp.h"

#include <utility>

#include "engine/widgets/Button.h"

namespace varuk {

namespace {

void ScaleQuicklyTo(TweenAnimationData& data, float scale) {
    data.AnimationTypeEnum = AnimationType::Scale;
    data.ValueTo = Vec3(scale);
    data.Duration = 0.1f;
    data.Easing = Ease::OutSine;
    // Keeps the feedback moving while game time is slowed or stopped.
    data.IgnoreTimeScale = true;
}

}  // namespace

void AnimationClickDownAndUp::Describe(Type<AnimationClickDownAndUp>& type) {
    type.Field("button", &AnimationClickDownAndUp::button);
    type.Field("target", &AnimationClickDownAndUp::targetObject);
    type.Field("down", &AnimationClickDownAndUp::animOnPointerDown);
    type.Field("up", &AnimationClickDownAndUp::animOnPointerUp);
    type.Field("useAnimOnHover", &AnimationClickDownAndUp::useAnimOnHover);
    type.Field("enter", &AnimationClickDownAndUp::animOnPointerEnter);
    type.Operation("ShrinkAndGrow", &AnimationClickDownAndUp::ShrinkAndGrow);
    type.Operation("ShrinkAndGrowOnHover", &AnimationClickDownAndUp::ShrinkAndGrowOnHover);
}
VARUK_REGISTER(AnimationClickDownAndUp);

void AnimationClickDownAndUp::ShrinkAndGrow() {
    ScaleQuicklyTo(animOnPointerDown, 0.75f);
    ScaleQuicklyTo(animOnPointerUp, 1);
    useAnimOnHover = false;
}

void AnimationClickDownAndUp::ShrinkAndGrowOnHover() {
    // Must come first, because it switches hovering off.
    ShrinkAndGrow();
    ScaleQuicklyTo(animOnPointerEnter, 1.15f);
    useAnimOnHover = true;
}

void AnimationClickDownAndUp::OnCreate() {
    if (!button) button = Get<Button>();
    for (Object* child : GetObject().Children()) {
        // An assigned target wins; otherwise the first child of this name is taken, and without
        // one the whole object moves.
        if (!targetObject && child->Name() == "Button Icon") targetObject = child;
    }
}

void AnimationClickDownAndUp::OnDisable() {
    // A button that is hidden under the finger hears of no release, and would come back shrunken.
    if (isHeld || isHovered) Play(animOnPointerUp);
    isHeld = isHovered = false;
}

void AnimationClickDownAndUp::OnPointerDown(const PointerEvent& event) {
    if (!IsUsable()) return;
    isHeld = true;
    if (event.IsPrimary()) Play(animOnPointerDown);
}

void AnimationClickDownAndUp::OnPointerUp(const PointerEvent& event) {
    // A button that was switched off under the finger still lets go, or it would keep its pressed look.
    if (!IsUsable()) {
        // The exchange clears the flag as it reads it, so only a button that was held plays the
        // release, and only once.
        if (std::exchange(isHeld, false)) Play(animOnPointerUp);
        return;
    }
    isHeld = false;
    // Under a hovering pointer the face returns to its hover size, 1.15 with the standard
    // feedback, and not to 1.
    if (useAnimOnHover && isHovered) {
        Play(animOnPointerEnter);
    } else if (event.IsPrimary()) {
        Play(animOnPointerUp);
    }
}

bool AnimationClickDownAndUp::IsUsable() const {
    return !button || button->IsInteractable();
}

void AnimationClickDownAndUp::SetHovered(bool value) {
    if (!useAnimOnHover || !IsUsable()) return;
    isHovered = value;
    // While held, a change of hover is only noted, and the release then picks the look from it.
    if (!isHeld) Play(value ? animOnPointerEnter : animOnPointerUp);
}

void AnimationClickDownAndUp::Play(const TweenAnimationData& data) {
    // Running tweens are cancelled, so that a quick release does not compete with the press.
    TweenAnimationController::Animate(&TargetObject(), data, RunningTweens::Cancel);
}

}  // namespace varuk
