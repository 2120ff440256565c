/*
 * Shows small YAML layouts, sends them mouse and finger events and checks which object answers and
 * in what order. A test shows its content first and attaches a Listener or a click counter
 * afterwards, since both need the spawned objects. Events sent through the fixture's helpers run
 * frames at once, so expectations can follow directly. The last two tests bring their own camera
 * and scene.
 */
#include "WidgetTest.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScreenReport.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Widgets.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it hears.
class Listener : public Component,
                 public IPressable,
                 public IHoverable,
                 public IDraggable,
                 public IDropTarget {
public:
    std::vector<std::string>* heard = nullptr;

private:
    // Dereferences the list unchecked, so it must be set before the first event. Listeners share
    // one list, which shows the order between objects.
    void Note(const std::string& what) { heard->push_back(GetObject().Name() + " " + what); }

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent& event) override {
        Note(event.IsPrimary() ? "click" : "other click");
    }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent& event) override { Note("gets " + event.dragged->Name()); }
};

class PointerTest : public WidgetTest {
protected:
    void ShowSlots() {
        Show(
            " [{name: A, Widget: {anchor: Left, size: 100}}, {name: B, Widget: {anchor: Right, size: 100}}]");
        for (const char* name : {"A", "B"}) Find(name).Add<Listener>().heard = &heard;
    }
    void CountClicksOf(std::string_view path) {
        Find<Button>(path).onClick.Add(&Find(path), [this] { ++clicks; });
    }
    static std::string HitAt(Vec2 point) {
        const auto object = The<Widgets>().HitAt(point).object;
        return object ? object->Name() : "";
    }

    std::vector<std::string> heard;
    int clicks = 0;
};

TEST_F(PointerTest, HitsFollowMasksGroupsTurnsAndLayers) {
    struct Case {
        std::string front;
        Vec2 offset;
        std::string hit;
    };
    // Size 400 reaches 200 to each side. Turned by 45 degrees, a corner lies 283 to the right, so
    // 250 hits; (190, 190) is 269 from the middle, beyond the edge at 200, and misses.
    const std::string wide = "Widget: {size: 400}, name: Front, Button: {}";
    // Front comes after Back and is hit first unless something prevents it. A mask of size 100
    // reaches 50 to each side, so 45 is inside and 55 outside; with radius 50 it is a circle, and
    // (45, 45) is 64 away. A child canvas with its own sort order escapes the mask.
    const Case cases[] = {
        {"ImageBox: {}, TextLabel: {text: a}", {0, 0}, "Back"},
        {"name: Front, Widget: {blocks: true}", {0, 0}, "Front"},
        {"Widget: {size: 100}, Mask: {}, children: {" + wide + "}", {45, 45}, "Front"},
        {"Widget: {size: 100}, Mask: {}, children: {" + wide + "}", {55, 0}, "Back"},
        {"Widget: {size: 100}, Mask: {radius: 50}, children: {" + wide + "}", {45, 45}, "Back"},
        {"Widget: {size: 100}, Mask: {}, children: {Widget: {size: 300}, Mask: {}, children: {" + wide + "}}",
         {55, 0},
         "Back"},
        {"Widget: {size: 100}, Mask: {}, children: {Canvas: {sortOrder: 1}, " + wide + "}", {55, 0}, "Front"},
        {"Canvas: {sortOrder: -1}, " + wide, {0, 0}, "Back"},
        {"WidgetGroup: {blocks: false}, children: {" + wide + "}", {0, 0}, "Back"},
        {"WidgetGroup: {alpha: 0}, children: {" + wide + "}", {0, 0}, "Back"},
        {"WidgetGroup: {interactable: false}, children: {" + wide + "}", {0, 0}, "Front"},
        {"turn: [0, 0, 45], " + wide, {250, 0}, "Front"},
        {"turn: [0, 0, 45], " + wide, {190, 190}, "Back"},
        {"scale: 0, " + wide, {0, 0}, "Back"},
    };
    for (const Case& each : cases) {
        Show(" [{name: Back, Button: {}}, {" + each.front + "}]");
        EXPECT_EQ(HitAt(Vec2(640, 360) + each.offset), each.hit) << each.front;
    }
}

TEST_F(PointerTest, ADialogCoversTheScreenBelowAndTheReportSaysSo) {
    Show(" [{name: Play, from: ui/button, with: {text: Play}}]");
    CountClicksOf("Play");
    Object& dialog = Spawn("ui/dialog");
    Tap("Play");
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(TapTargetOf(Find("Play/Label")).whyNot, testing::StartsWith("covered by dialog"));
    EXPECT_TRUE(VisibleTexts().back().isCovered);

    dialog.Destroy();
    RunFrames();
    // A label catches no hits itself, so a tap on the text reaches the button around it.
    Tap(*TapTargetOf(Find("Play/Label")).position);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(VisibleTexts().back().isCovered);
    Find("Play").SetActive(false);
    EXPECT_EQ(TapTargetOf(Find("Play")).whyNot, "hidden");
}

TEST_F(PointerTest, OnlyAWholeTapOnAUsableButtonClicks) {
    Show(R"(
      - name: Go
        WidgetGroup:
        Widget: {size: 400}
        Button:
        children: [{name: Card, Widget: {anchor: Top, size: 100, blocks: true}}])");
    CountClicksOf("Go");
    Drag(At("Go"), {5, 5});
    Drag({5, 5}, At("Go"));
    Tap("Card");
    Down(At("Go"));
    Send(FocusLostEvent{});
    Send(MouseMoveEvent{At("Go")});
    Press("mouse/right");
    Find<Button>("Go").SetInteractable(false);
    Tap("Go");
    // Switched on again before the group goes off, so the second tap fails because of the group
    // alone.
    Find<Button>("Go").SetInteractable(true);
    Find<WidgetGroup>("Go").SetInteractable(false);
    Tap("Go");
    EXPECT_EQ(clicks, 0);

    Find<WidgetGroup>("Go").SetInteractable(true);
    Press("mouse/left");
    // The fingers overlap on the button and add one click between them; the mouse press gave the
    // other.
    Down(At("Go"), 0);
    Down(At("Go"), 1);
    Up(At("Go"), 1);
    Up(At("Go"), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, EventsComeInOrder) {
    ShowSlots();
    Drag(At("A"), At("B"));
    // The drag's first step is over 100 long and leaves A, so the exit comes before the begin. On
    // release A hears up, B the drop, A the end; B's exit follows because a lifted finger hovers
    // over nothing. Released elsewhere, A gets no click.
    EXPECT_THAT(heard, ElementsAre("A enter", "A down", "A exit", "A begin", "B enter", "A up", "B gets A",
                                   "A end", "B exit"));

    heard.clear();
    Send(MouseMoveEvent{At("A")});
    Press("mouse/right");
    EXPECT_THAT(heard, ElementsAre("A enter", "A down", "A up", "A other click"));
    EXPECT_TRUE(The<Widgets>().IsPointerOverUi());
    Send(MouseMoveEvent{{640, 360}});
    EXPECT_FALSE(The<Widgets>().IsPointerOverUi());
}

TEST_F(PointerTest, WhatIsDestroyedInMidDragDropsNothing) {
    ShowSlots();
    Down(At("A"));
    Move({640, 360});
    // B still sees the pointer come and go but must hear no drop: OnDrop would read the name of
    // the destroyed object.
    Find("A").Destroy();
    heard.clear();
    Move(At("B"));
    Up(At("B"));
    EXPECT_THAT(heard, ElementsAre("B enter", "B exit"));
}

TEST_F(PointerTest, ThreeFingersWalkLookAndJumpAtOnce) {
    Show(R"(
      - from: ui/look-area
      - {name: Stick, from: ui/stick, Widget: {anchor: BottomLeft}}
      - {name: Jump, from: ui/action-button, with: {control: screen/jump}, Widget: {anchor: BottomRight}})");
    Input& input = The<Input>();
    Down(At("Stick"), 0);
    Down({900, 500}, 1);
    Down(At("Jump"), 2);
    Move(At("Stick") + Vec2(0, 300), 0);
    Move({940, 500}, 1);
    RunFrames();
    EXPECT_THAT(input.Action("Movement").Value(), IsNear(Vec2(0, 1), 0.001f));
    EXPECT_EQ(Normalized(input.Action("Mouse Look").Value()), Vec2(1, 0));
    EXPECT_TRUE(input.Action("Jump").IsHeld());
    EXPECT_FALSE(The<Widgets>().IsPointerOverUi(1));
    EXPECT_TRUE(The<Widgets>().IsPointerOverUi(2));

    Up(At("Jump"), 2);
    RunFrames();
    EXPECT_FALSE(input.Action("Jump").IsHeld());
    // Finger 1 is still down but no longer moves, so the look is zero, while the pulled stick
    // keeps its value.
    EXPECT_EQ(input.Action("Mouse Look").Value(), Vec2(0));
    EXPECT_NE(input.Action("Movement").Value(), Vec2(0));
    // Finger 0 is still on the stick and sends no release; hiding the stick has to end the
    // movement.
    Find("Stick").SetActive(false);
    RunFrames();
    EXPECT_EQ(input.Action("Movement").Value(), Vec2(0));
}

TEST_F(PointerTest, ACanvasInTheWorldIsTappedFromNearAndInFront) {
    StartWithRealContent(R"(
- Template: room
  children:
    - {name: Eye, Camera: {}}
    - {Canvas: {}, children: {from: ui/look-area}}
    - name: Monitor
      at: [0, 0, 2]
      turn: 30
      scale: 0.002
      Canvas: {space: World}
      Widget: {size: [800, 600]}
      children: {name: App, Widget: {anchor: TopRight, size: 200}, Button: {}})");
    Spawn("room");
    CountClicksOf("App");
    const auto tapApp = [&] { Tap(Find<Camera>("Eye").WorldToScreen(Find("App").Position())); };
    RunFrames();
    Tap({640, 360});
    tapApp();
    EXPECT_EQ(clicks, 1);

    // With a locked cursor the press acts in the middle of the view, so the camera turns to App
    // first.
    The<Display>().SetCursorLocked(true);
    Find("Eye").LookAt(Find("App").Position());
    RunFrames();
    Press("mouse/left");
    EXPECT_EQ(clicks, 2);

    // From z = -5 App is about 7 m away; from z = 4 it is about as near as at the start, but seen
    // from behind.
    for (float z : {-5.0f, 4.0f}) {
        Find("Eye").SetPosition({0, 0, z});
        Find("Eye").LookAt(Find("App").Position());
        tapApp();
        EXPECT_EQ(TapTargetOf(Find("App")).whyNot, "out of reach");
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, TheIndicatorMarksWhatIsSeenAndPointsToTheRest) {
    StartWithRealContent(R"(
- Template: street
  children:
    - {Camera: {}}
    - {Canvas: {}, children: {from: ui/indicators}}
    - {name: Goal, at: [0, -1, 12], IndicatorTarget: {offset: [0, 1, 0]}})");
    Spawn("street");
    RunFrames();
    // The offset lifts the marked point from y = -1 to (0, 0, 12), straight ahead: the middle of
    // the screen, 12 m away.
    EXPECT_THAT(At("indicator-marker"), IsNear(Vec2(640, 360), 0.1f));
    EXPECT_FALSE(Find("Arrow").IsActive());
    EXPECT_EQ(Find<TextLabel>("Distance").Text(), "12 m");

    // The marked point is now (-20, 0, -1), slightly behind the camera. Dividing by the negative
    // depth would put it on the right, so marker and arrow are checked to be on the left.
    Find("Goal").SetPosition({-20, -1, -1});
    RunFrames();
    EXPECT_NEAR(At("indicator-marker").x, 370, 0.1f);
    EXPECT_THAT(Find("Arrow").Right(), IsNear(-kRight, 0.1f));
    EXPECT_TRUE(Find("Arrow").IsActive());

    Find("Goal").SetActive(false);
    RunFrames();
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

}  // namespace
}  // namespace varuk
