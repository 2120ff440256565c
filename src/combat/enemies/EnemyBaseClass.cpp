/*
 * Holds what the enemies share: their stats, timed buffs, health bars, animation, ragdoll and the
 * base class that ties these together. InitializeEnemy copies the stats and fills the bar,
 * SetDestinationToTarget starts the chase, and TakeDamage lowers the health, redraws the bar and
 * calls OnDead at 0. A boss shows its health on the HUD's bar, any other enemy on its own
 * healthDisplay. BuffManager reaches back into its enemy through SetInvincible and reports the
 * start and end of a buff through callbacks that run once. Enabled enemies list themselves in
 * EnemiesAbout, from which FightPlaces works out where fights are going on.
 */
#include "combat/enemies/EnemyBaseClass.h"

#include <algorithm>

#include "combat/enemies/EnemySpawner.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Slider.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void EnemyStatConfiguration::Describe(Type<EnemyStatConfiguration>& type) {
    using Self = EnemyStatConfiguration;
    type.Field("enemyName", &Self::enemyName);
    type.Field("healthPoint", &Self::healthPoint);
    type.Field("baseDamage", &Self::baseDamage);
    type.Field("heavyDamage", &Self::heavyDamage);
    type.Field("healPerSecond", &Self::healPerSecond);
    type.Field("attackInterval", &Self::attackInterval);
    type.Field("attackSpeed", &Self::attackSpeed);
    type.Field("isBoss", &Self::isBoss);
}

void Buff::Describe(Type<Buff>& type) {
    type.Field("type", &Buff::type);
    type.Field("alwaysActive", &Buff::alwaysActive);
    type.Field("duration", &Buff::duration);
    type.State("isActive", &Buff::isActive);
    type.State("counter", &Buff::counter);
}

// A buff that is always active leaves its counter alone, as BuffManager::OnFrame passes over it.
// Activating a running buff starts its time again.
void Buff::Activate() {
    isActive = true;
    if (!alwaysActive) counter = duration;
}

// The callbacks are dropped without being run, so whoever waits for onBuffRemoved hears nothing
// after a reset.
void Buff::ResetBuff() {
    counter = 0;
    onBuffApply = onBuffRemoved = onBuffExpired = nullptr;
    isActive = false;
}

namespace {

// The slot is emptied before the call, so the callback may store a new one in it, or reset the
// buff, without that being wiped afterwards or the running function being destroyed under itself.
void RunOnce(std::function<void()>& callback) {
    if (!callback) return;
    const auto call = std::move(callback);
    callback = nullptr;
    call();
}

}  // namespace

void BuffManager::Describe(Type<BuffManager>& type) {
    type.Field("buffedTarget", &BuffManager::buffedTarget).Required();
    type.Field("buffList", &BuffManager::buffList);
}
VARUK_REGISTER(BuffManager);

// Gives a pointer into buffList, or null when the kind is not there; do not keep it across a
// change of the list. With duplicates, the first one counts.
Buff* BuffManager::Find(BuffType type) {
    const auto found = std::ranges::find(buffList, type, &Buff::type);
    return found == buffList.end() ? nullptr : &*found;
}

// An empty callback keeps the one set earlier and does not clear it. onBuffExpired is set on each
// activation because RunOnce empties it. Activating again before the end replaces onBuffRemoved
// without running the old one.
void BuffManager::ActivateBuff(BuffType type, std::function<void()> onBuffApply,
                               std::function<void()> onBuffRemoved) {
    Buff* buff = Find(type);
    if (!buff) return;
    if (onBuffApply) buff->onBuffApply = std::move(onBuffApply);
    if (onBuffRemoved) buff->onBuffRemoved = std::move(onBuffRemoved);
    buff->onBuffExpired = [this, type] { RemoveBuffEffect(type, true); };
    buff->Activate();
    ApplyBuffEffect(type);
}

void BuffManager::ApplyBuffEffect(BuffType type) {
    if (type == BuffType::Invincibility && buffedTarget) buffedTarget->SetInvincible(true);
    if (Buff* buff = Find(type)) RunOnce(buff->onBuffApply);
}

// With applyEffect false the protection still ends, but the removal callback neither runs nor is
// cleared; RemoveAllBuff clears it through ResetBuff.
void BuffManager::RemoveBuffEffect(BuffType type, bool applyEffect) {
    if (type == BuffType::Invincibility && buffedTarget) buffedTarget->SetInvincible(false);
    if (Buff* buff = Find(type); buff && applyEffect) RunOnce(buff->onBuffRemoved);
}

void BuffManager::RemoveAllBuff() {
    for (Buff& buff : buffList) {
        RemoveBuffEffect(buff.type, false);
        buff.ResetBuff();
    }
}

// A counter that crosses 0 ends the buff in the same frame: 0.01 left and a frame of 0.02 give
// -0.01, and the callback runs.
void BuffManager::OnFrame() {
    for (Buff& buff : buffList) {
        if (!buff.isActive || buff.alwaysActive) continue;
        if (buff.counter > 0) buff.counter -= Time::Delta();
        if (buff.counter > 0) continue;
        // Cleared before the callback, so a callback that activates this buff again leaves it
        // active.
        buff.isActive = false;
        RunOnce(buff.onBuffExpired);
    }
}

void EnemyHealthDisplay::Describe(Type<EnemyHealthDisplay>& type) {
    using Self = EnemyHealthDisplay;
    type.Field("back", &Self::back).Required();
    type.Field("fill", &Self::fill).Required();
    type.Field("width", &Self::width);
    type.State("value", &Self::value);
    type.State("maxValue", &Self::maxValue);
    type.State("isHealthBarActive", &Self::isHealthBarActive);
}
VARUK_REGISTER(EnemyHealthDisplay);

void EnemyHealthDisplay::OnCreate() {
    alpha = 0;
    Apply();
}

// The bar's width follows the share of health: 30 of 120 with a width of 2 gives 0.25 and a fill
// 0.5 wide. A maximum of 0 counts as empty, which avoids a division by zero. At 0 the fill is made
// invisible while the back stays.
void EnemyHealthDisplay::Apply() {
    const float share = maxValue > 0 ? std::clamp(value / maxValue, 0.0f, 1.0f) : 0;
    if (back) back->color.a = alpha * 0.75f;
    if (fill) {
        fill->color.a = share > 0 ? alpha : 0;
        fill->size.x = width * share;
    }
}

// The old fade is cancelled so that two do not write alpha in turn, and the new one starts from
// the present alpha, so turning round halfway does not jump.
void EnemyHealthDisplay::Fade(float to) {
    fade.Cancel();
    fade = Tween::Value(this, alpha, to, 0.2f, [this](float now) {
        alpha = now;
        Apply();
    });
}

void EnemyHealthDisplay::DisplayHealth() {
    isHealthBarActive = true;
    Fade(1);
}

// The instant way cancels the fade first, or it would raise alpha again on its next step. The slow
// way keeps isHealthBarActive true until the fade is complete.
void EnemyHealthDisplay::HideHealth(bool instant) {
    if (instant) {
        fade.Cancel();
        alpha = 0;
        isHealthBarActive = false;
        return Apply();
    }
    Fade(0);
    fade.OnComplete([this] { isHealthBarActive = false; });
}

void EnemyHealthDisplay::SetHP(float hp) {
    maxValue = value = hp;
    Apply();
}

void EnemyHealthDisplay::UpdateHealthUI(float hp) {
    value = std::clamp(hp, 0.0f, maxValue);
    Apply();
}

void EnemyBossHealthDisplay::Describe(Type<EnemyBossHealthDisplay>& type) {
    using Self = EnemyBossHealthDisplay;
    type.Field("nameTag", &Self::nameTag).Required();
    type.Field("healtText", &Self::healtText).Required();
    type.Field("healthSlider", &Self::healthSlider).Required();
    type.Field("uiAnimator", &Self::uiAnimator).Required();
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    type.State("value", &Self::value);
    type.State("maxValue", &Self::maxValue);
    type.State("isShown", &Self::isShown);
}
VARUK_REGISTER(EnemyBossHealthDisplay);

Handle<EnemyBossHealthDisplay> EnemyBossHealthDisplay::Current() {
    return GameUIScreensManager::Find<EnemyBossHealthDisplay>();
}

// DisplayHealth may have run before this start; the test keeps such a bar from being blanked.
void EnemyBossHealthDisplay::OnStart() {
    if (!isShown) canvasGroup->SetAlpha(0);
}

void EnemyBossHealthDisplay::Redraw() {
    healthSlider->SetRange(0, static_cast<float>(maxValue));
    healthSlider->SetValue(static_cast<float>(value));
    healtText->SetPlainText(fmt::format("{}/{}", value, maxValue));
}

// The maximum is kept at 0 or more because std::clamp in UpdateBossHealthUI needs an upper bound
// that is not below its lower one.
void EnemyBossHealthDisplay::SetBossHP(int hp, std::string_view enemyName) {
    nameTag->SetStringID(enemyName);
    maxValue = std::max(hp, 0);
    value = maxValue;
    Redraw();
}

void EnemyBossHealthDisplay::UpdateBossHealthUI(int hp) {
    // The bar keeps to its range, and so do the figures.
    value = std::clamp(hp, 0, maxValue);
    Redraw();
}

void EnemyBossHealthDisplay::DisplayHealth() {
    isShown = true;
    uiAnimator->AnimationOpen();
}

// An opening or closing animation still under way would go on changing the group, so its tweens
// are cancelled before alpha is set to 0.
void EnemyBossHealthDisplay::HideHealth(bool instant) {
    isShown = false;
    if (!instant) return uiAnimator->AnimationClose();
    Tween::CancelAll(uiAnimator->TargetObject());
    canvasGroup->SetAlpha(0);
}

void EnemyAnimationController::Describe(Type<EnemyAnimationController>& type) {
    using Self = EnemyAnimationController;
    type.Field("animator", &Self::animator).Required();
    type.Field("blendShapeAnim", &Self::blendShapeAnim);
}
VARUK_REGISTER(EnemyAnimationController);

// Stops the blends where they are; the parameters keep their values of that moment, and the next
// blend starts from there.
void EnemyAnimationController::CancelAllTweens() {
    for (Tween& tween : tweenIDs) tween.Cancel();
    tweenIDs.clear();
}

void EnemyAnimationController::Blend(std::string_view parameter, float to) {
    if (!animator) return;
    // A copy, since the tween's callback outlives the call and a string_view might then point at
    // text that is gone.
    const std::string name(parameter);
    tweenIDs.push_back(
        Tween::Value(this, animator->GetFloat(name), to, kBlendSeconds, [this, name](float now) {
            if (animator) animator->SetFloat(name, now);
        }));
}

void EnemyAnimationController::PlayIdleAnim(bool combat) {
    CancelAllTweens();
    if (!animator) return;
    animator->SetBool("isCombat", combat);
    if (combat) return Blend("CombatState", 0);
    Blend("IdleState", 0);
    Blend("IdleType", 0);
}

// Outside combat the gait is set at once, 1 for walking and 2 for running. In combat both
// parameters are blended and runing has no effect.
void EnemyAnimationController::PlayMoveAnim(bool combat, bool runing) {
    CancelAllTweens();
    if (!animator) return;
    if (!combat) return animator->SetFloat("IdleState", runing ? 2 : 1);
    Blend("IdleState", 2);
    Blend("CombatState", 1);
}

void EnemyAnimationController::PlayAttackAnim(bool isHeavyAttack) {
    CancelAllTweens();
    if (!animator) return;
    SetAnimatorLayer(1, 1);
    // Set at once: the attack layer picks its clip by it in the same frame.
    animator->SetFloat("AttackType", isHeavyAttack ? 1 : 0);
    animator->SetBool("Attack", true);
}

void EnemyAnimationController::StopAttackAnim() {
    if (!animator) return;
    SetAnimatorLayer(1, 0);
    animator->SetBool("Attack", false);
}

void EnemyAnimationController::PlayFlincedAnim() {
    if (animator) animator->SetTrigger("Flinched");
}

void EnemyAnimationController::PlayDeadAnim() {
    if (animator) animator->SetTrigger("Dead");
}

void EnemyAnimationController::PlayChargingSkillAnim(bool value, int animType) {
    if (!animator) return;
    animator->SetFloat("ChargeSkillAnimType", static_cast<float>(animType));
    animator->SetBool("isChargingSkill", value);
}

void EnemyAnimationController::PlaySkillAnimation(int animType) {
    if (!animator) return;
    animator->SetFloat("SkillAnimType", static_cast<float>(animType));
    animator->SetTrigger("CastAbility");
}

void EnemyAnimationController::PlayStunnedAnim(bool value) {
    if (animator) animator->SetBool("Stunned", value);
}

void EnemyAnimationController::SetInDialogue(bool value) {
    if (animator) animator->SetBool("IsInDialogueState", value);
}

void EnemyAnimationController::SetAnimatorLayer(int idx, int weight) {
    if (animator && animator->Graph()) animator->SetLayerWeight(idx, static_cast<float>(weight));
}

// A face that lacks the parameter is skipped, so figures with different sets of expressions can
// share the same calls.
void EnemyAnimationController::SetFace(std::string_view parameter, bool value) {
    if (blendShapeAnim && blendShapeAnim->HasParameter(parameter)) blendShapeAnim->SetBool(parameter, value);
}

void EnemyAnimationController::ResetAllBlendShapeStates() {
    SetBlendShapeEyeClosed(false);
    SetBlendShapeAngry(false);
    SetBlendShapeTalking(false);
    SetBlendShapeSleeping(false);
}

float EnemyAnimationController::GetAnimationDuration(std::string_view animationName) const {
    if (animationName.empty() || !animator) return 0;
    return animator->ClipLength(animationName);
}

void EnemyAnimationController::SetEnabled(bool enabled) {
    if (animator) animator->SetEnabled(enabled);
}

void RagdollController::Describe(Type<RagdollController>& type) {
    using Self = RagdollController;
    type.Field("ragdollCollider", &Self::ragdollCollider);
    type.Field("ragdollRigid", &Self::ragdollRigid);
    type.Field("bodyRigid", &Self::bodyRigid);
    type.Field("ragdoll", &Self::ragdoll);
}
VARUK_REGISTER(RagdollController);

// The offset is not normalised, so the push grows with the distance: a source 2 units away with a
// force of 50 gives 100.
Vec3 RagdollController::RagdollForceDirection(const Object& forceSource, float force) const {
    return (Position() - forceSource.Position()) * force;
}

// Limbs assigned by hand are kept. Otherwise they are taken from the ragdoll once it has bodies;
// SetRagdoll asks each time, so bodies that are built late are still found.
void RagdollController::TakeLimbs() {
    if (!ragdoll || !ragdollRigid.empty() || ragdoll->Bodies().empty()) return;
    ragdollRigid = ragdoll->Bodies();
    ragdollCollider = ragdoll->Colliders();
    bodyRigid = ragdoll->MainBody();
}

void RagdollController::Knock(Vec3 impulse) {
    if (bodyRigid && !bodyRigid->IsKinematic()) bodyRigid->AddForce(impulse, ForceMode::Impulse);
}

void RagdollController::SetRagdoll(bool value, const Object* forceSource, float forceValue) {
    TakeLimbs();
    if (ragdollCollider.empty() || ragdollRigid.empty()) return;
    // A figure's own ragdoll also stops it posing while it is loose.
    if (ragdoll) ragdoll->SetLimp(value);
    for (const auto& collider : ragdollCollider)
        if (collider) collider->SetEnabled(value);
    // The bodies are made dynamic and their old motion is cleared before the push below; pushed
    // earlier, a body would still be kinematic and not answer to the force.
    for (const auto& body : ragdollRigid) {
        if (!body) continue;
        body->SetKinematic(!value);
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetDetectsCollisions(value);
    }
    if (forceSource && bodyRigid) bodyRigid->AddForce(RagdollForceDirection(*forceSource, forceValue));
}

void EnemyBaseClass::Describe(Type<EnemyBaseClass>& type) {
    using Self = EnemyBaseClass;
    type.Field("stat", &Self::stat);
    type.Field("animator", &Self::animator);
    type.Field("nmAgent", &Self::nmAgent);
    type.Field("turnRate", &Self::turnRate);
    type.Field("defaultSpeed", &Self::defaultSpeed);
    type.Field("mobileSpeed", &Self::mobileSpeed);
    type.Field("setDestinationInterval", &Self::setDestinationInterval);
    type.Field("distanceToTarget", &Self::distanceToTarget);
    type.Field("healthDisplay", &Self::healthDisplay);
    type.Field("despawnDelay", &Self::despawnDelay);
    type.Field("hitBox", &Self::hitBox);
    type.Field("buffManager", &Self::buffManager);
    type.Field("ragdollController", &Self::ragdollController);
    type.State("invincible", &Self::invincible);
    type.State("targetInRange", &Self::targetInRange);
    type.State("isDead", &Self::isDead);
    type.State("maxHealth", &Self::maxHealth);
    type.State("health", &Self::health);
    type.State("isCombating", &Self::isCombating);
    type.State("isPunchable", &Self::isPunchable);
}

void EnemyBaseClass::OnCreate() {
    if (!nmAgent) nmAgent = Get<NavAgent>();
    // The agent stays off until SetDestinationToTarget, so it does not steer an enemy that has no
    // chase yet.
    if (nmAgent) nmAgent->SetEnabled(false);
}

void EnemyBaseClass::OnEnable() {
    auto& shown = The<EnemiesAbout>().shown;
    if (std::ranges::find(shown, Handle<EnemyBaseClass>(this)) == shown.end()) shown.emplace_back(this);
}

// A boss that vanishes in mid-fight takes the HUD's bar with it at once, as the bar is not part of
// the boss and would stay on the screen.
void EnemyBaseClass::OnDisable() {
    std::erase(The<EnemiesAbout>().shown, Handle<EnemyBaseClass>(this));
    if (!stat || !stat->isBoss || !isCombating) return;
    if (const auto bar = EnemyBossHealthDisplay::Current(); bar && bar->IsShown()) bar->HideHealth(true);
}

// Each place is the middle between the enemy and its target, with half their flat distance as
// reach. An enemy at (0, 0, 0) and a target at (6, 2, 8) give the centre (3, 1, 4) and a reach of
// 5. Without a target the place is the enemy's own, with a reach of 0.
std::vector<FightPlace> EnemyBaseClass::FightPlaces() {
    std::vector<FightPlace> places;
    for (const auto& enemy : The<EnemiesAbout>().shown) {
        if (!enemy || !enemy->IsFighting()) continue;
        const Vec3 at = enemy->Position();
        const Vec3 foe = enemy->target ? enemy->target->Position() : at;
        places.push_back({.center = (at + foe) * 0.5f, .reach = Flat(at, foe) * 0.5f});
    }
    return places;
}

float EnemyBaseClass::Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// Copies the stats into the enemy, so later changes to its damage or speed leave the shared
// configuration as it is. Without a stat the old values stay. It does not touch isCombating or
// isDead, which TakeDamage tests.
void EnemyBaseClass::InitializeEnemy(bool reset) {
    isPunchable = false;
    if (!stat) return;
    maxHealth = health = stat->healthPoint;
    damage = stat->baseDamage;
    heavyDamage = stat->heavyDamage;
    healPerSec = stat->healPerSecond;
    attackSpeed = stat->attackSpeed;
    attackInterval = stat->attackInterval;
    if (stat->isBoss) {
        if (const auto bar = EnemyBossHealthDisplay::Current()) {
            bar->SetBossHP(health, stat->enemyName);
            if (reset) {
                bar->HideHealth(false);
            } else {
                bar->DisplayHealth();
            }
        }
        return;
    }
    if (healthDisplay) {
        healthDisplay->SetHP(static_cast<float>(maxHealth));
        healthDisplay->HideHealth(true);
    }
}

// A blow of 25 on 10 health gives -15; the bars clamp that to 0, and health is set to 0 before
// OnDead reads it. This method does not set isDead itself, so the guard relies on OnDead or its
// followers. It does not test invincible either; a class that honours it has to do so before
// calling this.
void EnemyBaseClass::TakeDamage(int value) {
    // A fallen enemy takes no more, so its death runs once.
    if (!isCombating || isDead) return;
    health -= value;
    if (stat && stat->isBoss) {
        if (const auto bar = EnemyBossHealthDisplay::Current()) bar->UpdateBossHealthUI(health);
    } else if (healthDisplay) {
        healthDisplay->UpdateHealthUI(static_cast<float>(health));
    }
    if (health > 0) return;
    health = 0;
    OnDead();
}

void EnemyBaseClass::Spawn(Object& spawnPos, EnemySpawner*) {
    GetObject().SetPosition(spawnPos.Position());
    GetObject().SetRotation(spawnPos.Rotation());
}

// Seconds from one attack to the next: an interval of 4 at speed 2 gives 2. Without a stat, or at
// speed 0, it is 1, which avoids the division by zero.
float EnemyBaseClass::GetAttackTime() const {
    if (!stat || attackSpeed == 0) return 1;
    return attackInterval / attackSpeed;
}

// Turns part of the way on each call, so it has to be called every frame: 0.02 seconds at a
// turnRate of 5 covers a tenth of the remaining angle. The clamp keeps a long frame from turning
// past the target. Height is ignored so the body stays upright, and a target right above or below
// gives no direction to turn to.
void EnemyBaseClass::LookAtTarget(const Object& looked) {
    Vec3 toward = looked.Position() - Position();
    toward.y = 0;
    if (glm::length(toward) < 1e-4f) return;
    const float share = std::clamp(Time::Delta() * turnRate, 0.0f, 1.0f);
    GetObject().SetRotation(glm::slerp(Rotation(), LookRotation(toward), share));
}

// The earlier routine is stopped first, so that one loop at a time sets the path however often a
// chase is started.
void EnemyBaseClass::SetDestinationToTarget(Handle<Object> followed) {
    target = followed;
    if (nmAgent) nmAgent->SetEnabled(true);
    StopRoutine(pathRoutine);
    pathRoutine = StartRoutine(RefreshPath());
}

// Reads target afresh on each round and goes on while it is empty; the loop has no end of its own
// and runs until pathRoutine is stopped.
Routine EnemyBaseClass::RefreshPath() {
    while (true) {
        if (nmAgent && target) nmAgent->SetDestination(target->Position());
        co_await Seconds(setDestinationInterval);
    }
}

// The routine stops along with the agent, or it would go on setting destinations on a disabled
// one. The target is kept.
void EnemyBaseClass::StopMoving(bool) {
    StopRoutine(pathRoutine);
    if (nmAgent) nmAgent->SetEnabled(false);
}

void EnemyBaseClass::SnapToPosition(const Object& position) {
    Tween::Move(GetObject(), position.Position(), 0.5f);
    Tween::Rotate(GetObject(), position.Rotation(), 0.5f);
}

// An enabled agent is moved by Warp, so that the agent and the object agree on the place; with the
// agent off, the object is moved directly.
void EnemyBaseClass::TeleportToPos(const Object& position) {
    if (nmAgent && nmAgent->IsEnabled()) {
        nmAgent->Warp(position.Position());
    } else {
        GetObject().SetPosition(position.Position());
    }
    GetObject().SetRotation(position.Rotation());
}

}  // namespace varuk
