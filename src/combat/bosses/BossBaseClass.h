#pragma once

#include <optional>
#include <vector>

#include "combat/enemies/EnemyBaseClass.h"

namespace varuk {

class AnimationControllerBoss;
class AOETargetVisual;
class BaseballBat;
class PlayerHealthSystem;

enum class SkillType { Undefined = 0, JumpSmash = 1, AreaDOT = 2, ProjectileDOT = 3, Charge = 4 };

/// One skill of a boss, as the boss's content sets it.
struct SkillConfig {
    static void Describe(Type<SkillConfig>& type);

    SkillType type = SkillType::Undefined;
    /// The kind's `ChargeSkill` winds it up first, for `castingDuration` seconds.
    bool needChargeToCast = false;
    float castingDuration = 0;
    float skillRadius = 0;
    /// Kept for the record: whether a skill repeats its damage is the skill's own matter.
    bool damageOvertime = false;
    /// How long an area that hurts over time stays open.
    float skillDuration = 0;
    /// What a one-off skill (jump smash, charge) takes from the player.
    int skillDamage = 0;
    /// What an area takes each second.
    int dotDamage = 0;
};

/// A fixed order of skills. Once the last step has been used, the next choice wraps to the first.
struct SkillCastingSequence {
    static void Describe(Type<SkillCastingSequence>& type);

    void InitializeSequece();
    void GetNextSequence();

    int currentSequence = 0;
    bool isInitialize = false;
    bool isSequenceFinish = false;
    std::vector<SkillType> sequences;
};

/// What every boss has beyond a street enemy: a list of skills, the choice of the next one, a randomised
/// skill timer, the invincibility potion and the stun that follows it. Each kind drives its own state machine
/// and calls these from its states.
class BossBaseClass : public EnemyBaseClass {
public:
    static void Describe(Type<BossBaseClass>& type);

    BossBaseClass();

    bool IsFighting() const override { return isCombating && !_isDead; }

    virtual void SkillJumpSmash() {}
    virtual void SkillAreaDOT() {}
    virtual void SkillProjectileDOT() {}
    virtual void SkillCharge() {}
    /// Starts winding up `skillOnExecute`.
    virtual void ChargeSkill() {}
    void CastSkill(SkillType skill);
    virtual void Stunned(float duration) { (void)duration; }
    virtual void shotAOEProjectileEnter() {}
    virtual void shotAOEProjectileUpdate() {}
    virtual void castingSkillEnter() {}
    virtual void castingSkillExit() {}

    /// Uniform between both ends of `skillTimerRange`, both included.
    float GetSkillTimer() const;
    SkillType RollSkill() const;
    /// The first entry of that type.
    const SkillConfig* GetSkillConfig(SkillType type) const;
    SkillType ChooseASkill();
    bool IsChargableSkill(SkillType skill) const;
    /// One frame of the skill timer.
    void SkillTimerCountdown();
    /// Straight to the player's health: a skill cannot be blocked or parried.
    void DealAbilityDamage(int damage);

    /// Starts the skill timer again.
    void ResetSkillTimer();
    /// Starts the potion's cooldown again.
    void BuffCooldown();

    bool IsBossDead() const { return _isDead; }
    bool CanCastSkill() const { return _canCastSkill; }
    float SkillTimerLeft() const { return _skillTimer; }
    bool SkillCounterActive() const { return skillCounterActive; }
    float BuffCooldownLeft() const { return _buffCooldownTimer; }
    bool OnBuffCooldown() const { return _onBuffCooldown; }
    SkillType SkillOnExecute() const { return skillOnExecute; }
    Handle<AnimationControllerBoss> BossAnimator() const { return bossAnimator; }
    Handle<AOETargetVisual> AOEMarker() const { return AOETarget; }
    const std::vector<SkillConfig>& Skills() const { return skills; }
    const SkillCastingSequence& CastSequence() const { return skillCastSequence; }

    Handle<AnimationControllerBoss> bossAnimator;
    bool HasBuffEffect = false;
    float useBuffInterval = 20;
    float debuffStunnDuration = 3;
    bool InitializeOnEnable = false;
    Vec2 skillTimerRange{6, 9};
    std::vector<SkillConfig> skills;
    bool useSequencialSkillCast = false;
    SkillCastingSequence skillCastSequence;
    Handle<AOETargetVisual> AOETarget;

protected:
    void OnEnable() override;
    void Validate(Validation& validation) const override;

    /// Starts the skill timer for a new fight.
    void StartSkillTimer();
    /// Holds the potion's cooldown where it is, or lets it run on; neither starts a spent one.
    void PausePotion();
    void ResumePotion();
    /// One frame of the potion's cooldown; true in the frame in which it runs out.
    bool PotionCountdown();

    /// The player's body, which the bosses chase and measure against.
    static Handle<Object> PlayerBody();
    static Handle<PlayerHealthSystem> PlayerHealth();
    /// The bat in the player's hands, when it blocks or parries.
    static Handle<BaseballBat> RaisedBat();
    static int HalfToEven(float value);
    /// Level distance to the target; far when there is none.
    float DistanceToTarget() const;
    float FlinchTime() const;
    void PlaySound(std::string_view name) const;

    bool skillCounterActive = false;
    bool _canCastSkill = false;
    bool _chargeSuccess = false;
    bool _isDead = false;
    bool _onBuffCooldown = false;
    float _timer = 0;
    float _stunnedTimer = 0;
    float _skillTimer = 0;
    float _buffCooldownTimer = 0;
    SkillType skillOnExecute = SkillType::Undefined;
};

}  // namespace varuk
