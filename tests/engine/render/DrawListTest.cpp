/*
 * Checks the triangles that a draw list makes of boxes and quads, and how it clips, batches and
 * filters them. Most expectations go through one measure, the painted area weighted by alpha, so
 * they hold however a shape is cut into triangles. The lists are filled and read directly, without
 * a world or a renderer.
 */
#include "engine/render/DrawList.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

/// The area that the list paints, weighted by alpha.
float Ink(const DrawList& list) {
    // Overlapping triangles count twice, so the sum also shows paint laid over paint. The length
    // of the cross product ignores winding, which lets mirrored shapes count as well.
    float sum = 0;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto at = [&](int k) { return list.Vertices()[list.Indices()[i + k]]; };
        const float area =
            glm::length(glm::cross(at(1).position - at(0).position, at(2).position - at(0).position)) / 2;
        // Alpha is a byte here, so the mean of three corners as a fraction is their sum / (3 *
        // 255).
        sum += area * (at(0).color.a + at(1).color.a + at(2).color.a) / 765;
    }
    return sum;
}

TEST(DrawListTest, BoxesCoverTheirAreaOnce) {
    // A radius of 999 is limited to half the side, which gives a circle of radius 50. Four corners
    // rounded by 20 take away (4 - pi) * 400, about 343 of 10000, and a border wider than the
    // radius must not change that. A border of 10 around a clear fill leaves 10000 - 6400 = 3600.
    const std::pair<BoxStyle, float> cases[] = {
        {{}, 100 * 100},
        {{.radius = Vec4(999)}, kPi * 50 * 50},
        {{.radius = Vec4(20), .borderWidth = 30, .borderColor = kBlack}, 100 * 100 - (4 - kPi) * 20 * 20},
        {{.fill = kClear, .borderWidth = 10, .borderColor = kBlack}, 100 * 100 - 80 * 80},
    };
    for (const auto& [style, area] : cases) {
        DrawList list;
        list.AddBox({{0, 0}, {100, 100}}, style);
        EXPECT_NEAR(Ink(list), area, area * 0.01f);
    }
}

TEST(DrawListTest, ClipsNestFollowTheTransformAndCutTextureCoordinates) {
    const Texture texture(Image({1, 1}));
    const Rect everything{{-500, -500}, {500, 500}};
    DrawList list;
    list.SetTransform(Compose({7, 7, 0}, AngleAxis(30, kForward), {-2, 2, 1}));
    // A square of side 40 with radius 20 is a circle, which the scale of 2 makes 40 in radius. The
    // next clip keeps the half with x above 0.
    list.PushClip({{-20, -20}, {20, 20}}, 20);
    list.PushClip({{0, -99}, {99, 99}});
    list.AddQuad(everything, kWhite, &texture);
    EXPECT_NEAR(Ink(list), kPi * 40 * 40 / 2, 25);
    // The quad is 1000 wide, so a clip that reaches 20 from its middle leaves coordinates within
    // 0.5 +- 0.02.
    for (const auto& vertex : list.Vertices()) EXPECT_THAT(vertex.uv, IsNear(Vec2(0.5f), 0.021f));

    // Clear must also drop the transform and both clips, or the last quad would not come out at
    // 1000 * 1000.
    list.Clear();
    list.PushClip({{5, 5}, {5, 9}});
    list.AddQuad(everything, kWhite);
    EXPECT_TRUE(list.Batches().empty());
    list.PopClip();
    list.AddQuad(everything, kWhite);
    EXPECT_FLOAT_EQ(Ink(list), 1e6f);
}

TEST(DrawListTest, OnlyAChangeOfTextureStartsABatch) {
    const Texture glyphs(Image({1, 1}));
    const Texture icon(Image({1, 1}));
    DrawList list;
    for (const Texture* texture :
         std::initializer_list<const Texture*>{nullptr, &glyphs, nullptr, &glyphs, &icon}) {
        list.AddQuad({{0, 0}, {1, 1}}, kWhite, texture);
    }
    // Plain quads join the batch of the glyphs, even the one that came before them, so four quads
    // of 6 indices precede the icon.
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[0].texture, &glyphs);
    EXPECT_EQ(list.Batches()[1].first, 24u);
}

TEST(DrawListTest, APartToPaintAgainKeepsTheTrianglesThatReachIntoItInTheirBatches) {
    const Texture first(Image({1, 1}));
    const Texture second(Image({1, 1}));
    DrawList list;
    list.AddQuad({{0, 0}, {10, 10}}, kWhite, &first);
    list.AddQuad({{100, 0}, {110, 10}}, kWhite, &second);
    list.AddQuad({{0, 100}, {10, 110}}, kWhite, &first);
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.AreaOf(list.Batches()[1]), (Rect{{100, 0}, {110, 10}}));

    const auto reaches = [](const Rect& area) {
        return [=](const Bounds& triangle) {
            return triangle.Overlaps({Vec3(area.min, 0), Vec3(area.max, 0)});
        };
    };
    // The area touches the first two quads and ends at y = 50, below the third. Triangles are kept
    // whole, not cut to the area, so the ink is 100 + 100.
    const DrawList part = list.Keeping(reaches({{5, 5}, {104, 50}}));
    ASSERT_EQ(part.Batches().size(), 2u);
    EXPECT_EQ(part.Batches()[0].texture, &first);
    EXPECT_EQ(part.Batches()[1].texture, &second);
    EXPECT_NEAR(Ink(part), 200, 0.01f);
    EXPECT_TRUE(list.Keeping(reaches({{40, 40}, {60, 60}})).IsEmpty());
}

}  // namespace
}  // namespace varuk
