/*
 * Loads the whole town and checks its borders and its ways by asking for paths from the stall.
 * Places inside must be reached completely, first on the town as loaded and then with a surface of
 * the player's measures added. Points beyond the fences must be reached only in part.
 */
#include "engine/navigation/Navigation.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class TownTest : public WorldTest {
protected:
    // The extra surface is only a template here. It enters the world when a test spawns it, so the
    // scene is first tried without it.
    TownTest() {
        StartWithRealContent(R"(
- Template: test/player-mesh
  at: [3, 0.5, -5]
  NavSurface: {size: [88, 6, 72], settings: {radius: 0.37, height: 2.05, stepHeight: 0.1}}
)");
        The<Scenes>().LoadNow("Town");
    }

    Vec3 PlaceOf(std::string_view path) { return Find(path).Position(); }

    // Uses whatever navigation is in the world at the time of the call, so the same list can be
    // run again after a change.
    void ExpectEveryPlaceInReach() {
        for (const char* place : {"Home/House", "Clinic/Clinic Spawn", "Gym/Gym Floor", "Kiosk/Kiosk Front",
                                  "Alley/Alley Post", "Field/Field Centre", "River/Jetty/Jetty End",
                                  "North Gardens/Playground", "Street Ends/Street West",
                                  "Street Ends/Street East", "Street Ends/Minibus Stop/Minibus Arrival"}) {
            const Vec3 goal = PlaceOf(fmt::format("Scenery/{}", place));
            const NavPath path = Navigation::FindPath(PlaceOf("Scenery/Stall Front"), goal);
            ASSERT_EQ(path.state, PathState::Complete) << place;
            EXPECT_THAT(path.corners.back(), IsNear(goal, 0.8f)) << place;
        }
    }
};

TEST_F(TownTest, EveryPlaceCanBeReachedFromTheStall) {
    ExpectEveryPlaceInReach();

    SCOPED_TRACE("for the player, who is wider and taller and cannot step up");
    Spawn("test/player-mesh");
    ExpectEveryPlaceInReach();

    for (Vec3 riverBed : {Vec3(42, -1.9f, 20), Vec3(42, -1.9f, -20)}) {
        // The river bed must itself be walkable, so that the path tells whether there is a way out
        // from a depth of 1.9.
        ASSERT_TRUE(Navigation::Sample(riverBed, 0.3f));
        EXPECT_EQ(Navigation::FindPath(riverBed, PlaceOf("Scenery/Stall Front")).state, PathState::Complete);
    }
}

TEST_F(TownTest, NoPathLeavesTheTown) {
    // The ground goes on behind the fences, so a gap in one would let a path through.
    const Vec3 outside[] = {{-39, 0, 0},   {-34, 0, 16},    {-20, 0, 28.5f}, {20, 0, 28.5f},
                            {43.5f, 0, 0}, {10, 0, -39.2f}, {-22, 0, -36},   {-32, 0, -14}};
    for (Vec3 point : outside) {
        SCOPED_TRACE(testing::PrintToString(point));
        // Shows that there is mesh at the point. Only then does a partial path mean that a barrier
        // stands between, and not merely that there was nothing to walk on.
        ASSERT_TRUE(Navigation::Sample(point, 0.3f));
        EXPECT_EQ(Navigation::FindPath(PlaceOf("Scenery/Stall Front"), point).state, PathState::Partial);
    }
}

}  // namespace
}  // namespace varuk
