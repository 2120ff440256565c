/*
 * Checks how a line cuts its ribbon into quads when its picture repeats along it. Each case spawns
 * a template, draws it into a list of its own and looks at the horizontal texture coordinates
 * alone.
 */
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Viewpoint.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class LineRendererTest : public WorldTest {
protected:
    LineRendererTest() {
        Start(R"(
- Template: thrice
  LineRenderer: {points: [[0, 0, 0], [2, 0, 0], [3, 0, 0]], tiling: 3, shape: Dash}
- Template: half
  LineRenderer: {points: [[0, 0, 0], [2, 0, 0], [3, 0, 0]], tiling: 0.5, shape: Dash}
)");
    }

    /// The horizontal texture coordinates of every corner that the line draws.
    std::vector<float> DrawnU(std::string_view line) {
        const LineRenderer& renderer = *Spawn(line).Get<LineRenderer>();
        DrawList list;
        renderer.Draw(list, Viewpoint{.position = {1.5f, 0, -5}}, kWhite);
        std::vector<float> u;
        for (const DrawList::Vertex& corner : list.Vertices()) u.push_back(corner.uv.x);
        return u;
    }
};

TEST_F(LineRendererTest, EachRepeatOfItsPictureAlongTheLineIsAQuadOfItsOwn) {
    // Three repeats over two segments, two and one metre long.
    const std::vector<float> repeated = DrawnU("thrice");
    // The line is 3 m long, so a repeat takes 1 m and the cuts fall at 1 m and 2 m. The second cut
    // coincides with the middle point, which leaves three quads of 4 corners.
    EXPECT_EQ(repeated.size(), 12u);
    EXPECT_TRUE(std::ranges::all_of(repeated, [](float u) { return u >= 0 && u <= 1.0001f; }))
        << testing::PrintToString(repeated);
    // Here just the middle point divides the line: two quads of 4 corners.
    EXPECT_EQ(DrawnU("half").size(), 8u) << "less than one repeat needs no cutting";
}

}  // namespace
}  // namespace varuk
