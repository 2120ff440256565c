/*
 * Swings, blocks and parries with a bat, and slows the game clock for a moment after a well-timed
 * parry. SecondaryInteract raises a block that OnFrame ends after a set time; Interact swings, or
 * turns a running block into a parry and restarts the shared timer. Calls made at the end of the
 * animations clear the flags that hold back the next action. DoParryOrBlock reads those flags and
 * the timer to choose one of three stored callbacks, each good for one use.
 */
#include "combat/bat/BaseballBat.h"

#include <algorithm>
#include <cmath>

#include "combat/health/PlayerHealthSystem.h"
#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"

namespace varuk {

void SlowMotionManager::Describe(Type<SlowMotionManager>& type) {
    using Self = SlowMotionManager;
    type.Field("slowdownFactor", &Self::slowdownFactor);
    type.Field("defaultSlowmotionLength", &Self::defaultSlowmotionLength);
    type.State("slowdownLength", &Self::slowdownLength);
    type.State("isSlowingDown", &Self::isSlowingDown);
}
VARUK_REGISTER(SlowMotionManager);

// A length of 0 asks for the default one. A call during a running slowdown starts it over with the
// new length.
void SlowMotionManager::SlowDownTime(float length) {
    slowdownLength = length == 0 ? defaultSlowmotionLength : length;
    Time::SetScale(slowdownFactor);
    isSlowingDown = true;
}

void SlowMotionManager::OnFrame() {
    if (!isSlowingDown) return;
    // A pause holds the scale at 0 and owns it until it lets go.
    if (Time::Scale() == 0) return;
    // Real time is used because game time is itself slowed. From a scale of 0.2 with a length of
    // 2, the scale gains 0.5 a real second and is back at 1 after 1.6 seconds. A length that is
    // not positive restores it in one frame.
    const float step = slowdownLength > 0 ? Time::RealDelta() / slowdownLength : 1;
    const float scale = std::clamp(Time::Scale() + step, 0.0f, 1.0f);
    Time::SetScale(scale);
    if (scale >= 1) isSlowingDown = false;
}

// OnFrame no longer runs once disabled, so the scale is restored here or the game would stay slow.
// A scale of 0 is left to the pause.
void SlowMotionManager::OnDisable() {
    if (!isSlowingDown) return;
    isSlowingDown = false;
    if (Time::Scale() != 0) Time::SetScale(1);
}

void BaseballBat::Describe(Type<BaseballBat>& type) {
    using Self = BaseballBat;
    type.Base<MultiInteractablePickableWithAnimRaycastBaseClass>();
    type.Field("damage", &Self::damage);
    type.Field("damageReduction", &Self::damageReduction);
    type.Field("returnDamagePercentage", &Self::returnDamagePercentage);
    type.Field("slowmotionEffect", &Self::slowmotionEffect);
    type.Field("useSlowmotion", &Self::useSlowmotion);
    type.Field("blockFX", &Self::blockFX);
    type.Field("parryFX", &Self::parryFX);
    type.Field("hitFX", &Self::hitFX);
    type.Field("hitLayer", &Self::hitLayer);
    type.Field("blockDuration", &Self::blockDuration);
    type.Field("parryTreshold", &Self::parryTreshold);
    type.State("isBlocking", &Self::isBlocking);
    type.State("isParry", &Self::isParry);
    type.State("timer", &Self::timer);
    type.State("blockTimerCountdown", &Self::blockTimerCountdown);
    type.Operation("AnimParryDone", &Self::AnimParryDone);
}
VARUK_REGISTER(BaseballBat);

void BaseballBat::OnEnable() {
    MultiInteractablePickableWithAnimRaycastBaseClass::OnEnable();
    // A bat disabled in the middle of a block would otherwise come back still blocking.
    isBlocking = isParry = blockTimerCountdown = false;
    if (anim && currentlyHeld) anim->SetBool(idleAnimParam, true);
}

void BaseballBat::SetCurrentlyHeld(bool isHeld) {
    MultiInteractablePickableWithAnimRaycastBaseClass::SetCurrentlyHeld(isHeld);
    if (anim) anim->SetBool(idleAnimParam, isHeld);
}

void BaseballBat::Interact() {
    if (isInteracting) return;
    if (isSecondaryInteracting) {
        anim->SetBool(blockAnimParam, false);
        anim->SetTrigger(parryAnimParam);
        anim->SetFloat("ParryStatus", 0);
        // From here the timer measures the age of the parry. Clearing isBlocking keeps OnFrame
        // from ending it as an expired block, while the countdown stays on so that the timer keeps
        // running.
        timer = 0;
        isBlocking = false;
        isParry = true;
    } else {
        anim->SetTrigger(hitAnimParam);
    }
    isInteracting = true;
}

void BaseballBat::SecondaryInteract() {
    if (isSecondaryInteracting || isInteracting) return;
    isSecondaryInteracting = true;
    SecondaryCheckRaycastAndInteract();
    anim->SetBool(blockAnimParam, true);
    timer = 0;
    blockTimerCountdown = true;
    isBlocking = true;
}

void BaseballBat::OnFrame() {
    MultiInteractablePickableWithAnimRaycastBaseClass::OnFrame();
    // The timer stops once it has passed blockDuration. A parryTreshold at or below that is sure
    // to be crossed if the parry lasts long enough; one far above it never is.
    if (!blockTimerCountdown || timer > blockDuration) return;
    timer += Time::Delta();
    if (timer < blockDuration || !isBlocking) return;
    anim->SetBool(blockAnimParam, false);
    blockTimerCountdown = false;
    isBlocking = false;
    AnimEventDoneSecondaryInteract();
}

RayHit BaseballBat::CastBat() const {
    return CastLook(hitLayer);
}

// On a miss the effect plays wherever it already is.
void BaseballBat::PlayAt(const Handle<ParticleEmitter>& effect, const RayHit& hit) const {
    if (!effect) return;
    if (hit) effect->GetObject().SetPosition(hit.point);
    effect->Play();
}

void BaseballBat::SecondaryCheckRaycastAndInteract() {
    // The block notes what it faces; nothing acts on it.
    TargetOf(CastBat());
}

void BaseballBat::CheckRaycastAndInteract() {
    const auto player = PlayerScript::Existing();
    // The player may have died since the swing began, and such a swing hits nothing.
    if (player && player->playerHealth && player->playerHealth->HealthPoint() <= 0) return;
    const RayHit hit = CastBat();
    const auto target = TargetOf(hit);
    if (!target) return;
    target->Interacted(damage);
    PlayAt(hitFX, hit);
    PlaySFX("bat-bonk");
}

// The hit lands when the animation reports its end, not at the press, so the target is whatever
// the bat faces by then.
void BaseballBat::AnimEventDoneInteract() {
    CheckRaycastAndInteract();
    isInteracting = false;
}

void BaseballBat::AnimEventDoneSecondaryInteract() {
    isSecondaryInteracting = false;
}

// A parry grows out of a block, so both interacting flags are set by now. Left set, they would
// make Interact and SecondaryInteract refuse every further call.
void BaseballBat::AnimParryDone() {
    isParry = blockTimerCountdown = isSecondaryInteracting = isInteracting = false;
}

float BaseballBat::ReturnDamagePercentage() const {
    const auto player = PlayerScript::Existing();
    // The skill's value replaces the bat's own and is not added to it: 30 over a field of 10 gives
    // 30.
    if (player && player->parryDmgReturnSkillBuff > 0) return player->parryDmgReturnSkillBuff;
    return returnDamagePercentage;
}

void BaseballBat::DoParryOrBlock() {
    const auto audio = AudioManager::Instance();
    Outcome* chosen = nullptr;
    // Whatever is not a parry counts as a block; isBlocking is not consulted, so the caller must
    // know that the bat is up.
    if (!isParry) {
        PlayAt(blockFX, CastBat());
        if (audio) audio->PlaySFXAtPoint("Bat_Block", Position());
        // The limit itself is too late: with a parryTreshold of 0.3, a timer of 0.25 succeeds and
        // 0.3 does not.
        chosen = &onBlock;
    } else if (timer < parryTreshold) {
        anim->SetFloat("ParryStatus", 1);
        PlayAt(parryFX, CastBat());
        if (audio) audio->PlaySFXAtPoint("Bat_Parry", Position());
        if (useSlowmotion && slowmotionEffect) slowmotionEffect->SlowDownTime(0);
        chosen = &onSuccessParry;
    } else {
        chosen = &onUnsuccessParry;
    }
    if (!*chosen) return;
    // Moved out and all three cleared before the call, so the callback can store new ones without
    // their being wiped afterwards. When the chosen one is empty, the other two stay in place.
    const Outcome outcome = std::move(*chosen);
    onSuccessParry = onUnsuccessParry = onBlock = nullptr;
    outcome(*this);
}

void BaseballBatAnimEvent::Describe(Type<BaseballBatAnimEvent>& type) {
    using Self = BaseballBatAnimEvent;
    type.Field("onInteract", &Self::onInteract);
    type.Field("onSecondaryInteract", &Self::onSecondaryInteract);
    type.Field("onParry", &Self::onParry);
    type.Operation("onInteractCallback", &Self::onInteractCallback);
    type.Operation("onSecondaryInteractCallback", &Self::onSecondaryInteractCallback);
    type.Operation("OnParryCallback", &Self::OnParryCallback);
    type.Operation("PlayBatSwingAudio", &Self::PlayBatSwingAudio);
}
VARUK_REGISTER(BaseballBatAnimEvent);

void BaseballBatAnimEvent::PlayBatSwingAudio() {
    PlaySFX("Baseball Bat Swing");
}

}  // namespace varuk
