/*
 * Holds what boss kinds share: choosing a skill, dispatching it, and counting down the skill timer
 * and the potion's cooldown. The timers do not run by themselves; a kind has to call
 * SkillTimerCountdown and PotionCountdown once per frame. The pieces fit in this order:
 * StartSkillTimer, countdown until _canCastSkill rises, ChooseASkill, then CastSkill, which lands
 * in the kind's override. The helpers that find the player, the health and the bat can return
 * null, so their callers must check.
 */
#include "combat/bosses/BossBaseClass.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "combat/bat/BaseballBat.h"
#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossProjectiles.h"
#include "combat/health/PlayerHealthSystem.h"
#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/Player.h"

namespace varuk {

void SkillConfig::Describe(Type<SkillConfig>& type) {
    using Self = SkillConfig;
    type.Field("type", &Self::type);
    type.Field("needChargeToCast", &Self::needChargeToCast);
    type.Field("castingDuration", &Self::castingDuration);
    type.Field("skillRadius", &Self::skillRadius);
    type.Field("damageOvertime", &Self::damageOvertime);
    type.Field("skillDuration", &Self::skillDuration);
    type.Field("skillDamage", &Self::skillDamage);
    type.Field("dotDamage", &Self::dotDamage);
}

void SkillCastingSequence::Describe(Type<SkillCastingSequence>& type) {
    using Self = SkillCastingSequence;
    type.Field("sequences", &Self::sequences);
    type.State("currentSequence", &Self::currentSequence);
    type.State("isInitialize", &Self::isInitialize);
    type.State("isSequenceFinish", &Self::isSequenceFinish);
}

void SkillCastingSequence::InitializeSequece() {
    currentSequence = 0;
    isInitialize = true;
}

void SkillCastingSequence::GetNextSequence() {
    currentSequence += 1;
    // Past the last step the order starts again, so a long fight keeps casting.
    if (currentSequence >= static_cast<int>(sequences.size())) currentSequence = 0;
    // Rises when the last step is chosen, before it has been cast, and stays up through later
    // rounds. With three steps the choices run 0, 1, 2, 0, and the flag rises at 2.
    if (currentSequence == static_cast<int>(sequences.size()) - 1) isSequenceFinish = true;
}

void BossBaseClass::Describe(Type<BossBaseClass>& type) {
    using Self = BossBaseClass;
    type.Base<EnemyBaseClass>();
    type.Field("bossAnimator", &Self::bossAnimator);
    type.Field("HasBuffEffect", &Self::HasBuffEffect);
    type.Field("useBuffInterval", &Self::useBuffInterval);
    type.Field("debuffStunnDuration", &Self::debuffStunnDuration);
    type.Field("InitializeOnEnable", &Self::InitializeOnEnable);
    type.Field("skillTimerRange", &Self::skillTimerRange);
    type.Field("skills", &Self::skills);
    type.Field("useSequencialSkillCast", &Self::useSequencialSkillCast);
    type.Field("skillCastSequence", &Self::skillCastSequence);
    type.Field("AOETarget", &Self::AOETarget);
    type.State("skillCounterActive", &Self::skillCounterActive);
    type.State("_canCastSkill", &Self::_canCastSkill);
    type.State("_chargeSuccess", &Self::_chargeSuccess);
    type.State("_isDead", &Self::_isDead);
    type.State("_timer", &Self::_timer);
    type.State("_stunnedTimer", &Self::_stunnedTimer);
    type.State("_skillTimer", &Self::_skillTimer);
    type.State("_onBuffCooldown", &Self::_onBuffCooldown);
    type.State("_buffCooldownTimer", &Self::_buffCooldownTimer);
    type.State("skillOnExecute", &Self::skillOnExecute);
    type.Operation("ResetSkillTimer", &Self::ResetSkillTimer);
    type.Operation("BuffCooldown", &Self::BuffCooldown);
}

BossBaseClass::BossBaseClass() {
    // Set in the body because these fields are inherited, and a constructor's initializer list
    // cannot name a base class's members.
    distanceToTarget = 0.75f;
    turnRate = 2;
    defaultSpeed = 1.5f;
    mobileSpeed = 3;
    setDestinationInterval = 0.5f;
}

void BossBaseClass::Validate(Validation& validation) const {
    const auto listed = [this](SkillType type) {
        // Undefined passes without an entry because CastSkill does nothing for it, so it can stand
        // as an empty step.
        return type == SkillType::Undefined || GetSkillConfig(type);
    };
    for (const SkillType step : skillCastSequence.sequences)
        validation.Require(listed(step), fmt::format("casts {} without an entry in skills", EnumName(step)));
    validation.Require(!useSequencialSkillCast || !skillCastSequence.sequences.empty(),
                       "casts by a sequence that has no steps");
}

void BossBaseClass::OnEnable() {
    EnemyBaseClass::OnEnable();
    if (InitializeOnEnable) InitializeEnemy(false);
}

float BossBaseClass::GetSkillTimer() const {
    // The two ends may be given in either order.
    const float low = std::min(skillTimerRange.x, skillTimerRange.y);
    const float high = std::max(skillTimerRange.x, skillTimerRange.y);
    return low == high ? low : Random::Range(low, high);
}

SkillType BossBaseClass::RollSkill() const {
    if (skills.empty()) return SkillType::Undefined;
    // Relies on the whole-number Range leaving out its upper end; otherwise the index could run
    // past the list. A type listed twice is twice as likely, yet GetSkillConfig finds only its
    // first entry.
    return skills[static_cast<std::size_t>(Random::Range(0, static_cast<int>(skills.size())))].type;
}

const SkillConfig* BossBaseClass::GetSkillConfig(SkillType type) const {
    const auto found = std::ranges::find(skills, type, &SkillConfig::type);
    return found == skills.end() ? nullptr : &*found;
}

// In sequence mode the order moves on at the choice, not at the cast, so asking twice for one cast
// skips a step.
SkillType BossBaseClass::ChooseASkill() {
    if (!useSequencialSkillCast) return RollSkill();
    SkillCastingSequence& order = skillCastSequence;
    if (order.sequences.empty()) return SkillType::Undefined;
    if (!order.isInitialize) {
        // The first choice only sets the index to 0; advancing here as well would pass over the
        // first step.
        order.InitializeSequece();
    } else {
        order.GetNextSequence();
    }
    return order.sequences[static_cast<std::size_t>(order.currentSequence)];
}

bool BossBaseClass::IsChargableSkill(SkillType skill) const {
    const SkillConfig* config = GetSkillConfig(skill);
    return config && config->needChargeToCast;
}

void BossBaseClass::CastSkill(SkillType skill) {
    // A skill that the kind does not override ends in an empty base method and has no effect.
    switch (skill) {
        case SkillType::JumpSmash:
            return SkillJumpSmash();
        case SkillType::AreaDOT:
            return SkillAreaDOT();
        case SkillType::ProjectileDOT:
            return SkillProjectileDOT();
        case SkillType::Charge:
            return SkillCharge();
        case SkillType::Undefined:
            return;
    }
}

void BossBaseClass::StartSkillTimer() {
    _skillTimer = GetSkillTimer();
    // Drops a cast still due from an earlier fight. ResetSkillTimer leaves this flag as it is.
    _canCastSkill = false;
    skillCounterActive = true;
}

void BossBaseClass::ResetSkillTimer() {
    _skillTimer = GetSkillTimer();
    skillCounterActive = true;
}

void BossBaseClass::SkillTimerCountdown() {
    // A timer at 0 counts as spent, so the flag is raised once per run, in the frame that crosses
    // 0. The range must therefore give lengths above 0.
    if (!skillCounterActive || _skillTimer <= 0) return;
    _skillTimer -= Time::Delta();
    if (_skillTimer <= 0) _canCastSkill = true;
}

void BossBaseClass::DealAbilityDamage(int damageDealt) {
    if (const auto health = PlayerHealth())
        health->ReduceHealth(static_cast<float>(damageDealt), Blow::Unblocked);
}

void BossBaseClass::BuffCooldown() {
    _onBuffCooldown = true;
    _buffCooldownTimer = useBuffInterval;
}

void BossBaseClass::PausePotion() {
    // The time left stays in _buffCooldownTimer, and ResumePotion takes a value above 0 as the
    // sign of a paused cooldown.
    if (_buffCooldownTimer > 0) _onBuffCooldown = false;
}

void BossBaseClass::ResumePotion() {
    if (_buffCooldownTimer > 0) _onBuffCooldown = true;
}

bool BossBaseClass::PotionCountdown() {
    if (!_onBuffCooldown) return false;
    _buffCooldownTimer -= Time::Delta();
    if (_buffCooldownTimer > 0) return false;
    _onBuffCooldown = false;
    // Overshoot is cleared to exactly 0, so ResumePotion cannot revive the spent cooldown and true
    // is returned for one frame only.
    _buffCooldownTimer = 0;
    return true;
}

Handle<Object> BossBaseClass::PlayerBody() {
    const auto player = PlayerScript::Existing();
    if (!player) return nullptr;
    // The object with the movement script comes first; PlayerScript's own object is the fallback.
    if (player->playerMovementScript) return &player->playerMovementScript->GetObject();
    return &player->GetObject();
}

Handle<PlayerHealthSystem> BossBaseClass::PlayerHealth() {
    const auto player = PlayerScript::Existing();
    return player ? player->playerHealth : nullptr;
}

Handle<BaseballBat> BossBaseClass::RaisedBat() {
    const auto hands = PickupPlaceScript::Current();
    const Handle<Object> held = hands ? hands->GetCurrHeldItem() : nullptr;
    const auto bat = held ? held->Get<BaseballBat>() : nullptr;
    // A bat that is held but lowered gives null, just like empty hands.
    return bat && (bat->IsBlocking() || bat->IsParry()) ? bat : nullptr;
}

int BossBaseClass::HalfToEven(float value) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(value));
}

float BossBaseClass::DistanceToTarget() const {
    // The huge distance makes range checks fail without a separate test for a missing target.
    return target ? Flat(target->Position(), Position()) : 1e9f;
}

float BossBaseClass::FlinchTime() const {
    // Without an animator driver the flinch lasts 0 seconds.
    return bossAnimator ? bossAnimator->GetAnimationDuration("NPC Enemy Flinched") : 0;
}

void BossBaseClass::PlaySound(std::string_view name) const {
    if (const auto audio = AudioManager::Instance()) audio->PlaySFXAtPoint(std::string(name), Position());
}

}  // namespace varuk
