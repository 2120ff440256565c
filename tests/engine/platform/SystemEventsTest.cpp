/*
 * Puts SDL events into the real queue and checks what Input and Host make of them. Each RunFrame
 * pumps the queue into the world before the frame runs, so the events pushed since the last one
 * arrive together. The expected positions belong to a window of 1280 by 720 with y pointing up,
 * whereas SDL counts y downwards.
 */
#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/platform/SystemEvents.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using enum PointerPhase;
using testing::ElementsAre;
using testing::FieldsAre;

class SystemEventsTest : public WorldTest {
protected:
    SystemEventsTest() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        // The queue belongs to the whole process, so events left by earlier tests are thrown away;
        // it has to be started first.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        The<Input>();
    }
    ~SystemEventsTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // SDL gives 1 for a queued event, 0 for a filtered one and a negative number for an error.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static void Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        // Finger positions are fractions of the window: 0.25 and 0.75 become 0.25 * 1280 = 320 and
        // (1 - 0.75) * 720 = 180.
        Push({.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y}});
    }
    void RunFrame() {
        events.Pump(*world);
        RunFrames();
    }
    std::vector<std::tuple<int, PointerPhase, Vec2>> NextFingers() {
        RunFrame();
        std::vector<std::tuple<int, PointerPhase, Vec2>> fingers;
        for (const Pointer& each : The<Input>().Pointers()) {
            if (each.IsFinger()) fingers.emplace_back(each.id, each.phase, each.position);
        }
        return fingers;
    }

    SystemEvents events;
};

TEST_F(SystemEventsTest, SeveralFingersKeepTheirOwnPhases) {
    // Both ids lie beyond 32 bits and would become 0 if cut to an int. Input numbers the fingers
    // 1, 2, 3 instead.
    const SDL_FingerID stick = 1LL << 40;
    const SDL_FingerID look = 1LL << 41;
    Touch(SDL_FINGERDOWN, stick, 0.25f, 0.75f);
    Touch(SDL_FINGERDOWN, look, 0.75f, 0.5f);
    EXPECT_THAT(NextFingers(),
                ElementsAre(FieldsAre(1, Began, Vec2(320, 180)), FieldsAre(2, Began, Vec2(960, 360))));

    Touch(SDL_FINGERMOTION, look, 0.75f, 0.25f);
    // Down and up within one frame: the tap must show as Began now and as Ended only in the next
    // frame, or it would be missed.
    Touch(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Touch(SDL_FINGERUP, 5, 0.5f, 0.5f);
    EXPECT_THAT(NextFingers(),
                ElementsAre(FieldsAre(1, Stationary, Vec2(320, 180)), FieldsAre(2, Moved, Vec2(960, 540)),
                            FieldsAre(3, Began, Vec2(640, 360))));

    Touch(SDL_FINGERUP, stick, 0.25f, 0.75f);
    EXPECT_THAT(NextFingers(),
                ElementsAre(FieldsAre(1, Ended, Vec2(320, 180)), FieldsAre(2, Stationary, Vec2(960, 540)),
                            FieldsAre(3, Ended, Vec2(640, 360))));

    // Losing the focus cancels the finger still held; the other two had already ended and are
    // gone.
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_THAT(NextFingers(), ElementsAre(FieldsAre(2, Cancelled, Vec2(960, 540))));
    // The real lift comes after the cancelling and must not end the finger a second time.
    Touch(SDL_FINGERUP, look, 0.75f, 0.25f);
    EXPECT_THAT(NextFingers(), ElementsAre());
}

TEST_F(SystemEventsTest, KeysMouseAndSticksArriveWithYUp) {
    Start("- InputActions: test\n  actions: {Sprint: key/left-shift, Look: pad/right-stick}");
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_LSHIFT}}});
    // Row 0 is the top one, and positions mean the middle of a pixel: x 10 + 0.5, y 720 - 0.5. The
    // movement of -3 turns into 3.
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 0, .xrel = 2, .yrel = -3}});
    // Fully up is -32768 in SDL and becomes +1. With x at 1 too, the stick would be longer than 1
    // and is cut to (0.707, 0.707).
    Push({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_RIGHTY, .value = -32768}});
    Push({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_RIGHTX, .value = 32767}});
    RunFrame();
    EXPECT_TRUE(The<Input>().Action("Sprint").WasPressed());
    EXPECT_THAT(The<Input>().Action("Look").Value(), IsNear(Vec2(0.707f), 0.001f));
    EXPECT_EQ(The<Input>().MousePosition(), Vec2(10.5f, 719.5f));
    EXPECT_EQ(The<Input>().MouseDelta(), Vec2(2, 3));
}

TEST_F(SystemEventsTest, MinimisingPausesAndClosingQuits) {
    std::vector<bool> pauses;
    The<Host>().onPauseChanged.Add(&The<Input>(), [&](bool isPaused) { pauses.push_back(isPaused); });
    for (const Uint8 what :
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        Push({.window = {.type = SDL_WINDOWEVENT, .event = what}});
    }
    Push({.type = SDL_QUIT});
    RunFrame();
    // Restoring and gaining the focus both end the pause, yet only one change is reported.
    EXPECT_THAT(pauses, ElementsAre(true, false));
    EXPECT_TRUE(The<Host>().IsQuitting());
}

}  // namespace
}  // namespace varuk
