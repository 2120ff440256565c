/*
 * Checks the two steps that judge a swipe: `AngleOf` turns start and end points into degrees, and
 * `DifferenceOf` compares that angle with a target.
 */
#include "restaurant/sambal/SwipingMinigame.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

TEST(SwipeTest, AnglesRunCounterClockwiseFromUpAndAStillTapPointsRight) {
    const std::pair<Vec2, float> moves[] = {{{0, 50}, 0},   {{-50, 0}, 90},  {{0, -50}, 180},
                                            {{50, 0}, 270}, {{-50, 50}, 45}, {{0, 0}, 270}};
    for (const auto& [moved, expected] : moves)
        EXPECT_NEAR(SwipingMinigame::AngleOf({100, 100}, Vec2(100) + moved), expected, 1e-3f)
            << moved.x << ", " << moved.y;
}

TEST(SwipeTest, ASwipeCountsWithinTenDegreesAcrossTheSeam) {
    // The difference must wrap at 360: 5 against 357 is 8 apart, though plain subtraction gives
    // 352. Exactly 10 still counts.
    const struct {
        float target;
        float swiped;
        bool counts;
    } cases[] = {{30, 38, true}, {30, 22, true},  {30, 41, false}, {5, 357, true},
                 {355, 4, true}, {5, 350, false}, {180, 0, false}, {0, 10, true}};
    for (const auto& [target, swiped, counts] : cases)
        EXPECT_EQ(std::abs(SwipingMinigame::DifferenceOf(target, swiped)) <= 10, counts)
            << target << " against " << swiped;
}

}  // namespace
}  // namespace varuk
