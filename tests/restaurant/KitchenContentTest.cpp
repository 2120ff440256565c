#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using KitchenContentTest = WorldTest;

// Customers order what the kitchen serves, and the day's end clears what the stall calls a plate: one item
// for both.
TEST_F(KitchenContentTest, TheKitchensOnlyDishIsThePlateThatTheStallClearsEachNight) {
    StartWithRealContent();
    The<Scenes>().LoadNow("Town");
    const auto& plates =
        World::Current().FindFirst<RestoVarukTombiManager>(Search::IncludeInactive)->PlateItems();
    ASSERT_EQ(plates.size(), 1u);
    const auto kitchen = World::Current().FindFirst<CookingSystem>(Search::IncludeInactive);
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(kitchen->GetMenu(), plates.front());
}

}  // namespace
}  // namespace varuk
