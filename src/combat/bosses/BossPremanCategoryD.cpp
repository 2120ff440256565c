/*
 * Casts a circle that hurts over time and keeps it centred on the boss. The casting state only
 * holds him still and plays the clip; the circle opens on leaving that state, and OnFrame moves it
 * for as long as _selfDOTActive is set. The circle's closing action clears the flag and resets the
 * skill timer, so the timer starts afresh once the circle has gone.
 */
#include "combat/bosses/BossPremanCategoryD.h"

#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossProjectiles.h"
#include "engine/Engine.h"

namespace varuk {

void BossPremanCategoryD::Describe(Type<BossPremanCategoryD>& type) {
    using Self = BossPremanCategoryD;
    type.Base<BossShooter>();
    type.State("_selfDOTActive", &Self::_selfDOTActive);
    type.Operation("OnCastingSkill", &Self::OnCastingSkill);
    type.Operation("OnCastingSkillDone", &Self::OnCastingSkillDone);
}
VARUK_REGISTER(BossPremanCategoryD);

void BossPremanCategoryD::Validate(Validation& validation) const {
    BossShooter::Validate(validation);
    validation.Require(GetSkillConfig(SkillType::AreaDOT), "has no AreaDOT in skills");
}

varuk::State BossPremanCategoryD::SkillState() {
    return {.OnEnter = [this] { castingSkillEnter(); }, .OnExit = [this] { castingSkillExit(); }};
}

void BossPremanCategoryD::OnFrame() {
    BossShooter::OnFrame();
    // The circle goes with him, also once he has fallen, until its time is up.
    if (_selfDOTActive && AOETarget) {
        Object& marker = AOETarget->GetObject();
        marker.SetPosition(Vec3(Position().x, marker.Position().y, Position().z));
    }
}

void BossPremanCategoryD::TryCastSkill() {
    PausePotion();
    skillOnExecute = ChooseASkill();
    if (IsChargableSkill(skillOnExecute)) return ChargeSkill();
    CastSkill(skillOnExecute);
}

void BossPremanCategoryD::SkillAreaDOT() {
    // The skill counter rests from here on; the circle's closing action calls ResetSkillTimer.
    skillCounterActive = false;
    ChangeState(CastingSkill);
}

void BossPremanCategoryD::castingSkillEnter() {
    if (bossAnimator) bossAnimator->SetCastingSkill(true);
    StopMoving(false);
    PausePotion();
}

void BossPremanCategoryD::OnCastingSkill() {
    if (buffBottle) buffBottle->SetActive(true);
}

void BossPremanCategoryD::OnCastingSkillDone() {
    // Comes before the death test, because OnDead calls this method to end the casting pose.
    if (bossAnimator) bossAnimator->SetCastingSkill(false);
    if (_isDead) return;
    if (buffBottle) buffBottle->SetActive(false);
    if (RunHeldBuffRemoval()) return;
    ChangeState(BossState::Targeting);
}

void BossPremanCategoryD::castingSkillExit() {
    const SkillConfig* skill = GetSkillConfig(SkillType::AreaDOT);
    // A boss that falls while casting opens no circle.
    if (skillOnExecute == SkillType::AreaDOT && skill && AOETarget && !_isDead) {
        AOETarget->InitializeAOETarget(skill->skillRadius);
        AOETarget->target = PlayerBody();
        Object& marker = AOETarget->GetObject();
        marker.SetPosition(Vec3(Position().x, marker.Position().y, Position().z));
        // The circle can outlast the boss, so its closing action checks a handle before touching
        // him.
        const Handle<BossPremanCategoryD> self = this;
        AOETarget->ExecuteAOE(skill->skillDuration, false, 0, true, [self] {
            if (!self) return;
            self->_selfDOTActive = false;
            self->ResetSkillTimer();
        });
        const int hurt = skill->dotDamage;
        // InitializeAOETarget drops earlier handlers, so this one is added after it. A circle over
        // time makes its first test in its own OnFrame, so nothing is missed.
        AOETarget->onTargetInsideAOE.Add(this, [this, hurt] { DealAbilityDamage(hurt); });
        _selfDOTActive = true;
    }
    // Runs whether or not a circle was opened, to answer the pause made on entering.
    ResumePotion();
}

void BossPremanCategoryD::OnDead() {
    BossShooter::OnDead();
    OnCastingSkillDone();
}

}  // namespace varuk
