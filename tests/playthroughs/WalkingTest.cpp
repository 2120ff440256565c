/*
 * Plays the running game through scripted commands and raw input events, then checks how the
 * player walks, swims, falls and jumps, and how touch controls and the mouse cursor behave.
 * Options such as touch are set before the start, then a test enters the town, acts, and reads the
 * player, widgets, camera or display directly. Waits set how much play passes before a check, so
 * the order and length of the commands are part of what is tested. The fixture turns held keys
 * into a speed, names into screen places, and fingers into commands.
 */
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/Player.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

class Walking : public Playthrough {
protected:
    static Vec3 Here() { return Player::Instance()->Position(); }
    static float Heading() { return Player::Instance()->GetObject().Euler().y; }

    /// Over the latter of two seconds for which the keys are held.
    float SpeedWith(const std::vector<std::string>& keys) {
        // Presses are sent as events so that several keys stay down through both waits. The same
        // keys are released below, or they would still move the player in the next measurement.
        for (const std::string& key : keys) GetDriver().Send(ControlEvent{"key/" + key, {1, 0}});
        // The first second is for getting up to speed. The distance covered in the next one is
        // then the speed itself, with no division.
        Do("wait 1");
        const Vec3 start = Here();
        Do("wait 1");
        const float speed = glm::distance(Here(), start);
        for (const std::string& key : keys) GetDriver().Send(ControlEvent{"key/" + key, {}});
        Do("wait 0.7");
        return speed;
    }

    // Looked up afresh on each call, so it gives the present place even after a drag, a reset or a
    // restart.
    Rect PlaceOf(std::string_view name) { return Widget::Of(GetDriver().Find(name)).ScreenRect(); }
    void Finger(int id, std::string_view does, Vec2 at) {
        Do(fmt::format("finger {} {} {} {}", id, does, at.x, at.y));
    }
    void OpenLayoutEditor() {
        for (const char* button : {"Pause Button", "Window/Settings", "Arrange"}) Tap(button);
    }
    void LeaveLayoutEditor() {
        for (const char* button : {"Layout Done", "settings/Close", "Resume"}) Tap(button);
    }
};

TEST_F(Walking, EachGaitHasItsSpeed) {
    StartInTown();
    // Walking diagonally is expected at 4, the same as straight ahead, so two keys together must
    // not add up to a faster walk.
    const std::pair<std::vector<std::string>, float> gaits[] = {
        {{"w"}, 4},        {{"d"}, 3.2f}, {{"s"}, 2.4f}, {{"w", "a"}, 4}, {{"w", "left-shift"}, 9},
        {{"w", "c"}, 2.2f}};
    for (const auto& [keys, speed] : gaits) {
        // At 9 a second a run covers up to 18 units in the two seconds, so each gait starts again
        // from the same spot and heading.
        Do("walk -3 0 -29");
        Do("face 20 1.7 -29");
        EXPECT_NEAR(SpeedWith(keys), speed, 0.1f) << keys.back();
    }
}

TEST_F(Walking, EveryPlaceInTownIsReachedFromTheStall) {
    StartInTown();
    for (const char* place : {"Day and Night/Bed", "Clinic Spawn", "Gym Floor", "Kiosk Front", "Alley Post",
                              "Field Centre", "Jetty End"}) {
        // Going back first makes each route start at the stall and not at the place before it in
        // the list.
        Do("walk Stall Front");
        Do(fmt::format("walk {}", place));
        EXPECT_LT(glm::length(Flat(Here() - GetDriver().Find(place).Position())), 2) << place;
    }
    EXPECT_EQ(Try("walk 200 0 200")["error"].Text(), "no way leads there");
}

TEST_F(Walking, WhoeverFallsIntoTheRiverWadesOut) {
    StartInTown();
    Do("walk Jetty End");
    Do("face 45 1.7 19");
    Do("key w 2");
    EXPECT_LT(Here().y, -0.9f);
    // The body is below -0.9 by now, yet the view has to stay above the top of the water.
    EXPECT_GT(Camera::Main()->Position().y,
              GetDriver().Find("River/Water").Get<Collider>()->WorldBounds().max.y);

    Do("face 30 0 23");
    // Swimming is slower than walking, until the feet find the bank.
    Do("key w 5");
    // Compared with less than -0.9 in the river, a height near 0.9 shows that the player climbed
    // out and did not just drift to the edge.
    EXPECT_NEAR(Here().y, 0.9f, 0.05f);
}

TEST_F(Walking, ThreeFingersWalkLookAndJumpAtOnce) {
    options.touch = true;
    StartInTown();
    const Vec3 start = Here();
    const float heading = Heading();
    const Vec2 stick = PlaceOf("Stick").Center();
    Finger(0, "down", stick);
    // Finger 0 is never lifted, so the stick stays pushed while the other two fingers act.
    Finger(0, "move", stick - Vec2(0, 90));
    Finger(1, "down", {800, 500});
    Finger(1, "move", {830, 500});
    Do("wait 0.2");

    const Vec3 beforeJump = Here();
    Finger(2, "down", PlaceOf("Movement Controls/Jump").Center());
    // Moves finger 1 from 830 to 930 in steps of 10. No wait follows, so the height and distance
    // checked next must come from the time these commands take.
    for (int frame = 1; frame <= 10; ++frame) Finger(1, "move", {830 + 10 * frame, 500});
    EXPECT_GT(Here().y, start.y + 0.2f);
    EXPECT_GT(glm::length(Flat(Here() - beforeJump)), 0.3f);
    EXPECT_GT(DeltaAngle(heading, Heading()), 20);
}

TEST_F(Walking, AMovedControlStaysMovedAfterARestartUntilItIsReset) {
    options.touch = true;
    StartInTown();
    const char* jump = "Movement Controls/Jump";
    const Rect usual = PlaceOf(jump);
    OpenLayoutEditor();
    EXPECT_EQ(Do("audit")["findings"].Items().size(), 0u);
    GetDriver().Drag(usual.Center(), {500, 420}, 0.2f);
    // The checks after the restart still expect (500, 420), so this second drop, at 715, must not
    // be kept.
    GetDriver().Drag({500, 420}, {500, 715}, 0);
    GetDriver().Drag(PlaceOf("Size Slider").Center(), {1270, 660}, 0.2f);
    LeaveLayoutEditor();

    // The town is reached again without preparing a new start, so the place and size must come
    // from what was stored.
    Restart();
    ReachTown();
    EXPECT_THAT(PlaceOf(jump).Center(), IsNear(Vec2(500, 420), 1));
    EXPECT_THAT(PlaceOf(jump).Size(), IsNear(usual.Size() * 1.5f, 1));
    // Tapping the new place shows that the touch area moved along with the picture.
    Do("tap 500 420");
    Do("wait 0.1");
    EXPECT_TRUE(Player::Instance()->controller->jumping);

    OpenLayoutEditor();
    Tap("Reset Layout");
    LeaveLayoutEditor();
    EXPECT_EQ(PlaceOf(jump), usual);
}

TEST_F(Walking, HoldingAltFreesTheMouseForTheHudAndLettingGoLooksAgain) {
    StartInTown();
    // The event carries both a position and a movement. The same 300 sideways must leave the
    // heading alone while alt is held and turn it by more than 20 afterwards.
    const auto moveMouse = [&](Vec2 to, Vec2 by) {
        GetDriver().Send(MouseMoveEvent{to, by});
        Do("wait 0.2");
    };
    // A locked cursor clicks only at the middle of the view.
    EXPECT_THAT(Try("tap Pause Button")["error"].Text(), testing::HasSubstr("locked cursor"));

    Do("key left-alt down");
    const float heading = Heading();
    moveMouse({1200, 660}, {300, 0});
    EXPECT_FLOAT_EQ(Heading(), heading);
    Tap("Pause Button");
    EXPECT_TRUE(Sees("Take your time"));
    // Alt is let go while the window is still open, so the lock checked below has to return once
    // the game resumes.
    Do("key left-alt up");
    Tap("Resume");

    EXPECT_TRUE(The<Display>().IsCursorLocked());
    moveMouse({640, 360}, {300, 0});
    EXPECT_GT(DeltaAngle(heading, Heading()), 20);
}

TEST_F(Walking, ThePlayerEndsWithTheGameAndIsNewInTheNext) {
    StartInTown();
    const Handle<Player> first = Player::Instance();
    const Vec3 start = Here();
    EXPECT_TRUE(The<Display>().IsCursorLocked());
    // Moves the player off the start, so that standing there again later is the mark of a new
    // player.
    Do("key s 0.5");
    Do("key escape");
    Do("wait 0.5");
    Tap("Window/Main Menu");
    // The question is confirmed only if one is shown.
    if (Sees("?")) Tap("Confirm");
    ReachMenu();
    // The handle turns false once its player is destroyed.
    EXPECT_FALSE(first);
    EXPECT_FALSE(The<Display>().IsCursorLocked());

    ReachTown();
    EXPECT_TRUE(The<Display>().IsCursorLocked());
    EXPECT_THAT(Here(), IsNear(start, 0.01f));
    EXPECT_NEAR(SpeedWith({"a"}), 3.2f, 0.1f);
}

}  // namespace
}  // namespace varuk
