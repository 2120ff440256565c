/*
 * Carries out a leap onto a marked spot, driven by one timer and the circle in AOETarget.
 * ChargeSkill sets the timer and enters the charging state: its enter opens the circle, its update
 * moves the circle and then starts Jump, and its exit settles the potion and the skill timer. The
 * circle charges for the same casting time as the boss, so its damage test and his leap fall at
 * about the same moment.
 */
#include "combat/bosses/BossPremanCategoryA.h"

#include <algorithm>

#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossProjectiles.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleEmitter.h"

namespace varuk {

void BossPremanCategoryA::Describe(Type<BossPremanCategoryA>& type) {
    using Self = BossPremanCategoryA;
    type.Base<BossBrawler>();
    type.Field("JumpsmashFX", &Self::JumpsmashFX);
    type.Field("jumpHeight", &Self::_jumpHeight);
}
VARUK_REGISTER(BossPremanCategoryA);

void BossPremanCategoryA::AddStates(std::map<BossState, varuk::State>& states) {
    states[BossState::ChargingAbility] = {.OnEnter = [this] { chargingAbilityEnter(); },
                                          .OnUpdate = [this] { chargingAbilityUpdate(); },
                                          .OnExit = [this] { chargingAbilityExit(); }};
}

void BossPremanCategoryA::ChargeSkill() {
    StopMoving(false);
    if (bossAnimator) bossAnimator->SetChargingSkill(true);
    const SkillConfig* smash = GetSkillConfig(SkillType::JumpSmash);
    // Set before the change of state, as chargingAbilityUpdate does nothing on a timer at zero.
    _timer = smash ? smash->castingDuration : 0;
    ChangeState(BossState::ChargingAbility);
}

// Only lowers the charging pose; the movement is begun by chargingAbilityUpdate through Jump.
void BossPremanCategoryA::SkillJumpSmash() {
    if (bossAnimator) bossAnimator->SetChargingSkill(false);
}

void BossPremanCategoryA::chargingAbilityEnter() {
    _chargeSuccess = false;
    PausePotion();
    const SkillConfig* smash = GetSkillConfig(SkillType::JumpSmash);
    if (skillOnExecute != SkillType::JumpSmash || !smash || !AOETarget) return;
    AOETarget->InitializeAOETarget(smash->skillRadius);
    AOETarget->target = target;
    if (target) {
        Object& marker = AOETarget->GetObject();
        marker.SetPosition(Vec3(target->Position().x, marker.Position().y, target->Position().z));
    }
    // Charges for the casting time, tests the target once, then stays open for 1 second more. A
    // charging circle raises nothing yet, so the handler below is in time; added before
    // InitializeAOETarget, it would be dropped.
    AOETarget->ExecuteAOE(1, true, smash->castingDuration, false);
    const int hurt = smash->skillDamage;
    AOETarget->onTargetInsideAOE.Add(this, [this, hurt] { DealAbilityDamage(hurt); });
    _jumpPosition = Vec3(Position().x, _jumpHeight, Position().z);
}

void BossPremanCategoryA::chargingAbilityUpdate() {
    // A spent timer keeps the leap from starting twice while the state lasts.
    if (_timer <= 0) return;
    _timer -= Time::Delta();
    // With a casting time of 3 seconds the circle follows for the first 2 and lies still for the
    // last.
    if (_timer > 1 && AOETarget && target) {
        Object& marker = AOETarget->GetObject();
        marker.SetPosition(Vec3(target->Position().x, marker.Position().y, target->Position().z));
    }
    if (_timer > 0) return;
    const Vec3 marked = AOETarget ? AOETarget->Position() : Position();
    _landPosition = Vec3(marked.x, Position().y, marked.z);
    // He comes down in the circle just short of its middle: landing on one who stayed there, he would stand
    // inside him.
    const Vec3 leap(_landPosition.x - Position().x, 0, _landPosition.z - Position().z);
    const float length = glm::length(leap);
    // A leap of 5 ends after 4.1; one shorter than 0.9 is cut to nothing, and he comes down where
    // he stood. The length test avoids a division by zero.
    if (length > 1e-3f) _landPosition -= leap / length * std::min(kLandShort, length);
    _chargeSuccess = true;
    if (bossAnimator) bossAnimator->SetChargingSkill(false);
    CastSkill(skillOnExecute);
    Jump();
    ResetSkillTimer();
}

void BossPremanCategoryA::Jump() {
    if (bossAnimator) bossAnimator->SetJumpSmashAnim(true);
    // The leap is the tween's: the agent would hold him to the ground.
    if (nmAgent) nmAgent->SetEnabled(false);
    // Up in 0.15 seconds, down in 0.25. The second tween reads _landPosition when the first is
    // done, so it has to be set before Jump is called.
    Tween::Move(GetObject(), _jumpPosition, 0.15f).OnComplete([this] {
        if (bossAnimator) bossAnimator->SetJumpSmashAnim(false);
        Tween::Move(GetObject(), _landPosition, 0.25f).OnComplete([this] {
            if (bossAnimator) bossAnimator->PlayLandingAnim();
            if (nmAgent && !_isDead) nmAgent->SetEnabled(true);
            if (JumpsmashFX) JumpsmashFX->Play();
        });
    });
}

void BossPremanCategoryA::chargingAbilityExit() {
    // Death closes the circle, which drops its damage handler, and leaves the potion paused.
    if (_isDead) {
        if (bossAnimator) bossAnimator->SetChargingSkill(false);
        if (AOETarget) AOETarget->DisableAOE();
        return;
    }
    ResumePotion();
    if (_chargeSuccess) {
        if (bossAnimator) bossAnimator->SetChargingSkill(false);
    } else {
        // A leap that began has already reset the skill timer in the update; a charge broken off
        // does it here.
        ResetSkillTimer();
    }
}

}  // namespace varuk
