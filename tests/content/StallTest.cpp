/*
 * Builds small scenes around the stall, lays a navigation mesh over them and questions that mesh.
 * The first test asks for complete paths to work places, rooms and the corners of dining floors.
 * The second samples single spots before and after objects are switched on, to see that they cut
 * into a mesh made without them. In both, the content has to be started and the scene loaded
 * before anything is looked up.
 */
#include "engine/navigation/Navigation.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using StallTest = WorldTest;

TEST_F(StallTest, ThePlayerFitsThroughToEveryWorkPlaceAndIntoEveryRoom) {
    // With a radius of 0.37 the mesh closes any gap narrower than about 0.74, and a step higher
    // than 0.1 is a barrier.
    StartWithRealContent(R"(
- Scene: Plot Alone
  objects:
    - {name: Stall, from: town/stall}
    - {name: Home, from: town/home}
    - {name: Mesh, at: [0, 1, 16], NavSurface: {size: [20, 4, 21], settings: {radius: 0.37, height: 2.05, stepHeight: 0.1}}}
)");
    The<Scenes>().LoadNow("Plot Alone");

    // Each place is given in the space of a prop.
    const std::pair<const char*, Vec3> places[] = {
        {"Stall/Kitchen/Rice Rack", {0, 0, -0.85}},
        {"Stall/Kitchen/Cooler Box/Staff Place", {}},
        {"Stall/Kitchen/Assembling Table/Staff Place", {}},
        {"Stall/Kitchen/Sambal Table/Staff Place", {}},
        {"Stall/Takeaway Counter/Staff Place", {}},
        {"Stall/Report Table", {0, 0, -0.85}},
        {"Stall/Delivery Spot", {}},
        {"Stall/Area 2/Dining Floor", {}},
        {"Stall/Area 3/Dining Floor", {}},
        {"Stall/Area 4/Dining Floor", {}},
        {"Home/House/Bed/Waking Place", {}},
        {"Home/House/PC", {0, 0, -0.9}},
        {"Home/House/Toilet", {0, 0, -0.9}},
    };
    for (const auto& [prop, offset] : places) {
        // The offset is turned with the prop but not scaled, so it stays in metres: for a prop
        // turned half round, -0.85 along z becomes +0.85 in the world.
        const Vec3 goal = Find(prop).Position() + Find(prop).Rotation() * offset;
        const NavPath path = Navigation::FindPath({0.5f, 0, 6}, goal);
        // Stops here on failure, because the next check reads the last corner, which a failed path
        // may not have. The state tells that the way is unbroken, the last corner how near it
        // comes.
        ASSERT_EQ(path.state, PathState::Complete) << prop;
        EXPECT_THAT(path.corners.back(), IsNear(goal, 0.25f)) << prop;
    }

    // Customers walk to their seats until they are within a metre, and a seat may stand anywhere on a dining
    // floor.
    for (const char* floor : {"Stall/Area 1/Dining Floor", "Stall/Area 2/Dining Floor",
                              "Stall/Area 3/Dining Floor", "Stall/Area 4/Dining Floor"}) {
        const Object& area = Find(floor);
        // The floor's scale serves as its size, so a scale of 4 by 6 gives corners at 2 and 3 from
        // the middle. The scale is thereby already in the corner, which is why only rotation and
        // position are added below.
        const Vec3 half = area.LocalScale() / 2.0f;
        for (const Vec3& corner : {Vec3{-half.x, 0, -half.z}, Vec3{half.x, 0, -half.z},
                                   Vec3{-half.x, 0, half.z}, Vec3{half.x, 0, half.z}, Vec3{0}}) {
            const Vec3 goal = area.Position() + area.Rotation() * corner;
            const NavPath path = Navigation::FindPath({0.5f, 0, 6}, goal);
            ASSERT_EQ(path.state, PathState::Complete) << floor;
            // Leaves 0.2 to spare within the metre at which a customer has arrived.
            EXPECT_LT(glm::distance(path.corners.back(), goal), 0.8f)
                << floor << " at " << corner.x << ", " << corner.z;
        }
    }
}

TEST_F(StallTest, WhatIsBoughtDuringPlayIsWalkedRound) {
    StartWithRealContent(R"(
- Scene: Plot Alone
  objects:
    - name: Stall
      from: town/stall
      change: {Takeaway Counter: {active: false}, Area 2: {active: false}, Area 3: {active: false}, Area 4: {active: false}}
    - {name: Mesh, at: [0, 1, 6], NavSurface: {size: [20, 4, 20]}}
)");
    The<Scenes>().LoadNow("Plot Alone");
    // The small radius matters: a wider search would find mesh beside an obstacle and call the
    // spot free.
    const auto isFree = [](Vec3 point) { return Navigation::Sample(Flat(point), 0.05f).has_value(); };
    // The counter's middle and both ends, and the poles of the dining areas, in the space of each.
    const std::pair<const char*, std::vector<Vec3>> bought[] = {
        {"Stall/Takeaway Counter", {{0, 0, 0}, {-0.8f, 0, 0}, {0.8f, 0, 0}}},
        {"Stall/Area 2", {{-2.1f, 0, -2.2f}, {-2.1f, 0, 2.2f}}},
        {"Stall/Area 3", {{0.4f, 0, 0.1f}}},
        {"Stall/Area 4", {{-1.6f, 0, -1.9f}, {1.6f, 0, -1.9f}, {-1.6f, 0, 1.9f}, {1.6f, 0, 1.9f}}},
    };
    // The mesh is made while they are still to be bought.
    for (const auto& [name, spots] : bought) {
        // Gives the later check its meaning, since a spot that never had mesh would otherwise pass
        // as blocked. The lookup has to find objects that are still inactive.
        for (const Vec3& spot : spots) ASSERT_TRUE(isFree(Find(name).ToWorld(spot))) << name;
    }
    // No frame runs between this and the samples, so the obstacles must count by the first query
    // after they are switched on.
    for (const auto& [name, spots] : bought) Find(name).SetActive(true);
    for (const auto& [name, spots] : bought) {
        for (const Vec3& spot : spots)
            EXPECT_FALSE(isFree(Find(name).ToWorld(spot))) << name << " at " << spot.x << ", " << spot.z;
    }
}

}  // namespace
}  // namespace varuk
