/*
 * Holds the fight that brawling and shooting bosses share, as a state machine over the kind's own
 * state enum. InitializeEnemy builds the table of states once and clears what an earlier fight
 * left; AttackTarget then leads from Idle, through an optional taunt, to Targeting. Each frame
 * updates the current state first, then movement, skill timer and potion. Blows, buffs and stuns
 * arrive from outside that loop and change the state themselves, so the enter and exit handlers
 * must leave the timers and the animator in order. OnDead ends it all until the next reset.
 */
#include "combat/bosses/BossStates.h"

#include "combat/bat/BaseballBat.h"
#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossProjectiles.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/game/GameInputManager.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {

template <class E>
void BossStates<E>::InitializeEnemy(bool reset) {
    EnemyBaseClass::InitializeEnemy(reset);
    if (!reset) {
        std::map<E, varuk::State> states{
            {E::Idle, {.OnExit = [this] { EndTaunt(); }}},
            {E::Targeting,
             {.OnEnter = [this] { targetingEnter(); }, .OnUpdate = [this] { targetingUpdate(); }}},
            {E::Flinched, {.OnEnter = [this] { flinchedEnter(); }, .OnUpdate = [this] { flinchedUpdate(); }}},
            {E::Dead, {}},
        };
        if (HasBuffEffectKind()) {
            states[E::ApplyBuff] = {.OnEnter = [this] { ApplyBuffEnter(); },
                                    .OnExit = [this] { ApplyBuffExit(); }};
            states[E::Stunned] = {.OnUpdate = [this] { stunnedUpdate(); },
                                  .OnExit = [this] { stunnedExit(); }};
        }
        // Added last, so a kind can replace a shared state as well as add its own.
        AddKindStates(states);
        _fsm.Initialize(std::move(states));
    }
    ChangeState(E::Idle);
    // A reset may find him still taunting in Idle. When there is nothing to end, the call returns
    // at once.
    EndTaunt();
    StartSkillTimer();
    _isDead = false;
    // A boss fought again can be hit again.
    if (hitBox) hitBox->SetEnabled(true);
    ClearLastFight();
    if (HasBuffEffectKind()) {
        // Must follow the change to Idle: leaving ApplyBuff in mid-drink runs ApplyBuffExit, which
        // grants the very buff that is removed here.
        if (buffManager) buffManager->RemoveAllBuff();
        _onBuffCooldown = false;
        _onBuffRemoved = nullptr;
        if (InvincibleFX) InvincibleFX->Stop();
        if (bossAnimator && bossAnimator->BuffedWeight() > 0) bossAnimator->SetBuffedBody(false);
        if (buffBottle) buffBottle->SetActive(false);
        BuffCooldown();
    }
    // The first set-up goes straight into the fight, while a reset boss waits in Idle for
    // AttackTarget. It comes last because the taunt needs the Idle state set above.
    if (!reset) AttackTarget();
}

template <class E>
void BossStates<E>::AttackTarget() {
    isCombating = true;
    isPunchable = true;
    target = PlayerBody();
    if (UsesOwnBar()) {
        if (healthDisplay) healthDisplay->DisplayHealth();
    } else if (const auto bar = EnemyBossHealthDisplay::Current()) {
        bar->DisplayHealth();
    }
    // A new fight gives the player a beat to see it coming.
    if (tauntDuration > 0 && _fsm.CurrentState() == E::Idle) {
        _tauntTimer = tauntDuration;
        if (bossAnimator) bossAnimator->SetTaunting(true);
        return;
    }
    ChangeState(E::Targeting);
}

template <class E>
void BossStates<E>::Taunt() {
    if (target) LookAtTarget(*target);
    const auto screens = UIUtilityManager::Existing();
    const auto input = GameInputManager::Existing();
    // A blocking screen or a cutscene holds the countdown, so the player still gets the rest of
    // the taunt afterwards. The boss keeps facing his target meanwhile.
    if ((screens && screens->IsBlocking()) ||
        (input && (input->IsInDialogueCutscene() || input->IsInSequenceCutscene())))
        return;
    _tauntTimer -= Time::Delta();
    if (_tauntTimer <= 0) ChangeState(E::Targeting);
}

template <class E>
void BossStates<E>::EndTaunt() {
    // A taunt that ran its full time arrives here with the timer already at zero, so the animator
    // is asked too; the timer alone would leave him in the pose.
    if (_tauntTimer <= 0 && !(bossAnimator && bossAnimator->IsTaunting())) return;
    _tauntTimer = 0;
    if (bossAnimator) bossAnimator->SetTaunting(false);
}

template <class E>
void BossStates<E>::OnFrame() {
    _fsm.Update();
    // Read after the update, which may just have moved him to another state.
    const E state = _fsm.CurrentState();
    if (state == E::Idle && _tauntTimer > 0) return Taunt();
    // A boss waiting for its fight neither drinks nor casts.
    if (state == E::Dead || state == E::Idle) return;
    Move();
    if (HasSkills()) SkillTimerCountdown();
    if (HasBuffEffectKind() && HasBuffEffect && PotionCountdown()) ChangeState(E::ApplyBuff);
    FightFrame();
}

template <class E>
void BossStates<E>::Move() {
    if (!canMove() || !target) return;
    const float distance = DistanceToTarget();
    // At exactly the set distance neither branch runs and the last answer stands: with 4 set, 3.9
    // stops him, 4.1 sends him after the target, and 4 changes nothing.
    if (distanceToTarget > distance) {
        targetInRange = true;
        StopMoving(false);
        if (bossAnimator) bossAnimator->SetMoveState(0);
    } else if (distanceToTarget < distance) {
        targetInRange = false;
        // The path follows the target by itself once the chase has begun.
        if (!nmAgent || !nmAgent->IsEnabled()) SetDestinationToTarget(target);
        if (bossAnimator) bossAnimator->SetMoveState(2);
    }
}

template <class E>
void BossStates<E>::EndAttackPose() {
    if (bossAnimator) bossAnimator->SetAttacking(false);
}

template <class E>
void BossStates<E>::DealDamage() {
    if (_isDead) return;
    if (const auto bat = RaisedBat()) {
        // Set anew for each blow and before DoParryOrBlock, so that the bat's answer reaches the
        // boss who struck. The damage to the player is then left to these three.
        bat->onSuccessParry = [this](BaseballBat& used) { AttackParry(used); };
        bat->onUnsuccessParry = [this](BaseballBat& used) { FailedParry(used); };
        bat->onBlock = [this](BaseballBat& used) { AttackBlocked(used); };
        bat->DoParryOrBlock();
        return;
    }
    PlaySound("PunchHit");
    if (const auto health = PlayerHealth()) health->ReduceHealth(static_cast<float>(Hit()), Blow::Unblocked);
}

template <class E>
void BossStates<E>::AttackBlocked(BaseballBat& bat) {
    // The bat's percentage is the share that gets through: a hit of 20 at 25 percent costs the
    // player 5.
    const int share = HalfToEven(static_cast<float>(Hit()) * static_cast<float>(bat.DamageReduction()) / 100);
    if (const auto health = PlayerHealth()) health->ReduceHealth(static_cast<float>(share), Blow::Blocked);
}

template <class E>
void BossStates<E>::FailedParry(BaseballBat&) {
    if (const auto health = PlayerHealth()) health->ReduceHealth(static_cast<float>(Hit()), Blow::Unblocked);
}

template <class E>
bool BossStates<E>::Punched(bool) {
    // A punch takes 1 whatever the fist, and the caller is told true even when the damage is
    // refused.
    if (isPunchable) TakeDamage(1);
    return true;
}

template <class E>
void BossStates<E>::TakeDamage(int value) {
    // A fallen boss stays down: a late blow must not run its death again. Nor does a blow land while he
    // beckons: the fight has not begun.
    if (_isDead || invincible || !isCombating || IsTaunting()) return;
    const E state = _fsm.CurrentState();
    if (state == E::ApplyBuff || IgnoresDamageIn(state)) return;
    EnemyBaseClass::TakeDamage(value);
    // The base class may have killed him or changed his state, so both are looked at afresh before
    // a flinch is considered.
    const E now = _fsm.CurrentState();
    if (_isDead || !_canFlinched || !FlinchesIn(now)) return;
    if (bossAnimator) bossAnimator->SetAttacking(false);
    // Noted before the change, since flinchedUpdate uses it to choose where to go back to.
    _lastState = now;
    ChangeState(E::Flinched);
}

template <class E>
void BossStates<E>::flinchedEnter() {
    StopMoving(false);
    // Later blows still hurt but start no new flinch through TakeDamage until an attack sets this
    // again, so quick hits cannot hold him in place.
    _canFlinched = false;
    if (bossAnimator) {
        // The flinch cuts the attack short, with the rest of its events.
        bossAnimator->SetAttacking(false);
        bossAnimator->SetFlinced();
    }
    _timer = FlinchTime();
    PausePotion();
    if (HasSkills()) skillCounterActive = false;
}

template <class E>
void BossStates<E>::flinchedUpdate() {
    if (_timer <= 0) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    // A shooter hit while in ShotProjectile enters it again and starts the attack over; a state
    // the kind does not resume gives way to Targeting.
    ChangeState(ResumesAfterFlinch(_lastState) ? _lastState : E::Targeting);
    ResumePotion();
    if (HasSkills()) skillCounterActive = true;
    // Has to stay last: the held removal can stun him, which pauses the potion and the skill
    // timer, and the two resumes above would undo that.
    if (EndsHeldBuffAfterFlinch()) RunHeldBuffRemoval();
}

template <class E>
bool BossStates<E>::RunHeldBuffRemoval() {
    if (!_onBuffRemoved) return false;
    // Taken out and cleared before it runs, so the same removal cannot run twice if the call leads
    // back here.
    const auto removal = std::move(_onBuffRemoved);
    _onBuffRemoved = nullptr;
    removal();
    return true;
}

template <class E>
void BossStates<E>::ApplyBuffEnter() {
    StopMoving(false);
    skillCounterActive = false;
    if (bossAnimator) {
        bossAnimator->SetAttacking(false);
        bossAnimator->UsePostion();
    }
}

template <class E>
void BossStates<E>::ApplyBuffExit() {
    // The buff is granted on leaving the state, not on entering it, and a boss who dies while
    // drinking gets none.
    if (_isDead) return;
    if (buffManager) buffManager->ActivateBuff(BuffType::Invincibility, {}, [this] { OnBuffRemoved(); });
    skillCounterActive = true;
}

template <class E>
void BossStates<E>::OnBuffRemoved() {
    if (_isDead) return;
    // In a state that must not be broken off, the loss of the buff and its stun wait for
    // RunHeldBuffRemoval.
    if (HoldsBuffRemovalIn(_fsm.CurrentState())) {
        _onBuffRemoved = [this] { RemovedBuff(); };
        return;
    }
    RemovedBuff();
}

template <class E>
void BossStates<E>::RemovedBuff() {
    OnBodyShapeLoss();
    Stunned(debuffStunnDuration);
}

template <class E>
void BossStates<E>::OnStartDrinkPotion() {
    if (buffBottle) buffBottle->SetActive(true);
}

template <class E>
void BossStates<E>::OnFinishDrinkPorion() {
    if (buffBottle) buffBottle->SetActive(false);
}

template <class E>
void BossStates<E>::OnBodyShapeGain() {
    if (InvincibleFX) InvincibleFX->Play();
    if (hasBuffedBody && bossAnimator) bossAnimator->SetBuffedBody(true);
}

template <class E>
void BossStates<E>::OnBodyShapeLoss() {
    if (InvincibleFX) InvincibleFX->Stop();
    if (hasBuffedBody && bossAnimator) bossAnimator->SetBuffedBody(false);
}

template <class E>
void BossStates<E>::OnApplyBuffAnimDone() {
    if (!_isDead) ChangeState(E::Targeting);
}

template <class E>
void BossStates<E>::Stunned(float duration) {
    if (!HasBuffEffectKind() || _isDead) return;
    // Asked before the change of state, while the current state still tells whether an attack is
    // under way.
    if (AttacksIn(_fsm.CurrentState())) EndAttackPose();
    StopMoving(false);
    if (bossAnimator) bossAnimator->SetStunned(true);
    skillCounterActive = false;
    // Must be above zero, because stunnedUpdate leaves the state only by counting a positive timer
    // down.
    _stunnedTimer = duration;
    PausePotion();
    ChangeState(E::Stunned);
}

template <class E>
void BossStates<E>::stunnedUpdate() {
    if (_stunnedTimer <= 0) return;
    _stunnedTimer -= Time::Delta();
    if (_stunnedTimer <= 0) ChangeState(E::Targeting);
}

template <class E>
void BossStates<E>::stunnedExit() {
    if (_isDead) return;
    ResumePotion();
    // Time left on the timer means that something else cut the stun short, and then the closing
    // steps are skipped.
    if (_stunnedTimer <= 0) OnStunnedDone();
}

template <class E>
void BossStates<E>::OnStunnedDone() {
    if (bossAnimator) bossAnimator->SetStunned(false);
    // Checked after the pose is dropped: OnDead calls this too, and a dead boss must lose the pose
    // without starting his timers again.
    if (_isDead) return;
    skillCounterActive = true;
    BuffCooldown();
}

template <class E>
void BossStates<E>::OnDead() {
    // Set before the change of state, so that the exit handlers of ApplyBuff and Stunned see a
    // dead boss and grant or resume nothing.
    _isDead = true;
    ChangeState(E::Dead);
    OnStunnedDone();
    EndAttackPose();
    StopMoving(false);
    if (nmAgent) nmAgent->SetEnabled(false);
    if (bossAnimator) bossAnimator->PlayDeadAnim();
    if (hitBox) hitBox->SetEnabled(false);
    if (HasBuffEffectKind()) {
        if (buffManager) buffManager->RemoveAllBuff();
        _onBuffCooldown = false;
        _onBuffRemoved = nullptr;
        if (InvincibleFX) InvincibleFX->Stop();
    }
    if (UsesOwnBar() && healthDisplay) healthDisplay->HideHealth(false);
    // Raised last, so listeners find him already down, with his hit box off and his buffs cleared.
    onDead.Raise();
}

// The template's bodies live in this source file, so each state enum in use needs its line here or
// its bosses will not link.
template class BossStates<BrawlerState>;
template class BossStates<ShooterState>;

}  // namespace varuk
