/*
 * Runs the fight of a ranged boss: wait in Targeting, enter the shooting state, release a shot
 * from the animation, then wait again. The timer in targetingUpdate only starts the attack;
 * OnAttackAnimStart fires the projectile and OnAttackAnimDone leads back to Targeting. What a shot
 * does is settled on arrival by the callbacks handed to it, which deal the damage and give the
 * projectile back to the pool. A parry sends a second projectile from the bat to the boss.
 */
#include "combat/bosses/BossShooter.h"

#include "combat/bat/BaseballBat.h"
#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossProjectiles.h"
#include "engine/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"

namespace varuk {

void BossShooter::Describe(Type<BossShooter>& type) {
    using Self = BossShooter;
    type.Base<BossBaseClass>();
    type.Field("projectileTemplate", &Self::projectileTemplate).Required();
    type.Field("projectileManager", &Self::projectileManager).Required();
    type.Field("projectileShotPoint", &Self::projectileShotPoint).Required();
    DescribeStates(type);
    type.Operation("OnAttackAnimStart", &Self::OnAttackAnimStart);
    type.Operation("OnAttackAnimDone", &Self::OnAttackAnimDone);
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

void BossShooter::AddKindStates(std::map<BossState, varuk::State>& states) {
    states[BossState::ShotProjectile] = {.OnEnter = [this] { shootingEnter(); },
                                         .OnUpdate = [this] { shootingUpdate(); }};
    states[CastingSkill] = SkillState();
}

void BossShooter::ClearLastFight() {
    // A boss fought again starts without an area of the last fight.
    if (AOETarget && AOETarget->IsOpen()) AOETarget->DisableAOE();
}

void BossShooter::targetingEnter() {
    if (target) SetDestinationToTarget(target);
    if (bossAnimator) bossAnimator->SetMoveState(0);
    _timer = GetAttackTime();
}

void BossShooter::targetingUpdate() {
    if (target) LookAtTarget(*target);
    // The wait runs down only while the target is in range and keeps what is left: with 0.5 of 2
    // seconds to go, a target that steps away and returns has 0.5 seconds more. Once spent, it
    // counts no further until Targeting is entered again.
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
    // An empty pool grows here: the copy starts under the active parent and joins the pool when
    // its callbacks return it.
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
    // The shot may land after the boss is gone, so the callbacks hold handles and test them before
    // use.
    const Handle<BossShooter> self = this;
    const auto back = [self, shot] {
        if (self && shot && self->projectileManager)
            self->projectileManager->ReturnProjectileToPool(shot->GetObject());
    };
    shot->ShotProjectile(
        [self, back] {
            // Damage comes before the return, so a parry answered during DealDamage finds this
            // projectile still in use and takes another.
            if (self) self->DealDamage();
            back();
        },
        back, *projectileShotPoint, target, kShotReach, kShotSpeed, kShotLift);
    // Reached once a plain shot has left; it allows again the flinch that flinchedEnter switched
    // off.
    _canFlinched = true;
}

void BossShooter::OnAttackAnimDone() {
    EndAttackPose();
    if (!_isDead) ChangeState(BossState::Targeting);
}

void BossShooter::AttackParry(BaseballBat& bat) {
    // The float keeps the fraction until the rounding: bat damage 5 at 30 percent gives 1.5, not
    // 1.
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
            // Read after the damage, which may have killed him. Outside these three states he
            // flinches even if TakeDamage started no flinch.
            const BossState state = self->State();
            if (state != BossState::ApplyBuff && state != BossState::Stunned && state != BossState::Dead)
                self->ChangeState(BossState::Flinched);
        },
        back, from, &GetObject(), kShotReach, kShotSpeed, kReturnLift);
}

}  // namespace varuk
