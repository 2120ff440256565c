#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Tween.h"

namespace varuk {

class AnimationOpenClose;
class Animator;
class Bar;
class Collider;
class EnemySpawner;
class NavAgent;
class LanguageText;
class Ragdoll;
class RigidBody;
class SpriteRenderer;
class WidgetGroup;

/// What an enemy is made of: its health, its blows and its pace.
struct EnemyStatConfiguration {
    static void Describe(Type<EnemyStatConfiguration>& type);

    /// The text ID of the name on the boss bar.
    std::string enemyName;
    int healthPoint = 30;
    int baseDamage = 10;
    int heavyDamage = 20;
    int healPerSecond = 5;
    float attackInterval = 1.5f;
    /// Divides the interval.
    float attackSpeed = 1;
    bool isBoss = false;
};

enum class BuffType { Invincibility };

/// A timed effect on an enemy. Each callback runs at most once and is then dropped.
struct Buff {
    static void Describe(Type<Buff>& type);

    /// A new activation of an active buff starts its time again.
    void Activate();
    void ResetBuff();

    BuffType type = BuffType::Invincibility;
    bool alwaysActive = false;
    float duration = 3;
    std::function<void()> onBuffApply;
    std::function<void()> onBuffRemoved;
    std::function<void()> onBuffExpired;
    bool isActive = false;
    float counter = 0;
};

class EnemyBaseClass;

/// The enemy's timed buffs, one entry of each kind that it uses.
class BuffManager : public Component {
public:
    static void Describe(Type<BuffManager>& type);

    void ActivateBuff(BuffType type, std::function<void()> onBuffApply = {},
                      std::function<void()> onBuffRemoved = {});
    void ApplyBuffEffect(BuffType type);
    void RemoveBuffEffect(BuffType type, bool applyEffect);
    /// Without any of the removal callbacks.
    void RemoveAllBuff();
    Buff* Find(BuffType type);

    Handle<EnemyBaseClass> buffedTarget;
    std::vector<Buff> buffList;

private:
    void OnFrame() override;
};

/// A bar over a street enemy's head: a dark back and a fill that shrinks towards its middle, both turned to
/// the camera.
class EnemyHealthDisplay : public Component {
public:
    static void Describe(Type<EnemyHealthDisplay>& type);

    void DisplayHealth();
    void HideHealth(bool instant);
    void SetHP(float value);
    void UpdateHealthUI(float value);
    bool IsHealthBarActive() const { return isHealthBarActive; }
    float Value() const { return value; }
    float MaxValue() const { return maxValue; }

private:
    void OnCreate() override;
    void Apply();
    void Fade(float to);

    Handle<SpriteRenderer> back;
    Handle<SpriteRenderer> fill;
    float width = 0.7f;
    float value = 1;
    float maxValue = 1;
    float alpha = 0;
    bool isHealthBarActive = false;
    Tween fade;
};

/// The boss's bar at the top of the HUD: its name, a long bar and the health in figures. Hidden until a boss
/// fight shows it.
class EnemyBossHealthDisplay : public Component {
public:
    static void Describe(Type<EnemyBossHealthDisplay>& type);

    /// The one of the HUD, if the scene has a HUD.
    static Handle<EnemyBossHealthDisplay> Current();

    /// The name is a text ID.
    void SetBossHP(int value, std::string_view enemyName);
    void UpdateBossHealthUI(int value);
    void DisplayHealth();
    void HideHealth(bool instant);
    bool IsShown() const { return isShown; }
    int Value() const { return value; }
    int MaxValue() const { return maxValue; }

private:
    void OnStart() override;
    void Redraw();

    Handle<LanguageText> nameTag;
    Handle<LanguageText> healtText;
    Handle<Bar> healthSlider;
    Handle<AnimationOpenClose> uiAnimator;
    Handle<WidgetGroup> canvasGroup;
    int value = 0;
    int maxValue = 0;
    bool isShown = false;
};

/// Drives an enemy's body and face through its animation parameters.
class EnemyAnimationController : public Component {
public:
    static constexpr float kBlendSeconds = 0.25f;

    static void Describe(Type<EnemyAnimationController>& type);

    void PlayIdleAnim(bool combat);
    void PlayMoveAnim(bool combat, bool runing);
    void PlayAttackAnim(bool isHeavyAttack);
    void StopAttackAnim();
    void PlayFlincedAnim();
    void PlayDeadAnim();
    void PlayChargingSkillAnim(bool value, int animType);
    void PlaySkillAnimation(int animType);
    void PlayStunnedAnim(bool value);
    void SetInDialogue(bool value);
    void SetAnimatorLayer(int idx, int weight);
    void SetBlendShapeEyeClosed(bool value) { SetFace("isEyeClose", value); }
    void SetBlendShapeAngry(bool value) { SetFace("isAngry", value); }
    void SetBlendShapeTalking(bool value) { SetFace("isTalking", value); }
    void SetBlendShapeSleeping(bool value) { SetFace("isSleeping", value); }
    void ResetAllBlendShapeStates();
    /// 0 for an empty name or a clip the body does not have.
    float GetAnimationDuration(std::string_view animationName) const;
    void CancelAllTweens();
    void SetEnabled(bool enabled);

    Handle<Animator> animator;
    Handle<Animator> blendShapeAnim;

private:
    void Blend(std::string_view parameter, float to);
    void SetFace(std::string_view parameter, bool value);

    std::vector<Tween> tweenIDs;
};

/// Lets a body go limp: its colliders on and its bodies loose, with a shove away from what felled it. The
/// lists may be left empty and filled from a figure's `Ragdoll`, which then also gives the body its limbs.
class RagdollController : public Component {
public:
    static void Describe(Type<RagdollController>& type);

    void SetRagdoll(bool value, const Object* forceSource, float forceValue);
    Vec3 RagdollForceDirection(const Object& forceSource, float force) const;
    /// Shoves the loose main body at once, in newton seconds.
    void Knock(Vec3 impulse);
    Handle<RigidBody> BodyRigid() const { return bodyRigid; }

    std::vector<Handle<Collider>> ragdollCollider;
    std::vector<Handle<RigidBody>> ragdollRigid;
    Handle<RigidBody> bodyRigid;
    Handle<Ragdoll> ragdoll;

private:
    void OnCreate() override { SetRagdoll(false, nullptr, 0); }
    void TakeLimbs();
};

/// Where an enemy fights: round the middle of him and his foe, as far as each of them stands from it.
struct FightPlace {
    Vec3 center;
    float reach = 0;
};

/// The enemies shown in the world, held by it, so that others can find a fight without a search.
struct EnemiesAbout {
    std::vector<Handle<EnemyBaseClass>> shown;
};

/// The common ground of street enemies: stats, walking and chasing, health and death, bars, buffs.
/// Each kind builds its own state machine from the actions below.
class EnemyBaseClass : public Component {
public:
    using ImpliedBase = EnemyBaseClass;

    enum class EnemyState {
        Idle,
        WalkToDespawn,
        WalkToSpawn,
        ApproachTarget,
        Targeting,
        Punching,
        HeavyPunching,
        Shooting,
        ChargingAbility,
        Flinched,
        Regenerating,
        Stunned,
        Dead
    };

    static void Describe(Type<EnemyBaseClass>& type);

    virtual void walkToDespawnEnter() {}
    virtual void walkToDespawnUpdate() {}
    virtual void walkToSpawnEnter() {}
    virtual void walkToSpawnUpdate() {}
    virtual void approachTargetUpdate() {}
    virtual void targetingEnter() {}
    virtual void targetingUpdate() {}
    virtual void punchingEnter() {}
    virtual void punchingUpdate() {}
    virtual void heavyPunchingEnter() {}
    virtual void heavyPunchingUpdate() {}
    virtual void flinchedEnter() {}
    virtual void flinchedUpdate() {}
    virtual void regeneratingEnter() {}
    virtual void regeneratingUpdate() {}
    virtual void deadEnter() {}
    virtual void deadUpdate() {}
    virtual void shootingEnter() {}
    virtual void shootingUpdate() {}
    virtual void chargingAbilityEnter() {}
    virtual void chargingAbilityUpdate() {}
    virtual void chargingAbilityExit() {}
    virtual void stunnedUpdate() {}
    virtual void stunnedExit() {}
    virtual void AttackTarget() {}
    /// Takes the post's place and heading.
    virtual void Spawn(Object& spawnPos, EnemySpawner* spawner);
    virtual void Move() {}
    virtual void onPlayerSighted() {}
    virtual void TakeDamage(int value);
    virtual void OnDead() {}
    virtual void DealDamage() {}
    /// Loads the stats and resets the bars.
    virtual void InitializeEnemy(bool reset);
    /// Fights the player at this moment, rather than waiting, talking or walking home.
    virtual bool IsFighting() const { return isCombating && !isDead; }
    /// Where enemies fight now, for those who keep out of the way.
    static std::vector<FightPlace> FightPlaces();

    /// The interval over the speed; 1 s without stats.
    float GetAttackTime() const;
    void LookAtTarget(const Object& target);
    /// Follows the target, with a fresh path at once and then every `setDestinationInterval`.
    void SetDestinationToTarget(Handle<Object> target);
    void StopMoving(bool isSitting = false);
    void SnapToPosition(const Object& position);
    void TeleportToPos(const Object& position);
    void SetInvincible(bool value) { invincible = value; }

    int MaxHealth() const { return maxHealth; }
    int Health() const { return health; }
    int Damage() const { return damage; }
    int HeavyDamage() const { return heavyDamage; }
    bool IsDead() const { return isDead; }
    bool IsCombating() const { return isCombating; }
    bool IsPunchable() const { return isPunchable; }
    bool IsInvincible() const { return invincible; }
    bool TargetInRange() const { return targetInRange; }
    Handle<Object> Target() const { return target; }
    const std::optional<EnemyStatConfiguration>& Stat() const { return stat; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// A boss that goes with its scene, or is put away mid-fight, takes its bar off the HUD.
    void OnDisable() override;
    /// Level distance between two points.
    static float Flat(Vec3 a, Vec3 b);

    std::optional<EnemyStatConfiguration> stat;
    Handle<EnemyAnimationController> animator;
    Handle<NavAgent> nmAgent;
    float turnRate = 2;
    float defaultSpeed = 1.5f;
    float mobileSpeed = 3;
    float setDestinationInterval = 0.5f;
    float distanceToTarget = 0.75f;
    Handle<EnemyHealthDisplay> healthDisplay;
    float despawnDelay = 3;
    Handle<Collider> hitBox;
    Handle<BuffManager> buffManager;
    Handle<RagdollController> ragdollController;
    Handle<EnemySpawner> enemySpawner;
    bool invincible = false;
    Handle<Object> target;
    RoutineId pathRoutine;
    bool targetInRange = false;
    bool isDead = false;
    int maxHealth = 0;
    int health = 0;
    int damage = 0;
    int heavyDamage = 0;
    int healPerSec = 0;
    float attackSpeed = 1;
    float attackInterval = 1;
    bool isCombating = false;
    bool isPunchable = false;

private:
    Routine RefreshPath();
};

}  // namespace varuk
