/*
 * Holds the player's health and maximum, and turns the last blow into a defeat. Changes to health
 * end in SetHealthPoint and changes to the maximum in RecalculateHealthQuestBuff, so listeners
 * hear of both through events. ReduceHealth marks the player dead and raises onZeroHP, which
 * OnCreate has tied to OnPlayerDeath. The maximum is worked out anew from the base and the stored
 * buffs, so no buff is ever added twice.
 */
#include "combat/health/PlayerHealthSystem.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "player/hands/HUDPlayerHitIndicator.h"
#include "progression/skills/SkillStatBuff.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void PlayerHealthSystem::Describe(Type<PlayerHealthSystem>& type) {
    using Self = PlayerHealthSystem;
    type.Field("playerMaxHealth", &Self::playerMaxHealth);
    type.Field("playerMaxHealthLimit", &Self::playerMaxHealthLimit);
    type.Field("cameraDeadPos", &Self::cameraDeadPos).Required();
    type.Field("usePercentage", &Self::usePercentage);
    type.Field("moneyFinedAmount", &Self::moneyFinedAmount);
    type.Field("moneyFinedPercentage", &Self::moneyFinedPercentage);
    type.Field("hospitalScene", &Self::hospitalScene).Required().Names(AssetIds<Scene>());
    type.Field("playerDeadScreen", &Self::playerDeadScreen).Required();
    type.Field("UIAnims", &Self::UIAnims).Required();
    type.Field("moneyFinedText", &Self::moneyFinedText).Required();
    type.Field("onMaxHealthValueChange", &Self::onMaxHealthValueChange);
    type.Field("onHealthValueChange", &Self::onHealthValueChange);
    type.Field("onZeroHP", &Self::onZeroHP);
    type.Field("onRespawn", &Self::onRespawn);
    type.State("isDead", &Self::isDead);
    type.State("healthPoint", &Self::healthPoint);
    type.State("maxHealthPoint", &Self::maxHealthPoint);
    type.Operation("AddHealth", &Self::AddHealth);
    type.Operation("ReduceHealth", &Self::ReduceHealth);
    type.Operation("Respawn", &Self::Respawn);
}
VARUK_REGISTER(PlayerHealthSystem);

void PlayerHealthSystem::OnCreate() {
    Initialize();
    onZeroHP.Add(this, &PlayerHealthSystem::OnPlayerDeath);
}

void PlayerHealthSystem::Initialize() {
    LoadMaxHealth(playerMaxHealth);
    SetHealthPoint(maxHealthPoint);
}

void PlayerHealthSystem::LoadMaxHealth(float maxHealth) {
    // A saved maximum below the configured one is lifted to it: 80 loaded against 100 gives 100.
    baseMaxHealth = std::max(maxHealth, playerMaxHealth);
    RecalculateHealthQuestBuff();
}

void PlayerHealthSystem::LoadHealth(float currHealth) {
    // Zero would leave a living player whom ReduceHealth ignores, since it returns early at zero
    // health.
    SetHealthUpToMaximum(currHealth > 0 ? currHealth : 1);
}

// Health

void PlayerHealthSystem::SetHealthPoint(float value) {
    healthPoint = value;
    onHealthValueChange.Raise();
}

void PlayerHealthSystem::SetHealthUpToMaximum(float value) {
    // At or above the maximum the listeners are called twice: 90 of 100 plus 30 reports 120, then
    // 100.
    SetHealthPoint(value);
    if (healthPoint >= maxHealthPoint) SetHealthPoint(maxHealthPoint);
}

void PlayerHealthSystem::AddHealth(float value) {
    SetHealthUpToMaximum(healthPoint + value);
}

void PlayerHealthSystem::ReduceHealth(float value, Blow blow) {
    if (GameUIScreensManager::HasInstance())
        GameUIScreensManager::Find<HUDPlayerHitIndicator>()->TriggerIndicator();
    // A snack that is swallowed on the way down must not allow a second defeat.
    if (isDead || healthPoint <= 0) return;
    // With 25 percent defence a blow of 20 takes 15.
    SetHealthPoint(healthPoint - (100 - dmgReductionPercentage) / 100 * value);
    if (healthPoint > 0) return;
    if (blow == Blow::Blocked) return SetHealthPoint(1);
    SetHealthPoint(0);
    // Set before the event, so that listeners already see IsDead and a further blow from one of
    // them returns early.
    isDead = true;
    onZeroHP.Raise();
}

// The maximum and the defence

void PlayerHealthSystem::AddMaxHealt(float value) {
    // With a limit of 200, a base of 195 plus 10 becomes 205, and the next call brings it to 200.
    baseMaxHealth = baseMaxHealth < playerMaxHealthLimit ? baseMaxHealth + value : playerMaxHealthLimit;
    RecalculateHealthQuestBuff();
}

void PlayerHealthSystem::RecalculateHealthQuestBuff(MaxHealthBuff buff) {
    maxHealthBuffPoint = buff.points.value_or(maxHealthBuffPoint);
    maxHealthBuffPercentage = buff.percentage.value_or(maxHealthBuffPercentage);
    // The percentage applies to the base alone and the points come on top: base 100, 20 percent
    // and 10 points give 130.
    maxHealthPoint = maxHealthBuffPoint + (baseMaxHealth + baseMaxHealth * maxHealthBuffPercentage / 100);
    onMaxHealthValueChange.Raise();
}

void PlayerHealthSystem::RecalculateDmgReductionSkillBuff(std::span<const SkillStatBuff> buffs) {
    for (const SkillStatBuff& buff : buffs) {
        if (buff.type == SkillStatBuffTypeEnum::Defense &&
            buff.valueType == SkillStatBuffValueType::Percentage)
            dmgReductionPercentage = buff.value;
    }
}

}  // namespace varuk
