/*
 * Checks how player health is reduced, loaded and raised, starting from a fresh system with 100
 * points. Skill buffs soften blows, while quest buffs raise the maximum without entering the saved
 * base.
 */
#include "combat/health/PlayerHealthSystem.h"
#include "progression/skills/SkillStatBuff.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class PlayerHealthSystemTest : public WorldTest {
protected:
    PlayerHealthSystem& health = world->Create("Health").Add<PlayerHealthSystem>();
};

TEST_F(PlayerHealthSystemTest, TheLastPercentageOfDefenceSoftensBlowsAndABlockLeavesOne) {
    using enum SkillStatBuffTypeEnum;
    using enum SkillStatBuffValueType;
    const SkillStatBuff buffs[] = {
        {Defense, Percentage, 50}, {Defense, Percentage, 15}, {Defense, Point, 3}, {Damage, Percentage, 80}};
    // Only the percentages for Defense matter, and the last one wins: 15, not 50 or 65. The empty
    // list that follows leaves it in place, so a blow of 10 costs 8.5.
    health.RecalculateDmgReductionSkillBuff(buffs);
    health.RecalculateDmgReductionSkillBuff({});
    health.ReduceHealth(10);
    EXPECT_FLOAT_EQ(health.HealthPoint(), 91.5f);

    health.ReduceHealth(500, Blow::Blocked);
    EXPECT_EQ(health.HealthPoint(), 1);
    EXPECT_FALSE(health.IsDead());
    health.AddHealth(500);
    EXPECT_EQ(health.HealthPoint(), 100);
}

TEST_F(PlayerHealthSystemTest, LoadsWithinItsLimits) {
    const struct {
        float savedMax, saved, max, now;
    } saves[] = {{50, 70, 100, 70}, {120, 500, 120, 120}, {100, 0, 100, 1}, {0, -4, 100, 1}};
    for (const auto& save : saves) {
        // The maximum goes first, because the health is limited against it: 500 becomes 120 only
        // once 120 is loaded.
        health.LoadMaxHealth(save.savedMax);
        health.LoadHealth(save.saved);
        EXPECT_EQ(health.MaxHealthPoint(), save.max);
        EXPECT_EQ(health.HealthPoint(), save.now);
    }
}

TEST_F(PlayerHealthSystemTest, TrainingRaisesTheBaseToItsLimitAndQuestBuffsAreNotSavedIntoIt) {
    health.AddMaxHealt(20);
    health.RecalculateHealthQuestBuff({.points = 10});
    // Adds to the points already given instead of replacing them: 120 + 10 + 5% of 120 = 136.
    health.RecalculateHealthQuestBuff({.percentage = 5});
    EXPECT_EQ(health.MaxHealthPoint(), 136);
    EXPECT_EQ(health.SaveMaxHealth(), 120);

    // A single step may pass the limit, 120 + 90 = 210; the next one brings the base back to 200.
    health.AddMaxHealt(90);
    EXPECT_EQ(health.SaveMaxHealth(), 210);
    health.AddMaxHealt(20);
    EXPECT_EQ(health.SaveMaxHealth(), 200);
}

}  // namespace
}  // namespace varuk
