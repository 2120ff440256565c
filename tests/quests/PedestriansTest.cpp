#include "combat/enemies/EnemyBaseClass.h"
#include "core/pools/ObjectPoolManager.h"
#include "quests/npc/Pedestrians.h"
#include "world/clock/ClockTest.h"

namespace varuk {
namespace {

/// An enemy who fights when told to, with no foe to stand apart from.
class TestBrawler : public EnemyBaseClass {
public:
    static void Describe(Type<TestBrawler>& type) { type.Base<EnemyBaseClass>(); }
    bool IsFighting() const override { return fighting; }
    bool fighting = false;
};
VARUK_REGISTER(TestBrawler);

/// A chain of four points along X, the second a stop place that always stops, with walkers that need no
/// navigation: they walk straight at their target.
class PedestriansTest : public ClockTest {
protected:
    void Begin(int npcComplexity) {
        PlayerData_Storage stored = PlayerData_Storage::NewGame();
        stored.npcComplexity = npcComplexity;
        Store(stored);
        ClockTest::Begin(9, R"(
    - {from: Managers/ObjectPoolManager}
    - name: Chain
      PedestrianSystemManager:
        spawnType: SPAWNER
        pedestrianTemplatePath: [test/walker]
        maxSpawnLimit: 3
        waypointObjects: [P1, P2, P3, P4]
        PedestrianParent: Walking
      children:
        - {name: Walking}
        - {name: P1, from: test/point, at: [0, 0, 0], Waypoint: {manager: .., nextWaypoint: P2, isInitialSpawnPoint: true}}
        - {name: P2, from: test/point, at: [4, 0, 0], Waypoint: {manager: .., nextWaypoint: P3, canPedestrianStopHere: true,
           pedestrianStopChance: 100, pedestrianStopRandomDur: [5, 5]}}
        - {name: P3, from: test/point, at: [8, 0, 0], Waypoint: {manager: .., nextWaypoint: P4}}
        - {name: P4, from: test/point, at: [8, 0, 8], Waypoint: {manager: .., nextWaypoint: P1}}
    # Near P2 and P3, but not P1 or P4.
    - {name: Brawl, at: [10, 0, -3], TestBrawler: {}}
    - name: Volume
      at: [30, 0, 0]
      BoxCollider: {size: 4, trigger: true}
      RigidBody: {kinematic: true}
      PedestrianSpawner: {pediSystemManager: Chain, afterKillSpawnPedi: false}
- Template: test/point
  tag: Waypoint
  SphereCollider: {radius: 0.5, trigger: true}
  Waypoint: {}
- Template: test/walker
  tag: Pedestrian
  RigidBody: {kinematic: true}
  CapsuleCollider: {radius: 0.25, height: 1.6, center: [0, 0.8, 0], trigger: true}
  Pedestrian: {walkSpeed: 2, rotationSpeed: 20}
)");
        RunFrames(2);
    }
    static PedestrianSystemManager& Chain() { return *World::Current().FindFirst<PedestrianSystemManager>(); }
    Waypoint& Point(std::string_view name) { return Find<Waypoint>("Chain/" + std::string(name)); }
};

TEST_F(PedestriansTest, NoPeopleChosenMakesNoPoolsAndNothingSpawnsEvenFromAVolume) {
    Begin(0);
    ASSERT_EQ(OfflineDataManager::Instance()->npcComplexity, 0);
    Point("P1").Instatiate_Pedestrian();
    Chain().PlayerEnterArea();
    RunFrames(3);
    EXPECT_FALSE(ObjectPoolManager::Existing()->IsPoolExists("test/walker"));
    EXPECT_EQ(Chain().SpawnedAmount(), 0);
    // A waypoint that enters a spawner volume asks for a walker from a pool that is not there.
    Find("Chain/P3").SetPosition({30, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Chain().SpawnedAmount(), 0);
}

TEST_F(PedestriansTest, WalkersStopAtAFreeStopOneAtATimeAndKeepToTheLimit) {
    Begin(1);
    ASSERT_EQ(Chain().SpawnedAmount(), 1) << "the initial point";
    const Handle<Pedestrian> first = Chain().Spawned()[0];
    EXPECT_EQ(first->Target().Get(), &Find("Chain/P2"));
    EXPECT_EQ(Point("P2").StoppedPedestrian().Get(), &first->GetObject()) << "reserved as it sets out";
    RunSeconds(2.5f);
    EXPECT_FALSE(first->IsMoving());
    EXPECT_NEAR(first->Position().x, 4, 0.1f);

    // The next one finds the stop held, and walks on past it.
    Point("P1").Instatiate_Pedestrian();
    RunFrames();
    const Handle<Pedestrian> second = Chain().Spawned()[1];
    EXPECT_EQ(second->Target().Get(), &Find("Chain/P3"));
    Point("P1").Instatiate_Pedestrian();
    Point("P1").Instatiate_Pedestrian();
    RunFrames();
    EXPECT_EQ(Chain().SpawnedAmount(), 3) << "past the limit";

    // After its wait the first walks on, and the stop is free again.
    RunSeconds(6);
    EXPECT_TRUE(first->IsMoving());
    EXPECT_GT(first->Position().x, 4.5f);
    EXPECT_NE(first->Target().Get(), &Find("Chain/P2"));
    EXPECT_FALSE(Point("P2").StoppedPedestrian());
}

TEST_F(PedestriansTest, AWalkerReturnedWhileStoppedFreesItsStopAndDoesNotWalkOnFromThePool) {
    Begin(1);
    RunSeconds(2.5f);
    const Handle<Pedestrian> walker = Chain().Spawned().at(0);
    ASSERT_FALSE(walker->IsMoving());
    walker->DestroyPedestrian(Chain());
    walker->DestroyPedestrian(Chain());
    EXPECT_EQ(Chain().SpawnedAmount(), 0) << "counted out twice";
    EXPECT_FALSE(Point("P2").StoppedPedestrian());
    EXPECT_FALSE(walker->GetObject().IsActive());
    RunSeconds(4);
    EXPECT_FALSE(walker->IsMoving()) << "its wait ran out in the pool";

    // Leaving the area returns all and frees every stop; entering places the initial ones again.
    Chain().PlayerExitArea();
    Chain().PlayerEnterArea();
    RunFrames();
    EXPECT_EQ(Chain().SpawnedAmount(), 1);
    Chain().PlayerExitArea();
    EXPECT_EQ(Chain().SpawnedAmount(), 0);
    EXPECT_FALSE(Point("P2").StoppedPedestrian());
    Chain().PlayerEnterArea();
    RunFrames();
    EXPECT_EQ(Chain().SpawnedAmount(), 1);
}

TEST_F(PedestriansTest, AFightSendsWalkersOnPastItsPointsAndNoneAppearsThereUntilItEnds) {
    Begin(1);
    RunSeconds(2.5f);
    const Handle<Pedestrian> first = Chain().Spawned().at(0);
    ASSERT_FALSE(first->IsMoving()) << "waits at the stop";
    TestBrawler& brawl = Find<TestBrawler>("Brawl");

    // The one who waits by the fight hurries on past the points near it, and the stop is free again.
    brawl.fighting = true;
    RunSeconds(0.6f);
    EXPECT_TRUE(first->IsMoving());
    EXPECT_EQ(first->Target().Get(), &Find("Chain/P4"));
    EXPECT_FALSE(Point("P2").StoppedPedestrian());
    RunSeconds(5);
    EXPECT_TRUE(first->IsMoving()) << "its old wait does not stop it";

    // Nobody comes out at a point near the fight; one who comes out further off is sent round it.
    Point("P3").Instatiate_Pedestrian();
    RunFrames();
    EXPECT_EQ(Chain().SpawnedAmount(), 1);
    Point("P1").Instatiate_Pedestrian();
    RunFrames();
    ASSERT_EQ(Chain().SpawnedAmount(), 2);
    EXPECT_EQ(Chain().Spawned()[1]->Target().Get(), &Find("Chain/P4"));
    EXPECT_FALSE(Point("P2").StoppedPedestrian());

    // Once it is over, the chain is as it was.
    brawl.fighting = false;
    RunSeconds(0.6f);
    Point("P1").Instatiate_Pedestrian();
    RunFrames();
    ASSERT_EQ(Chain().SpawnedAmount(), 3);
    EXPECT_EQ(Chain().Spawned()[2]->Target().Get(), &Find("Chain/P2"));
}

}  // namespace
}  // namespace varuk
