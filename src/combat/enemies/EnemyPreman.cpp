/*
 * Runs a street thug who walks up to the player, asks for money in a dialogue, leaves if paid and
 * fights if refused or punched. OnFrame updates a state machine and then lets Move chase, stop or
 * turn back, so the state says what he is doing while `target` and `targetInRange` say where he
 * stands to his foe. Outside calls push him between states: sightings, the answer to the dialogue,
 * moments in the attack clips, punches, cutscenes and the player's death. Most states count down
 * the same `timer`, so a state that needs it sets it first. InitializeEnemy must build the states
 * before anything changes them. One flag on GameManager is shared by these thugs, so provoking one
 * makes others attack on sight.
 */
#include "combat/enemies/EnemyPreman.h"

#include <cmath>

#include "combat/bat/BaseballBat.h"
#include "combat/enemies/EnemySpawner.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/Player.h"
#include "quests/dialogue/QuestDialogScript.h"

namespace varuk {
namespace {

constexpr std::string_view kFlinchClip = "NPC Enemy Flinched";

int HalfToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

Handle<PlayerHealthSystem> PlayerHealth() {
    const auto player = PlayerScript::Existing();
    return player ? player->playerHealth : nullptr;
}

// The bat in the player's hand, but only while it is blocking or parrying. An empty hand, another
// item or a lowered bat gives null, and DealDamage then hits the player directly.
Handle<BaseballBat> RaisedBat() {
    const auto hands = PickupPlaceScript::Current();
    const Handle<Object> held = hands ? hands->GetCurrHeldItem() : nullptr;
    const auto bat = held ? held->Get<BaseballBat>() : nullptr;
    return bat && (bat->IsBlocking() || bat->IsParry()) ? bat : nullptr;
}

// Sets the shared flag that onPlayerSighted reads. A thug's own `isWild` is kept apart from it and
// must be set or cleared beside it.
void SetWild(bool wild) {
    if (const auto game = GameManager::Existing()) game->isPremanWild = wild;
}

}  // namespace

void EnemyPreman::Describe(Type<EnemyPreman>& type) {
    using Self = EnemyPreman;
    type.Base<EnemyBaseClass>();
    type.Field("heavyAttackChance", &Self::heavyAttackChance);
    type.Field("maxChaseDistance", &Self::maxChaseDistance);
    type.Field("backToIdleDelay", &Self::backToIdleDelay);
    type.Field("premanModel", &Self::premanModel);
    type.Field("despawnParticle", &Self::despawnParticle);
    type.Field("knockOnDeath", &Self::knockOnDeath);
    type.Field("payValue", &Self::payValue).Required();
    type.Field("dialogue", &Self::dialogue).Required();
    type.State("timer", &Self::timer);
    type.State("attackType", &Self::attackType);
    type.State("isAttackTypeSet", &Self::isAttackTypeSet);
    type.State("canFlinched", &Self::canFlinched);
    type.State("isWild", &Self::isWild);
    type.State("requestedPayAmount", &Self::requestedPayAmount);
    type.State("isDialogueStarted", &Self::isDialogueStarted);
    type.Operation("GiveMoney", &Self::GiveMoney);
    type.Operation("TakeDamage", &Self::TakeDamage);
    type.Operation("OnAttackAnimStart", &Self::OnAttackAnimStart);
    type.Operation("OnPunchDealDamage", &Self::OnPunchDealDamage);
    type.Operation("OnHeavyPunchDealDamage", &Self::OnHeavyPunchDealDamage);
    type.Operation("OnAttackAnimDone", &Self::OnAttackAnimDone);
}
VARUK_REGISTER(EnemyPreman);

// Prefers the object of the movement script and falls back on that of the player script; null if
// there is no player at all.
Handle<Object> EnemyPreman::PlayerBody() const {
    const auto player = PlayerScript::Existing();
    if (!player) return nullptr;
    if (player->playerMovementScript) return &player->playerMovementScript->GetObject();
    return &player->GetObject();
}

bool EnemyPreman::IsPlayerDown() const {
    const auto health = PlayerHealth();
    return health && health->IsDead();
}

float EnemyPreman::DistanceToTarget() const {
    // Without a target the distance is huge, so every "close enough" test fails.
    return target ? Flat(target->Position(), Position()) : 1e9f;
}

float EnemyPreman::DistanceFromPost() const {
    // Without a post the distance is 0, so the chase limit does not send him home.
    return spawner ? Flat(spawner->Position(), Position()) : 0;
}

void EnemyPreman::Spawn(Object& spawnPos, EnemySpawner* from) {
    EnemyBaseClass::Spawn(spawnPos, from);
    spawner = &spawnPos;
    enemySpawner = from;
    InitializeEnemy(false);
}

// Makes him ready for a new life at each spawn: states rebuilt, Idle entered, a new price drawn
// from `payValue` (0 if the list is empty) and the dialogue allowed once more.
void EnemyPreman::InitializeEnemy(bool reset) {
    EnemyBaseClass::InitializeEnemy(reset);
    BuildStates();
    fsm.ChangeState(EnemyState::Idle);
    requestedPayAmount = payValue.empty() ? 0 : payValue[Random::Range(0, static_cast<int>(payValue.size()))];
    isDialogueStarted = isWild = onReachDespawnPoint = false;
    // Once only: a listener that piled up would answer for a thug long gone.
    if (const auto health = PlayerHealth(); health && !listensForPlayer) {
        health->onZeroHP.Add(this, &EnemyPreman::OnPlayerDie);
        listensForPlayer = true;
    }
}

// `isCombating` stays set when ReturnToSpawn sends him home, so the state has to be asked as well.
// The state machine is checked first because it has no current state before InitializeEnemy.
bool EnemyPreman::IsFighting() const {
    if (!isCombating || isDead || !fsm.StateInitialized()) return false;
    const EnemyState state = fsm.CurrentState();
    return state == EnemyState::Targeting || state == EnemyState::Punching ||
           state == EnemyState::HeavyPunching || state == EnemyState::Flinched;
}

void EnemyPreman::BuildStates() {
    fsm.Initialize({
        {EnemyState::Idle, {}},
        {EnemyState::WalkToDespawn,
         {.OnEnter =
              [this] {
                  if (enemySpawner) enemySpawner->SetGuardingArea(false);
                  if (enemySpawner && enemySpawner->DespawnPos()) {
                      if (nmAgent) nmAgent->SetSpeed(defaultSpeed);
                      SetDestinationToTarget(enemySpawner->DespawnPos());
                  }
                  if (animator) {
                      animator->PlayIdleAnim(false);
                      animator->PlayMoveAnim(false, false);
                  }
              },
          .OnUpdate =
              [this] {
                  // The update runs on each frame, so the flag makes sure that the spawner is
                  // asked to despawn him once.
                  if (onReachDespawnPoint || !target || DistanceToTarget() >= distanceToTarget) return;
                  onReachDespawnPoint = true;
                  if (enemySpawner) enemySpawner->DespawnEnemy();
              }}},
        {EnemyState::WalkToSpawn,
         {.OnEnter =
              [this] {
                  if (nmAgent) nmAgent->SetSpeed(defaultSpeed);
                  if (animator) {
                      animator->StopAttackAnim();
                      animator->PlayIdleAnim(false);
                  }
                  // The walk home has two parts: he first stands for `backToIdleDelay` and only
                  // then sets off. WalkToSpawnUpdate uses `timer` for the wait and `regenTimer`
                  // for healing on the way.
                  waitToReturnToSpawn = true;
                  timer = backToIdleDelay;
                  regenTimer = 1;
              },
          .OnUpdate = [this] { WalkToSpawnUpdate(); }}},
        {EnemyState::ApproachTarget,
         {.OnUpdate =
              [this] {
                  if (target) LookAtTarget(*target);
                  // Move does the walking and sets `targetInRange`; here he only turns and waits.
                  // The second flag keeps the talk from starting again until the next
                  // ApproachTarget.
                  if (!targetInRange || hasInteractWithPlayer) return;
                  hasInteractWithPlayer = true;
                  TalkToTarget();
              }}},
        {EnemyState::Targeting,
         {.OnEnter =
              [this] {
                  if (animator) animator->PlayIdleAnim(true);
                  // An attack that was chosen but not yet struck is kept, so coming back to this
                  // state does not roll again or restart the wait.
                  if (!isAttackTypeSet) ChooseAttack();
              },
          .OnUpdate =
              [this] {
                  if (target) LookAtTarget(*target);
                  if (targetInRange) {
                      // The wait before a swing runs down only while the target is in reach and
                      // pauses when it steps away. With a wait of 1.5 s, a player who leaves after
                      // 1 s is struck 0.5 s after he is reached again.
                      if (timer > 0) {
                          timer -= Time::Delta();
                          if (timer <= 0)
                              fsm.ChangeState(attackType == 1 ? EnemyState::HeavyPunching
                                                              : EnemyState::Punching);
                      } else if (isAttackTypeSet) {
                          // An attack is still pending but the wait is already used up, so he
                          // swings at once.
                          fsm.ChangeState(attackType == 1 ? EnemyState::HeavyPunching : EnemyState::Punching);
                      }
                  }
                  // Comes last so that going home overrides a swing chosen just above. The
                  // punching states do not ask this, so a swing under way is finished first.
                  if (IsPlayerDown()) ReturnToSpawn();
              }}},
        {EnemyState::Punching,
         {.OnEnter =
              [this] {
                  if (animator) animator->PlayAttackAnim(false);
              },
          .OnUpdate =
              [this] {
                  // Only turns him; the swing itself ends through OnAttackAnimDone, which brings
                  // him back to Targeting.
                  if (target) LookAtTarget(*target);
              }}},
        {EnemyState::HeavyPunching,
         {.OnEnter =
              [this] {
                  if (animator) animator->PlayAttackAnim(true);
              },
          .OnUpdate =
              [this] {
                  if (target) LookAtTarget(*target);
              }}},
        {EnemyState::Flinched,
         {.OnEnter =
              [this] {
                  StopMoving();
                  // Stays off until his next swing reaches its damage moment, so that quick hits
                  // cannot hold him in one flinch after another.
                  canFlinched = false;
                  if (animator) animator->PlayFlincedAnim();
                  // Lasts as long as the clip. Without an animator or the clip it is 0, and the
                  // flinch ends on the next update.
                  timer = animator ? animator->GetAnimationDuration(kFlinchClip) : 0;
              },
          .OnUpdate =
              [this] {
                  timer -= Time::Delta();
                  if (timer > 0) return;
                  // Goes back to the swing that was broken off, as TakeDamage noted it; from any
                  // other state he returns to Targeting.
                  const bool wasAttacking =
                      lastState == EnemyState::Punching || lastState == EnemyState::HeavyPunching;
                  fsm.ChangeState(wasAttacking ? lastState : EnemyState::Targeting);
              }}},
        {EnemyState::Regenerating,
         {.OnEnter = [this] { timer = 1; },
          .OnUpdate =
              [this] {
                  timer -= Time::Delta();
                  if (timer > 0) return;
                  timer = 1;
                  // One step a second, cut off at the maximum. With 12 of 30 health and 5 a step
                  // he passes 17, 22 and 27 and is full at the fourth step, where 32 becomes 30.
                  // Even at full health he spends one second here before Idle.
                  health += healPerSec;
                  if (health >= maxHealth) {
                      health = maxHealth;
                      fsm.ChangeState(EnemyState::Idle);
                  }
                  if (healthDisplay) healthDisplay->UpdateHealthUI(static_cast<float>(health));
              }}},
        {EnemyState::Dead,
         {.OnEnter =
              [this] {
                  StopMoving();
                  timer = despawnDelay;
                  if (healthDisplay) healthDisplay->HideHealth(false);
                  isWaitingForDespawn = true;
                  if (hitBox) hitBox->SetEnabled(false);
                  // The animator goes off before the ragdoll is let loose, so that clips no longer
                  // pose the body. SetRagdoll gets no force because KnockOver gives the shove, and
                  // that needs the bodies loose already.
                  if (animator) animator->SetEnabled(false);
                  if (ragdollController) {
                      ragdollController->SetRagdoll(true, nullptr, 0);
                      KnockOver();
                  }
                  // Only the thug who was provoked himself takes the shared flag down; one who
                  // merely joined in leaves it as it is.
                  if (isWild) {
                      isWild = false;
                      SetWild(false);
                  }
              },
          .OnUpdate = [this] { DeadUpdate(); }}},
    });
}

void EnemyPreman::OnFrame() {
    if (!fsm.StateInitialized()) return;
    fsm.Update();
    // Moves after the update, so the state just entered decides whether he walks.
    if (fsm.CurrentState() != EnemyState::Dead) Move();
}

void EnemyPreman::OnDestroy() {
    StopListeningForCutscenes();
    StopListeningForPlayer();
}

// Walks only in the approaching and fighting states. Reach is tested before the chase limit: with
// the player in reach he fights on even if he is too far from his post. Otherwise he turns back
// beyond `maxChaseDistance`, unless he is wild, in which case he follows without limit. At exactly
// `distanceToTarget` nothing changes, and he keeps what he was doing.
void EnemyPreman::Move() {
    const EnemyState state = fsm.CurrentState();
    if (state != EnemyState::ApproachTarget && state != EnemyState::Targeting &&
        state != EnemyState::Punching && state != EnemyState::HeavyPunching)
        return;
    if (!target) return;
    const float apart = DistanceToTarget();
    if (apart < distanceToTarget) {
        targetInRange = true;
        StopMoving();
        if (animator) animator->PlayIdleAnim(true);
    } else if (DistanceFromPost() > maxChaseDistance && !isWild) {
        targetInRange = false;
        ReturnToSpawn();
    } else if (apart > distanceToTarget) {
        targetInRange = false;
        SetDestinationToTarget(target);
        if (animator) animator->PlayMoveAnim(true, false);
    }
}

void EnemyPreman::ListenForCutscenes() {
    const auto input = GameInputManager::Existing();
    // One flag stands for both listeners, so repeated sightings do not add them twice.
    if (!input || listensForCutscenes) return;
    input->OnStartDialogueCutscene.Add(this, &EnemyPreman::ReturnToSpawn);
    input->OnStartSequenceCutscene.Add(this, &EnemyPreman::ReturnToSpawn);
    listensForCutscenes = true;
}

void EnemyPreman::StopListeningForCutscenes() {
    // Clears the flag and tests its old value in one step, so a second call does nothing.
    // ReturnToSpawn is itself the listener and takes itself off here; the next sighting adds it
    // again.
    if (!std::exchange(listensForCutscenes, false)) return;
    if (const auto input = GameInputManager::Existing()) {
        input->OnStartDialogueCutscene.Remove(this, &EnemyPreman::ReturnToSpawn);
        input->OnStartSequenceCutscene.Remove(this, &EnemyPreman::ReturnToSpawn);
    }
}

void EnemyPreman::StopListeningForPlayer() {
    if (!std::exchange(listensForPlayer, false)) return;
    if (const auto health = PlayerHealth()) health->onZeroHP.Remove(this, &EnemyPreman::OnPlayerDie);
}

// Someone already fighting attacks at once, someone who has not yet spoken walks up to ask for
// money, and someone who has spoken without a fight ignores the sighting. If the shared flag is
// up, he counts as having spoken and goes straight to the attack.
void EnemyPreman::onPlayerSighted() {
    if (fsm.CurrentState() == EnemyState::Dead) return;
    if (const auto game = GameManager::Existing(); game && game->isPremanWild) {
        isCombating = true;
        isDialogueStarted = true;
    }
    ListenForCutscenes();
    if (isCombating) {
        AttackTarget();
    } else if (!isDialogueStarted) {
        ApproachTarget();
    }
}

void EnemyPreman::ApproachTarget() {
    target = PlayerBody();
    hasInteractWithPlayer = false;
    fsm.ChangeState(EnemyState::ApproachTarget);
}

void EnemyPreman::TalkToTarget() {
    StartDialogue();
    // Set after the dialogue begins, so Idle has the last word should the start of a cutscene call
    // ReturnToSpawn. In Idle he neither walks nor strikes until GiveMoney brings the answer.
    fsm.ChangeState(EnemyState::Idle);
}

int EnemyPreman::GetPayValue() const {
    // Drops any fraction for the text; the check of the purse and the payment use the full amount.
    return static_cast<int>(requestedPayAmount);
}

// An empty list gives an empty ID. `dialogue` is used without a check, here and in StartDialogue,
// so it must be set.
std::string EnemyPreman::GetRandomStartingDialog() const {
    const auto& list = dialogue->startingQuestMultiNPCCutscenes;
    if (list.empty()) return {};
    return list[Random::Range(0, static_cast<int>(list.size()))].questID;
}

std::string EnemyPreman::GetRandomEndingDialog() const {
    const auto& list = dialogue->finishQuestMultiNPCCutscenes;
    if (list.empty()) return {};
    return list[Random::Range(0, static_cast<int>(list.size()))].questID;
}

// The two kinds of cutscene are split by whether the player can pay, not by the start or end of a
// quest. Owning exactly the amount is enough; without a GameManager he counts as unable to pay.
// GiveMoney ends the dialogue pose that is begun here.
void EnemyPreman::StartDialogue() {
    if (animator) animator->SetInDialogue(true);
    const Substitutes money{{"{money}", GetPayValue()}};
    const auto game = GameManager::Existing();
    const bool canPay = game && game->GetCurrency(MoneyType::Kp) >= requestedPayAmount;
    if (canPay) {
        dialogue->StartStartingCutscene(GetRandomStartingDialog(), {}, {}, {}, money);
    } else {
        dialogue->StartEndingCutscene(GetRandomEndingDialog(), {}, {}, {}, money);
    }
    isDialogueStarted = true;
}

// The answer to the demand: a refusal starts the fight, a payment takes the money and sends him to
// the despawn point.
void EnemyPreman::GiveMoney(bool isGiven) {
    if (animator) animator->SetInDialogue(false);
    if (!isGiven) return AttackTarget();
    if (enemySpawner) enemySpawner->SetSpawnerState(0);
    if (const auto game = GameManager::Existing())
        game->ReduceCurrency(MoneyType::Kp, requestedPayAmount,
                             {.usePopupIfNotEnoughMoney = false, .canGoNegative = false});
    fsm.ChangeState(EnemyState::WalkToDespawn);
}

// The common way into a fight, after a refusal, a sighting or a hit. It sets `isCombating` and
// `isPunchable`, without which TakeDamage and Punched would do him no harm, and it may be called
// again in mid-fight, which puts him back into Targeting.
void EnemyPreman::AttackTarget() {
    isCombating = true;
    if (nmAgent) {
        nmAgent->SetSpeed(mobileSpeed);
        nmAgent->SetAngularSpeed(1000);
    }
    isPunchable = true;
    target = PlayerBody();
    if (healthDisplay) healthDisplay->DisplayHealth();
    fsm.ChangeState(EnemyState::Targeting);
}

void EnemyPreman::ChooseAttack() {
    const int roll = Random::Range(0, 100);
    // The chance is in percent: at 30 the rolls 0 to 29 give a heavy blow and 30 or more a light
    // one.
    attackType = heavyAttackChance > static_cast<float>(roll) ? 1 : 0;
    isAttackTypeSet = true;
    timer = GetAttackTime();
}

void EnemyPreman::OnAttackAnimStart() {
    if (const auto audio = AudioManager::Instance()) audio->PlaySFXAtPoint("Punch Swish", Position());
}

void EnemyPreman::OnPunchDealDamage() {
    // One blow to a swing, even where two clips overlap for a moment.
    if (!isAttackTypeSet) return;
    // Reach is measured again at the moment of the blow, so a player who stepped back in time is
    // missed. With a reach of 0.75, a distance of 0.8 is a miss. A miss still uses up the chosen
    // attack and lets him flinch again.
    if (target && DistanceToTarget() < distanceToTarget) DealDamage();
    isAttackTypeSet = false;
    canFlinched = true;
}

void EnemyPreman::OnAttackAnimDone() {
    if (animator) animator->StopAttackAnim();
    // A clip may still report its end after his death; without the check the body would leave the
    // Dead state.
    if (!isDead) fsm.ChangeState(EnemyState::Targeting);
}

void EnemyPreman::DealDamage() {
    if (const auto bat = RaisedBat()) {
        // The callbacks are set anew at each blow, before the bat decides, so they answer for the
        // thug who is striking now. Each outcome deals its own damage, hence the return ahead of
        // the plain hit.
        bat->onSuccessParry = [this](BaseballBat& used) { AttackParry(used); };
        bat->onUnsuccessParry = [this](BaseballBat& used) { FailedParry(used); };
        bat->onBlock = [this](BaseballBat& used) { AttackBlocked(used); };
        bat->DoParryOrBlock();
        return;
    }
    if (const auto audio = AudioManager::Instance()) audio->PlaySFXAtPoint("Player Hit", Position());
    if (const auto health = PlayerHealth())
        health->ReduceHealth(static_cast<float>(attackType == 1 ? heavyDamage : damage));
}

void EnemyPreman::AttackBlocked(BaseballBat& bat) {
    const float blow = static_cast<float>(attackType == 1 ? heavyDamage : damage);
    // The percentage is the part of the blow that still reaches the player: 25 of a blow of 10 is
    // 2.5 and costs 2, while 75 is 7.5 and costs 8.
    const int share = HalfToEven(static_cast<float>(bat.DamageReduction()) / 100 * blow);
    if (const auto health = PlayerHealth()) health->ReduceHealth(static_cast<float>(share), Blow::Blocked);
}

void EnemyPreman::AttackParry(BaseballBat& bat) {
    // A share of the bat's own damage, not of the thug's blow: 50 percent of a bat damage of 15 is
    // 7.5, and TakeDamage gets 8.
    const float returned = bat.ReturnDamagePercentage() / 100 * static_cast<float>(bat.BatDamage());
    TakeDamage(HalfToEven(returned));
    // The returned blow may have killed him, and a flinch would pull him out of Dead. The flinch
    // below does not ask `canFlinched`, unlike the one in TakeDamage.
    if (isDead) return;
    if (returned <= static_cast<float>(health)) fsm.ChangeState(EnemyState::Flinched);
}

// A parry that fails costs the full blow, as if no bat were raised.
void EnemyPreman::FailedParry(BaseballBat&) {
    if (const auto health = PlayerHealth())
        health->ReduceHealth(static_cast<float>(attackType == 1 ? heavyDamage : damage));
}

// A first punch turns him wild, which lifts his chase limit and raises the shared flag. If he is
// wild already, a punch draws him back into the fight only from the walk home or from the way to
// the despawn point. AttackTarget runs before the damage because it makes him punchable, so the
// opening punch counts too.
bool EnemyPreman::Punched(bool) {
    const EnemyState state = fsm.CurrentState();
    if (!isWild) {
        AttackTarget();
        SetWild(true);
        isWild = true;
    } else if (state == EnemyState::WalkToSpawn) {
        AttackTarget();
    } else if (state == EnemyState::WalkToDespawn && !onReachDespawnPoint) {
        AttackTarget();
        SetWild(true);
        isWild = true;
    }
    if (isPunchable) TakeDamage(1);
    return true;
}

void EnemyPreman::TakeDamage(int value) {
    // A body that has fallen takes no more.
    if (isDead || fsm.CurrentState() == EnemyState::Dead) return;
    // He cannot be hurt while he heals at his post or before a fight has begun.
    if (fsm.CurrentState() == EnemyState::Regenerating || !isCombating) return;
    const float fromPost = DistanceFromPost();
    // On the way home he is out of reach of harm until he has come within half the chase distance
    // of his post. With a limit of 10, a hit at 6 is ignored, while one at 4 hurts him and turns
    // him back to fight.
    if (fsm.CurrentState() == EnemyState::WalkToSpawn && fromPost > maxChaseDistance * 0.5f) return;
    EnemyBaseClass::TakeDamage(value);
    if (const auto audio = AudioManager::Instance()) audio->PlaySFXAtPoint("Preman Hit", Position());
    // Read again because the damage may have changed the state, by death for one; a flinch must
    // not follow then.
    const EnemyState now = fsm.CurrentState();
    if (now == EnemyState::Regenerating || now == EnemyState::Dead || isDead) return;
    if (now == EnemyState::WalkToSpawn) {
        if (fromPost < maxChaseDistance * 0.5f) AttackTarget();
        return;
    }
    if (!canFlinched) return;
    if (animator) animator->StopAttackAnim();
    // Must be noted before the change, as the Flinched update uses it to pick up a broken-off
    // swing.
    lastState = now;
    fsm.ChangeState(EnemyState::Flinched);
}

// Leaves `isCombating` set, so a later sighting resumes the fight without a new talk.
void EnemyPreman::ReturnToSpawn() {
    StopListeningForCutscenes();
    StopMoving();
    fsm.ChangeState(EnemyState::WalkToSpawn);
}

void EnemyPreman::WalkToSpawnUpdate() {
    if (waitToReturnToSpawn) {
        timer -= Time::Delta();
        if (timer > 0) return;
        timer = 1;
        if (spawner) {
            SetDestinationToTarget(spawner);
            if (animator) animator->PlayMoveAnim(false, false);
        }
        waitToReturnToSpawn = false;
        return;
    }
    Regen();
    // Without a post he stays in this state and goes on healing. Arrival uses the same distance as
    // reaching a foe, and the snap then closes the rest of the gap.
    if (!spawner || DistanceFromPost() >= distanceToTarget) return;
    StopMoving();
    if (animator) animator->PlayIdleAnim(false);
    SnapToPosition(*spawner);
    if (healthDisplay && healthDisplay->IsHealthBarActive()) healthDisplay->HideHealth(false);
    fsm.ChangeState(EnemyState::Regenerating);
}

// Heals on the walk by the same step as at the post, but never changes the state: 28 of 30 with a
// step of 5 gives 30.
void EnemyPreman::Regen() {
    regenTimer -= Time::Delta();
    if (regenTimer > 0) return;
    regenTimer = 1;
    health = std::min(health + healPerSec, maxHealth);
    if (healthDisplay) healthDisplay->UpdateHealthUI(static_cast<float>(health));
}

// Ends the common hostility and brings back his chase limit.
void EnemyPreman::OnPlayerDie() {
    SetWild(false);
    isWild = false;
}

void EnemyPreman::OnDead() {
    if (isDead) return;
    // Set before the state changes, so later calls see him as dead. The eyes are closed now
    // because entering Dead switches the animator off.
    isDead = true;
    if (animator) {
        animator->StopAttackAnim();
        animator->SetBlendShapeEyeClosed(true);
    }
    // Without this a cutscene could call ReturnToSpawn and set the dead thug walking home.
    StopListeningForCutscenes();
    StopListeningForPlayer();
    fsm.ChangeState(EnemyState::Dead);
}

void EnemyPreman::KnockOver() {
    // Slapstick: the last blow sends him reeling back from whoever dealt it, off his feet.
    const Handle<Object> from = target ? target : PlayerBody();
    Vec3 away = from ? Position() - from->Position() : -GetObject().Forward();
    // Only the level direction counts. If both stand on nearly the same spot there is nothing to
    // normalize, so he falls backwards from where he faces.
    away.y = 0;
    away = glm::length(away) > 1e-3f ? glm::normalize(away) : -GetObject().Forward();
    // The lift is added after the direction is normalized, so the shove is a little stronger than
    // `knockOnDeath` alone: at 100 it is about 117 newton seconds.
    ragdollController->Knock((away + Vec3(0, 0.6f, 0)) * knockOnDeath);
}

// Works in two steps: after `despawnDelay` the model vanishes in a burst of particles, and one
// second later the spawner removes him. With a delay of 3 s that is 4 s after death.
void EnemyPreman::DeadUpdate() {
    timer -= Time::Delta();
    if (timer > 0) return;
    if (isWaitingForDespawn) {
        isWaitingForDespawn = false;
        if (premanModel) premanModel->SetActive(false);
        if (despawnParticle) {
            // The limp body may have been flung away from this object, so the particles play where
            // the body lies, or else at the model or the object itself.
            const auto body = ragdollController ? ragdollController->BodyRigid() : nullptr;
            despawnParticle->GetObject().SetPosition(body          ? body->Position()
                                                     : premanModel ? premanModel->Position()
                                                                   : Position());
            despawnParticle->Play();
        }
        timer = 1;
        return;
    }
    // Puts the next run out of reach, so the spawner is not asked again on each frame.
    timer = 1e9f;
    if (enemySpawner) enemySpawner->DespawnEnemy();
}

}  // namespace varuk
