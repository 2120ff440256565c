/*
 * Stages a walled or cluttered yard from YAML, then asks Navigation for points and paths or lets
 * agents walk and looks where they end up. Colliders shape the walkable mesh and obstacles cut
 * holes into it while the scene runs, which agents under way have to notice by themselves. Most
 * expectations are distances worked out from the staged sizes plus the clearance of about 0.3
 * metres that the mesh keeps from walls. Time passes only through RunFrames() and RunSeconds(), so
 * whatever is asked between two calls shows the state at that instant.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "support/PhysicsTest.h"

namespace varuk {
namespace {

/// A yard of 24 by 24 metres.
class NavigationTest : public PhysicsTest {
protected:
    // The yard is centred on the origin and reaches from -12 to 12 in x and z. `objects` continues
    // the same YAML list, so its entries need the same indent of two blanks.
    void StageYard(const std::string& objects = "", std::uint64_t seed = 1) {
        Stage("  - {name: Surface, NavSurface: {size: [24, 20, 24]}}\n" + objects, seed);
    }

    // The object is put in its place before it becomes an agent, so the agent starts out from
    // `at`.
    NavAgent& AddAgent(Vec3 at) {
        Object& object = world->Create("Agent");
        object.SetPosition(at);
        return object.Add<NavAgent>();
    }
};

// A wall across the yard, with doorways at x = 0 and x = 8.
const std::string kWall = R"(
  - {name: West, at: [-6.5, 1.5, 0], BoxCollider: {size: [12, 3, 0.2]}}
  - {name: Middle, at: [4, 1.5, 0], BoxCollider: {size: [7, 3, 0.2]}}
  - {name: East, at: [10.5, 1.5, 0], BoxCollider: {size: [4, 3, 0.2]}}
  - {name: Door, at: [0, 1, 0], active: false, NavObstacle: {size: [1, 2, 0.2]}}
  - {name: Side Door, at: [8, 1, 0], active: false, NavObstacle: {radius: 0.5}}
)";

TEST_F(NavigationTest, MeshComesFromSolidSceneryOnItsLayers) {
    StageYard(R"(
  - {name: House, at: [-6, 2, -6], BoxCollider: {size: 4}}
  - {name: Pillar, at: [6, 2, -6], CapsuleCollider: {radius: 1, height: 6}}
  - {name: Stage, at: [6, 0.53, 6], MeshCollider: {model: slab}}
  - {name: Zone, at: [-2, 1, 0], BoxCollider: {trigger: true, size: 2}}
  - {name: Prop, at: [0, 1, 0], layer: Props, BoxCollider: {size: 2}}
  - {name: Cart, at: [2, 1, 0], RigidBody: {kinematic: true}, BoxCollider: {size: 2}}
)");
    // The line leads through the trigger, the prop on another layer and the kinematic cart. If any
    // of them shaped the mesh, the path would need more than its two ends.
    const NavPath straight = Navigation::FindPath({-9, 0, 0.3f}, {9, 0, -0.3f});
    EXPECT_EQ(straight.state, PathState::Complete);
    EXPECT_THAT(straight.corners,
                testing::ElementsAre(IsNear(Vec3(-9, 0, 0.3f), 1e-3f), IsNear(Vec3(9, 0, -0.3f), 1e-3f)));

    // The house covers x and z from -8 to -4, so its walls are 2 metres from this point. With the
    // clearance added, the nearest ground is out of reach.
    EXPECT_FALSE(Navigation::Sample({-6, 0, -6}, 2));
    // One metre from the wall at x = -4, and the clearance puts the nearest ground at -3.7.
    EXPECT_THAT(Navigation::Sample({-5, 0, -6}, 2).value(), IsNear(Vec3(-3.7f, 0, -6), 0.15f));
    EXPECT_FALSE(Navigation::Sample({6, 0, -6}, 1));
    EXPECT_THAT(Navigation::Sample({6, 2, 6}, 1).value(), IsNear(Vec3(6, 1.03f, 6), 1e-3f));
    // A start off the mesh gives no path at all, whereas a goal far outside, as below, gives one
    // to the nearest rim.
    EXPECT_FALSE(Navigation::FindPath({50, 0, 0}, {0, 0, 0}));

    const NavPath far = Navigation::FindPath({0, 0, 0}, {500, 0, 0});
    EXPECT_THAT(far.corners.back(), IsNear(Vec3(12, 0, 0), 0.3f));
    // The goal is on top of the stage, which is too high to step onto. The path is partial and
    // ends on the ground beside it.
    const NavPath cutOff = Navigation::FindPath({0, 0, 0}, {6, 1, 7});
    EXPECT_EQ(cutOff.state, PathState::Partial);
    EXPECT_THAT(cutOff.corners.back(), IsNear(Vec3(6, 0, 8.3f), 0.15f));
}

TEST_F(NavigationTest, ObstacleIsCutTightlyWhereverItGoes) {
    StageYard("  - {name: Bench, at: [0, 0.25, 0], BoxCollider: {size: [4, 0.5, 0.5]}, NavObstacle: {}}");
    Object& bench = Find("Bench");
    // The tiny reach makes this a test of the point itself and not of its surroundings.
    const auto isFree = [](Vec3 point) { return Navigation::Sample(Flat(point), 0.01f).has_value(); };
    // Turned flat, at a slant, and tipped over its long axis. The bench has a square section, so
    // the same distances hold in each pose.
    for (const Vec3& turn : {Vec3(0, 0, 0), Vec3(0, 35, 0), Vec3(90, -60, 0)}) {
        const Vec3 before = bench.Position();
        bench.SetPose(before + Vec3(3, 0, 3), FromEuler(turn));
        const Vec3 along = bench.Right(), across = glm::cross(along, kUp);
        // No frame is run after the move: the old place must be free and the new one cut as soon
        // as someone asks.
        EXPECT_TRUE(isFree(before));
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            // The bench is 0.25 metres deep to either side, so with the clearance its cut ends
            // near 0.55. The points at 0.3 and 0.7 lie on both sides of that border.
            EXPECT_FALSE(isFree(bench.Position() + along * x + across * 0.3f)) << turn.y << " " << x;
            EXPECT_TRUE(isFree(bench.Position() + along * x + across * 0.7f)) << turn.y << " " << x;
        }
    }
    const Vec3 last = bench.Position();
    bench.Destroy();
    // Destroy() is followed by a frame before the mesh is asked again.
    RunFrames();
    EXPECT_TRUE(isFree(last));
}

TEST_F(NavigationTest, AgentIsReroutedByObstaclesSwitchedOnAndOff) {
    StageYard(kWall);
    NavAgent& agent = AddAgent({0, 0, -6});
    ASSERT_TRUE(agent.SetDestination({0, 0, 6}));
    EXPECT_NEAR(agent.RemainingDistance(), 12, 0.01f);
    RunSeconds(0.5f);

    // Shuts the doorway in front of the agent, which leaves the one at x = 8. From the start that
    // way is about 2 * sqrt(8² + 6²) = 20 metres long, and the half second already walked takes
    // off a little.
    Find("Door").SetActive(true);
    EXPECT_GT(agent.RemainingDistance(), 18);
    // Runs until the agent crosses the wall, with 600 frames as a limit in case it never does.
    for (int frame = 0; frame < 600 && agent.Position().z < 0; ++frame) RunFrames();
    EXPECT_NEAR(agent.Position().x, 8, 0.3f);
    RunSeconds(5);
    EXPECT_THAT(agent.Position(), IsNear(Vec3(0, 0, 6), 0.02f));

    // Both doorways are shut now. The agent goes as near as it can and stops at the wall: 0.1 for
    // half its thickness and 0.3 clearance give z = 0.4.
    Find("Side Door").SetActive(true);
    agent.SetDestination({3, 0, -6});
    RunSeconds(5);
    EXPECT_EQ(agent.GetPathState(), PathState::Partial);
    EXPECT_THAT(agent.Position(), IsNear(Vec3(3, 0, 0.4f), 0.15f));
    // No new destination is set. The agent has to remember the old one and set off again once the
    // way is open.
    Find("Door").SetActive(false);
    RunSeconds(6);
    EXPECT_THAT(agent.Position(), IsNear(Vec3(3, 0, -6), 0.02f));
}

TEST_F(NavigationTest, AgentKeepsItsPaceTurnsStopsAndFollowsTheTimeScale) {
    StageYard();
    NavAgent& agent = AddAgent({-10, 0, 0});
    agent.SetSpeed(2);
    agent.SetAcceleration(4);
    agent.SetAngularSpeed(90);
    agent.SetStoppingDistance(1);
    agent.SetDestination({10, 0, 0});
    RunSeconds(0.25f);
    // A quarter second at 4 m/s² gives 1 m/s, and at 90 degrees a second a turn of about 22
    // degrees.
    EXPECT_THAT(agent.Velocity(), IsNear(Vec3(1, 0, 0), 0.01f));
    EXPECT_NEAR(agent.GetObject().Euler().y, 22, 2);
    RunSeconds(1);

    const auto covered = [&](float seconds) {
        const float before = agent.Position().x;
        RunSeconds(seconds);
        return agent.Position().x - before;
    };
    // Half a second at 2 m/s covers as many metres as the scale says. The 1 comes last, so that
    // the steps below run at normal pace.
    for (const float scale : {0.0f, 0.5f, 4.0f, 1.0f}) {
        Time::SetScale(scale);
        EXPECT_NEAR(covered(0.5f), scale, 0.01f);
    }
    agent.SetStopped(true);
    // Braking from 2 m/s at 4 m/s² takes 2² / (2 * 4) = 0.5 metres.
    EXPECT_NEAR(covered(2), 0.5f, 0.05f);
    agent.SetStopped(false);
    RunSeconds(8);
    // The stopping distance of 1 keeps it from the goal at x = 10.
    EXPECT_THAT(agent.Position(), IsNear(Vec3(9, 0, 0), 0.01f));
    EXPECT_THAT(agent.Velocity(), IsNear(Vec3(), 1e-3f));
    EXPECT_NEAR(agent.GetObject().Euler().y, 90, 0.1f);
}

TEST_F(NavigationTest, AgentChasesAMovingGoalWithItsFeetOnTheGround) {
    StageYard(R"(
  - {name: Kerb, at: [-5, 0, 0], BoxCollider: {size: [2, 0.27, 24]}}
  - {name: Ramp, at: [5, 0.9, 0], turn: [0, 0, 15], BoxCollider: {size: [10, 0.2, 24]}}
)");
    NavAgent& agent = AddAgent({-10, 0, 0});
    Vec3 goal{-8, 1, 0};
    for (int frame = 0; frame < 420; ++frame) {
        goal = MoveTowards(goal, {8, 2.5f, 3}, 3 * kFrame);
        // A new destination each frame must not hold the agent up. The goal floats above the
        // ground, which is why the end compares flat positions.
        ASSERT_TRUE(agent.SetDestination(goal));
        RunFrames();
        // A ray from one metre above the feet travels exactly 1 when they touch the ground, more
        // when they hover and less when they sink in.
        ASSERT_NEAR(Physics::Raycast({agent.Position() + kUp, -kUp}).distance, 1, 1e-3f)
            << agent.Position().x;
    }
    EXPECT_THAT(Flat(agent.Position()), IsNear(Flat(goal), 0.3f));
}

TEST_F(NavigationTest, AgentsFeetFollowGroundThatMovesUnderTheirPath) {
    StageYard("  - {name: Mat, at: [0, 0.03, 9], BoxCollider: {size: [3, 0.06, 2]}}");
    NavAgent& agent = AddAgent({-8, 0, 0});
    // Walks until within 0.1 metres of the goal or for 480 frames. An ASSERT that fails in here
    // ends this walk, not the test.
    const auto walk = [&](Vec3 goal) {
        ASSERT_TRUE(agent.SetDestination(goal));
        for (int frame = 0; frame < 480 && glm::distance(Flat(agent.Position()), Flat(goal)) > 0.1f;
             ++frame) {
            RunFrames();
            ASSERT_NEAR(Physics::Raycast({agent.Position() + kUp, -kUp}).distance, 1, 1e-3f)
                << agent.Position().x;
        }
    };
    walk({8, 0, 0});
    // The same path again, over a mat that now lies across it.
    Find("Mat").SetPosition({0, 0.03f, 0});
    walk({-8, 0, 0});
    // With the mat gone again, the feet must not keep the height they had on it.
    Find("Mat").SetPosition({0, 0.03f, 9});
    walk({8, 0, 0});
}

TEST_F(NavigationTest, AgentsPassEachOtherAndTheLesserMakesWay) {
    // b keeps its default priority. With 50 agent a has to swerve, with 10 it walks straight on
    // and leaves that to b: the lower number goes first.
    for (const int priority : {50, 10}) {
        StageYard();
        NavAgent& a = AddAgent({-5, 0, 0});
        NavAgent& b = AddAgent({5, 0, 0});
        a.SetAvoidancePriority(priority);
        // Both goals are set before a frame runs, so each is the other's starting place.
        a.SetDestination(b.Position());
        b.SetDestination(a.Position());
        float nearest = kInfinity, swerve = 0;
        for (int frame = 0; frame < 360; ++frame) {
            RunFrames();
            nearest = std::min(nearest, glm::distance(a.Position(), b.Position()));
            swerve = std::max(swerve, std::abs(a.Position().z));
        }
        EXPECT_GT(nearest, 0.45f) << priority;
        // One check for both rounds: a must stay on its line with priority 10 and must leave it
        // with 50.
        EXPECT_EQ(swerve < 0.01f, priority == 10);
        EXPECT_THAT(a.Position(), IsNear(Vec3(5, 0, 0), 0.02f));
        EXPECT_THAT(b.Position(), IsNear(Vec3(-5, 0, 0), 0.02f));
    }
}

TEST_F(NavigationTest, TwoCrowdsGetThroughOneDoorwayPastSomeoneStandingInIt) {
    StageYard(kWall);
    // Stands in the doorway at x = 0, with the number that yields least.
    AddAgent({0, 0, 0}).SetAvoidancePriority(0);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 12; ++i) {
        // Two rows of six, at x from -3 to 2: i = 5 gives x = -1, z = 4. Each goes to the point
        // opposite the origin, here (1, 0, -4), so the rows must cross.
        NavAgent& agent = *agents.emplace_back(&AddAgent({i / 2 - 3, 0, i % 2 ? 4 : -4}));
        agent.SetSpeed(1.75f);
        agent.SetAvoidancePriority(Random::Range(0, 99));
        agent.SetDestination(-agent.Position());
    }
    RunSeconds(20);
    for (const NavAgent* agent : agents) EXPECT_THAT(agent->Position(), IsNear(*agent->Destination(), 0.05f));
}

TEST_F(NavigationTest, AgentIsSwitchedWarpedAndOutlivesItsMesh) {
    StageYard("  - {name: Stool, at: [5, 0.2, 5], NavObstacle: {radius: 0.3}}");
    NavAgent& agent = AddAgent({0, 0, 0});
    // Without this the agent would go with its scene when "Empty" is loaded below.
    agent.GetObject().KeepAcrossScenes();
    agent.SetDestination({9, 0, 0});
    EXPECT_TRUE(agent.Warp({-5, 0.4f, 0}));
    EXPECT_THAT(agent.Position(), IsNear(Vec3(-5, 0, 0), 1e-3f));
    // Warping keeps the destination, so 14 metres are left from -5 to 9.
    EXPECT_NEAR(agent.RemainingDistance(), 14, 0.01f);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({9, 0, 0}));
    // Moved while switched off, onto the stool's cut, where there is no mesh to stand on.
    agent.GetObject().SetPosition({5, 0, 5});
    RunSeconds(1);
    agent.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(agent.Position(), IsNear(Vec3(5, 0, 5), 0.1f)) << "it gets off the stool without a jump";
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(agent.Position(), Vec3(5, 0, 5)), 0.5f, 0.15f);

    agent.SetDestination({-9, 0, 0});
    RunSeconds(1);
    The<Scenes>().LoadNow("Empty");
    // Without a mesh the agent stays exactly where it is, but it keeps its destination and walks
    // on when the yard is back.
    const Vec3 stranded = agent.Position();
    RunSeconds(1);
    EXPECT_EQ(agent.Position(), stranded);
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_EQ(agent.RemainingDistance(), kInfinity);
    The<Scenes>().LoadNow("Test");
    RunSeconds(6);
    EXPECT_THAT(agent.Position(), IsNear(Vec3(-9, 0, 0), 0.02f));
}

TEST_F(NavigationTest, TwoRunsWithOneSeedAgreeToTheBit) {
    const auto run = [&](std::uint64_t seed) {
        StageYard(kWall, seed);
        // Within 9 metres of the middle, so well inside the yard.
        const auto somewhere = [] { return Flat(Random::InsideUnitSphere()) * 9.0f; };
        for (int i = 0; i < 30; ++i) {
            Object& crate = AddBox(Random::InsideUnitSphere() + Vec3(0, 2 + i / 3.0f, 4), Vec3(0.6f));
            crate.Add<RigidBody>();
            // Of the 30 crates three, 0, 10 and 20, also cut the mesh while they tumble. Every
            // third round adds an agent, ten in all.
            if (i % 10 == 0) crate.Add<NavObstacle>();
            if (i % 3 == 0) AddAgent(somewhere()).SetDestination(somewhere());
        }
        RunSeconds(4);
        std::vector<Vec3> places;
        for (const Object* object : world->Roots()) places.push_back(object->Position());
        return places;
    };
    const std::vector<Vec3> first = run(7);
    // A different seed must change the outcome, or the equality below would prove nothing. Running
    // it in between also shows that nothing of one run leaks into the next.
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
}

}  // namespace
}  // namespace varuk
