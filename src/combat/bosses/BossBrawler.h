#pragma once

#include <functional>

#include "combat/bosses/BossBaseClass.h"
#include "core/foundation/SimpleFSM.h"
#include "player/interaction/IPunchableObject.h"

namespace varuk {

class ParticleEmitter;

/// What the bosses who fight with their fists share: the chase, the punch and the heavy punch with their
/// wind-up, the flinch, the invincibility potion with the stun after it, the answers to the bat, and death.
/// Each kind adds its skill, or none.
class BossBrawler : public BossBaseClass, public IPunchableObject {
public:
    enum class BossState {
        Idle,
        Targeting,
        Punching,
        HeavyPunching,
        ChargingAbility,
        Charging,
        ApplyBuff,
        Flinched,
        Stunned,
        Dead
    };

    static void Describe(Type<BossBrawler>& type);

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
    void punchingEnter() override;
    void punchingUpdate() override;
    void heavyPunchingEnter() override;
    void heavyPunchingUpdate() override;
    void flinchedEnter() override;
    void flinchedUpdate() override;
    void stunnedUpdate() override;
    void stunnedExit() override;

    void AttackBlocked(BaseballBat& bat);
    void AttackParry(BaseballBat& bat);
    void FailedParry(BaseballBat& bat);

    void OnAttackAnimStart();
    void OnPunchDealDamage();
    void OnHeavyPunchDealDamage() { OnPunchDealDamage(); }
    void OnAttackAnimDone();
    void OnStartDrinkPotion();
    void OnFinishDrinkPorion();
    void OnBodyShapeGain();
    void OnApplyBuffAnimDone();
    /// The end of a skill: the held end of the invincibility, or back to the chase.
    void OnSkillAnimationDone();

    bool canMove() const;
    BossState State() const { return _fsm.CurrentState(); }
    int AttackType() const { return _attackType; }
    bool CanFlinched() const { return _canFlinched; }
    bool HoldsBuffRemoval() const { return static_cast<bool>(_onBuffRemoved); }

    float heavyAttackChance = 30;
    bool hasBuffedBody = true;
    Handle<Object> buffBottle;
    Handle<ParticleEmitter> InvincibleFX;
    /// Raised when the boss goes down.
    Event<> onDead;

protected:
    void OnFrame() override;

    /// Adds the kind's own states to the common ones.
    virtual void AddStates(std::map<BossState, varuk::State>& states) { (void)states; }
    /// Whether the kind winds up and casts skills.
    virtual bool HasSkills() const { return false; }
    /// Whether damage passes by in this state, besides while drinking.
    virtual bool IgnoresDamageIn(BossState state) const {
        (void)state;
        return false;
    }
    /// Whether the flinch's end runs an end of the invincibility that it held back.
    virtual bool EndsHeldBuffAfterFlinch() const { return false; }
    /// Whether the boss's health is on the bar over its head rather than on the HUD.
    bool UsesOwnBar() const { return !HasBuffEffectKind(); }
    /// Minuman has neither potion nor stun.
    virtual bool HasBuffEffectKind() const { return true; }
    virtual void TryCastSkill();

    void ChangeState(BossState state) { _fsm.ChangeState(state); }
    void ApplyBuffEnter();
    void ApplyBuffExit();
    void OnBuffRemoved();
    void RemovedBuff();
    void OnBodyShapeLoss();
    void OnStunnedDone();
    int Hit() const { return _attackType == 1 ? heavyDamage : damage; }

    simpleFSM<BossState> _fsm;
    int _attackType = 0;
    bool _isAttackTypeSet = false;
    bool _canFlinched = false;
    BossState _lastState = BossState::Idle;
    std::function<void()> _onBuffRemoved;
};

}  // namespace varuk
