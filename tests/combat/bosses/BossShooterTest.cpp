#include "combat/bat/BaseballBat.h"
#include "combat/bosses/BossPremanCategoryB.h"
#include "combat/bosses/BossPremanCategoryD.h"
#include "combat/bosses/BossProjectiles.h"
#include "engine/Engine.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

/// The game's two shooters, fought without a player: what the returned shot of a parry and the potion do to
/// them.
class BossShooterTest : public WorldTest {
protected:
    BossShooterTest() {
        StartWithRealContent();
        // In the world that the game's content has just replaced the first one with.
        bat = &world->Create("Bat").Add<BaseballBat>();
    }

    template <class T>
    T& Wake(std::string_view fight, std::string_view name) {
        Object& spawned = Spawn(fight);
        T& boss = *spawned.Find(name)->Get<T>();
        boss.useBuffInterval = 0.2f;
        boss.GetObject().SetActive(true);
        RunFrames();
        // Past his beckoning, when blows begin to land.
        RunSeconds(boss.tauntDuration);
        return boss;
    }
    /// A bat a metre off, whose parry sends a shot back at him.
    void SendAShotBack(BossShooter& boss) {
        bat->GetObject().SetPosition(boss.Position() + Vec3(1, 1, 0));
        boss.AttackParry(*bat);
    }

    BaseballBat* bat = nullptr;
    int falls = 0;
};

TEST_F(BossShooterTest, APotionThatWearsOffDuringAFlinchStunsBangSendalOnceTheFlinchIsOver) {
    auto& boss = Wake<BossPremanCategoryB>("fights/boss-b", "Bang Sendal");
    for (int frame = 0; frame < 600 && !boss.IsInvincible(); ++frame) RunFrames();
    ASSERT_TRUE(boss.IsInvincible());
    // The invincibility lasts 5 s; the flinch, 0.6 s, begins just before its end.
    RunSeconds(4.6f);
    SendAShotBack(boss);
    RunSeconds(0.3f);
    ASSERT_EQ(boss.State(), BossShooter::BossState::Flinched) << "a returned shot flinches him, hurt or not";
    RunSeconds(0.3f);
    EXPECT_FALSE(boss.IsInvincible());
    EXPECT_TRUE(boss.HoldsBuffRemoval());
    RunSeconds(0.4f);
    EXPECT_EQ(boss.State(), BossShooter::BossState::Stunned);
    EXPECT_FALSE(boss.HoldsBuffRemoval());
}

TEST_F(BossShooterTest, AShotThatComesBackToAFallenShooterCountsHisFallOnce) {
    auto& boss = Wake<BossPremanCategoryD>("fights/boss-d", "Juragan Sambal");
    boss.HasBuffEffect = false;
    boss.onDead.Add(&boss, [this] { ++falls; });
    SendAShotBack(boss);
    boss.TakeDamage(boss.Health());
    ASSERT_TRUE(boss.IsBossDead());
    RunSeconds(1);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(boss.State(), BossShooter::BossState::Dead);
}

TEST_F(BossShooterTest, JuraganSambalOpensNoCircleWhenHeFallsWhileCasting) {
    auto& boss = Wake<BossPremanCategoryD>("fights/boss-d", "Juragan Sambal");
    boss.HasBuffEffect = false;
    boss.SkillAreaDOT();
    ASSERT_EQ(boss.State(), BossShooter::CastingSkill);
    boss.TakeDamage(boss.Health());
    RunFrames();
    EXPECT_FALSE(boss.SelfDOTActive());
    EXPECT_FALSE(boss.AOEMarker()->IsOpen());
}

}  // namespace
}  // namespace varuk
