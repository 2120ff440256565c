#include "combat/bosses/BossShooter.h"

#include "combat/bat/BaseballBat.h"
#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossProjectiles.h"
#include "combat/health/PlayerHealthSystem.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"

namespace varuk {

void BossShooter::Describe(Type<BossShooter>& type) {
    using Self = BossShooter;
    type.Base<BossBaseClass>();
    type.Field("projectileTemplate", &Self::projectileTemplate).Required();
    type.Field("projectileManager", &Self::projectileManager).Required();
    type.Field("projectileShotPoint", &Self::projectileShotPoint).Required();
    type.Field("hasBuffedBody", &Self::hasBuffedBody);
    type.Field("buffBottle", &Self::buffBottle);
    type.Field("InvincibleFX", &Self::InvincibleFX);
    type.Field("onDead", &Self::onDead);
    type.State("_canFlinched", &Self::_canFlinched);
    type.Operation("InitializeEnemy", &Self::InitializeEnemy);
    type.Operation("TakeDamage", &Self::TakeDamage);
    type.Operation("Stunned", &Self::Stunned);
    type.Operation("OnAttackAnimStart", &Self::OnAttackAnimStart);
    type.Operation("OnAttackAnimDone", &Self::OnAttackAnimDone);
    type.Operation("OnStartDrinkPotion", &Self::OnStartDrinkPotion);
    type.Operation("OnFinishDrinkPorion", &Self::OnFinishDrinkPorion);
    type.Operation("OnBodyShapeGain", &Self::OnBodyShapeGain);
    type.Operation("OnApplyBuffAnimDone", &Self::OnApplyBuffAnimDone);
    type.Operation("ResetSkillTimer", &Self::ResetSkillTimer);
    type.Operation("BuffCooldown", &Self::BuffCooldown);
}

void BossShooter::Validate(Validation& validation) const {
    BossBaseClass::Validate(validation);
    // A shooter has no wind-up of its own: a skill that asked for one would never be cast.
    for (const SkillConfig& skill : skills)
        validation.Require(
            !skill.needChargeToCast,
            fmt::format("{} needs a charge, which a boss that shoots never gives", EnumName(skill.type)));
}

bool BossShooter::canMove() const {
    const BossState state = _fsm.CurrentState();
    return state == BossState::Targeting || state == BossState::ShotProjectile;
}

void BossShooter::InitializeEnemy(bool reset) {
    EnemyBaseClass::InitializeEnemy(reset);
    if (!reset) {
        std::map<BossState, varuk::State> states{
            {BossState::Idle, {}},
            {BossState::Targeting,
             {.OnEnter = [this] { targetingEnter(); }, .OnUpdate = [this] { targetingUpdate(); }}},
            {BossState::ShotProjectile,
             {.OnEnter = [this] { shootingEnter(); }, .OnUpdate = [this] { shootingUpdate(); }}},
            {BossState::ShotSkillProjectile, SkillState()},
            {BossState::ApplyBuff,
             {.OnEnter = [this] { ApplyBuffEnter(); }, .OnExit = [this] { ApplyBuffExit(); }}},
            {BossState::Flinched,
             {.OnEnter = [this] { flinchedEnter(); }, .OnUpdate = [this] { flinchedUpdate(); }}},
            {BossState::Stunned,
             {.OnUpdate = [this] { stunnedUpdate(); }, .OnExit = [this] { stunnedExit(); }}},
            {BossState::Dead, {}},
        };
        _fsm.Initialize(std::move(states));
    }
    ChangeState(BossState::Idle);
    StartSkillTimer();
    _isDead = false;
    // A boss fought again can be hit again, and starts without an area of the last fight.
    if (hitBox) hitBox->SetEnabled(true);
    if (AOETarget && AOETarget->IsOpen()) AOETarget->DisableAOE();
    if (buffManager) buffManager->RemoveAllBuff();
    _onBuffCooldown = false;
    _onBuffRemoved = nullptr;
    if (InvincibleFX) InvincibleFX->Stop();
    if (bossAnimator && bossAnimator->BuffedWeight() > 0) bossAnimator->SetBuffedBody(false);
    if (buffBottle) buffBottle->SetActive(false);
    BuffCooldown();
    if (!reset) AttackTarget();
}

void BossShooter::AttackTarget() {
    isCombating = true;
    isPunchable = true;
    target = PlayerBody();
    if (const auto bar = EnemyBossHealthDisplay::Current()) bar->DisplayHealth();
    ChangeState(BossState::Targeting);
}

void BossShooter::OnFrame() {
    _fsm.Update();
    const BossState state = _fsm.CurrentState();
    // A boss waiting for its fight neither drinks nor casts.
    if (state == BossState::Dead || state == BossState::Idle) return;
    Move();
    SkillTimerCountdown();
    if (HasBuffEffect && PotionCountdown()) ChangeState(BossState::ApplyBuff);
}

void BossShooter::Move() {
    if (!canMove() || !target) return;
    const float distance = DistanceToTarget();
    if (distanceToTarget > distance) {
        targetInRange = true;
        StopMoving(false);
        if (bossAnimator) bossAnimator->SetMoveState(0);
    } else if (distanceToTarget < distance) {
        targetInRange = false;
        if (!nmAgent || !nmAgent->IsEnabled()) SetDestinationToTarget(target);
        if (bossAnimator) bossAnimator->SetMoveState(2);
    }
}

void BossShooter::targetingEnter() {
    if (target) SetDestinationToTarget(target);
    if (bossAnimator) bossAnimator->SetMoveState(0);
    _timer = GetAttackTime();
}

void BossShooter::targetingUpdate() {
    if (target) LookAtTarget(*target);
    if (!targetInRange || _timer <= 0) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    // The skill takes the place of the shot that was due.
    if (_canCastSkill) {
        _canCastSkill = false;
        return TryCastSkill();
    }
    ChangeState(BossState::ShotProjectile);
}

void BossShooter::shootingEnter() {
    if (bossAnimator) bossAnimator->SetAttacking(true);
}

void BossShooter::shootingUpdate() {
    if (target) LookAtTarget(*target);
}

Handle<Projectile> BossShooter::GetProjectile() {
    if (!projectileManager) return nullptr;
    Handle<Object> taken = projectileManager->GetProjectile();
    if (!taken && projectileTemplate && projectileManager->activeRoot) {
        taken = &projectileTemplate->Spawn({.parent = projectileManager->activeRoot.Get()});
    }
    return taken ? taken->Get<Projectile>() : nullptr;
}

void BossShooter::OnAttackAnimStart() {
    if (_isDead) return;
    PlaySound("PunchSwish");
    if (FireSkillShot()) return;
    const Handle<Projectile> shot = GetProjectile();
    if (!shot || !projectileShotPoint) return;
    const Handle<BossShooter> self = this;
    const auto back = [self, shot] {
        if (self && shot && self->projectileManager)
            self->projectileManager->ReturnProjectileToPool(shot->GetObject());
    };
    shot->ShotProjectile(
        [self, back] {
            if (self) self->DealDamage();
            back();
        },
        back, *projectileShotPoint, target, kShotReach, kShotSpeed, kShotLift);
    _canFlinched = true;
}

void BossShooter::EndAttackPose() {
    if (bossAnimator) bossAnimator->SetAttacking(false);
}

void BossShooter::OnAttackAnimDone() {
    EndAttackPose();
    if (!_isDead) ChangeState(BossState::Targeting);
}

void BossShooter::DealDamage() {
    if (_isDead) return;
    if (const auto bat = RaisedBat()) {
        bat->onSuccessParry = [this](BaseballBat& used) { AttackParry(used); };
        bat->onUnsuccessParry = [this](BaseballBat& used) { FailedParry(used); };
        bat->onBlock = [this](BaseballBat& used) { AttackBlocked(used); };
        bat->DoParryOrBlock();
        return;
    }
    PlaySound("PunchHit");
    if (const auto health = PlayerHealth()) health->ReduceHealth(static_cast<float>(damage), Blow::Unblocked);
}

void BossShooter::AttackBlocked(BaseballBat& bat) {
    const int share =
        HalfToEven(static_cast<float>(damage) * static_cast<float>(bat.DamageReduction()) / 100);
    if (const auto health = PlayerHealth()) health->ReduceHealth(static_cast<float>(share), Blow::Blocked);
}

void BossShooter::FailedParry(BaseballBat&) {
    if (const auto health = PlayerHealth()) health->ReduceHealth(static_cast<float>(damage), Blow::Unblocked);
}

void BossShooter::AttackParry(BaseballBat& bat) {
    ReturnShot(bat.GetObject(),
               HalfToEven(static_cast<float>(bat.BatDamage()) * bat.ReturnDamagePercentage() / 100));
}

void BossShooter::ReturnShot(Object& from, int hurt) {
    const Handle<Projectile> shot = GetProjectile();
    if (!shot) return;
    const Handle<BossShooter> self = this;
    const auto back = [self, shot] {
        if (self && shot && self->projectileManager)
            self->projectileManager->ReturnProjectileToPool(shot->GetObject());
    };
    shot->ShotProjectile(
        [self, back, hurt] {
            back();
            if (!self) return;
            self->TakeDamage(hurt);
            const BossState state = self->State();
            if (state != BossState::ApplyBuff && state != BossState::Stunned && state != BossState::Dead)
                self->ChangeState(BossState::Flinched);
        },
        back, from, &GetObject(), kShotReach, kShotSpeed, kReturnLift);
}

bool BossShooter::Punched(bool) {
    if (isPunchable) TakeDamage(1);
    return true;
}

void BossShooter::TakeDamage(int value) {
    // A fallen boss stays down: a late shot must not run its death again.
    if (_isDead || invincible || !isCombating) return;
    if (_fsm.CurrentState() == BossState::ApplyBuff) return;
    EnemyBaseClass::TakeDamage(value);
    const BossState now = _fsm.CurrentState();
    if (_isDead || !_canFlinched || !FlinchesIn(now)) return;
    if (bossAnimator) bossAnimator->SetAttacking(false);
    _lastState = now;
    ChangeState(BossState::Flinched);
}

void BossShooter::flinchedEnter() {
    StopMoving(false);
    _canFlinched = false;
    if (bossAnimator) {
        // The flinch cuts the throw short, with the rest of its events.
        bossAnimator->SetAttacking(false);
        bossAnimator->SetFlinced();
    }
    _timer = FlinchTime();
    PausePotion();
    skillCounterActive = false;
}

void BossShooter::flinchedUpdate() {
    if (_timer <= 0) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    ChangeState(_lastState == BossState::ShotProjectile ? BossState::ShotProjectile : BossState::Targeting);
    ResumePotion();
    skillCounterActive = true;
}

bool BossShooter::RunHeldBuffRemoval() {
    if (!_onBuffRemoved) return false;
    const auto removal = std::move(_onBuffRemoved);
    _onBuffRemoved = nullptr;
    removal();
    return true;
}

void BossShooter::ApplyBuffEnter() {
    StopMoving(false);
    skillCounterActive = false;
    if (bossAnimator) {
        bossAnimator->SetAttacking(false);
        bossAnimator->UsePostion();
    }
}

void BossShooter::ApplyBuffExit() {
    if (_isDead) return;
    if (buffManager) buffManager->ActivateBuff(BuffType::Invincibility, {}, [this] { OnBuffRemoved(); });
    skillCounterActive = true;
}

void BossShooter::OnBuffRemoved() {
    if (_isDead) return;
    if (HoldsBuffRemovalIn(_fsm.CurrentState())) {
        _onBuffRemoved = [this] { RemovedBuff(); };
        return;
    }
    RemovedBuff();
}

void BossShooter::RemovedBuff() {
    OnBodyShapeLoss();
    Stunned(debuffStunnDuration);
}

void BossShooter::OnStartDrinkPotion() {
    if (buffBottle) buffBottle->SetActive(true);
}

void BossShooter::OnFinishDrinkPorion() {
    if (buffBottle) buffBottle->SetActive(false);
}

void BossShooter::OnBodyShapeGain() {
    if (InvincibleFX) InvincibleFX->Play();
    if (hasBuffedBody && bossAnimator) bossAnimator->SetBuffedBody(true);
}

void BossShooter::OnBodyShapeLoss() {
    if (InvincibleFX) InvincibleFX->Stop();
    if (hasBuffedBody && bossAnimator) bossAnimator->SetBuffedBody(false);
}

void BossShooter::OnApplyBuffAnimDone() {
    if (!_isDead) ChangeState(BossState::Targeting);
}

void BossShooter::Stunned(float duration) {
    if (_isDead) return;
    if (_fsm.CurrentState() == BossState::ShotProjectile) EndAttackPose();
    StopMoving(false);
    if (bossAnimator) bossAnimator->SetStunned(true);
    skillCounterActive = false;
    _stunnedTimer = duration;
    PausePotion();
    ChangeState(BossState::Stunned);
}

void BossShooter::stunnedUpdate() {
    if (_stunnedTimer <= 0) return;
    _stunnedTimer -= Time::Delta();
    if (_stunnedTimer <= 0) ChangeState(BossState::Targeting);
}

void BossShooter::stunnedExit() {
    if (_isDead) return;
    ResumePotion();
    if (_stunnedTimer <= 0) OnStunnedDone();
}

void BossShooter::OnStunnedDone() {
    if (bossAnimator) bossAnimator->SetStunned(false);
    if (_isDead) return;
    skillCounterActive = true;
    BuffCooldown();
}

void BossShooter::OnDead() {
    _isDead = true;
    ChangeState(BossState::Dead);
    OnStunnedDone();
    EndAttackPose();
    StopMoving(false);
    if (nmAgent) nmAgent->SetEnabled(false);
    if (bossAnimator) bossAnimator->PlayDeadAnim();
    if (hitBox) hitBox->SetEnabled(false);
    if (buffManager) buffManager->RemoveAllBuff();
    _onBuffCooldown = false;
    _onBuffRemoved = nullptr;
    if (InvincibleFX) InvincibleFX->Stop();
    onDead.Raise();
}

}  // namespace varuk
