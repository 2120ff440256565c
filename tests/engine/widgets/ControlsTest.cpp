/*
 * Builds small screens from templates, sends them taps, drags, keys and text, and checks the
 * controls' state, events and place on the screen. Show puts the widgets up, At and RectOf find
 * them, and Record collects what an event is raised with. Gestures go through the same input as a
 * player's, so the tests also settle which of two overlapping controls gets a press. Positions
 * count upwards from the bottom of the screen, so adding to y moves up.
 */
#include "WidgetTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ColorPicker.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScreenReport.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/TextLabel.h"
#include "ui/controls/ButtonWithSound.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public WidgetTest {
protected:
    /// What the event is raised with from now on.
    template <class T>
    std::shared_ptr<std::vector<T>> Record(Event<T>& event) {
        // Shared by the caller and the handler, so the vector lives as long as either needs it.
        auto values = std::make_shared<std::vector<T>>();
        event.Add(&Find("test"), [values](T value) { values->push_back(value); });
        return values;
    }

    ScrollView& ShowList() {
        // The filler alone is 2000 high in a list of 300, so there is plenty to scroll, with a
        // button at each end and a slider near the start.
        Show(R"(
      - name: List
        from: ui/list
        Widget: {size: [400, 300]}
        children:
          - {name: First, from: ui/button}
          - {name: Volume, from: ui/slider}
          - {name: Filler, Widget: {height: 2000}}
          - {name: Last, from: ui/button})");
        return Find<ScrollView>("List");
    }
};

class FancyButton : public ButtonWithSound {};
VARUK_REGISTER(FancyButton);

TEST_F(ControlsTest, ADerivedClassTakesTheInheritedButtonsPlaceAndFields) {
    StartWithRealContent(R"(
- {Template: fancy, from: ui/button, with: {onClick: Destroy}, FancyButton: {}}
- {Template: test, from: fancy, Button: {interactable: false}})");
    const auto buttons = Spawn("test").GetAll<Button>();
    // Must hold before buttons[0] is read. Two buttons here would mean that FancyButton was added
    // beside the inherited Button instead of taking its place.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->GetType().name, "FancyButton");
    // The handler was given to the base template, and the last template says Button, yet both
    // reach the FancyButton.
    EXPECT_FALSE(buttons[0]->onClick.IsEmpty());
    EXPECT_FALSE(buttons[0]->IsInteractable());
}

TEST_F(ControlsTest, ADragThatStartsOnAButtonScrollsAndGlidesOn) {
    ScrollView& list = ShowList();
    int clicks = 0;
    Find<Button>("First").onClick.Add(&list, [&] { ++clicks; });
    const Vec2 start = At("First");
    // The press lands on a button, but the movement hands it to the list, so no click may follow.
    Drag(start, start + Vec2(0, 100));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(At("First").y, start.y + 100, 15);

    RunSeconds(3);
    const float rest = At("First").y;
    // The drag covers 100, so anything past 200 is at least as much again from gliding after the
    // release.
    EXPECT_GT(rest, start.y + 200);
    RunFrames(5);
    // Compared exactly: the glide has to come to a full stop, not creep on by fractions.
    EXPECT_EQ(At("First").y, rest);
    EXPECT_EQ(TapTargetOf(Find("First")).whyNot, "clipped");
}

TEST_F(ControlsTest, AListStaysWithinItsEnds) {
    ScrollView& list = ShowList();
    const Vec2 start = At("First");
    Drag(start, start - Vec2(0, 150));
    // The list is at its start already, so this drag pulls it past its end. It gives way by more
    // than 20 and is back exactly within a second.
    EXPECT_LT(At("First").y, start.y - 20);
    RunSeconds(1);
    EXPECT_EQ(At("First"), start);

    // The wheel works on what is under the pointer, so the pointer goes over the list first.
    Send(MouseMoveEvent{start});
    Send(ControlEvent{"mouse/wheel", {-2, 0}});
    // Two notches move the list by 160, 80 for each, at once and without a frame in between.
    EXPECT_EQ(At("First").y, start.y + 160);

    list.ScrollToStart();
    // A point on the scroll bar, just inside the list's right edge and near its top, where the
    // thumb is while the list is at its start.
    const Vec2 thumb = RectOf("List").max - Vec2(8, 20);
    Drag(thumb, thumb - Vec2(0, 300));
    EXPECT_EQ(list.Progress().y, 1);
    EXPECT_TRUE(TapTargetOf(Find("Last")).position);

    Find("Filler").SetActive(false);
    // Without the filler there is nothing left to scroll, so the list has to return from its end
    // by itself.
    EXPECT_EQ(At("First"), start);
}

TEST_F(ControlsTest, ASliderInAListTakesTapsAndSidewaysDrags) {
    ScrollView& list = ShowList();
    Slider& slider = Find<Slider>("Volume");
    slider.SetRange(10, 20);
    const auto values = Record(slider.onChanged);
    Tap(At("Track", {0.25f, 0.5f}));
    // A quarter of the way from 10 to 20 is 12.5, raised once for the tap.
    EXPECT_THAT(*values, ElementsAre(12.5f));
    EXPECT_THAT(At("Handle"), IsNear(At("Track", {0.25f, 0.5f}), 0.1f));

    // Much more sideways than upwards, so the slider keeps the drag and the list stays put. 600
    // goes beyond the track, and the value stops at 20.
    Drag(At("Handle"), At("Handle") + Vec2(600, 40));
    EXPECT_EQ(slider.Value(), 20);
    EXPECT_EQ(RectOf("Fill"), RectOf("Track"));
    EXPECT_EQ(list.Progress().y, 0);

    // Straight up from the same track, the drag belongs to the list, and the slider keeps its
    // value.
    Drag(At("Track"), At("Track") + Vec2(0, 60));
    EXPECT_EQ(slider.Value(), 20);
    EXPECT_GT(list.Progress().y, 0);
}

TEST_F(ControlsTest, OneTabIsAlwaysOnWhileALoneToggleFlips) {
    Show(R"(
      - name: Tabs
        from: ui/tab-row
        children:
          - {name: A, from: ui/tab, with: {page: Page A}}
          - {name: B, from: ui/tab, with: {page: Page B}}
      - name: Page A
      - name: Page B
      - {name: Music, from: ui/toggle, Widget: {anchor: Top}})");
    // Recording begins after Show, so the tab that is on from the start is not among the values.
    const auto tabs = Record(Find<ToggleGroup>("Tabs").onSelected);
    const auto music = Record(Find<Toggle>("Music").onChanged);
    EXPECT_TRUE(Find("Page A").IsActive() && !Find("Page B").IsActive());
    for (const char* name : {"B", "B", "Music", "Music"}) Tap(name);
    Find<Button>("A").SetInteractable(false);
    Tap("A");
    // B is index 1. Tapping it again raises nothing, and neither does A once it cannot be used.
    EXPECT_THAT(*tabs, ElementsAre(1));
    EXPECT_THAT(*music, ElementsAre(true, false));
    EXPECT_TRUE(Find("Page B").IsActive() && !Find("Page A").IsActive());
}

TEST_F(ControlsTest, ADropdownOpensWhereThereIsRoomAndClosesOnAChoiceOrATapOutside) {
    Show(R"(
      - Widget: {anchor: Bottom, size: [300, 64]}
        Mask:
        children: {name: Pick, from: ui/dropdown, with: {options: [one, two, three]}}
      - {name: Other, from: ui/toggle, Widget: {anchor: Top}})");
    Dropdown& dropdown = Find<Dropdown>("Pick");
    const auto values = Record(dropdown.onChanged);
    Tap("Pick");
    // The dropdown sits at the bottom of the screen in a mask only 64 high. An empty audit means
    // that its open options are neither cut off by the mask nor pushed off the screen.
    EXPECT_THAT(AuditLayout(), IsEmpty());
    Tap("Other");
    // The tap outside is spent on closing, so the toggle under it must not flip.
    EXPECT_FALSE(dropdown.IsOpen() || Find<Toggle>("Other").IsOn());

    for (int time = 0; time < 2; ++time) {
        Tap("Pick");
        // The caption and three options; the last text is the option "three".
        ASSERT_EQ(VisibleTexts().size(), 4u);
        Tap(VisibleTexts().back().position);
        EXPECT_FALSE(dropdown.IsOpen());
    }
    // The second round picks the value already chosen, which raises no event.
    EXPECT_THAT(*values, ElementsAre(2));
    EXPECT_EQ(Find<TextLabel>("Caption").Text(), "three");
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndGivesTheKeyboardBack) {
    Show(" [{name: Name, from: ui/field, with: {maxLength: 6}, Widget: {width: 300}}]");
    TextField& field = Find<TextField>("Name");
    const auto submitted = Record(field.onSubmit);
    Tap("Name");
    Send(TextEvent{"é🐟\n<b>xyz"});
    // The line break is dropped, and é, 🐟, <, b, > and x make up the six characters allowed. The
    // tag is shown as typed, not read as markup.
    EXPECT_EQ(Find<TextLabel>("Typed").ShownText(), "é🐟<b>x");
    EXPECT_FALSE(Find("Placeholder").IsActive());

    // Backspace at the start and right and delete at the end do nothing. In between, delete takes
    // the whole fish after é, and the last backspace takes the x, which leaves "é<b>".
    for (const char* key :
         {"home", "backspace", "right", "delete", "end", "right", "delete", "backspace", "return"}) {
        Press(std::string("key/") + key);
    }
    EXPECT_THAT(*submitted, ElementsAre("é<b>"));
    // Return gives the keyboard back, as do a tap elsewhere and hiding the field below.
    EXPECT_FALSE(The<Input>().HasTextFocus());

    Tap("Name");
    Tap({5, 5});
    EXPECT_FALSE(The<Input>().HasTextFocus());
    Tap("Name");
    Find("Name").SetActive(false);
    EXPECT_FALSE(The<Input>().HasTextFocus());
}

TEST_F(ControlsTest, AFieldKeepsItsCaretInSight) {
    Show(" [{name: Name, from: ui/field, Widget: {width: 200}}]");
    Tap("Name");
    Send(TextEvent{"WWWWWWWWWWWWWWWWWWWW"});
    // The text is wider than the field, so its end is lined up with the field's end while the
    // caret is there, and its start after home.
    EXPECT_NEAR(RectOf("Typed").max.x, RectOf("Line").max.x, 6);
    Press("key/home");
    EXPECT_NEAR(RectOf("Typed").min.x, RectOf("Line").min.x, 6);
}

TEST_F(ControlsTest, TheColorPickerKeepsItsHueThroughBlack) {
    Show(" [{name: Paint, from: ui/color-picker, Widget: {size: 300}}]");
    ColorPicker& picker = Find<ColorPicker>("Paint");
    // Picks the hue a third of the way along, which is green.
    Tap(At("Paint", {1.0f / 3, 0.1f}));
    // Ends below the picker, so the brightness stops at zero. Black has no hue of its own, so
    // green can come back only if the picker remembers it.
    Drag(At("Paint"), At("Paint", {0.5f, -0.3f}));
    EXPECT_EQ(picker.GetColor().ToHex(), "#000000");
    Drag(At("Paint"), At("Paint", {1.2f, 1.2f}));
    EXPECT_EQ(picker.GetColor().ToHex(), "#00FF00");
}

TEST_F(ControlsTest, AClickOnAButtonIsTheButtonsAloneAndWorksNoActionOfTheMouseButton) {
    Show(" [{name: Menu, from: ui/button, Widget: {anchor: Center, size: [200, 80]}}]");
    int clicks = 0;
    Find<Button>("Menu").onClick.Add(&Find("test"), [&] { ++clicks; });
    // As when a player has given a screen's key to the left button.
    InputAction& handbook = The<Input>().Action("Fire");
    const auto click = [&](Vec2 point) {
        Send(MouseMoveEvent{point});
        Send(ControlEvent{"mouse/left", {1, 0}});
        // Read between press and release, the one time at which the action can be held.
        const bool worked = handbook.IsHeld();
        Send(ControlEvent{"mouse/left", {0, 0}});
        return worked;
    };
    EXPECT_FALSE(click(At("Menu")));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(click({5, 5}));
    EXPECT_EQ(clicks, 1);
    The<Display>().SetCursorLocked(true);
    EXPECT_TRUE(click(At("Menu"))) << "a locked cursor clicks into the world";
}

TEST_F(ControlsTest, AKeyCapFollowsRebindingAndTheDevice) {
    Show(" [{from: ui/key-cap, with: {action: Interact}}]");
    The<Input>().Action("Interact").Rebind("key/e", "key/k");
    // Saving and loading must carry the new key through, so the cap is read after both.
    The<Input>().LoadOverrides(The<Input>().SaveOverrides());
    EXPECT_EQ(VisibleTexts().at(0).text, "K");
    Tap({5, 5});
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

}  // namespace
}  // namespace varuk

namespace varuk {
namespace {

class BarTest : public WidgetTest {};

// The fill has 206 - 2 * 3 = 200 units, so its share of the width moves in steps of 1/200 = 0.005.
TEST_F(BarTest, ItsFillMovesByWholeUnitsSoThatACreepingValueLaysOutOnlyWhenItShows) {
    Show(R"(
    - {name: Patience, from: ui/bar, with: {value: 1, max: 1}, Widget: {anchor: Center, size: [206, 30], padding: 3}})");
    Bar& bar = Find<Bar>("Patience");
    const Widget& fill = Widget::Of(Find("Patience/Fill"));
    // The share that the bar asks for, not the laid out size: a change here is what would cause a
    // new layout.
    const auto share = [&] { return fill.GetSizing().size.width.value; };
    EXPECT_FLOAT_EQ(fill.LaidOutSize().x, 200);

    // A fiftieth of a unit a frame, twenty times, asks for no new layout: the share stays as it was.
    for (int frame = 1; frame <= 20; ++frame) {
        bar.SetValue(1 - frame * 0.0001f);
        EXPECT_EQ(share(), 1) << frame;
        RunFrames();
    }
    EXPECT_FLOAT_EQ(bar.Value(), 0.998f) << "the value itself is kept whole";

    bar.SetValue(0.5026f);
    RunFrames();
    // 0.5026 of 200 is 100.52, rounded to 101 units, and 101 / 200 = 0.505.
    EXPECT_FLOAT_EQ(share(), 0.505f);
    EXPECT_FLOAT_EQ(fill.LaidOutSize().x, 101);
}

}  // namespace
}  // namespace varuk
