#pragma once

#include "combat/bosses/BossBrawler.h"

namespace varuk {

/// A brawler whose skill is the jump smash: a circle on the ground follows the player while he crouches,
/// stops a second before he leaps, and hurts whoever still stands in it as he leaves the ground; he lands in
/// it.
class BossPremanCategoryA : public BossBrawler {
public:
    static void Describe(Type<BossPremanCategoryA>& type);

    void ChargeSkill() override;
    void SkillJumpSmash() override;
    void chargingAbilityEnter() override;
    void chargingAbilityUpdate() override;
    void chargingAbilityExit() override;

    Vec3 JumpPosition() const { return _jumpPosition; }
    Vec3 LandPosition() const { return _landPosition; }

    Handle<ParticleEmitter> JumpsmashFX;

protected:
    void AddStates(std::map<BossState, varuk::State>& states) override;
    bool HasSkills() const override { return true; }

private:
    static constexpr float kLandShort = 0.9f;
    void Jump();

    /// The height of the leap's top above the ground's zero, not above the boss.
    float _jumpHeight = 25;
    Vec3 _jumpPosition{};
    Vec3 _landPosition{};
};

}  // namespace varuk
