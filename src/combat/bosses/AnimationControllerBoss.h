#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace varuk {

class Animator;

/// A named tween that the boss's animation driver started.
struct TweenHandleId {
    TweenHandleId(std::string id, Tween tween) : Id(std::move(id)), tweenId(tween) {}

    std::string Id;
    Tween tweenId;
};

/// Turns a boss's actions into the parameters of its body's graph, and swells the body while the boss is
/// invincible. The clips call back into the boss by their events.
class AnimationControllerBoss : public Component {
public:
    static constexpr std::string_view MOVE_STATE_TWEEN_ID = "movestate";
    static constexpr std::string_view BUFF_ANIM_TWEEN_ID = "buffanim";
    /// The swelling at its fullest.
    static constexpr float kBuffedWeight = 75;
    static constexpr float kMoveBlendSeconds = 0.35f;
    static constexpr float kBuffBlendSeconds = 1.5f;

    static void Describe(Type<AnimationControllerBoss>& type);

    /// Blends "moveSpeed" towards 0 (standing) or 2 (running).
    void SetMoveState(float state);
    void SetAttacking(bool isAttacking, float attackType);
    void SetAttacking(bool isAttacking);
    void SetFlinced();
    void SetStunned(bool isStunned);
    /// The squaring up before a fight.
    void SetTaunting(bool isTaunting);
    bool IsTaunting() const { return taunting; }
    void UsePostion();
    void SetChargingSkill(bool isChargingSkill);
    void SetCastingSkill(bool isCastingSkill);
    void PlayDeadAnim();
    void PlayLandingAnim();
    void SetJumpSmashAnim(bool isJumping);
    void SetChargeAnim(bool isCharge);
    /// Swells the body to its fullest, or shrinks it from there, over 1.5 s.
    void SetBuffedBody(bool value);
    /// Cancels the first tween of that name. One entry per call.
    void CancelTween(std::string_view id);
    /// 0 for an empty name or a clip that the body does not have.
    float GetAnimationDuration(std::string_view animationName) const;
    void SetAnimatorLayer(int idx, int weight);
    void SetBlendShapeEyeClosed(bool value) { SetFace("isEyeClose", value); }
    void SetBlendShapeAngry(bool value) { SetFace("isAngry", value); }
    void SetBlendShapeTalking(bool value) { SetFace("isTalking", value); }
    void SetBlendShapeSleeping(bool value) { SetFace("isSleeping", value); }
    void ResetAllBlendShapeStates();

    /// From 0 to 75.
    float BuffedWeight() const { return buffedWeight; }
    const std::vector<TweenHandleId>& TweenHandles() const { return tweenHandles; }

    Handle<Animator> animator;
    Handle<Animator> blendShapeAnim;
    /// The body that swells; its scale at rest is taken when the driver starts.
    Handle<Object> skinnedMeshRenderer;

private:
    void OnCreate() override;
    void SetBool(std::string_view name, bool value);
    void SetFace(std::string_view parameter, bool value);
    void ApplyBuffedWeight(float weight);

    std::vector<TweenHandleId> tweenHandles;
    float buffedWeight = 0;
    bool taunting = false;
    Vec3 restScale{1};
};

}  // namespace varuk
