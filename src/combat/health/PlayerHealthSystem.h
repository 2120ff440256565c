#pragma once

#include <optional>
#include <span>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class AnimationOpenClose;
class LanguageText;
struct SkillStatBuff;

enum class Blow { Unblocked, Blocked };

/// What quests add to the maximum. What is not given stays as it was.
struct MaxHealthBuff {
    std::optional<float> points = {};
    /// Of the base maximum.
    std::optional<float> percentage = {};
};

/// The player's health, and what follows when it runs out: a fall, a bill, and waking up at the hospital.
class PlayerHealthSystem : public Component {
public:
    static void Describe(Type<PlayerHealthSystem>& type);

    float HealthPoint() const { return healthPoint; }
    float MaxHealthPoint() const { return maxHealthPoint; }
    /// Training adds nothing once the base maximum has come this far.
    float MaxHealthPointLimit() const { return playerMaxHealthLimit; }
    /// From the last blow until `Respawn`.
    bool IsDead() const { return isDead; }

    /// A blocked blow leaves at least 1.
    void ReduceHealth(float value, Blow blow = Blow::Unblocked);
    void AddHealth(float value);
    /// Training. The step that passes the limit counts in full, and the next goes back to the limit.
    void AddMaxHealt(float value);

    /// A lower maximum leaves the health as it is.
    void RecalculateHealthQuestBuff(MaxHealthBuff buff = {});
    /// Takes the last percentage of defence among the buffs, if there is one.
    void RecalculateDmgReductionSkillBuff(std::span<const SkillStatBuff> buffs);

    /// As in a new game.
    void Initialize();
    /// The maximum is loaded first, since it limits the health.
    void LoadMaxHealth(float maxHealth);
    void LoadHealth(float currHealth);
    /// A defeated player is saved alive.
    float SaveHealth() const { return healthPoint > 0 ? healthPoint : 1; }
    float SaveMaxHealth() const { return baseMaxHealth; }

    // Defeat; in PlayerHealthSystemDefeat.cpp.

    /// For the defeat screen's button.
    void Respawn();
    /// What a defeat would cost now, were there money enough.
    float GetFinedValue() const;

    Event<> onMaxHealthValueChange;
    Event<> onHealthValueChange;
    /// Once, with the last blow.
    Event<> onZeroHP;
    Event<> onRespawn;

private:
    void OnCreate() override;

    void SetHealthPoint(float value);
    void SetHealthUpToMaximum(float value);

    void OnPlayerDeath();
    /// Gives what was paid.
    float ApplyPenalty();
    void ShowDeadScreen(float paid);
    void HideDeadScreen();
    void RespawnAddHealthDisableDeadScreen();

    float playerMaxHealth = 100;
    float playerMaxHealthLimit = 200;
    /// Where the view falls to.
    Handle<Object> cameraDeadPos;
    bool usePercentage = false;
    float moneyFinedAmount = 0;
    float moneyFinedPercentage = 0;
    std::string hospitalScene;
    Handle<Object> playerDeadScreen;
    std::vector<Handle<AnimationOpenClose>> UIAnims;
    Handle<LanguageText> moneyFinedText;

    bool isDead = false;
    float healthPoint = 0;
    float maxHealthPoint = 0;
    float baseMaxHealth = 100;
    float maxHealthBuffPercentage = 0;
    float maxHealthBuffPoint = 0;
    float dmgReductionPercentage = 0;
};

}  // namespace varuk
