#include "player/rig/Player.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// By touch, or by keyboard and mouse.
class SandHeap : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    SandHeap() { options.touch = GetParam(); }

    static Vec3 Body() { return Player::Instance()->GetObject().Position(); }
};

TEST_P(SandHeap, ThePlayerWalksUpOverItsCurveAndDownTheOtherSide) {
    StartInTown();
    Do("walk 21.4 0 21");
    const float ground = Body().y;
    Do("face 21.4 1.6 14");
    std::vector<float> heights;
    for (int step = 0; step < 60 && Body().z > 14.9f; ++step) {
        WalkForward(0.05f);
        heights.push_back(Body().y - ground);
    }
    ASSERT_FALSE(heights.empty());
    const float top = *std::ranges::max_element(heights);
    EXPECT_NEAR(top, 0.9f, 0.15f) << "the body rides over the top of the sand";
    EXPECT_NEAR(heights.back(), 0, 0.1f) << "and comes down to the ground beyond";
    EXPECT_LT(Body().z, 15.2f) << "nothing held it up";
    // The way up follows the slope rather than a step: no stride rises by more than a few centimetres.
    for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_LT(heights[i] - heights[i - 1], 0.12f) << i;
}

INSTANTIATE_TEST_SUITE_P(ByTouchAndMouse, SandHeap, testing::Bool());

}  // namespace
}  // namespace varuk
