#pragma once

#include <vector>

#include "combat/enemies/EnemyBaseClass.h"
#include "core/foundation/SimpleFSM.h"
#include "player/interaction/IPunchableObject.h"

namespace varuk {

class BaseballBat;
class ParticleEmitter;
class QuestDialogScript;

/// The street thug: comes up and asks for protection money, leaves for the day when paid, and otherwise
/// fights within a leash round its post, with a normal and a heavy punch, flinching when hit.
class EnemyPreman : public EnemyBaseClass, public IPunchableObject {
public:
    static void Describe(Type<EnemyPreman>& type);

    void InitializeEnemy(bool reset) override;
    /// From the first blow until he falls, or walks home.
    bool IsFighting() const override;
    void Spawn(Object& spawnPos, EnemySpawner* spawner) override;
    void AttackTarget() override;
    void Move() override;
    void onPlayerSighted() override;
    void TakeDamage(int value) override;
    void OnDead() override;
    void DealDamage() override;

    bool Punched(bool is1HitPunch) override;
    /// The player's answer to the demand.
    void GiveMoney(bool isGiven);
    void ApproachTarget();
    void StartDialogue();
    void TalkToTarget();
    void ReturnToSpawn();
    void Regen();
    void OnPlayerDie();
    int GetPayValue() const;
    std::string GetRandomStartingDialog() const;
    std::string GetRandomEndingDialog() const;

    void AttackBlocked(BaseballBat& bat);
    void AttackParry(BaseballBat& bat);
    void FailedParry(BaseballBat& bat);

    void OnAttackAnimStart();
    void OnPunchDealDamage();
    void OnHeavyPunchDealDamage() { OnPunchDealDamage(); }
    void OnAttackAnimDone();

    EnemyState State() const { return fsm.CurrentState(); }
    float RequestedPayAmount() const { return requestedPayAmount; }
    bool IsWild() const { return isWild; }
    bool CanFlinched() const { return canFlinched; }
    int AttackType() const { return attackType; }

    float heavyAttackChance = 25;
    float maxChaseDistance = 10;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void BuildStates();
    void ListenForCutscenes();
    void StopListeningForCutscenes();
    void StopListeningForPlayer();
    void ChooseAttack();
    float DistanceToTarget() const;
    float DistanceFromPost() const;
    bool IsPlayerDown() const;
    Handle<Object> PlayerBody() const;
    void WalkToSpawnUpdate();
    void DeadUpdate();
    void KnockOver();

    float backToIdleDelay = 2;
    Handle<Object> premanModel;
    Handle<ParticleEmitter> despawnParticle;
    /// The shove that the last blow gives his ragdoll, in newton seconds.
    float knockOnDeath = 0;
    std::vector<float> payValue;
    Handle<QuestDialogScript> dialogue;

    Handle<Object> spawner;
    simpleFSM<EnemyState> fsm;
    float timer = 0;
    float regenTimer = 0;
    int attackType = 0;
    bool isAttackTypeSet = false;
    bool canFlinched = false;
    bool waitToReturnToSpawn = false;
    bool hasInteractWithPlayer = false;
    bool isWaitingForDespawn = false;
    bool isWild = false;
    bool onReachDespawnPoint = false;
    EnemyState lastState = EnemyState::Idle;
    float requestedPayAmount = 0;
    bool isDialogueStarted = false;
    bool listensForCutscenes = false;
    bool listensForPlayer = false;
};

}  // namespace varuk
