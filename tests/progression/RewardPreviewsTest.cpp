/*
 * Spawns a small carousel and the two real reward previews, then checks how they lay out, wrap,
 * open and close. The constructor adds templates to the real content: a 100-wide icon, a strip of
 * five icons between two bounds, and a canvas holding the board and the panel. The tests act
 * through public calls and then run frames or seconds, because layout, wrapping and the open and
 * close animations need time to pass before anything can be checked.
 */
#include "engine/content/Content.h"
#include "engine/widgets/Widget.h"
#include "progression/rewards/RewardPreviews.h"
#include "support/WorldTest.h"
#include "ui/controls/UICarouselScroll.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

class RewardPreviewsTest : public WorldTest {
protected:
    RewardPreviewsTest() {
        // The expected numbers below come from these sizes. Icons of 100 with a spacing of 10
        // stand 110 apart, the view is 500 wide, and the bounds at -300 and 300 lie 50 outside its
        // edges at -250 and 250.
        StartWithRealContent(R"(
- Template: test/icon
  Widget: {free: true, anchor: Center, size: 100}
- Template: test/carousel
  Canvas:
  children:
    - name: View
      Widget: {anchor: Center, size: [500, 120]}
      ScrollView: {content: Row, direction: Horizontal, ends: None}
      UICarouselScroll: {scrollContent: Row, leftBound: Left, rightBound: Right}
      children:
        - name: Row
          Widget: {size: [500, 120]}
          UIScrollContent: {itemSpacing: 10}
          children:
            - {name: A, from: test/icon}
            - {name: B, from: test/icon}
            - {name: C, from: test/icon}
            - {name: D, from: test/icon}
            - {name: E, from: test/icon}
        - {name: Left, Widget: {free: true, anchor: Center, size: 1, offset: [-300, 0]}}
        - {name: Right, Widget: {free: true, anchor: Center, size: 1, offset: [300, 0]}}
- Template: test/previews
  Canvas:
  children:
    - {name: Board, from: rewards/board}
    - {name: Panel, from: hud/reward-preview}
)");
    }
    static std::vector<std::string> Order(const Object& row) {
        std::vector<std::string> names;
        for (const Object* child : row.Children()) names.push_back(child->Name());
        return names;
    }
    // The position is in the row's own coordinates. When the row has been scrolled, add its offset
    // to get the place on the view.
    static float X(Object& row, std::string_view name) {
        return Widget::Of(*row.Find(name)).AnchoredPosition().x;
    }
};

TEST_F(RewardPreviewsTest, TheCarouselLaysItsIconsInARowAndWrapsThoseThatPassABound) {
    Object& carousel = Spawn("test/carousel");
    RunFrames(2);
    auto& strip = *carousel.GetInChildren<UICarouselScroll>();
    strip.Content().Initialize();
    Object& row = *carousel.Find("View/Row");
    // From the left edge: half a child in, and a child and a gap apart.
    const float expected[] = {-200, -90, 20, 130, 240};
    // The row's left edge is at -250, so A stands at -250 + 50 = -200 and E at -200 + 4 * 110 =
    // 240.
    for (int index = 0; index < 5; ++index)
        EXPECT_FLOAT_EQ(X(row, std::string(1, static_cast<char>('A' + index))), expected[index]);

    // Dragged right, the last passes the right bound and goes in front of the first.
    strip.AdjustContent({40, 0});
    // E is now at 240 + 40 = 280 on the view, still short of the bound at 300. The next 40 bring
    // it to 320, which is past it.
    RunFrames(2);
    EXPECT_EQ(Order(row), (std::vector<std::string>{"A", "B", "C", "D", "E"})) << "it had not passed yet";
    strip.AdjustContent({40, 0});
    RunFrames(2);
    EXPECT_TRUE(strip.IsPositiveDrag());
    EXPECT_EQ(Order(row), (std::vector<std::string>{"E", "A", "B", "C", "D"}));
    // One step before A in the row's coordinates: -200 - 110 = -310. With the row moved by 80 that
    // is -230 on the view, inside the left bound.
    EXPECT_FLOAT_EQ(X(row, "E"), -310);

    // Scrolling by itself, it goes left; the strip stays whole, one child after another, around the view.
    strip.autoScroll = true;
    RunSeconds(3);
    strip.autoScroll = false;
    EXPECT_FALSE(strip.IsPositiveDrag());
    const float offset = Widget::Of(row).AnchoredPosition().x;
    EXPECT_LT(offset, -300) << "it did not scroll by itself";
    const auto& children = row.Children();
    for (std::size_t index = 0; index < children.size(); ++index) {
        // Wrapping moves children within the row while the row itself travels on, so both
        // positions are added to compare with the bounds.
        const float at = Widget::Of(*children[index]).AnchoredPosition().x + offset;
        // A child may stand up to one step of 110 beyond a bound before it is moved; the half
        // covers rounding.
        EXPECT_LE(std::abs(at), 300 + 110 + 0.5f) << children[index]->Name() << " was left behind";
        if (index == 0) continue;
        // Neighbours in child order must also be neighbours on screen, so a wrap has to change the
        // order and the position together.
        EXPECT_FLOAT_EQ(Widget::Of(*children[index]).AnchoredPosition().x -
                            Widget::Of(*children[index - 1]).AnchoredPosition().x,
                        110);
    }
    strip.ResetCarousel();
    EXPECT_EQ(Widget::Of(row).AnchoredPosition(), Vec2(0));
}

TEST_F(RewardPreviewsTest, ThePreviewsStartHiddenShowTheirRewardsAndScrollFromSeven) {
    Object& both = Spawn("test/previews");
    RunFrames(3);
    auto& board = *both.Find("Board")->Get<UIMinigameRewardCanvas>();
    auto& panel = *both.Find("Panel")->Get<UIMinigameRewardInfo>();
    EXPECT_FALSE(board.IsUIShowed());
    EXPECT_FALSE(panel.IsUIShowed());
    EXPECT_FALSE(both.Find("Board/Plate")->IsActive());

    // One item stands in for all the rewards. The tests are about counts, so repeated entries must
    // not be merged.
    const BuildItem* stool = &world->GetContent().Get<BuildItem>("plastic-stool");
    const Sprite* star = stool->ItemSprite();
    board.AnimOpen(std::vector<const Sprite*>(7, star), true);
    RunSeconds(0.5f);
    EXPECT_TRUE(board.IsUIShowed());
    EXPECT_EQ(board.ShownIcons(), 14) << "seven are laid twice, so that the loop can wrap";
    EXPECT_TRUE(board.Carousel().autoScroll);
    // The board is still open here, so this shorter list must change nothing.
    board.AnimOpen(std::vector<const Sprite*>(3, star));
    EXPECT_EQ(board.ShownIcons(), 14) << "an open board takes no other list";
    board.AnimClose();
    // The list is dropped by the time the closing is over, which lets the next opening take three
    // icons.
    RunSeconds(0.6f);
    EXPECT_FALSE(board.IsUIShowed());
    EXPECT_EQ(board.ShownIcons(), 0) << "it was to forget its list on closing";

    board.AnimOpen(std::vector<const Sprite*>(3, star));
    RunSeconds(0.5f);
    // Below seven the icons are laid once and stay still.
    EXPECT_EQ(board.ShownIcons(), 3);
    EXPECT_FALSE(board.Carousel().autoScroll);

    panel.AnimOpen(std::vector<const BuildItem*>(7, stool));
    RunSeconds(0.5f);
    EXPECT_TRUE(panel.IsUIShowed());
    // Unlike the board, the panel reports seven icons for seven rewards even though it scrolls.
    EXPECT_EQ(panel.ShownIcons(), 7);
    EXPECT_EQ(panel.RewardCount(), 7);
    EXPECT_TRUE(panel.Carousel().autoScroll);
    panel.AnimClose();
    RunSeconds(0.6f);
    EXPECT_FALSE(panel.IsUIShowed());
    EXPECT_EQ(panel.ShownIcons(), 7) << "the panel keeps its list";
    // The kept list must still give way to a new one when the panel opens again after closing.
    panel.AnimOpen(std::vector<const BuildItem*>(6, stool));
    RunSeconds(0.5f);
    EXPECT_EQ(panel.ShownIcons(), 6);
    EXPECT_FALSE(panel.Carousel().autoScroll) << "six do not scroll";
}

}  // namespace
}  // namespace varuk
