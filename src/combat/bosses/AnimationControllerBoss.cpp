/*
 * Drives a boss's body and face animators and scales its body through tweens. Calls for the body's
 * actions first cancel a running moveSpeed blend, then set their parameter; SetMoveState starts
 * the next blend. Tweens are kept by name in tweenHandles so that a later call can find and stop
 * them. The face has its own animator, reached through SetFace, and leaves the blend alone.
 */
#include "combat/bosses/AnimationControllerBoss.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace varuk {

void AnimationControllerBoss::Describe(Type<AnimationControllerBoss>& type) {
    using Self = AnimationControllerBoss;
    type.Field("animator", &Self::animator).Required();
    type.Field("blendShapeAnim", &Self::blendShapeAnim);
    type.Field("skinnedMeshRenderer", &Self::skinnedMeshRenderer);
    type.State("buffedWeight", &Self::buffedWeight);
    type.Operation("SetAnimatorLayer", &Self::SetAnimatorLayer);
    type.Operation("SetBlendShapeEyeClosed", &Self::SetBlendShapeEyeClosed);
    type.Operation("SetBlendShapeAngry", &Self::SetBlendShapeAngry);
    type.Operation("SetBlendShapeTalking", &Self::SetBlendShapeTalking);
    type.Operation("SetBlendShapeSleeping", &Self::SetBlendShapeSleeping);
    type.Operation("ResetAllBlendShapeStates", &Self::ResetAllBlendShapeStates);
}
VARUK_REGISTER(AnimationControllerBoss);

void AnimationControllerBoss::OnCreate() {
    // The fixed base for the swelling. Were it read again during a swelling, the growth would add
    // up.
    if (skinnedMeshRenderer) restScale = skinnedMeshRenderer->LocalScale();
}

// An entry outlives its tween: one that has run out stays listed until the next cancel under its
// name. Since both methods that add entries cancel first, a name has at most one.
void AnimationControllerBoss::CancelTween(std::string_view id) {
    const auto found = std::ranges::find(tweenHandles, id, &TweenHandleId::Id);
    if (found == tweenHandles.end()) return;
    found->tweenId.Cancel();
    tweenHandles.erase(found);
}

void AnimationControllerBoss::SetBool(std::string_view name, bool value) {
    // Without this, a blend still under way would go on writing moveSpeed beneath the new state.
    // The parameter keeps the value that the blend had reached.
    CancelTween(MOVE_STATE_TWEEN_ID);
    if (animator) animator->SetBool(name, value);
}

void AnimationControllerBoss::SetMoveState(float state) {
    CancelTween(MOVE_STATE_TWEEN_ID);
    if (!animator) return;
    // Starts from the parameter's present value, so a blend cut short at 1.2 on its way to 2
    // carries on from 1.2 without a jump.
    const Tween blend =
        Tween::Value(this, animator->GetFloat("moveSpeed"), state, kMoveBlendSeconds, [this](float now) {
            if (animator) animator->SetFloat("moveSpeed", now);
        });
    tweenHandles.emplace_back(std::string(MOVE_STATE_TWEEN_ID), blend);
}

void AnimationControllerBoss::SetAttacking(bool isAttacking, float attackType) {
    SetAttacking(isAttacking);
    if (animator) animator->SetFloat("AttackType", attackType);
}

void AnimationControllerBoss::SetAttacking(bool isAttacking) {
    CancelTween(MOVE_STATE_TWEEN_ID);
    if (!animator) return;
    SetAnimatorLayer(1, isAttacking ? 1 : 0);
    animator->SetBool("isAttack", isAttacking);
}

void AnimationControllerBoss::SetFlinced() {
    CancelTween(MOVE_STATE_TWEEN_ID);
    if (animator) animator->SetTrigger("Flinched");
}

void AnimationControllerBoss::SetStunned(bool isStunned) {
    SetBool("isStunned", isStunned);
}

void AnimationControllerBoss::SetTaunting(bool isTaunting) {
    // Kept apart from the animator, so IsTaunting answers even when there is none.
    taunting = isTaunting;
    SetBool("Taunting", isTaunting);
}

void AnimationControllerBoss::UsePostion() {
    CancelTween(MOVE_STATE_TWEEN_ID);
    if (animator) animator->SetTrigger("ApplyPotion");
}

void AnimationControllerBoss::SetChargingSkill(bool isChargingSkill) {
    SetBool("isChargingSkill", isChargingSkill);
}

void AnimationControllerBoss::SetCastingSkill(bool isCastingSkill) {
    SetBool("CastingSkill", isCastingSkill);
}

void AnimationControllerBoss::PlayDeadAnim() {
    CancelTween(MOVE_STATE_TWEEN_ID);
    if (animator) animator->SetTrigger("isDead");
}

void AnimationControllerBoss::PlayLandingAnim() {
    CancelTween(MOVE_STATE_TWEEN_ID);
    if (animator) animator->SetTrigger("Landing");
}

void AnimationControllerBoss::SetJumpSmashAnim(bool isJumping) {
    SetBool("JumpSmash", isJumping);
}

void AnimationControllerBoss::SetChargeAnim(bool isCharge) {
    SetBool("Charging", isCharge);
}

void AnimationControllerBoss::SetBuffedBody(bool value) {
    CancelTween(MOVE_STATE_TWEEN_ID);
    CancelTween(BUFF_ANIM_TWEEN_ID);
    // The ends are fixed, not read from buffedWeight: shrinking starts from 75 even if the body
    // had swollen only part of the way.
    const float from = value ? 0 : kBuffedWeight;
    const float to = value ? kBuffedWeight : 0;
    const Tween swell =
        Tween::Value(this, from, to, kBuffBlendSeconds, [this](float now) { ApplyBuffedWeight(now); });
    tweenHandles.emplace_back(std::string(BUFF_ANIM_TWEEN_ID), swell);
}

void AnimationControllerBoss::ApplyBuffedWeight(float weight) {
    buffedWeight = weight;
    if (!skinnedMeshRenderer) return;
    // The body grows broad and a little tall, as if it were pumped up.
    const float share = weight / kBuffedWeight;
    // At weight 37.5 the share is 0.5, which gives 1.11 in breadth and 1.03 in height; at 0 the
    // body is back at its rest scale exactly.
    skinnedMeshRenderer->SetLocalScale(restScale *
                                       Vec3(1 + 0.22f * share, 1 + 0.06f * share, 1 + 0.22f * share));
}

float AnimationControllerBoss::GetAnimationDuration(std::string_view animationName) const {
    if (animationName.empty() || !animator) return 0;
    return animator->ClipLength(animationName);
}

void AnimationControllerBoss::SetAnimatorLayer(int idx, int weight) {
    if (animator && animator->Graph()) animator->SetLayerWeight(idx, static_cast<float>(weight));
}

void AnimationControllerBoss::SetFace(std::string_view parameter, bool value) {
    // A face graph may lack some of the four expressions; those are passed over.
    if (blendShapeAnim && blendShapeAnim->HasParameter(parameter)) blendShapeAnim->SetBool(parameter, value);
}

void AnimationControllerBoss::ResetAllBlendShapeStates() {
    SetBlendShapeEyeClosed(false);
    SetBlendShapeAngry(false);
    SetBlendShapeSleeping(false);
    SetBlendShapeTalking(false);
}

}  // namespace varuk
