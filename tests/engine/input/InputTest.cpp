/*
 * Feeds raw events to Input and checks the actions, pointers and text that come out. Pushed events
 * take effect in the next frame, so Next and NextPointer run one before they read. A control keeps
 * its state until another event changes it, which is why many tests push a press and leave it held
 * over several checks.
 */
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using enum PointerPhase;
using testing::ElementsAre;

constexpr const char* kActions = R"(
- InputActions: test
  actions:
    Move: [{up: key/w, left: key/a, down: key/s, right: key/d}, pad/left-stick, screen/move]
    Look: [{control: mouse/delta, scale: 0.5}]
    Jump: [key/space, key/j, pad/south]
    Fire: [mouse/left]
)";

/// Counts the frames and steps that see the jump.
struct JumpCounter : Component {
    void OnStep() override { Count(steps); }
    void OnFrame() override { Count(frames); }
    // Adds one for each state seen, so a total of (1, 1, 1) means that pressed, held and released
    // were each seen exactly once.
    static void Count(glm::ivec3& seen) {
        const InputAction& jump = The<Input>().Action("Jump");
        seen += glm::ivec3(jump.WasPressed(), jump.IsHeld(), jump.WasReleased());
    }

    glm::ivec3 steps{0};
    glm::ivec3 frames{0};
};

class InputTest : public WorldTest {
protected:
    InputTest() { Start(kActions); }

    static void Push(InputEvent event) { The<Input>().Push(std::move(event)); }
    // A control counts as pressed at 1 and as released at 0; buttons use the x part alone.
    static void Down(const char* control) { Push(ControlEvent{control, {1, 0}}); }
    static void Up(const char* control) { Push(ControlEvent{control, {0, 0}}); }
    static void Tap(const char* control) {
        Down(control);
        Up(control);
    }
    /// The action after one more frame.
    InputAction& Next(const char* name) {
        RunFrames();
        return The<Input>().Action(name);
    }
    // Returns a copy, so the result stays as it was when later frames move the pointer. With no
    // pointer it carries kNoPointer as its id.
    Pointer NextPointer() {
        RunFrames();
        const Pointer* pointer = The<Input>().PrimaryPointer();
        return pointer ? *pointer : Pointer{.id = kNoPointer};
    }

    static constexpr int kNoPointer = -99;
};

TEST_F(InputTest, ATapShorterThanAFrameIsSeenOnceByFramesAndOnceBySteps) {
    // With short frames a frame may pass without a step, and with long ones a frame may hold
    // several. In both cases the tap must neither get lost nor be counted twice. The world is
    // started anew so that each round has its own counter.
    for (const float frameSeconds : {0.004f, 0.1f}) {
        Start(kActions);
        const auto& counter = world->Create("Player").Add<JumpCounter>();
        Tap("key/space");
        for (int frame = 0; frame < 20; ++frame) world->Advance(frameSeconds);
        EXPECT_EQ(counter.frames, glm::ivec3(1)) << frameSeconds;
        EXPECT_EQ(counter.steps, glm::ivec3(1)) << frameSeconds;
    }
}

TEST_F(InputTest, APressDuringAPauseReachesNoStep) {
    const auto& counter = world->Create("Player").Add<JumpCounter>();
    Time::SetScale(0);
    Tap("key/space");
    RunFrames();
    Time::SetScale(1);
    // The press was over before time resumed, so the steps that run now must not catch up on it.
    RunFrames(5);
    EXPECT_EQ(counter.frames, glm::ivec3(1));
    EXPECT_EQ(counter.steps, glm::ivec3(0));
}

TEST_F(InputTest, TwoKeysOfOneActionMakeOnePressAndOneRelease) {
    std::string heard;
    The<Input>().Action("Jump").onPressed.Add(&The<Input>(), [&] { heard += "v"; });
    The<Input>().Action("Jump").onReleased.Add(&The<Input>(), [&] { heard += "^"; });
    Down("key/space");
    Down("key/j");
    // The other key still holds the action, so this release must not be heard.
    Up("key/space");
    EXPECT_TRUE(Next("Jump").IsHeld());
    Up("key/j");
    EXPECT_FALSE(Next("Jump").IsHeld());
    EXPECT_EQ(heard, "v^");
}

TEST_F(InputTest, ResetOrEnabledAgainAnActionNeedsANewPress) {
    Down("key/space");
    // The key is still down after the reset. Its repeat events must not count as a new press; only
    // letting go and pressing again does.
    Next("Jump").Reset();
    EXPECT_FALSE(The<Input>().Action("Jump").IsHeld());
    Push(ControlEvent{.control = "key/space", .value = {1, 0}, .isRepeat = true});
    EXPECT_FALSE(Next("Jump").IsHeld());

    Up("key/space");
    Next("Jump").SetEnabled(false);
    // Pressed while the action is disabled, the key must not start it once it is enabled again.
    Down("key/space");
    EXPECT_EQ(Next("Jump").Axis(), 0);
    Next("Jump").SetEnabled(true);
    EXPECT_FALSE(Next("Jump").IsHeld());
    Up("key/space");
    Down("key/space");
    EXPECT_TRUE(Next("Jump").WasPressed());
}

TEST_F(InputTest, KeysSticksAndOnScreenControlsFeedOneValue) {
    // So small a tilt counts as rest, and it must not switch the last device to the gamepad
    // either.
    Push(ControlEvent{"pad/left-stick", {0.1f, 0.1f}});
    EXPECT_EQ(Next("Move").Value(), Vec2(0)) << "a drifting stick";
    EXPECT_EQ(The<Input>().LastDevice(), Device::Keyboard);
    Push(ControlEvent{"pad/left-stick", {-0.6f, 0}});
    // The travel beyond the dead zone is rescaled, so 0.6 reads as 0.5 rather than jumping in at
    // the zone's edge.
    EXPECT_THAT(Next("Move").Value(), IsNear(Vec2(-0.5f, 0), 0.001f));
    EXPECT_EQ(The<Input>().LastDevice(), Device::Gamepad);
    The<Input>().SendOnScreen("screen/move", {0, -0.7f});
    // The stick is still tilted, yet the value is the on-screen control's alone: sources are not
    // added up.
    EXPECT_EQ(Next("Move").Value(), Vec2(0, -0.7f));
    Down("key/w");
    Down("key/d");
    // Two keys make a diagonal of length 1, not 1.41.
    EXPECT_THAT(Next("Move").Value(), IsNear(Vec2(0.707f), 0.001f));
    EXPECT_EQ(The<Input>().LastDevice(), Device::Keyboard);
}

TEST_F(InputTest, MouseMovementAddsUpForOneFrame) {
    Push(MouseMoveEvent{.delta = {4, 2}});
    Push(MouseMoveEvent{.delta = {6, 0}});
    // (4 + 6, 2 + 0) times the binding's scale of 0.5.
    EXPECT_EQ(Next("Look").Value(), Vec2(5, 1));
    EXPECT_EQ(Next("Look").Value(), Vec2(0));
}

TEST_F(InputTest, ADragWithinOneFrameIsSpreadOverThree) {
    Push(MouseMoveEvent{{10, 10}});
    Down("mouse/left");
    Push(MouseMoveEvent{{90, 10}});
    Up("mouse/left");
    // The press, the move and the release arrive together, but the pointer reports one phase per
    // frame, so code that looks once a frame misses none. The press keeps the position it had, 10,
    // although the mouse is already at 90.
    for (const auto& [phase, x] : {std::pair{Began, 10}, {Moved, 90}, {Ended, 90}, {Hovering, 90}}) {
        const Pointer pointer = NextPointer();
        EXPECT_EQ(pointer.phase, phase);
        EXPECT_EQ(pointer.position.x, x);
    }
}

TEST_F(InputTest, LosingTheFocusOrLockingTheCursorCancelsTheClick) {
    Down("key/w");
    Down("mouse/left");
    RunFrames();
    Push(FocusLostEvent{});
    EXPECT_EQ(NextPointer().phase, Cancelled);
    // Losing the focus lets go of the keys as well, though no release was ever pushed.
    EXPECT_EQ(Next("Move").Value(), Vec2(0));

    Down("mouse/left");
    EXPECT_EQ(NextPointer().phase, Began);
    // Locking the cursor takes the pointer away after one frame of Cancelled, but the button still
    // works the action.
    The<Display>().SetCursorLocked(true);
    EXPECT_EQ(NextPointer().phase, Cancelled);
    EXPECT_EQ(NextPointer().id, kNoPointer);
    EXPECT_TRUE(Next("Fire").IsHeld());
}

TEST_F(InputTest, OnAMobileDisplayTheMouseIsOnlyAFinger) {
    The<Display>().SetMobile(true);
    The<Display>().SetCursorLocked(true);
    Push(MouseMoveEvent{{10, 20}, {3, 3}});
    // A finger exists while it touches, so moving the mouse alone makes no pointer and gives no
    // delta. The position is still kept for the touch that follows.
    EXPECT_EQ(NextPointer().id, kNoPointer);
    EXPECT_EQ(The<Input>().MouseDelta(), Vec2(0));
    Down("mouse/left");
    const Pointer finger = NextPointer();
    EXPECT_TRUE(finger.IsFinger() && finger.IsDown());
    EXPECT_EQ(finger.position, Vec2(10, 20));
    // The touch does not count as the mouse button that Fire is bound to.
    EXPECT_FALSE(Next("Fire").IsHeld());
}

TEST_F(InputTest, TheControllerPointsOnlyInMenus) {
    The<Display>().SetCursorLocked(true);
    Push(ControlEvent{"pad/left-stick", {1, 0}});
    RunSeconds(1);
    EXPECT_EQ(The<Input>().MousePosition(), Vec2(640, 360));

    The<Display>().SetCursorLocked(false);
    Time::SetScale(0);
    // The stick is still tilted. The cursor moves in real time despite the scale of 0, and two
    // seconds are enough to reach the right edge, where it stops at the last pixel.
    RunSeconds(2);
    Down("pad/south");
    const Pointer pointer = NextPointer();
    EXPECT_EQ(pointer.phase, Began);
    EXPECT_EQ(pointer.position, Vec2(1279, 360));
}

TEST_F(InputTest, TypingWorksNoActionsWhileTheFieldLasts) {
    auto field = std::make_unique<Lifetime>();
    The<Input>().SetTextFocus(field.get());
    // The key press and the text it types are separate events: the press must not jump, and the
    // edit comes from the TextEvent. A repeated backspace does count, unlike a repeated press of
    // an action.
    Tap("key/space");
    Push(TextEvent{" "});
    Push(ControlEvent{.control = "key/backspace", .value = {1, 0}, .isRepeat = true});
    EXPECT_FALSE(Next("Jump").WasPressed());
    EXPECT_THAT(The<Input>().TextEdits(),
                ElementsAre(testing::Field(&TextEdit::text, " "),
                            testing::Field(&TextEdit::kind, TextEdit::Kind::Backspace)));
    // The focus ends with the object that held it, without another call to SetTextFocus.
    field.reset();
    Tap("key/space");
    EXPECT_TRUE(Next("Jump").WasPressed());
}

TEST_F(InputTest, ARebindingTakesTheNextButtonAndSurvivesAsJson) {
    std::vector<bool> answers;
    for (const char* answer : {"key/escape", "pad/east", "key/j"}) {
        The<Input>().StartRebind(nullptr, The<Input>().Action("Move"), "key/w",
                                 [&](bool isChosen) { answers.push_back(isChosen); });
        // The wheel is no button, so the rebinding goes on waiting for the tap after it.
        Push(ControlEvent{"mouse/wheel", {1, 0}});
        // Escape and the pad's east button cancel. J is taken as the new key, and although it also
        // works Jump, this press must not reach it.
        Tap(answer);
        EXPECT_FALSE(Next("Jump").WasPressed());
    }
    EXPECT_THAT(answers, ElementsAre(false, false, true));

    const std::string saved = The<Input>().SaveOverrides();
    Start(kActions);
    EXPECT_TRUE(The<Input>().LoadOverrides(saved));
    // Broken text is refused and leaves the overrides just loaded in place, as the label shows.
    EXPECT_FALSE(The<Input>().LoadOverrides("{broken"));
    EXPECT_EQ(The<Input>().Action("Move").BindingLabel(), "J/A/S/D");
    Down("key/w");
    EXPECT_EQ(Next("Move").Value(), Vec2(0));
    Down("key/j");
    EXPECT_EQ(Next("Move").Value(), Vec2(0, 1));

    // Unknown actions and controls are dropped without failing the load. The new set replaces the
    // old one, so J for Move is gone too.
    EXPECT_TRUE(
        The<Input>().LoadOverrides(R"({"Gone": {"key/a": "key/b"}, "Jump": {"key/space": "key/nope"}})"));
    EXPECT_EQ(The<Input>().SaveOverrides(), "{}");
}

TEST_F(InputTest, AMisspeltControlIsAMistakeInContent) {
    // Declared first, so that it is in place whether the mistake shows at the start or when Input
    // is first asked for.
    const ExpectedError expected("did you mean \"key/space\"");
    Start("- InputActions: test\n  actions: {Jump: key/spcae}");
    The<Input>();
}

}  // namespace
}  // namespace varuk
