/*
 * Checks the parts that bosses are built from: the skill timer and skill choice of BossBaseClass,
 * the ground marker that charges or ticks, the pooled projectiles and the animation driver.
 * RecordingBoss takes the place of a real kind and notes which skill routine was called. The other
 * fixtures spawn a small template in their constructor and keep handles to it, so that a test
 * begins with its objects ready. An area shot joins two of the parts: where it arrives it opens
 * the marker, which then finds out whether the target is inside.
 */
#include "combat/bosses/AnimationControllerBoss.h"
#include "combat/bosses/BossBaseClass.h"
#include "combat/bosses/BossProjectiles.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

/// A boss that only records which skill routine ran.
class RecordingBoss : public BossBaseClass {
public:
    static void Describe(Type<RecordingBoss>& type) { type.Base<BossBaseClass>(); }
    void SkillJumpSmash() override { cast.push_back(SkillType::JumpSmash); }
    void SkillAreaDOT() override { cast.push_back(SkillType::AreaDOT); }
    void SkillProjectileDOT() override { cast.push_back(SkillType::ProjectileDOT); }
    void SkillCharge() override { cast.push_back(SkillType::Charge); }
    // Only arms the timer. The wait runs down in OnFrame, without which CanCastSkill would stay
    // false.
    void Start() { StartSkillTimer(); }
    std::vector<SkillType> cast;

private:
    void OnFrame() override { SkillTimerCountdown(); }
};
VARUK_REGISTER(RecordingBoss);

class BossBaseTest : public WorldTest {
protected:
    // Can use `world` in its initialiser because the base class is built before this member.
    RecordingBoss& boss = world->Create("Boss").Add<RecordingBoss>();
};

TEST_F(BossBaseTest, TheSkillTimerRaisesTheCastWhenItRunsOutAndRollsWithinItsRange) {
    // Set before Start, so that the armed wait is exactly 2 s: no cast at 1.9 s, a cast at 2.1 s.
    boss.skillTimerRange = {2, 2};
    EXPECT_EQ(boss.GetSkillTimer(), 2) << "equal ends give a fixed wait";
    boss.Start();
    RunSeconds(1.9f);
    EXPECT_FALSE(boss.CanCastSkill());
    RunSeconds(0.2f);
    EXPECT_TRUE(boss.CanCastSkill());

    boss.skillTimerRange = {3, 5};
    // The wait is random, so many rolls are checked against the range, both ends included.
    for (int roll = 0; roll < 50; ++roll) {
        const float wait = boss.GetSkillTimer();
        EXPECT_GE(wait, 3);
        EXPECT_LE(wait, 5);
    }
}

TEST_F(BossBaseTest, ChoosesAtRandomFromItsListOrInOrderWrappingAfterTheLastStep) {
    // With one entry a random choice has a single outcome, which keeps this check free of chance.
    boss.skills = {{.type = SkillType::Charge}};
    for (int roll = 0; roll < 10; ++roll) EXPECT_EQ(boss.ChooseASkill(), SkillType::Charge);

    boss.skills = {{.type = SkillType::JumpSmash}, {.type = SkillType::AreaDOT}};
    boss.useSequencialSkillCast = true;
    boss.skillCastSequence.sequences = {SkillType::JumpSmash, SkillType::AreaDOT, SkillType::JumpSmash};
    std::vector<SkillType> chosen;
    std::vector<bool> finished;
    // Five steps over a sequence of three: the fourth choice is the first entry again.
    // isSequenceFinish turns true with the third choice and stays true after the wrap, so it says
    // that the sequence has been run through once, not that it stands at its end.
    for (int step = 0; step < 5; ++step) {
        chosen.push_back(boss.ChooseASkill());
        finished.push_back(boss.CastSequence().isSequenceFinish);
    }
    EXPECT_EQ(chosen, (std::vector{SkillType::JumpSmash, SkillType::AreaDOT, SkillType::JumpSmash,
                                   SkillType::JumpSmash, SkillType::AreaDOT}));
    EXPECT_EQ(finished, (std::vector{false, false, true, true, true}));
}

TEST_F(BossBaseTest, DispatchesEachSkillTypeToItsRoutineAndReadsTheFirstEntryOfAType) {
    // Five types go in and four records come out: Undefined calls no routine and does no harm.
    for (const SkillType type : {SkillType::Undefined, SkillType::JumpSmash, SkillType::AreaDOT,
                                 SkillType::ProjectileDOT, SkillType::Charge})
        boss.CastSkill(type);
    EXPECT_EQ(boss.cast, (std::vector{SkillType::JumpSmash, SkillType::AreaDOT, SkillType::ProjectileDOT,
                                      SkillType::Charge}));

    // Two entries of the same type, told apart by their durations: 1 comes back, not 9, so a later
    // duplicate is ignored.
    boss.skills = {{.type = SkillType::Charge, .needChargeToCast = true, .castingDuration = 1},
                   {.type = SkillType::Charge, .castingDuration = 9}};
    EXPECT_EQ(boss.GetSkillConfig(SkillType::Charge)->castingDuration, 1);
    EXPECT_TRUE(boss.IsChargableSkill(SkillType::Charge));
    EXPECT_FALSE(boss.IsChargableSkill(SkillType::JumpSmash)) << "a type without an entry";
    EXPECT_EQ(boss.GetSkillConfig(SkillType::JumpSmash), nullptr);
}

class AOETargetVisualTest : public WorldTest {
protected:
    AOETargetVisualTest() {
        Start(R"(
- Template: marker
  AOETargetVisual: {AOEVisual: Circle, chargingVisual: Circle/Fill}
  children:
    - {name: Circle, children: [{name: Fill}]}
)");
        marker = Spawn("marker").Get<AOETargetVisual>();
        marker->target = &world->Create("Player");
        marker->onTargetInsideAOE.Add(marker, [this] { ++hits; });
    }
    void PlaceTarget(float x) { marker->target->SetPosition({x, 0, 0}); }

    Handle<AOETargetVisual> marker;
    int hits = 0;
};

TEST_F(AOETargetVisualTest, AChargeFillsOverItsTimeThenTestsOnceAndTheEdgeIsOutside) {
    // Two lengths show that the fill follows the share of the time that has passed: 0.25 s of 0.5
    // and 1.5 s of 3 both give a half.
    for (const float seconds : {0.5f, 3.0f}) {
        PlaceTarget(2);
        marker->InitializeAOETarget(2);
        // InitializeAOETarget drops the listeners of the opening before, so this one has to be
        // added after it each time. Added earlier, it would be gone before the test for the
        // target.
        marker->onTargetInsideAOE.Add(marker, [this] { ++hits; });
        hits = 0;
        // Stays open for 1 s after a charge of `seconds`, and tests once at the end of the charge
        // instead of ticking.
        marker->ExecuteAOE(1, true, seconds, false);
        RunSeconds(seconds / 2);
        EXPECT_NEAR(marker->Fill(), 0.5f, 0.05f) << seconds;
        EXPECT_NEAR(Find("Circle/Fill").LocalScale().x, 0.5f, 0.05f);
        RunSeconds(seconds / 2 + 0.05f);
        EXPECT_EQ(hits, 0) << "exactly at the radius is outside";
        EXPECT_TRUE(marker->IsOpen()) << "it stays a second after the test";
        RunSeconds(1);
        EXPECT_FALSE(marker->IsOpen());
    }
    // A hundredth inside the radius of 2 is enough, and one charge gives one hit.
    PlaceTarget(1.99f);
    marker->InitializeAOETarget(2);
    marker->onTargetInsideAOE.Add(marker, [this] { ++hits; });
    marker->ExecuteAOE(1, true, 0.5f, false);
    RunSeconds(0.6f);
    EXPECT_EQ(hits, 1);
}

TEST_F(AOETargetVisualTest, AnOverTimeAreaTicksAtOnceThenEachSecondAndReopeningHurtsOncePerTick) {
    PlaceTarget(0.5f);
    marker->InitializeAOETarget(1);
    marker->onTargetInsideAOE.Add(marker, [this] { ++hits; });
    // No charge, 5 s open, ticking: hits at 0, 1, 2, 3 and 4 s make five, and the area closes at 5
    // s without a sixth.
    marker->ExecuteAOE(5, false, 0, true);
    RunFrames(1);
    EXPECT_EQ(hits, 1);
    RunSeconds(5.1f);
    EXPECT_EQ(hits, 5);
    EXPECT_FALSE(marker->IsOpen());

    hits = 0;
    int closed = 0;
    marker->InitializeAOETarget(1);
    marker->onTargetInsideAOE.Add(marker, [this] { ++hits; });
    marker->ExecuteAOE(5, false, 0, true);
    // Opened again while the first run is still going. The new run replaces it: 1.5 s holds ticks
    // at 0 and 1 s, so two hits, where a surviving first listener would have doubled them.
    marker->InitializeAOETarget(1);
    marker->onTargetInsideAOE.Add(marker, [this] { ++hits; });
    marker->ExecuteAOE(1.5f, false, 0, true, [&closed] { ++closed; });
    RunSeconds(2);
    EXPECT_EQ(hits, 2) << "the listener of the first opening is gone";
    EXPECT_EQ(closed, 1);
}

class ProjectileTest : public WorldTest {
protected:
    // Each pool holds a single projectile under an inactive root, so taking one empties the pool.
    ProjectileTest() {
        Start(R"(
- Template: boss
  ProjectileManager: {activeRoot: Active, projectileRoot: Free, aoeProjectileRoot: Free Areas}
  children:
    - name: Active
    - name: Free
      active: false
      children: [{name: Shot, Projectile: {visual: Look}, children: [{name: Look}]}]
    - name: Free Areas
      active: false
      children: [{name: Area Shot, AOEProjectile: {visual: Look}, children: [{name: Look}]}]
    - {name: Muzzle, at: [0, 1, 0]}
    - {name: Marker, at: [0, 0.05, 0], AOETargetVisual: {}}
)");
        boss = &Spawn("boss");
        pool = boss->Get<ProjectileManager>();
        player = &world->Create("Player");
    }

    Object* boss = nullptr;
    Handle<ProjectileManager> pool;
    Object* player = nullptr;
};

TEST_F(ProjectileTest, AShotHitsWhenItPassesNearItsTargetAndMissesPastItsRange) {
    player->SetPosition({0, 1, 4});
    const Handle<Object> shot = pool->GetProjectile();
    ASSERT_TRUE(shot);
    EXPECT_FALSE(pool->HasFreeProjectile());
    std::vector<std::string> calls;
    shot->Get<Projectile>()->ShotProjectile([&] { calls.push_back("hit"); }, [&] { calls.push_back("miss"); },
                                            Find("Muzzle"), player, 10, 5, 0);
    RunSeconds(0.3f);
    // At speed 5 the shot has flown 1.5 by now, so a target moved to z 2.2 is still ahead of it.
    // The line passes 0.3 to the side, which is near enough to hit.
    player->SetPosition({0.3f, 1, 2.2f});
    RunSeconds(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"hit"}) << "it keeps its line; the target stepped into it";
    EXPECT_FALSE(shot->Get<Projectile>()->IsShooted());

    calls.clear();
    player->SetPosition({0, 1, 4});
    // The same shot is fired again with a range of 3, so it ends short of the target at z 4. At
    // speed 5 that takes 0.6 s, well within the second that is run.
    shot->Get<Projectile>()->ShotProjectile([&] { calls.push_back("hit"); }, [&] { calls.push_back("miss"); },
                                            Find("Muzzle"), player, 3, 5, 0);
    player->SetPosition({5, 1, 4});
    RunSeconds(1);
    EXPECT_EQ(calls, std::vector<std::string>{"miss"});
    pool->ReturnProjectileToPool(*shot);
    EXPECT_TRUE(pool->HasFreeProjectile());

    player->SetPosition({0, 1, 0});
    // Muzzle and target are at the same point, so there is no direction between them to normalise.
    // What remains is the last argument, the upward lift of 0.35, rather than an invalid vector.
    shot->Get<Projectile>()->ShotProjectile({}, {}, Find("Muzzle"), player, 10, 5, 0.35f);
    EXPECT_EQ(shot->Get<Projectile>()->Direction(), Vec3(0, 0.35f, 0)) << "a target on the muzzle";
}

TEST_F(ProjectileTest, AnAreaShotOpensTheMarkerWhereTheTargetStoodAndGoesBackToItsPool) {
    player->SetPosition({0, 0, 6});
    const Handle<Object> shot = pool->GetAOEProjectile();
    ASSERT_TRUE(shot);
    int inside = 0;
    const auto marker = Find("Marker").Get<AOETargetVisual>();
    // So fast that a frame carries it well past the point.
    shot->Get<AOEProjectile>()->ShotAOEProjectile(
        {}, [&] { ++inside; }, 1.5f, 3, player, Find("Muzzle"), marker, 200);
    // Moved after the shot was fired, to 3 away from the aimed point and so outside the radius of
    // 1.5.
    player->SetPosition({0, 0, 9});
    RunFrames(3);
    EXPECT_TRUE(marker->IsOpen());
    // The x and z are those of the target when the shot was fired, z 6 and not 9; the height is
    // the marker's own 0.05.
    EXPECT_THAT(marker->Position(), IsNear(Vec3(0, 0.05f, 6), 1e-4f));
    // Unlike the plain shot above, this one is back in its pool without a call from the test.
    EXPECT_TRUE(pool->HasFreeAOEProjectile());
    EXPECT_EQ(inside, 0) << "the target left the point";
    // Back inside, 0.5 from the centre. The tick on opening missed him, and the one a second later
    // counts.
    player->SetPosition({0.5f, 0, 6});
    RunSeconds(1.1f);
    EXPECT_EQ(inside, 1);
}

class AnimationControllerBossTest : public WorldTest {
protected:
    AnimationControllerBossTest() {
        Start(R"(
- Clip: stand
  length: 1
- Clip: NPC Enemy Flinched
  length: 0.6
- AnimationGraph: boss
  floats: {moveSpeed: 0, AttackType: 0}
  bools: {isAttack: false, isStunned: false}
  triggers: [Flinched]
  layers:
    - states: [{name: Stand, clip: stand}, {name: Flinch, clip: NPC Enemy Flinched}]
    - {weight: 0, states: [{name: None}]}
- Template: boss
  AnimationControllerBoss: {animator: Body, skinnedMeshRenderer: Body}
  children: [{name: Body, Animator: {graph: boss}}]
)");
        driver = Spawn("boss").Get<AnimationControllerBoss>();
    }
    Handle<AnimationControllerBoss> driver;
};

TEST_F(AnimationControllerBossTest, BlendsMovementSwellsTheBodyAndReadsClipLengths) {
    Animator& body = Find<Animator>("Body");
    // The speed blends towards 2 over time, so the attack that starts 0.2 s later catches it part
    // of the way.
    driver->SetMoveState(2);
    RunSeconds(0.2f);
    driver->SetAttacking(true, 1);
    RunSeconds(0.3f);
    EXPECT_GT(body.GetFloat("moveSpeed"), 0);
    EXPECT_LT(body.GetFloat("moveSpeed"), 2) << "an attack stops the blend where it is";
    EXPECT_EQ(body.LayerWeight(1), 1);
    EXPECT_EQ(body.GetFloat("AttackType"), 1);

    // The swelling is cut off before it is complete. On release the weight goes to its top and
    // shrinks from there, so one frame later it is larger than before.
    driver->SetBuffedBody(true);
    RunSeconds(0.75f);
    const float halfway = driver->BuffedWeight();
    EXPECT_GT(halfway, 20);
    driver->SetBuffedBody(false);
    RunFrames(1);
    EXPECT_GT(driver->BuffedWeight(), halfway) << "it shrinks from the fullest";
    RunSeconds(1.6f);
    EXPECT_EQ(driver->BuffedWeight(), 0);
    EXPECT_THAT(Find("Body").LocalScale(), IsNear(Vec3(1), 1e-5f));

    EXPECT_EQ(driver->GetAnimationDuration("NPC Enemy Flinched"), 0.6f);
    // An unknown or empty clip name gives a length of 0 and not a failure.
    EXPECT_EQ(driver->GetAnimationDuration("no such clip"), 0);
    EXPECT_EQ(driver->GetAnimationDuration(""), 0);
}

}  // namespace
}  // namespace varuk
