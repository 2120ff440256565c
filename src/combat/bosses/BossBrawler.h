#pragma once

#include "combat/bosses/BossStates.h"

namespace varuk {

/// What the bosses who fight with their fists share: the punch and the heavy punch with their wind-up. Each
/// kind adds its skill, or none.
class BossBrawler : public BossStates<BrawlerState> {
public:
    static void Describe(Type<BossBrawler>& type);

    void targetingEnter() override;
    void targetingUpdate() override;
    void punchingEnter() override;
    void punchingUpdate() override;
    void heavyPunchingEnter() override;
    void heavyPunchingUpdate() override;

    void AttackParry(BaseballBat& bat) override;

    void OnAttackAnimStart();
    void OnPunchDealDamage();
    void OnHeavyPunchDealDamage() { OnPunchDealDamage(); }
    void OnAttackAnimDone();
    /// The end of a skill: the held end of the invincibility, or back to the chase.
    void OnSkillAnimationDone();

    bool canMove() const override;
    int AttackType() const { return _attackType; }

    float heavyAttackChance = 30;

protected:
    void AddKindStates(std::map<BossState, varuk::State>& states) override;
    void ClearLastFight() override;
    void FightFrame() override;
    int Hit() const override { return _attackType == 1 ? heavyDamage : damage; }
    bool FlinchesIn(BossState state) const override {
        return state != BossState::ChargingAbility && BossStates::FlinchesIn(state);
    }
    bool ResumesAfterFlinch(BossState state) const override { return AttacksIn(state); }
    bool HoldsBuffRemovalIn(BossState state) const override {
        return state == BossState::ChargingAbility || state == BossState::Charging ||
               state == BossState::Flinched;
    }
    bool AttacksIn(BossState state) const override {
        return state == BossState::Punching || state == BossState::HeavyPunching;
    }

    /// Adds the kind's skill states to those of the fists.
    virtual void AddStates(std::map<BossState, varuk::State>& states) { (void)states; }
    virtual void TryCastSkill();

    int _attackType = 0;
    bool _isAttackTypeSet = false;
};

}  // namespace varuk
