/*
 * Turns the shooter's shot into a thrown area projectile for the length of one skill.
 * SkillProjectileDOT enters the throwing state, which sets _shotingAOEProjectile and starts the
 * attack pose; FireSkillShot reads that flag to tell the skill's shot from an ordinary one, and
 * EndAttackPose clears it.
 */
#include "combat/bosses/BossPremanCategoryB.h"

#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossProjectiles.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"

namespace varuk {

void BossPremanCategoryB::Describe(Type<BossPremanCategoryB>& type) {
    using Self = BossPremanCategoryB;
    type.Base<BossShooter>();
    type.Field("aoeProjectileTemplate", &Self::aoeProjectileTemplate).Required();
    type.State("_shotingAOEProjectile", &Self::_shotingAOEProjectile);
}
VARUK_REGISTER(BossPremanCategoryB);

void BossPremanCategoryB::Validate(Validation& validation) const {
    BossShooter::Validate(validation);
    validation.Require(GetSkillConfig(SkillType::ProjectileDOT), "has no ProjectileDOT in skills");
}

varuk::State BossPremanCategoryB::SkillState() {
    return {.OnEnter = [this] { shotAOEProjectileEnter(); },
            .OnUpdate = [this] { shotAOEProjectileUpdate(); }};
}

void BossPremanCategoryB::TryCastSkill() {
    PausePotion();
    skillOnExecute = ChooseASkill();
    if (IsChargableSkill(skillOnExecute)) {
        ChargeSkill();
    } else {
        CastSkill(skillOnExecute);
    }
    // The wait for the next skill starts with the throw, not when the circle closes.
    ResetSkillTimer();
}

void BossPremanCategoryB::SkillProjectileDOT() {
    ChangeState(BossState::ShotSkillProjectile);
}

void BossPremanCategoryB::shotAOEProjectileEnter() {
    _shotingAOEProjectile = true;
    if (bossAnimator) bossAnimator->SetAttacking(true);
}

void BossPremanCategoryB::shotAOEProjectileUpdate() {
    if (target) LookAtTarget(*target);
}

Handle<AOEProjectile> BossPremanCategoryB::GetAOEProjectile() {
    if (!projectileManager) return nullptr;
    Handle<Object> taken = projectileManager->GetAOEProjectile();
    // An empty pool yields a new copy. It goes under activeRoot like a pooled one, because Impact
    // looks for the manager through the projectile's parent.
    if (!taken && aoeProjectileTemplate && projectileManager->activeRoot) {
        taken = &aoeProjectileTemplate->Spawn({.parent = projectileManager->activeRoot.Get()});
    }
    return taken ? taken->Get<AOEProjectile>() : nullptr;
}

bool BossPremanCategoryB::FireSkillShot() {
    if (!_shotingAOEProjectile) return false;
    const SkillConfig* skill = GetSkillConfig(SkillType::ProjectileDOT);
    const Handle<AOEProjectile> shot = GetAOEProjectile();
    // True means that the shot was the skill's, even when a missing part keeps anything from
    // flying.
    if (!skill || !shot || !projectileShotPoint || !AOETarget) return true;
    const int hurt = skill->dotDamage;
    // The circle may go on testing after the boss is gone, so the action holds a handle and checks
    // it before dealing damage.
    const Handle<BossPremanCategoryB> self = this;
    // Without an action for the impact, the shot goes back to its free pool there.
    shot->ShotAOEProjectile(
        {},
        [self, hurt] {
            if (self) self->DealAbilityDamage(hurt);
        },
        skill->skillRadius, skill->skillDuration, target, *projectileShotPoint, AOETarget, kShotSpeed);
    return true;
}

void BossPremanCategoryB::EndAttackPose() {
    // The potion waits while the skill is thrown, and counts again once the throw is over.
    if (_shotingAOEProjectile && _fsm.CurrentState() == BossState::ShotSkillProjectile) ResumePotion();
    _shotingAOEProjectile = false;
    BossShooter::EndAttackPose();
}

}  // namespace varuk
