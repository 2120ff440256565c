/*
 * Follows a boss's health bar on the HUD from hidden, through two blows, to hidden again.
 * InitializeEnemy(false) opens it with the name and full health, and InitializeEnemy(true) refills
 * and hides it.
 */
#include "combat/enemies/EnemyBaseClass.h"
#include "engine/Engine.h"
#include "ui/ScreensTest.h"

namespace varuk {
namespace {

class TestBoss : public EnemyBaseClass {
public:
    static void Describe(Type<TestBoss>& type) { type.Base<EnemyBaseClass>(); }
    void OnDead() override {
        isDead = true;
        ++deaths;
    }
    void Fight() { isCombating = true; }
    void SetStat(EnemyStatConfiguration value) { stat = std::move(value); }
    int deaths = 0;
};
VARUK_REGISTER(TestBoss);

using BossBarTest = ScreensTest;

TEST_F(BossBarTest, NamesTheBossAndFollowsItsHealthDownToNothingOnTheHud) {
    Begin();
    auto& boss = World::Current().Create("Boss").Add<TestBoss>();
    boss.SetStat({.enemyName = "npc-name-preman", .healthPoint = 120, .isBoss = true});
    EXPECT_FALSE(Sees("Bang Jago")) << "hidden until a fight opens it";

    boss.InitializeEnemy(false);
    Settle();
    EXPECT_TRUE(Sees("Bang Jago"));
    EXPECT_TRUE(Sees("120/120"));
    // Has to precede the blows, as an enemy that is not in combat ignores damage.
    boss.Fight();
    boss.TakeDamage(45);
    Settle();
    EXPECT_TRUE(Sees("75/120"));
    // 75 - 200 would be -125; the bar has to stop at 0.
    boss.TakeDamage(200);
    Settle();
    EXPECT_TRUE(Sees("0/120")) << "never below nothing";
    EXPECT_EQ(boss.deaths, 1);

    // Set up again after the player's defeat: full, and out of sight.
    boss.InitializeEnemy(true);
    Settle();
    EXPECT_FALSE(Sees("Bang Jago"));
    // Read from the display itself, since a hidden bar shows no text to look for.
    EXPECT_EQ(EnemyBossHealthDisplay::Current()->Value(), 120);
}

}  // namespace
}  // namespace varuk
