#include "combat/bosses/BossBrawler.h"

#include "combat/bat/BaseballBat.h"
#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossProjectiles.h"
#include "combat/health/PlayerHealthSystem.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"

namespace varuk {

void BossBrawler::Describe(Type<BossBrawler>& type) {
    using Self = BossBrawler;
    type.Base<BossBaseClass>();
    type.Field("heavyAttackChance", &Self::heavyAttackChance);
    type.Field("hasBuffedBody", &Self::hasBuffedBody);
    type.Field("buffBottle", &Self::buffBottle);
    type.Field("InvincibleFX", &Self::InvincibleFX);
    type.Field("onDead", &Self::onDead);
    type.State("_attackType", &Self::_attackType);
    type.State("_isAttackTypeSet", &Self::_isAttackTypeSet);
    type.State("_canFlinched", &Self::_canFlinched);
    type.Operation("InitializeEnemy", &Self::InitializeEnemy);
    type.Operation("TakeDamage", &Self::TakeDamage);
    type.Operation("Stunned", &Self::Stunned);
    type.Operation("OnAttackAnimStart", &Self::OnAttackAnimStart);
    type.Operation("OnPunchDealDamage", &Self::OnPunchDealDamage);
    type.Operation("OnHeavyPunchDealDamage", &Self::OnHeavyPunchDealDamage);
    type.Operation("OnAttackAnimDone", &Self::OnAttackAnimDone);
    type.Operation("OnStartDrinkPotion", &Self::OnStartDrinkPotion);
    type.Operation("OnFinishDrinkPorion", &Self::OnFinishDrinkPorion);
    type.Operation("OnBodyShapeGain", &Self::OnBodyShapeGain);
    type.Operation("OnApplyBuffAnimDone", &Self::OnApplyBuffAnimDone);
    type.Operation("OnSkillAnimationDone", &Self::OnSkillAnimationDone);
}

bool BossBrawler::canMove() const {
    const BossState state = _fsm.CurrentState();
    return state == BossState::Targeting || state == BossState::Punching || state == BossState::HeavyPunching;
}

void BossBrawler::InitializeEnemy(bool reset) {
    EnemyBaseClass::InitializeEnemy(reset);
    if (!reset) {
        std::map<BossState, varuk::State> states{
            {BossState::Idle, {}},
            {BossState::Targeting,
             {.OnEnter = [this] { targetingEnter(); }, .OnUpdate = [this] { targetingUpdate(); }}},
            {BossState::Punching,
             {.OnEnter = [this] { punchingEnter(); }, .OnUpdate = [this] { punchingUpdate(); }}},
            {BossState::HeavyPunching,
             {.OnEnter = [this] { heavyPunchingEnter(); }, .OnUpdate = [this] { heavyPunchingUpdate(); }}},
            {BossState::Flinched,
             {.OnEnter = [this] { flinchedEnter(); }, .OnUpdate = [this] { flinchedUpdate(); }}},
            {BossState::Dead, {}},
        };
        if (HasBuffEffectKind()) {
            states[BossState::ApplyBuff] = {.OnEnter = [this] { ApplyBuffEnter(); },
                                            .OnExit = [this] { ApplyBuffExit(); }};
            states[BossState::Stunned] = {.OnUpdate = [this] { stunnedUpdate(); },
                                          .OnExit = [this] { stunnedExit(); }};
        }
        AddStates(states);
        _fsm.Initialize(std::move(states));
    }
    ChangeState(BossState::Idle);
    StartSkillTimer();
    _isDead = false;
    // A boss fought again can be hit again.
    if (hitBox) hitBox->SetEnabled(true);
    // His circle lies on the ground where he aims: carried about with him, it would leap with him.
    if (AOETarget && AOETarget->GetObject().IsWithin(GetObject()))
        AOETarget->GetObject().SetParent(GetObject().Parent().Get());
    if (HasBuffEffectKind()) {
        if (buffManager) buffManager->RemoveAllBuff();
        _onBuffCooldown = false;
        _onBuffRemoved = nullptr;
        if (InvincibleFX) InvincibleFX->Stop();
        if (bossAnimator && bossAnimator->BuffedWeight() > 0) bossAnimator->SetBuffedBody(false);
        if (buffBottle) buffBottle->SetActive(false);
        BuffCooldown();
    }
    if (!reset) AttackTarget();
}

void BossBrawler::AttackTarget() {
    isCombating = true;
    isPunchable = true;
    target = PlayerBody();
    if (UsesOwnBar()) {
        if (healthDisplay) healthDisplay->DisplayHealth();
    } else if (const auto bar = EnemyBossHealthDisplay::Current()) {
        bar->DisplayHealth();
    }
    ChangeState(BossState::Targeting);
}

void BossBrawler::OnFrame() {
    _fsm.Update();
    const BossState state = _fsm.CurrentState();
    // A boss waiting for its fight neither drinks nor casts.
    if (state == BossState::Dead || state == BossState::Idle) return;
    Move();
    if (HasSkills()) SkillTimerCountdown();
    if (HasBuffEffectKind() && HasBuffEffect && PotionCountdown()) ChangeState(BossState::ApplyBuff);
    if (HasSkills() && _canCastSkill) {
        _canCastSkill = false;
        TryCastSkill();
    }
}

void BossBrawler::Move() {
    if (!canMove() || !target) return;
    const float distance = DistanceToTarget();
    if (distanceToTarget > distance) {
        targetInRange = true;
        StopMoving(false);
        if (bossAnimator) bossAnimator->SetMoveState(0);
    } else if (distanceToTarget < distance) {
        targetInRange = false;
        // The path follows the target by itself once the chase has begun.
        if (!nmAgent || !nmAgent->IsEnabled()) SetDestinationToTarget(target);
        if (bossAnimator) bossAnimator->SetMoveState(2);
    }
}

void BossBrawler::targetingEnter() {
    if (target) SetDestinationToTarget(target);
    if (bossAnimator) bossAnimator->SetMoveState(0);
    if (_isAttackTypeSet) return;
    const int roll = Random::Range(0, 100);
    _attackType = heavyAttackChance > static_cast<float>(roll) ? 1 : 0;
    _isAttackTypeSet = true;
    _timer = GetAttackTime();
}

void BossBrawler::targetingUpdate() {
    if (target) LookAtTarget(*target);
    if (!targetInRange) return;
    bool attack = false;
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
    _isAttackTypeSet = false;
    _canFlinched = true;
}

void BossBrawler::OnAttackAnimDone() {
    if (bossAnimator) bossAnimator->SetAttacking(false);
    if (!_isDead) ChangeState(BossState::Targeting);
}

void BossBrawler::DealDamage() {
    if (const auto bat = RaisedBat()) {
        bat->onSuccessParry = [this](BaseballBat& used) { AttackParry(used); };
        bat->onUnsuccessParry = [this](BaseballBat& used) { FailedParry(used); };
        bat->onBlock = [this](BaseballBat& used) { AttackBlocked(used); };
        bat->DoParryOrBlock();
        return;
    }
    PlaySound("PunchHit");
    if (const auto health = PlayerHealth()) health->ReduceHealth(static_cast<float>(Hit()), Blow::Unblocked);
}

void BossBrawler::AttackBlocked(BaseballBat& bat) {
    const int share = HalfToEven(static_cast<float>(Hit()) * static_cast<float>(bat.DamageReduction()) / 100);
    if (const auto health = PlayerHealth()) health->ReduceHealth(static_cast<float>(share), Blow::Blocked);
}

void BossBrawler::AttackParry(BaseballBat& bat) {
    ChangeState(BossState::Flinched);
    TakeDamage(HalfToEven(static_cast<float>(bat.BatDamage()) * bat.ReturnDamagePercentage() / 100));
}

void BossBrawler::FailedParry(BaseballBat&) {
    if (const auto health = PlayerHealth()) health->ReduceHealth(static_cast<float>(Hit()), Blow::Unblocked);
}

bool BossBrawler::Punched(bool) {
    if (isPunchable) TakeDamage(1);
    return true;
}

void BossBrawler::TakeDamage(int value) {
    // A fallen boss stays down: a late blow must not run its death again.
    if (_isDead || invincible || !isCombating) return;
    const BossState state = _fsm.CurrentState();
    if (state == BossState::ApplyBuff || IgnoresDamageIn(state)) return;
    EnemyBaseClass::TakeDamage(value);
    const BossState now = _fsm.CurrentState();
    if (now == BossState::ChargingAbility || now == BossState::Stunned || now == BossState::Dead || _isDead)
        return;
    if (!_canFlinched) return;
    if (bossAnimator) bossAnimator->SetAttacking(false);
    _lastState = now;
    ChangeState(BossState::Flinched);
}

void BossBrawler::flinchedEnter() {
    StopMoving(false);
    _canFlinched = false;
    if (bossAnimator) {
        // The flinch cuts the swing short, with the rest of its events.
        bossAnimator->SetAttacking(false);
        bossAnimator->SetFlinced();
    }
    _timer = FlinchTime();
    PausePotion();
    if (HasSkills()) skillCounterActive = false;
}

void BossBrawler::flinchedUpdate() {
    if (_timer <= 0) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    const bool resumes = _lastState == BossState::Punching || _lastState == BossState::HeavyPunching;
    ChangeState(resumes ? _lastState : BossState::Targeting);
    ResumePotion();
    if (HasSkills()) skillCounterActive = true;
    if (EndsHeldBuffAfterFlinch() && _onBuffRemoved) {
        const auto removal = std::move(_onBuffRemoved);
        _onBuffRemoved = nullptr;
        removal();
    }
}

void BossBrawler::TryCastSkill() {
    const BossState state = _fsm.CurrentState();
    if (state == BossState::Punching || state == BossState::HeavyPunching) {
        if (bossAnimator) bossAnimator->SetAttacking(false);
    }
    PausePotion();
    skillOnExecute = ChooseASkill();
    if (IsChargableSkill(skillOnExecute)) return ChargeSkill();
    CastSkill(skillOnExecute);
}

void BossBrawler::OnSkillAnimationDone() {
    if (_isDead) return;
    ResumePotion();
    if (_onBuffRemoved) {
        const auto removal = std::move(_onBuffRemoved);
        _onBuffRemoved = nullptr;
        return removal();
    }
    ChangeState(BossState::Targeting);
}

void BossBrawler::ApplyBuffEnter() {
    StopMoving(false);
    skillCounterActive = false;
    if (bossAnimator) {
        bossAnimator->SetAttacking(false);
        bossAnimator->UsePostion();
    }
}

void BossBrawler::ApplyBuffExit() {
    if (_isDead) return;
    if (buffManager) buffManager->ActivateBuff(BuffType::Invincibility, {}, [this] { OnBuffRemoved(); });
    skillCounterActive = true;
}

void BossBrawler::OnBuffRemoved() {
    if (_isDead) return;
    const BossState state = _fsm.CurrentState();
    if (state == BossState::ChargingAbility || state == BossState::Charging || state == BossState::Flinched) {
        _onBuffRemoved = [this] { RemovedBuff(); };
        return;
    }
    RemovedBuff();
}

void BossBrawler::RemovedBuff() {
    OnBodyShapeLoss();
    Stunned(debuffStunnDuration);
}

void BossBrawler::OnStartDrinkPotion() {
    if (buffBottle) buffBottle->SetActive(true);
}

void BossBrawler::OnFinishDrinkPorion() {
    if (buffBottle) buffBottle->SetActive(false);
}

void BossBrawler::OnBodyShapeGain() {
    if (InvincibleFX) InvincibleFX->Play();
    if (hasBuffedBody && bossAnimator) bossAnimator->SetBuffedBody(true);
}

void BossBrawler::OnBodyShapeLoss() {
    if (InvincibleFX) InvincibleFX->Stop();
    if (hasBuffedBody && bossAnimator) bossAnimator->SetBuffedBody(false);
}

void BossBrawler::OnApplyBuffAnimDone() {
    if (!_isDead) ChangeState(BossState::Targeting);
}

void BossBrawler::Stunned(float duration) {
    if (!HasBuffEffectKind() || _isDead) return;
    const BossState state = _fsm.CurrentState();
    if ((state == BossState::Punching || state == BossState::HeavyPunching) && bossAnimator)
        bossAnimator->SetAttacking(false);
    StopMoving(false);
    if (bossAnimator) bossAnimator->SetStunned(true);
    skillCounterActive = false;
    _stunnedTimer = duration;
    PausePotion();
    ChangeState(BossState::Stunned);
}

void BossBrawler::stunnedUpdate() {
    if (_stunnedTimer <= 0) return;
    _stunnedTimer -= Time::Delta();
    if (_stunnedTimer <= 0) ChangeState(BossState::Targeting);
}

void BossBrawler::stunnedExit() {
    if (_isDead) return;
    ResumePotion();
    if (_stunnedTimer <= 0) OnStunnedDone();
}

void BossBrawler::OnStunnedDone() {
    if (bossAnimator) bossAnimator->SetStunned(false);
    if (_isDead) return;
    skillCounterActive = true;
    BuffCooldown();
}

void BossBrawler::OnDead() {
    _isDead = true;
    ChangeState(BossState::Dead);
    OnStunnedDone();
    OnAttackAnimDone();
    StopMoving(false);
    if (nmAgent) nmAgent->SetEnabled(false);
    if (bossAnimator) bossAnimator->PlayDeadAnim();
    if (hitBox) hitBox->SetEnabled(false);
    if (HasBuffEffectKind()) {
        if (buffManager) buffManager->RemoveAllBuff();
        _onBuffCooldown = false;
        _onBuffRemoved = nullptr;
        if (InvincibleFX) InvincibleFX->Stop();
    }
    if (UsesOwnBar() && healthDisplay) healthDisplay->HideHealth(false);
    onDead.Raise();
}

}  // namespace varuk
