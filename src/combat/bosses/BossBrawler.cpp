/*
 * Runs a fist fighter as a loop of states: targeting rolls the next attack and counts its wind-up,
 * a punching state starts the clip, and the registered operations deal the damage and lead back to
 * targeting. The rolled type and its flag outlive a change of state, so an attack cut short before
 * its damage moment is still owed. A skill breaks into this loop through FightFrame.
 */
#include "combat/bosses/BossBrawler.h"

#include "combat/bat/BaseballBat.h"
#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossProjectiles.h"
#include "engine/Engine.h"
#include "engine/render/ParticleEmitter.h"

namespace varuk {

void BossBrawler::Describe(Type<BossBrawler>& type) {
    using Self = BossBrawler;
    type.Base<BossBaseClass>();
    type.Field("heavyAttackChance", &Self::heavyAttackChance);
    DescribeStates(type);
    type.State("_attackType", &Self::_attackType);
    type.State("_isAttackTypeSet", &Self::_isAttackTypeSet);
    type.Operation("OnAttackAnimStart", &Self::OnAttackAnimStart);
    type.Operation("OnPunchDealDamage", &Self::OnPunchDealDamage);
    type.Operation("OnHeavyPunchDealDamage", &Self::OnHeavyPunchDealDamage);
    type.Operation("OnAttackAnimDone", &Self::OnAttackAnimDone);
    type.Operation("OnSkillAnimationDone", &Self::OnSkillAnimationDone);
}

bool BossBrawler::canMove() const {
    const BossState state = _fsm.CurrentState();
    return state == BossState::Targeting || AttacksIn(state);
}

void BossBrawler::AddKindStates(std::map<BossState, varuk::State>& states) {
    states[BossState::Punching] = {.OnEnter = [this] { punchingEnter(); },
                                   .OnUpdate = [this] { punchingUpdate(); }};
    states[BossState::HeavyPunching] = {.OnEnter = [this] { heavyPunchingEnter(); },
                                        .OnUpdate = [this] { heavyPunchingUpdate(); }};
    AddStates(states);
}

void BossBrawler::ClearLastFight() {
    // His circle lies on the ground where he aims: carried about with him, it would leap with him.
    if (AOETarget && AOETarget->GetObject().IsWithin(GetObject()))
        AOETarget->GetObject().SetParent(GetObject().Parent().Get());
}

void BossBrawler::FightFrame() {
    // The flag is spent before the cast, so each time it is raised gives one attempt at a skill.
    if (!HasSkills() || !_canCastSkill) return;
    _canCastSkill = false;
    TryCastSkill();
}

void BossBrawler::targetingEnter() {
    if (target) SetDestinationToTarget(target);
    if (bossAnimator) bossAnimator->SetMoveState(0);
    // Coming back with an attack still owed keeps its type and leaves _timer alone.
    if (_isAttackTypeSet) return;
    const int roll = Random::Range(0, 100);
    // A roll below the chance is heavy: with 30, a 29 gives the heavy punch and a 30 the plain
    // one.
    _attackType = heavyAttackChance > static_cast<float>(roll) ? 1 : 0;
    _isAttackTypeSet = true;
    _timer = GetAttackTime();
}

void BossBrawler::targetingUpdate() {
    if (target) LookAtTarget(*target);
    if (!targetInRange) return;
    bool attack = false;
    // The wind-up counts only while the target is in range. The frame that uses it up strikes; one
    // that was used up earlier strikes at once, provided a type is still set.
    if (_timer > 0) {
        _timer -= Time::Delta();
        attack = _timer <= 0;
    } else {
        attack = _isAttackTypeSet;
    }
    if (attack) ChangeState(_attackType == 1 ? BossState::HeavyPunching : BossState::Punching);
}

void BossBrawler::punchingEnter() {
    if (bossAnimator) bossAnimator->SetAttacking(true, 0);
}

void BossBrawler::punchingUpdate() {
    if (target) LookAtTarget(*target);
}

void BossBrawler::heavyPunchingEnter() {
    if (bossAnimator) bossAnimator->SetAttacking(true, 1);
}

void BossBrawler::heavyPunchingUpdate() {
    if (target) LookAtTarget(*target);
}

void BossBrawler::OnAttackAnimStart() {
    PlaySound("PunchSwish");
}

void BossBrawler::OnPunchDealDamage() {
    if (_isDead) return;
    if (target && DistanceToTarget() < distanceToTarget) DealDamage();
    // The attack is paid for here, hit or miss, so the next targetingEnter rolls anew. _attackType
    // keeps its value, as Hit() reads it.
    _isAttackTypeSet = false;
    _canFlinched = true;
}

void BossBrawler::OnAttackAnimDone() {
    EndAttackPose();
    if (!_isDead) ChangeState(BossState::Targeting);
}

void BossBrawler::AttackParry(BaseballBat& bat) {
    ChangeState(BossState::Flinched);
    // The cast keeps the fraction up to the rounding: 15 damage returned at 50 percent reaches
    // HalfToEven as 7.5.
    TakeDamage(HalfToEven(static_cast<float>(bat.BatDamage()) * bat.ReturnDamagePercentage() / 100));
}

void BossBrawler::TryCastSkill() {
    // A skill can break into a punch, so the pose that OnAttackAnimDone would have ended is ended
    // here.
    if (AttacksIn(_fsm.CurrentState())) EndAttackPose();
    PausePotion();
    skillOnExecute = ChooseASkill();
    if (IsChargableSkill(skillOnExecute)) return ChargeSkill();
    CastSkill(skillOnExecute);
}

void BossBrawler::OnSkillAnimationDone() {
    if (_isDead) return;
    ResumePotion();
    // When a held buff removal has run, the chase must not be entered on top of it.
    if (RunHeldBuffRemoval()) return;
    ChangeState(BossState::Targeting);
}

}  // namespace varuk
