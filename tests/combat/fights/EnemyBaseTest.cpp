/*
 * Tests the enemy's stats and health, its timed buffs, the return from slow motion and the
 * layering of its health bar. TestEnemy stands in for a real enemy: it can be given stats, put
 * into combat by hand and asked how often it died. The buff and slow motion cases step through
 * seconds, so their results depend on the order of waits and calls.
 */
#include "combat/bat/BaseballBat.h"
#include "combat/enemies/EnemyBaseClass.h"
#include "engine/Engine.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class TestEnemy : public EnemyBaseClass {
public:
    static void Describe(Type<TestEnemy>& type) { type.Base<EnemyBaseClass>(); }
    void OnDead() override {
        isDead = true;
        ++deaths;
    }
    void Fight() { isCombating = true; }
    void SetStat(std::optional<EnemyStatConfiguration> value) { stat = std::move(value); }
    int deaths = 0;
};
VARUK_REGISTER(TestEnemy);

class EnemyBaseTest : public WorldTest {
protected:
    TestEnemy& enemy = world->Create("Enemy").Add<TestEnemy>();
};

TEST_F(EnemyBaseTest, TakesItsStatsAndDiesAtExactlyNothingOnlyWhileFighting) {
    // With stats the time becomes the interval divided by the speed, 2 / 4 = 0.5.
    EXPECT_EQ(enemy.GetAttackTime(), 1) << "without stats";
    enemy.SetStat(EnemyStatConfiguration{.healthPoint = 20, .attackInterval = 2, .attackSpeed = 4});
    enemy.InitializeEnemy(false);
    EXPECT_EQ(enemy.GetAttackTime(), 0.5f);
    EXPECT_EQ(enemy.Health(), 20);

    enemy.TakeDamage(5);
    EXPECT_EQ(enemy.Health(), 20) << "a hit before the fight";
    enemy.Fight();
    enemy.TakeDamage(5);
    // Takes 15 health down to 0 rather than -35, and brings the one death that the later blow must
    // not repeat.
    enemy.TakeDamage(50);
    EXPECT_EQ(enemy.Health(), 0);
    enemy.TakeDamage(5);
    EXPECT_EQ(enemy.deaths, 1) << "a blow to the fallen";
}

class BuffManagerTest : public WorldTest {
protected:
    BuffManagerTest() {
        buffs.buffedTarget = &enemy;
        buffs.buffList = {Buff{.type = BuffType::Invincibility, .duration = 2}};
    }
    // Declared before the buff manager, because members are initialised in order and the manager
    // is added to this enemy's object.
    TestEnemy& enemy = world->Create("Enemy").Add<TestEnemy>();
    BuffManager& buffs = enemy.GetObject().Add<BuffManager>();
    std::vector<std::string> calls;
};

TEST_F(BuffManagerTest, AnActiveBuffStartsAgainWithTheNewApplyAndEndsWithItsRemovalOnce) {
    buffs.ActivateBuff(
        BuffType::Invincibility, [this] { calls.push_back("apply 1"); },
        [this] { calls.push_back("removed"); });
    RunSeconds(1.5f);
    // Comes with 0.5 s of the first run left and sets the clock back to 2 s. At 3 s in all, 0.5 s
    // remain; at 4 s the buff is over. No removal callback is passed here, so the one from the
    // first activation stays and runs once.
    buffs.ActivateBuff(BuffType::Invincibility, [this] { calls.push_back("apply 2"); });
    RunSeconds(1.5f);
    EXPECT_TRUE(enemy.IsInvincible()) << "the second activation counts two seconds afresh";
    RunSeconds(1);
    EXPECT_FALSE(enemy.IsInvincible());
    RunSeconds(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"apply 1", "apply 2", "removed"}));
}

TEST_F(BuffManagerTest, RemovingAllClearsInvincibilityWithoutItsCallbacks) {
    buffs.ActivateBuff(BuffType::Invincibility, {}, [this] { calls.push_back("removed"); });
    buffs.RemoveAllBuff();
    EXPECT_FALSE(enemy.IsInvincible());
    // Longer than the buff's 2 s, so a removal that was merely delayed would show up.
    RunSeconds(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(buffs.Find(BuffType::Invincibility)->isActive);
}

class SlowMotionTest : public WorldTest {
protected:
    SlowMotionManager& slow = world->Create("Slow").Add<SlowMotionManager>();
};

TEST_F(SlowMotionTest, ClimbsBackToFullSpeedOverRealTimeAndWaitsOutAPause) {
    slow.SlowDownTime(0);
    RunFrames(1);
    // The scale starts at 0.05 and gains one per real second, so one frame adds kFrame and a
    // further half second brings it to about 0.55.
    EXPECT_NEAR(Time::Scale(), 0.05f + kFrame, 0.002f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Time::Scale(), 0.55f, 0.03f);
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0) << "a pause keeps its scale";
    EXPECT_TRUE(slow.IsSlowingDown());
    // Ends the pause. The climb goes on from this value: 0.5 + 0.6 would be 1.1, and it stops at
    // 1.
    Time::SetScale(0.5f);
    RunSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(slow.IsSlowingDown());
}

using EnemyBarTest = WorldTest;

// A positive difference means the fill is nearer to the eye than the back. A bar that did not turn
// could pass from z = 3 or from z = -3 but not from both, so the frames after each move matter:
// they let it face the eye again.
TEST_F(EnemyBarTest, TheFillLiesBeforeTheBackFromWhereverTheBarIsSeen) {
    StartWithRealContent(R"(
- Template: test
  children:
    - {name: Eye, Camera: {}}
    - {name: Enemy, turn: [0, 30, 0], children: [{name: Bar, from: fights/enemy-bar, at: [0, 2.1, 0]}]}
)");
    Spawn("test");
    const auto nearer = [&](Vec3 eye) {
        Find("Eye").SetPosition(eye);
        RunFrames();
        const float toFill = glm::distance(eye, Find("Enemy/Bar/Fill").Position());
        const float toBack = glm::distance(eye, Find("Enemy/Bar/Back").Position());
        return toBack - toFill;
    };
    for (const Vec3& eye : {Vec3(0, 1.7f, 3), Vec3(0, 1.7f, -3), Vec3(3, 1.7f, 0), Vec3(-2, 3, -2)})
        EXPECT_GT(nearer(eye), 0.005f) << eye.x << ", " << eye.z;
}

}  // namespace
}  // namespace varuk
