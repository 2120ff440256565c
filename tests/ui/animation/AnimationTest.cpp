/*
 * Checks tweens, panels, buttons, loops and the menu's entrance by running a world for a set time
 * and reading positions, scales and alphas at chosen moments. The times are picked to fall just
 * after a step should have ended, or while a delay should still hold it back. Several cases
 * interrupt an animation halfway, since that is where a panel or button could be left hidden,
 * shrunken or half faded.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetElement.h"
#include "engine/widgets/WidgetTest.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {
namespace {

using AnimationTest = WidgetTest;

TEST_F(AnimationTest, JumpsToTheStartAtOnceWaitsOnItsClockAndChangesBack) {
    Object& box = world->Create("Box");
    box.SetLocalPosition({1, 0, 0});
    // With the clock stopped, the second that follows uses up none of the delay, yet the start
    // value must already be in place.
    Time::SetScale(0);
    TweenAnimationController::Animate(&box, {.AnimationTypeEnum = AnimationType::LocalMovement,
                                             .ValueFrom = Vec3(0),
                                             .ValueTo = Vec3(2, 0, 0),
                                             .IsAddValueFrom = true,
                                             .ChangeBackToOrigValue = true,
                                             .StartDelay = 0.2f,
                                             .Duration = 0.3f});
    RunSeconds(1);
    EXPECT_EQ(box.LocalPosition().x, 0);

    Time::SetScale(1);
    // Delay and duration make 0.5 seconds, so the tween has just ended. The box started at 1 and
    // ValueTo adds 2, which gives 3; a moment later it is back at 1.
    RunSeconds(0.55f);
    EXPECT_EQ(box.LocalPosition().x, 3);
    RunSeconds(0.1f);
    EXPECT_EQ(box.LocalPosition().x, 1);
}

TEST_F(AnimationTest, AnInterruptedCloseNeitherHidesNorMovesThePanel) {
    Show(R"(
    - name: Box
      AnimationOpenClose:
        open: {type: Scale, end: 1, seconds: 0.1, realTime: true}
        close: {type: Scale, end: 0, seconds: 0.5, realTime: true}
    )");
    auto& anim = Find<AnimationOpenClose>("Box");
    // 0 interrupts the close before any frame has run, 10 about a third of the way through its
    // half second.
    for (const int framesBetween : {0, 10}) {
        anim.ButtonAnimationClose();
        RunFrames(framesBetween);
        anim.ButtonAnimationOpen();
        // Long enough for the interrupted close to have reached its end, had it kept running, and
        // to have hidden the box.
        RunSeconds(1);
        EXPECT_TRUE(Find("Box").IsActive());
        EXPECT_EQ(Find("Box").LocalScale(), Vec3(1));
        EXPECT_FALSE(anim.IsAnimating());
    }
}

TEST_F(AnimationTest, APanelIgnoresTapsOnItsWayOutAndComesBackWhole) {
    Show(R"(
    - {name: Proof, active: false}
    - name: Panel
      from: ui/screen
      OpenClosePopUp:
      children:
        - name: Window
          from: ui/window
          children:
            - {name: Buy, from: ui/button, with: {onClick: {on: Proof, call: SetActive, with: true}}}
    )");
    auto& panel = Find<PanelScreen>("Panel");
    panel.CloseUI();
    // The panel has begun to close but is still there, so this tap finds the button in place and
    // must have no effect.
    Tap("Buy");
    RunSeconds(0.5f);
    EXPECT_FALSE(Find("Proof").IsActive());
    EXPECT_FALSE(Find("Panel").IsActive());

    panel.OpenMenu();
    RunSeconds(0.5f);
    EXPECT_EQ(Find<WidgetGroup>("Panel").Alpha(), 1);
    EXPECT_EQ(Find("Window").LocalScale(), Vec3(1));
    // The same tap now works, which shows that it was the closing that stopped it before.
    Tap("Buy");
    EXPECT_TRUE(Find("Proof").IsActive());
}

TEST_F(AnimationTest, AButtonHiddenOrSwitchedOffUnderTheFingerDoesNotStayShrunken) {
    Show("\n    - {name: Buy, from: ui/button, Widget: {anchor: Center}}");
    // Read once, while the button is whole and shown, as the cases change both.
    const Vec2 at = At("Buy");
    // The order matters: the hidden case comes last, because nothing in the loop shows the button
    // again. It also never lifts the finger, so the face must recover without an Up, while the
    // first case sends one to a button that no longer reacts.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"switched off",
         [&] {
             Find<Button>("Buy").SetInteractable(false);
             Up(at);
         }},
        {"hidden", [&] { Find("Buy").SetActive(false); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Find<Button>("Buy").SetInteractable(true);
        Down(at);
        RunSeconds(0.3f);
        EXPECT_LT(Find("Buy/Face").LocalScale().x, 1);
        change();
        RunSeconds(0.3f);
        EXPECT_EQ(Find("Buy/Face").LocalScale().x, 1);
    }
}

// A waypoint's duration is that of the leg that leaves it: A to B takes 1 second and B back to A
// takes 2, so a round is 3 seconds.
TEST_F(AnimationTest, LoopsGoRoundUntilTheyAreEnded) {
    Start(R"(
- Template: loops
  children:
    - {name: A, at: [0, 0, 1]}
    - {name: B, at: [4, 0, 1]}
    - {name: Walker, TweenWaypointMovement: {waypoints: [{target: A, duration: 1}, {target: B, duration: 2}]}}
    - name: Bobber
      at: [0, 1, 0]
      PingPongLoop:
        valueTo: [0, 2, 0, 0]
        valueFinal: [0, 9, 0, 0]
        onAnimateToFinalComplete: {on: ., call: SetActive, with: false}
)");
    Spawn("loops");
    RunSeconds(1);
    EXPECT_THAT(Find("Walker").Position(), IsNear(Vec3(4, 0, 1), 0.01f));
    // valueTo is added to the starting height, 1 + 2 = 3, and each way takes a second.
    EXPECT_NEAR(Find("Bobber").Position().y, 3, 0.1f);
    RunSeconds(1);
    // One second into the two-second way back, so halfway between 4 and 0.
    EXPECT_THAT(Find("Walker").Position(), IsNear(Vec3(2, 0, 1), 0.1f));
    EXPECT_NEAR(Find("Bobber").Position().y, 1, 0.1f);

    // Ends the bobbing for a last move. valueFinal is a height of its own, so the end is 9 and not
    // 1 + 9; its completion event then switches the object off.
    Find("Bobber").Send("AnimateToFinal");
    RunSeconds(2);
    // Four seconds in all: one full round and the first leg again.
    EXPECT_THAT(Find("Walker").Position(), IsNear(Vec3(4, 0, 1), 0.01f));
    EXPECT_EQ(Find("Bobber").Position().y, 9);
    EXPECT_FALSE(Find("Bobber").IsActive());
}

// The slides begin a second after the start. Buttons move from 1 to 1.5 seconds; Corner waits 1
// more and moves from 2 to 2.5. The readings at 0.6, 1.6 and 2.6 seconds fall between these steps.
TEST_F(AnimationTest, TheMenuSlidesInASecondAfterItStartsAndItsTitleWaitsForItsClip) {
    Show(R"(
    - name: Menu
      Animator: {clip: {length: 0.5, keys: [{time: 0, Title: {scale: 0.5}}, {time: 100%, Title: {scale: 1}}],
                        events: [{time: 100%, call: OnAnimationComplete}]}}
      AnimationEventHandler: {OnAnimationCompleteEvent: {on: Bob, call: SetActive, with: true}}
      MainMenuUIAnimator:
        Components:
          - {component: Buttons, canvasGroup: Buttons, StartPos: [-400, 0], EndPos: [0, 0], animationDuration: 0.5}
          - {component: Corner, StartPos: [0, 100], EndPos: [0, 0], animationDuration: 0.5, animationDelay: 1}
      children:
        - {name: Title}
        - {name: Bob, active: false}
        - {name: Buttons, Widget: {anchor: Left, size: 100}, WidgetGroup: }
        - {name: Corner, Widget: {anchor: TopRight, size: 100}}
    )");
    Time::SetScale(1);
    const auto at = [&](const char* path) { return Widget::Of(Find(path)).AnchoredPosition(); };
    EXPECT_EQ(at("Buttons"), Vec2(-400, 0));
    EXPECT_EQ(Find<WidgetGroup>("Buttons").Alpha(), 0);
    EXPECT_EQ(at("Corner"), Vec2(0, 100));

    RunSeconds(0.6f);
    // The clip ended at 0.5 seconds, and the event on its last key went through the handler to
    // switch Bob on.
    EXPECT_TRUE(Find("Bob").IsActive());
    EXPECT_EQ(at("Buttons"), Vec2(-400, 0));

    RunSeconds(1);
    EXPECT_EQ(at("Buttons"), Vec2(0));
    EXPECT_EQ(Find<WidgetGroup>("Buttons").Alpha(), 1);
    // Still at its start, held by its own delay although Buttons have arrived.
    EXPECT_EQ(at("Corner"), Vec2(0, 100));

    RunSeconds(1);
    EXPECT_EQ(at("Corner"), Vec2(0));
}

}  // namespace
}  // namespace varuk
