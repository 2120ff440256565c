#pragma once

#include <functional>
#include <map>

#include "combat/bosses/BossBaseClass.h"
#include "core/foundation/SimpleFSM.h"
#include "player/interaction/IPunchableObject.h"

namespace varuk {

class ParticleEmitter;

/// The states of the bosses who fight with their fists.
enum class BrawlerState {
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

/// The states of the bosses who fight from range. The skill's state is the area projectile's aim for one kind
/// and the area's casting for the other.
enum class ShooterState {
    Idle,
    Targeting,
    ShotProjectile,
    ShotSkillProjectile,
    ApplyBuff,
    Flinched,
    Stunned,
    Dead
};

/// A boss that runs its fight as a state machine over `E`, which has at least `Idle`, `Targeting`,
/// `ApplyBuff`, `Flinched`, `Stunned` and `Dead`. It does what every kind does in the same way: the start of
/// a fight, the chase, the bat's answers to a blow, the flinch, the invincibility potion with the stun after
/// it, and the fall. Each kind adds its attacks and its skill.
template <class E>
class BossStates : public BossBaseClass, public IPunchableObject {
public:
    using BossState = E;

    void InitializeEnemy(bool reset) override;
    void AttackTarget() override;
    void Move() override;
    void TakeDamage(int value) override;
    void OnDead() override;
    void DealDamage() override;
    void Stunned(float duration) override;
    bool Punched(bool is1HitPunch) override;

    void flinchedEnter() override;
    void flinchedUpdate() override;
    void stunnedUpdate() override;
    void stunnedExit() override;

    void AttackBlocked(BaseballBat& bat);
    /// The kind's answer to a parry in time.
    virtual void AttackParry(BaseballBat& bat) = 0;
    void FailedParry(BaseballBat& bat);

    void OnStartDrinkPotion();
    void OnFinishDrinkPorion();
    void OnBodyShapeGain();
    void OnApplyBuffAnimDone();

    virtual bool canMove() const = 0;
    E State() const { return _fsm.CurrentState(); }
    bool CanFlinched() const { return _canFlinched; }
    bool HoldsBuffRemoval() const { return static_cast<bool>(_onBuffRemoved); }
    bool IsTaunting() const { return _tauntTimer > 0; }

    /// Seconds that he squares up and beckons, once the screen is clear, before a fight's first move.
    float tauntDuration = 1.2f;
    bool hasBuffedBody = true;
    Handle<Object> buffBottle;
    Handle<ParticleEmitter> InvincibleFX;
    /// Raised when the boss goes down.
    Event<> onDead;

protected:
    /// The fields and operations that every kind shows to content.
    template <class Self>
    static void DescribeStates(Type<Self>& type) {
        type.Field("tauntDuration", &Self::tauntDuration);
        type.Field("hasBuffedBody", &Self::hasBuffedBody);
        type.Field("buffBottle", &Self::buffBottle);
        type.Field("InvincibleFX", &Self::InvincibleFX);
        type.Field("onDead", &Self::onDead);
        type.State("_canFlinched", &Self::_canFlinched);
        type.Operation("InitializeEnemy", &Self::InitializeEnemy);
        type.Operation("TakeDamage", &Self::TakeDamage);
        type.Operation("Stunned", &Self::Stunned);
        type.Operation("OnStartDrinkPotion", &Self::OnStartDrinkPotion);
        type.Operation("OnFinishDrinkPorion", &Self::OnFinishDrinkPorion);
        type.Operation("OnBodyShapeGain", &Self::OnBodyShapeGain);
        type.Operation("OnApplyBuffAnimDone", &Self::OnApplyBuffAnimDone);
    }

    void OnFrame() override;

    /// Adds the kind's attacks and skills to the states that every kind has.
    virtual void AddKindStates(std::map<E, varuk::State>& states) = 0;
    /// Readies what the kind leaves about from an earlier fight.
    virtual void ClearLastFight() {}
    /// The frame's work of the kind once the boss fights, after the chase, the skill timer and the potion.
    virtual void FightFrame() {}
    /// What the blow that lands now takes from the player.
    virtual int Hit() const { return damage; }
    /// Whether the kind winds up and casts skills.
    virtual bool HasSkills() const { return false; }
    /// Minuman has neither potion nor stun.
    virtual bool HasBuffEffectKind() const { return true; }
    /// Whether the boss's health is on the bar over its head rather than on the HUD.
    bool UsesOwnBar() const { return !HasBuffEffectKind(); }
    /// Whether damage passes by in this state, besides while drinking.
    virtual bool IgnoresDamageIn(E state) const {
        (void)state;
        return false;
    }
    /// Whether a hit in this state throws the boss into a flinch.
    virtual bool FlinchesIn(E state) const { return state != E::Stunned && state != E::Dead; }
    /// The attack that a flinch in it goes back to; any other goes back to the chase.
    virtual bool ResumesAfterFlinch(E state) const = 0;
    /// Whether the end of the invincibility waits in this state for the kind to run it.
    virtual bool HoldsBuffRemovalIn(E state) const { return state == E::Flinched; }
    /// Whether the flinch's end runs an end of the invincibility that it held back.
    virtual bool EndsHeldBuffAfterFlinch() const { return false; }
    /// Whether the attack pose is up in this state, so that a stun ends it.
    virtual bool AttacksIn(E state) const = 0;
    /// Leaves the attack pose.
    virtual void EndAttackPose();

    void ChangeState(E state) { _fsm.ChangeState(state); }
    void ApplyBuffEnter();
    void ApplyBuffExit();
    void OnBuffRemoved();
    void RemovedBuff();
    void OnBodyShapeLoss();
    void OnStunnedDone();
    /// Runs an end of the invincibility that waited, once; true when there was one.
    bool RunHeldBuffRemoval();
    /// One frame of the taunt before the fight: it waits while a fade, a window or a cutscene hides him.
    void Taunt();
    void EndTaunt();

    simpleFSM<E> _fsm;
    bool _canFlinched = false;
    E _lastState = E::Idle;
    std::function<void()> _onBuffRemoved;
    float _tauntTimer = 0;
};

extern template class BossStates<BrawlerState>;
extern template class BossStates<ShooterState>;

}  // namespace varuk
