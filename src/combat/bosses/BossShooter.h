#pragma once

#include <functional>

#include "combat/bosses/BossBaseClass.h"
#include "core/foundation/SimpleFSM.h"
#include "player/interaction/IPunchableObject.h"

namespace varuk {

class ParticleEmitter;
class Projectile;
class ProjectileManager;
class Template;

/// What the bosses who fight from range share: they keep their distance and throw a straight shot at the
/// player on each attack, which the bat can block, or parry back at them. They drink the invincibility
/// potion, are stunned when it wears off, flinch and fall like the brawlers. Each kind adds its skill, which
/// takes the place of the next shot.
class BossShooter : public BossBaseClass, public IPunchableObject {
public:
    enum class BossState {
        Idle,
        Targeting,
        ShotProjectile,
        ShotSkillProjectile,
        ApplyBuff,
        Flinched,
        Stunned,
        Dead
    };
    /// The skill's state keeps one number: the area projectile's aim for one kind, the area's casting for the
    /// other.
    static constexpr BossState CastingSkill = BossState::ShotSkillProjectile;

    /// How the shots fly: how far before they miss, how fast, and how much they rise.
    static constexpr float kShotReach = 10;
    static constexpr float kShotSpeed = 5;
    static constexpr float kShotLift = 0.15f;
    static constexpr float kReturnLift = 0.35f;

    static void Describe(Type<BossShooter>& type);

    void InitializeEnemy(bool reset) override;
    void AttackTarget() override;
    void Move() override;
    void TakeDamage(int value) override;
    void OnDead() override;
    void DealDamage() override;
    void Stunned(float duration) override;
    bool Punched(bool is1HitPunch) override;

    void targetingEnter() override;
    void targetingUpdate() override;
    void shootingEnter() override;
    void shootingUpdate() override;
    void flinchedEnter() override;
    void flinchedUpdate() override;
    void stunnedUpdate() override;
    void stunnedExit() override;

    void AttackBlocked(BaseballBat& bat);
    void AttackParry(BaseballBat& bat);
    void FailedParry(BaseballBat& bat);

    /// The shooting clip's release: the shot leaves the hand.
    void OnAttackAnimStart();
    void OnAttackAnimDone();
    void OnStartDrinkPotion();
    void OnFinishDrinkPorion();
    void OnBodyShapeGain();
    void OnApplyBuffAnimDone();

    /// A free projectile moved under the active parent, or a new copy of the template placed there.
    Handle<Projectile> GetProjectile();

    bool canMove() const;
    BossState State() const { return _fsm.CurrentState(); }
    bool CanFlinched() const { return _canFlinched; }
    bool HoldsBuffRemoval() const { return static_cast<bool>(_onBuffRemoved); }

    const Template* projectileTemplate = nullptr;
    Handle<ProjectileManager> projectileManager;
    Handle<Object> projectileShotPoint;
    bool hasBuffedBody = true;
    Handle<Object> buffBottle;
    Handle<ParticleEmitter> InvincibleFX;
    /// Raised when the boss goes down.
    Event<> onDead;

protected:
    void OnFrame() override;
    void Validate(Validation& validation) const override;

    /// The kind's skill state, entered by its skill routine.
    virtual varuk::State SkillState() = 0;
    /// Fires the kind's own shot at the release when it has one; false for a plain shot.
    virtual bool FireSkillShot() { return false; }
    /// Whether a hit in this state throws the boss into a flinch.
    virtual bool FlinchesIn(BossState state) const {
        return state != BossState::Stunned && state != BossState::Dead;
    }
    /// Whether the end of the invincibility waits in this state for the kind to run it.
    virtual bool HoldsBuffRemovalIn(BossState state) const { return state == BossState::Flinched; }
    /// The kind's skill attempt, when its skill timer and its attack wait have run out.
    virtual void TryCastSkill() = 0;
    /// Leaves the attack pose.
    virtual void EndAttackPose();

    void ChangeState(BossState state) { _fsm.ChangeState(state); }
    void ApplyBuffEnter();
    void ApplyBuffExit();
    void OnBuffRemoved();
    void RemovedBuff();
    void OnBodyShapeLoss();
    void OnStunnedDone();
    /// Runs an end of the invincibility that waited, once.
    bool RunHeldBuffRemoval();

    simpleFSM<BossState> _fsm;
    bool _canFlinched = false;
    BossState _lastState = BossState::Idle;
    std::function<void()> _onBuffRemoved;

private:
    /// The return shot of a parry: from the bat towards where the boss stands now.
    void ReturnShot(Object& from, int hurt);
};

}  // namespace varuk
