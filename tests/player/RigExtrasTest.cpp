/*
 * Checks the switches, ladder, moving platform, teleports and force pad that a level puts around
 * the player's body. Some tests call the part directly and collect its events, while others walk
 * the body into it with held keys. Delays and cooldowns are checked by letting game time run to
 * just before and just after each limit, so the lengths of the runs belong to the figures in the
 * staged scene.
 */
#include "engine/time/Time.h"
#include "player/RigTest.h"
#include "player/rig/InteractReceiver.h"
#include "player/rig/RigExtras.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RigExtras = RigTest;

TEST_F(RigExtras, AToggleRaisesItsStartingStateAndItsEventsAfterTheDelay) {
    Stage(R"(
  - name: Toggle
    at: [0, 1, 3]
    InteractReceiver: {}
    Switcher: {type: OnOff, onByDefault: false, initialEvents: true}
  - name: Button
    at: [2, 1, 3]
    InteractReceiver: {}
    Switcher: {type: OnOn, cooldown: 1}
)");
    // The toggle has already started, and told of its off state then; count from here on.
    auto& toggle = Find<Switcher>("Toggle");
    EXPECT_FALSE(toggle.CurrentState());
    std::vector<std::string> heard;
    toggle.OnPress.Add(&toggle, [&](bool on) { heard.push_back(on ? "press on" : "press off"); });
    toggle.EventOn.Add(&toggle, [&] { heard.push_back("on"); });
    toggle.EventOff.Add(&toggle, [&] { heard.push_back("off"); });
    // Called directly, the events come at once and without the delay of a press, with OnPress
    // ahead of EventOn or EventOff.
    toggle.InvokeEvents();
    EXPECT_THAT(heard, ElementsAre("press off", "off"));
    heard.clear();

    toggle.Interact();
    // The two runs lie on either side of the delay of 0.25 seconds: 0.2 is too early, and 0.3 in
    // all is enough.
    RunSeconds(0.2f);
    EXPECT_THAT(heard, IsEmpty()) << "the events wait a quarter of a second";
    RunSeconds(0.1f);
    EXPECT_THAT(heard, ElementsAre("press on", "on"));
    // This press falls 0.3 seconds after the first. It is dropped and not put off, as the list
    // stays the same for the next half second.
    toggle.Interact();
    RunSeconds(0.5f);
    EXPECT_THAT(heard, ElementsAre("press on", "on")) << "within its cooldown";
    RunSeconds(0.6f);
    toggle.Interact();
    RunSeconds(0.3f);
    EXPECT_THAT(heard, ElementsAre("press on", "on", "press off", "off"));

    auto& button = Find<Switcher>("Button");
    int on = 0, off = 0;
    button.EventOn.Add(&button, [&] { ++on; });
    button.EventOff.Add(&button, [&] { ++off; });
    // The presses are 1.1 seconds apart, just past the button's cooldown of 1, so both count.
    button.Interact();
    RunSeconds(1.1f);
    button.Interact();
    RunSeconds(0.3f);
    EXPECT_EQ(on, 2);
    EXPECT_EQ(off, 0) << "a press only switches on";

    // Switching off the switch also disables the receiver beside it, so the object no longer
    // answers requests.
    button.SetActive(false);
    EXPECT_FALSE(Find<InteractReceiver>("Button").IsEnabled());
    // The wait outlasts the cooldown, so that only the switched-off state can explain why the
    // press does nothing.
    RunSeconds(1.1f);
    button.Interact();
    RunSeconds(0.3f);
    EXPECT_EQ(on, 2) << "a switch that is off does nothing";
}

TEST_F(RigExtras, ALadderMeasuresItsPathBetweenItsExits) {
    Stage(R"(
  - name: Ladder
    at: [0, 0, 5]
    Ladder: {pathLength: 4, pathOffset: [0, 0, -0.5], topPoint: Top, bottomPoint: Bottom}
    children:
      - {name: Top, at: [0, 3, -1]}
      - {name: Bottom, at: [0, 1, -1]}
)");
    const auto& ladder = Find<Ladder>("Ladder");
    // The path starts at the ladder's place plus its offset, z 5 - 0.5 = 4.5, and rises by
    // pathLength to y 4. The active part is only what lies between the exits, from y 1 to y 3.
    EXPECT_THAT(ladder.BottomAnchorPoint(), IsNear(Vec3(0, 0, 4.5f), 1e-4f));
    EXPECT_THAT(ladder.TopAnchorPoint(), IsNear(Vec3(0, 4, 4.5f), 1e-4f));
    EXPECT_NEAR(ladder.ActiveLength(), 2, 1e-4f);
    // The position counts from the lower exit in units of the active length: height 2 gives (2 -
    // 1) / 2 = 0.5. It is not capped at 1, since height 4, above the upper exit, gives 1.5.
    for (const auto& [height, along] :
         std::vector<std::pair<float, float>>{{1, 0}, {2, 0.5f}, {3, 1}, {4, 1.5f}}) {
        float position = -1;
        const Vec3 point = ladder.ClosestPointOnPath({3, height, 0}, position);
        EXPECT_THAT(point, IsNear(Vec3(0, height, 4.5f), 1e-4f));
        EXPECT_NEAR(position, along, 1e-4f) << height;
    }
    EXPECT_EQ(ladder.GetClosestPointByPosition({0, 1.5f, 4})->Name(), "Bottom");
    // The exits are at y 1 and y 3, so both are 1 metre from this point.
    EXPECT_EQ(ladder.GetClosestPointByPosition({0, 2, 4})->Name(), "Top") << "a tie goes to the top";
    EXPECT_EQ(ladder.GetFarthestPointByPosition({0, 2.9f, 4})->Name(), "Bottom");
    EXPECT_EQ(Find("Ladder").Tag(), Ladder::kTag);
}

TEST_F(RigExtras, AMovingPlatformEasesToAndFroByTheGameClock) {
    Stage(R"(
  - {name: Platform, at: [10, 0, 10], BoxCollider: {size: [2, 0.2, 2]}, MovingPlatform: {speed: 2, moveOffset: [4, 0, 0]}}
)");
    const auto& platform = Find<MovingPlatform>("Platform");
    // 4 metres at speed 2 take 2 seconds each way, so the platform is back at x 10 after 4 seconds
    // and the round repeats.
    for (const auto& [time, x] :
         std::vector<std::pair<float, float>>{{0, 10}, {1, 12}, {2, 14}, {3, 12}, {4, 10}, {5, 12}}) {
        EXPECT_NEAR(platform.PositionAt(time).x, x, 1e-3f) << time;
    }
    // Whenever it started, it follows the clock.
    const float now = Time::Now();
    RunSeconds(0.5f);
    EXPECT_NEAR(Find("Platform").Position().x, platform.PositionAt(Time::Now()).x, 0.05f);
    // Also compares with the place of half a second ago, or a platform that never moved could
    // pass.
    EXPECT_GT(std::abs(Find("Platform").Position().x - platform.PositionAt(now).x), 0.01f);
}

TEST_F(RigExtras, ATeleportPairDoesNotSendThePlayerBackUntilTheyStepOff) {
    Stage(R"(
  - {name: Gate A, at: [0, 1, 3], BoxCollider: {size: [1.5, 2, 1.5], trigger: true}, Teleport: {target: Gate B}}
  - {name: Gate B, at: [20, 1, 0], BoxCollider: {size: [1.5, 2, 1.5], trigger: true}, Teleport: {target: Gate A, rotateToTargetDir: false}}
  - {name: Bottle, at: [-5, 1, 0], BoxCollider: {size: 0.2, trigger: true}, Teleport: {target: Gate A}}
)");
    Hold("w");
    // Stops at the first frame past x 10, which only the teleport can bring about. Holding the key
    // longer would walk the body off the second gate.
    for (int frame = 0; frame < 120 && player->Position().x < 10; ++frame) RunFrames();
    LetGo("w");
    RunSeconds(0.5f);
    EXPECT_NEAR(player->Position().x, 20, 1) << "sent to the second gate";
    // The body stands inside the second gate's trigger, which leads back to the first. The arrival
    // itself must not set it off.
    RunSeconds(1);
    EXPECT_NEAR(player->Position().x, 20, 1) << "and left standing on it";
    EXPECT_NEAR(Find("Bottle").Position().x, -5, 1e-3f) << "a gate for the player alone leaves the rest";
    // Equal times out and back along one line: about 6 metres each way, well clear of a gate 1.5
    // wide.
    Hold("d");
    RunSeconds(1.5f);
    LetGo("d");
    Hold("a");
    RunSeconds(1.5f);
    LetGo("a");
    RunSeconds(0.5f);
    EXPECT_NEAR(player->Position().x, 0, 1) << "stepped off the second gate and on again: back to the first";
    RunSeconds(1);
    EXPECT_NEAR(player->Position().x, 0, 1) << "and kept there until it steps off";
}

TEST_F(RigExtras, AForcePadPushesOnlyABodyThatGoesItsWay) {
    Stage(R"(
  - {name: Pad, at: [0, 0.5, 2], BoxCollider: {size: [2, 1, 1], trigger: true}, AddForcePlatform: {mode: VelocityChange, force: [0, 8, 0], matchDirection: true, matchMaxAngle: 100}}
)");
    int pushes = 0;
    // The push points straight up and the walk is level, so they are 90 degrees apart, inside the
    // allowed 100.
    Find<AddForcePlatform>("Pad").OnAddForce.Add(player, [&] { ++pushes; });
    Hold("w");
    float highest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        // The peak is kept frame by frame, because the body may be on its way down again when the
        // loop ends.
        highest = std::max(highest, player->Position().y);
    }
    LetGo("w");
    EXPECT_EQ(pushes, 1);
    EXPECT_GT(highest, kStanding + 1) << "thrown up";
}

}  // namespace
}  // namespace varuk
