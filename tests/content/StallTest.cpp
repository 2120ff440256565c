#include "engine/navigation/Navigation.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using StallTest = WorldTest;

TEST_F(StallTest, ThePlayerFitsThroughToEveryWorkPlaceAndIntoEveryRoom) {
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
        const Vec3 goal = Find(prop).Position() + Find(prop).Rotation() * offset;
        const NavPath path = Navigation::FindPath({0.5f, 0, 6}, goal);
        ASSERT_EQ(path.state, PathState::Complete) << prop;
        EXPECT_THAT(path.corners.back(), IsNear(goal, 0.25f)) << prop;
    }

    // Customers walk to their seats until they are within a metre, and a seat may stand anywhere on a dining
    // floor.
    for (const char* floor : {"Stall/Area 1/Dining Floor", "Stall/Area 2/Dining Floor",
                              "Stall/Area 3/Dining Floor", "Stall/Area 4/Dining Floor"}) {
        const Object& area = Find(floor);
        const Vec3 half = area.LocalScale() / 2.0f;
        for (const Vec3& corner : {Vec3{-half.x, 0, -half.z}, Vec3{half.x, 0, -half.z},
                                   Vec3{-half.x, 0, half.z}, Vec3{half.x, 0, half.z}, Vec3{0}}) {
            const Vec3 goal = area.Position() + area.Rotation() * corner;
            const NavPath path = Navigation::FindPath({0.5f, 0, 6}, goal);
            ASSERT_EQ(path.state, PathState::Complete) << floor;
            EXPECT_LT(glm::distance(path.corners.back(), goal), 0.8f)
                << floor << " at " << corner.x << ", " << corner.z;
        }
    }
}

TEST_F(StallTest, TheTakeawayCounterBoughtDuringPlayIsWalkedRound) {
    StartWithRealContent(R"(
- Scene: Plot Alone
  objects:
    - {name: Stall, from: town/stall, change: {Takeaway Counter: {active: false}}}
    - {name: Mesh, at: [0, 1, 6], NavSurface: {size: [20, 4, 20]}}
)");
    The<Scenes>().LoadNow("Plot Alone");
    Object& counter = Find("Stall/Takeaway Counter");
    const auto isFree = [](Vec3 point) { return Navigation::Sample(Flat(point), 0.05f).has_value(); };
    // Its middle and both ends.
    const Vec3 spots[] = {counter.Position(), counter.Position() - counter.Right() * 0.8f,
                          counter.Position() + counter.Right() * 0.8f};
    // The mesh is made while the counter is still to be bought.
    for (const Vec3& spot : spots) ASSERT_TRUE(isFree(spot));

    counter.SetActive(true);
    for (const Vec3& spot : spots) EXPECT_FALSE(isFree(spot)) << spot.x << ", " << spot.z;
}

}  // namespace
}  // namespace varuk
