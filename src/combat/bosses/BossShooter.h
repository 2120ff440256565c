#pragma once

#include "combat/bosses/BossStates.h"

namespace varuk {

class Projectile;
class ProjectileManager;
class Template;

/// What the bosses who fight from range share: they keep their distance and throw a straight shot at the
/// player on each attack, which the bat can block, or parry back at them. Each kind adds its skill, which
/// takes the place of the next shot.
class BossShooter : public BossStates<ShooterState> {
public:
    static constexpr BossState CastingSkill = BossState::ShotSkillProjectile;

    /// How the shots fly: how far before they miss, how fast, and how much they rise.
    static constexpr float kShotReach = 10;
    static constexpr float kShotSpeed = 5;
    static constexpr float kShotLift = 0.15f;
    static constexpr float kReturnLift = 0.35f;

    static void Describe(Type<BossShooter>& type);

    void targetingEnter() override;
    void targetingUpdate() override;
    void shootingEnter() override;
    void shootingUpdate() override;

    void AttackParry(BaseballBat& bat) override;

    /// The shooting clip's release: the shot leaves the hand.
    void OnAttackAnimStart();
    void OnAttackAnimDone();

    /// A free projectile moved under the active parent, or a new copy of the template placed there.
    Handle<Projectile> GetProjectile();

    bool canMove() const override;

    const Template* projectileTemplate = nullptr;
    Handle<ProjectileManager> projectileManager;
    Handle<Object> projectileShotPoint;

protected:
    void Validate(Validation& validation) const override;
    void AddKindStates(std::map<BossState, varuk::State>& states) override;
    void ClearLastFight() override;
    bool HasSkills() const override { return true; }
    bool ResumesAfterFlinch(BossState state) const override { return state == BossState::ShotProjectile; }
    bool AttacksIn(BossState state) const override { return state == BossState::ShotProjectile; }

    /// The kind's skill state, entered by its skill routine.
    virtual varuk::State SkillState() = 0;
    /// Fires the kind's own shot at the release when it has one; false for a plain shot.
    virtual bool FireSkillShot() { return false; }
    /// The kind's skill attempt, when its skill timer and its attack wait have run out.
    virtual void TryCastSkill() = 0;

private:
    /// The return shot of a parry: from the bat towards where the boss stands now.
    void ReturnShot(Object& from, int hurt);
};

}  // namespace varuk
