/*
 * Pins down the conventions for angles and the shape of smooth curves, with stress on the
 * degenerate cases.
 */
#include "support/WorldTest.h"

namespace varuk {
namespace {

TEST(MathTest, AnglesFollowTheAxes) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight, 1e-6f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp, 1e-6f));
    // Looking up is a negative pitch, so 45 degrees up reads 315.
    EXPECT_THAT(ToEuler(LookRotation({-1, 1, 0})), IsNear(Vec3(315, 270, 0), 1e-3f));
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3f);
    // Opposite vectors, and a view straight along up, leave the rotation's axis open; the result
    // must still be valid.
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp, 1e-6f));
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-6f));
}

TEST(MathTest, EulerAnglesReadBackWithinAFullTurn) {
    // A pitch beyond 90 reads back as an equal rotation: 120 becomes (60, 180, 180).
    const std::pair<Vec3, Vec3> cases[] = {
        {{-10, -20, 30}, {350, 340, 30}}, {{0, 360, 0}, {0, 0, 0}},      {{0, 135, 0}, {0, 135, 0}},
        {{90, 40, 0}, {90, 40, 0}},       {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read, 1e-2f));
}

TEST(CurveTest, ASmoothCurveMeetsItsKeysAndNeverOvershoots) {
    // The slope jumps from 0.1 to 24.5 and back to almost flat, where a plain spline would swing
    // past its keys.
    const Curve curve{{{0, 0}, {1, 0.1f}, {1.2f, 5}, {4, 5.1f}}, true};
    for (const Curve::Key& key : curve.keys) EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value);
    for (float time = -1; time < 5; time += 0.05f)
        ASSERT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.05f));
}

}  // namespace
}  // namespace varuk
