/*
 * Lays out screens described in YAML and compares the rectangles, the drawn triangles and the
 * audit's findings with numbers worked out by hand. The canvas is 1280 by 720 units and is scaled
 * by the smaller of width / 1280 and height / 720, so other shapes of screen gain units in one
 * direction. Drawn asks the canvas for its shapes, which is also when widgets paint, so tests that
 * count paintings call it before they reset their counters. Counting records how often layout and
 * painting reach a widget, and PlatesOf picks out groups drawn from a kept plate.
 */
#include "WidgetTest.h"
#include "engine/render/RenderScene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/ScreenReport.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Widgets.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LayoutTest : public WidgetTest {
protected:
    // Draws the first canvas into a fresh list, so nothing from an earlier call is counted.
    static DrawList Drawn() {
        DrawList list;
        The<RenderScene>().canvases.All().front()->Draw(list);
        return list;
    }
    /// The area of all triangles, each weighted by its alpha.
    static float InkedArea() {
        const DrawList list = Drawn();
        float area = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](int n) { return list.Vertices()[list.Indices()[i + n]]; };
            // Half the length of this cross product is the triangle's area. Its sign depends on
            // which way the corners run, hence the abs below.
            const Vec3 normal =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // The three alphas over 3 * 255 are their mean from 0 to 1, so an opaque square of 100
            // by 100 counts 10000.
            area += std::abs(normal.z) / 2 * (corner(0).color.a + corner(1).color.a + corner(2).color.a) /
                    (3 * 255);
        }
        return area;
    }
};

TEST_F(LayoutTest, AnchorsHoldOnScreensOfAnyShape) {
    Show(R"(
      - {name: Corner, Widget: {anchor: TopRight, size: [100, 50], margin: 10}}
      - {name: Strip, Widget: {anchor: Bottom, size: [50%, 40], offset: [0, 5]}}
      - name: Card
        Widget: {size: 200, padding: [10, 20, 30, 40]}
        children:
          - name: Inside
          - {name: Tag, Widget: {free: true, anchor: Bottom, origin: Top, size: 20}})");
    EXPECT_THAT(RectOf("Corner"), Spans(1170, 660, 1270, 710));
    EXPECT_THAT(RectOf("Strip"), Spans(320, 5, 960, 45));
    // The card covers 540 to 740 and 260 to 460. Its padding runs left, top, right, bottom, which
    // gives 550, 440, 710 and 300.
    EXPECT_THAT(RectOf("Inside"), Spans(550, 300, 710, 440));
    // A free child ignores the padding: its top edge is set on the card's bottom edge, so it hangs
    // below.
    EXPECT_THAT(RectOf("Tag"), Spans(630, 240, 650, 260));

    The<Display>().SetSize({640, 480});
    // Scaled by min(640 / 1280, 480 / 720) = 0.5, so margin and size are halved.
    EXPECT_THAT(RectOf("Corner"), Spans(585, 450, 635, 475));
    The<Display>().SetSize({3360, 1440});
    // The height decides here: min(2.625, 2) = 2, and the corner keeps to the true right edge.
    EXPECT_THAT(RectOf("Corner"), Spans(3140, 1320, 3340, 1420));
}

TEST_F(LayoutTest, AWidgetThatGrowsTakesTheRoomATallerScreenHasBeyond16By9) {
    Show(R"(
      - {name: Fixed, Widget: {anchor: Left, size: [400, 300], grow: [0, 1]}}
      - {name: Limited, Widget: {anchor: Right, size: [400, fill], maxSize: [0, 500], margin: 20, grow: [0, 0.5]}}
      - {name: Still, Widget: {anchor: Top, size: [200, 300]}})");
    EXPECT_THAT(RectOf("Fixed"), Spans(0, 210, 400, 510));
    // Filling would give 720 - 2 * 20 = 680, but the limit holds it at 500.
    EXPECT_THAT(RectOf("Limited"), Spans(860, 110, 1260, 610));
    EXPECT_THAT(RectOf("Still"), Spans(540, 420, 740, 720));

    // 4:3 is 1280 by 960 units, here at 0.75 pixels each; 21:9 is wider but no taller.
    The<Display>().SetSize({960, 720});
    // The screen has 240 units more height. All of it goes to this widget: 300 + 240 = 540 units,
    // or 405 pixels.
    EXPECT_THAT(RectOf("Fixed"), Spans(0, 157.5f, 300, 562.5f));
    // Half of the 240 raises the limit as well: 500 + 120 = 620 units, or 465 pixels.
    EXPECT_THAT(RectOf("Limited"), Spans(645, 127.5f, 945, 592.5f));
    EXPECT_THAT(RectOf("Still"), Spans(405, 495, 555, 720));
    The<Display>().SetSize({1680, 720});
    EXPECT_THAT(RectOf("Fixed"), Spans(0, 210, 400, 510));
    EXPECT_THAT(RectOf("Limited"), Spans(1260, 110, 1660, 610));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndClosesGaps) {
    Show(R"(
      - Widget: {anchor: BottomLeft, size: [530, 100]}
        Row: {gap: 10}
        children:
          - {name: Fixed, Widget: {size: [100, 20]}}
          - {name: One, Widget: {width: fill}}
          - {name: Two, Widget: {width: fill, weight: 2}}
          - {name: Wide, Widget: {width: fill, weight: 0.1, minSize: [100, 0]}})");
    EXPECT_THAT(RectOf("Fixed"), Spans(0, 40, 100, 60));
    // Wide's share by weight would be about 13, so it gets its minimum of 100 first. From 530, the
    // three gaps, Fixed and Wide then leave 300, split 1 to 2.
    EXPECT_THAT(RectOf("One"), Spans(110, 0, 210, 100));
    EXPECT_THAT(RectOf("Two"), Spans(220, 0, 420, 100));
    EXPECT_THAT(RectOf("Wide"), Spans(430, 0, 530, 100));

    Find("Wide").SetSiblingIndex(0);
    Find("Fixed").SetActive(false);
    Find("Two").Destroy();
    RunFrames();
    // Hidden and destroyed children take neither room nor a gap: 530 - 100 - 10 = 420 is left for
    // One.
    EXPECT_THAT(RectOf("One"), Spans(110, 0, 530, 100));
}

TEST_F(LayoutTest, AGridFlowsIntoRowsAndFitsThem) {
    Show(R"(
      - name: Grid
        Widget: {anchor: TopLeft, width: 250}
        Grid: {cell: [100, 50], gap: 10, align: TopLeft}
        children: [{name: A}, {name: B}, {name: C}])");
    // Two cells and a gap need 210 of the 250 units, while three would need 320, so C starts a new
    // row.
    EXPECT_THAT(RectOf("B"), Spans(110, 670, 210, 720));
    EXPECT_THAT(RectOf("C"), Spans(0, 610, 100, 660));
    // No height is given, so the grid takes that of its two rows: 50 + 10 + 50 = 110.
    EXPECT_THAT(RectOf("Grid"), Spans(0, 610, 250, 720));
}

TEST_F(LayoutTest, AFittedBoxFollowsItsTextAtOnceAlsoWhileHidden) {
    Show(R"(
      - name: Bubble
        Widget: {anchor: Center, maxSize: [200, 0], padding: 10}
        Column:
        children: [{name: Line, TextLabel: {text: Hi, size: 20}}])");
    Widget& bubble = Find<Widget>("Bubble");
    EXPECT_LT(bubble.Size().x, 50);
    // One line of 25 and 10 of padding above and below.
    EXPECT_EQ(bubble.Size().y, 45);

    Find<TextLabel>("Line").SetText("One plate of fish with rice, please");
    // The width stops at its maximum of 200, so the text wraps into two lines: 2 * 25 + 20 = 70.
    // No frame is run first; asking for the size has to bring the layout up to date.
    EXPECT_EQ(bubble.Size(), Vec2(200, 70));
    Find("Bubble").SetActive(false);
    Find<TextLabel>("Line").SetText("a\nb\nc");
    EXPECT_EQ(bubble.Size().y, 95);
}

TEST_F(LayoutTest, MovingTheObjectMovesAFreeWidgetButNotAMemberOfARow) {
    Show(R"(
      - {name: Loose, at: [5, 0, 0], Widget: {anchor: BottomLeft, size: 100}}
      - {name: Line, Row: {}, children: [{name: Member, Widget: {size: 100}}]})");
    // The place given with "at" counts as the widget's offset from its anchor.
    EXPECT_EQ(Find<Widget>("Loose").AnchoredPosition(), Vec2(5, 0));

    Find("Loose").SetPosition({300, 200, 0});
    Find("Member").SetPosition({300, 200, 0});
    // Scaling works about the pivot in the widget's middle, so 100 units around (300, 200) become
    // 200 around the same point.
    Find("Loose").SetLocalScale(Vec3(2));
    RunFrames();
    EXPECT_EQ(Find<Widget>("Loose").AnchoredPosition(), Vec2(250, 150));
    EXPECT_THAT(RectOf("Loose"), Spans(200, 100, 400, 300));
    // The row decides where its member is, so the position set above has no effect.
    EXPECT_THAT(RectOf("Member"), Spans(0, 310, 100, 410));

    Find("Member").SetParent(&Find("test"));
    // Out of the row the widget becomes free, and it must not jump on the screen when its parent
    // changes.
    EXPECT_THAT(RectOf("Member"), Spans(0, 310, 100, 410));
}

// Counts how often it is measured and painted, and adds no size or shape of its own, so it can sit
// on a widget without changing what is tested.
class Counting : public WidgetElement {
public:
    Span Measure(const LayoutBox&, Axis) override { return ++measured, Span{}; }
    void Paint(Painter&, const Rect&) override { ++painted; }

    int measured = 0;
    int painted = 0;
};

TEST_F(LayoutTest, AnIdleScreenIsNeitherLaidOutNorPaintedAgain) {
    Show(" [{from: ui/sheet}, {name: Probe, ImageBox: {}}]");
    Counting& probe = Find("Probe").Add<Counting>();
    RunFrames(2);
    // The first drawing paints everything, so it has to happen before the counters are reset.
    Drawn();
    probe.measured = probe.painted = 0;

    RunFrames(5);
    // The shapes must still be handed out on an idle screen, from what was kept.
    EXPECT_FALSE(Drawn().Vertices().empty());
    EXPECT_EQ(probe.measured + probe.painted, 0);

    Find<ImageBox>("Probe").SetAlpha(0.5f);
    Drawn();
    // Alpha changes the look but not the size, so the widget is painted again without being
    // measured.
    EXPECT_EQ(probe.measured, 0);
    EXPECT_EQ(probe.painted, 1);
}

TEST_F(LayoutTest, AMovedWidgetIsFollowedWithAllInItWithoutMeasuringAgain) {
    Show(R"(
      - {name: Box, Widget: {anchor: BottomLeft, size: 100}, children: [{name: Inner, ImageBox: {}}]})");
    Counting& probe = Find("Inner").Add<Counting>();
    RunFrames(2);
    Drawn();
    probe.measured = probe.painted = 0;

    Find("Box").SetPosition(Find("Box").Position() + Vec3(40, 30, 0));
    // Turned as well as moved, so that following only the position would not pass.
    Find("Box").SetLocalRotation(AngleAxis(90, Vec3(0, 0, 1)));
    RunFrames();
    Drawn();
    EXPECT_EQ(probe.measured, 0);
    EXPECT_EQ(probe.painted, 1);
    // Where the canvas shows them is where their objects are.
    const Canvas& canvas = *The<Widgets>().Canvases().front();
    for (const char* name : {"Box", "Inner"}) {
        const auto shown = std::ranges::find_if(
            canvas.Shown(), [&](const ShownWidget& widget) { return &widget.GetObject() == &Find(name); });
        // Guards the reads through the iterator below.
        ASSERT_NE(shown, canvas.Shown().end()) << name;
        // Works the bounds out from the object's own matrix, independently of the transform the
        // canvas keeps for the widget.
        const Rect truth = BoundsOf(shown->rect, Find(name).Matrix());
        EXPECT_THAT(BoundsOf(shown->rect, shown->toCanvas),
                    Spans(truth.min.x, truth.min.y, truth.max.x, truth.max.y))
            << name;
    }
}

/// The shapes of the plates that a list lays, in place of what those plates stand for.
struct Plated {
    std::vector<const DrawPlate*> plates;
    /// The corners of the last quad, which is where the last plate is laid.
    std::vector<DrawList::Vertex> corners;
};

// The plates are plain pointers that own nothing, so they can be followed only while a list that
// holds them is alive. Without a plate the corners stay empty.
Plated PlatesOf(const DrawList& list) {
    Plated plated;
    for (const auto& plate : list.Plates()) plated.plates.push_back(plate.get());
    if (!plated.plates.empty()) plated.corners.assign(list.Vertices().end() - 4, list.Vertices().end());
    return plated;
}

TEST_F(LayoutTest, AGroupThatScalesOrFadesIsPaintedOnceAndLaidFromAPlateUntilItStops) {
    Show(R"(
      - name: Window
        Widget: {anchor: BottomLeft, size: 200}
        WidgetGroup:
        ImageBox: {}
        children: [{name: Inner, Widget: {size: 100}, ImageBox: {color: "#f00"}}])");
    Counting& probe = Find("Inner").Add<Counting>();
    RunFrames(2);
    // The window at rest, kept for comparison with the plate's content and with the last drawing.
    const DrawList still = Drawn();
    Object& window = Find("Window");
    const auto scaleTo = [&](float scale) {
        window.SetLocalScale(Vec3(scale));
        RunFrames();
        return Drawn();
    };
    // The first frame of a motion is painted as any other.
    EXPECT_THAT(scaleTo(0.8f).Plates(), IsEmpty());
    // Reset after that first frame, so the count covers only what is painted from the making of
    // the plate on.
    probe.painted = 0;
    // Kept to the end of the test: while this list holds the plate, its address cannot pass to
    // another, so equal pointers below mean the same plate.
    const DrawList moving = scaleTo(0.9f);
    ASSERT_EQ(moving.Plates().size(), 1u);
    const DrawPlate& plate = *moving.Plates().front();
    EXPECT_TRUE(plate.shapes.HasSameShapes(still));
    // Laid scaled about the pivot, the window's middle, which stays where it was.
    const Plated laid = PlatesOf(moving);
    // Corners 0 and 2 lie opposite each other, the lowest and the highest.
    const Vec2 low = laid.corners[0].position, high = laid.corners[2].position;
    const Vec2 pivot = RectOf("Window").Center();
    EXPECT_NEAR(high.x - low.x, 0.9f * plate.area.Size().x, 0.01f);
    // The plate's area need not be centred on the pivot, so the distance between the two centres
    // has to shrink by 0.9 as well.
    EXPECT_NEAR((high.x + low.x) / 2, pivot.x + 0.9f * (plate.area.Center().x - pivot.x), 0.01f);

    // Back at its full size the window is still in motion in this frame, so the plate is used once
    // more.
    EXPECT_EQ(PlatesOf(scaleTo(1.0f)).plates, std::vector{&plate});
    window.Get<WidgetGroup>()->SetAlpha(0.5f);
    RunFrames();
    const Plated faded = PlatesOf(Drawn());
    EXPECT_EQ(faded.plates, std::vector{&plate});
    // Half of 255, rounded, is 128. The fade is put on the quad, so the plate itself stays as
    // painted.
    EXPECT_EQ(faded.corners[0].color.a, 128);
    EXPECT_EQ(probe.painted, 1);

    // What changes within it is painted again, and so is all of it once it stops.
    ImageBox& inner = Find<ImageBox>("Inner");
    const Color red = inner.GetColor();
    inner.SetColor(kBlack);
    scaleTo(0.95f);
    EXPECT_EQ(probe.painted, 2);
    // Color, alpha and scale all go back to what they were for "still", or the comparison at the
    // end could not hold.
    inner.SetColor(red);
    window.Get<WidgetGroup>()->SetAlpha(1);
    scaleTo(1);
    // The frame of the last change still counts as motion; only a frame without a change ends it.
    RunFrames();
    const DrawList stopped = Drawn();
    EXPECT_THAT(stopped.Plates(), IsEmpty());
    EXPECT_TRUE(stopped.HasSameShapes(still));
}

TEST_F(LayoutTest, FillsMasksAndGroupsDecideHowMuchIsDrawn) {
    // Each box has 10000 units of area. Two nested alphas of 0.5 leave a quarter, and so does a
    // child moved by half the box both ways under a mask.
    const std::pair<std::string, float> cases[] = {
        {"ImageBox: {fill: 0.3}", 3000},
        {"ImageBox: {fill: 0.3, fillFrom: Top}", 3000},
        {"ImageBox: {fill: 0.125, fillFrom: CounterClockwise}", 1250},
        {"ImageBox: {fill: 0.75, fillFrom: Clockwise}", 7500},
        {"WidgetGroup: {alpha: 0.5}, children: {WidgetGroup: {alpha: 0.5}, ImageBox: {}}", 2500},
        {"Mask: {}, children: {at: [50, 50, 0], ImageBox: {}}", 2500},
    };
    for (const auto& [fields, area] : cases) {
        Show(" [{Widget: {size: 100}, " + fields + "}]");
        // All that the canvas draws is added up, so each Show has to clear away the case before.
        EXPECT_NEAR(InkedArea(), area, 60) << fields;
    }
}

TEST_F(LayoutTest, TheAuditFindsWhatAPlayerCouldNotReadOrTap) {
    // Each case is wrong in one way only, since the audit must report exactly one finding for it.
    const std::pair<std::string, std::string> cases[] = {
        {"Widget: {size: [80, 24]}, TextLabel: {text: far too long a text}", "is cut off"},
        {"Widget: {size: [40, 400]}, TextLabel: {text: Unbreakable}", "breaks a word"},
        {"Widget: {size: 30}, TextLabel: {text: Spills, wrap: false, ellipsis: false}", "overflows its box"},
        {"Widget: {anchor: Left, offset: [-20, 0]}, TextLabel: {text: Outside}", "overflows the screen"},
        {"scale: 0.5, TextLabel: {text: Tiny}", "is only 11.0 high"},
        {"TextLabel: {text: 魚}", "no font has"},
        {"Widget: {size: 30}, Mask: {}, children: {Widget: {size: 200}, TextLabel: {text: Masked}}",
         "is cut off"},
        {"Widget: {size: [200, 40]}, Button: {}", "is only 200 by 40"},
        {"Widget: {size: 100}, Row: {}, children: {Widget: {width: 150}}", "do not fit"},
    };
    for (const auto& [fields, finding] : cases) {
        Show(" [{" + fields + "}]");
        EXPECT_THAT(AuditLayout(), ElementsAre(HasSubstr(finding)));
    }
}

TEST_F(LayoutTest, AReelsSidesMayCutWhatPassesButNotItsTopAndBottom) {
    Show(
        " [{Widget: {size: [100, 60]}, Mask: {slides: true}, children: {Widget: {anchor: Left, size: [80, "
        "40], "
        "offset: [-40, 0]}, TextLabel: {text: Passing}}}]");
    // Half of the text lies beyond the left side, which a sliding mask allows, as it will pass
    // into view.
    EXPECT_THAT(AuditLayout(), IsEmpty());
    Show(
        " [{Widget: {size: [100, 10]}, Mask: {slides: true}, children: {Widget: {size: [80, 60]}, TextLabel: "
        "{text: Tall}}}]");
    // A text box 60 high in a mask of 10 is cut at the top and bottom, which sliding sideways
    // never brings into view.
    EXPECT_THAT(AuditLayout(), ElementsAre(HasSubstr("is cut off")));
}

TEST_F(LayoutTest, TheThemesTemplatesPassTheAuditOnEveryScreen) {
    for (const std::string sheet : {"ui/sheet", "ui/sheet-overlays"}) {
        Show(" [{from: " + sheet + "}]");
        // A 4:3, a 16:9 and a 21:9 screen. The sheet is shown once and then resized, so the layout
        // has to follow each change of size.
        for (IVec2 size : {IVec2(960, 720), IVec2(1280, 720), IVec2(2520, 1080)}) {
            The<Display>().SetSize(size);
            EXPECT_THAT(AuditLayout(), IsEmpty()) << sheet << " at " << size.x;
        }
    }
}

}  // namespace
}  // namespace varuk
