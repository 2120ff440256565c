/*
 * Feeds presses and moves to the click controllers and checks which gesture they report. Listen
 * ties each event of a source to a word, and Swipe performs one gesture and returns the words
 * heard since the last time. The first test covers direction and device, the second presses that
 * begin before listening or overlap.
 */
#include "engine/platform/Display.h"
#include "engine/widgets/WidgetTest.h"
#include "player/gestures/ClickControllers.h"

namespace varuk {
namespace {

class Gestures : public WidgetTest {
protected:
    void Listen(ClickEventSource& source) {
        // Words are joined without a gap, so a gesture that fired two events would read as
        // "rightup" and match no expected word.
        const std::pair<Event<>*, const char*> events[] = {{&source.OnClickUpNoSwiped, "tap"},
                                                           {&source.OnSwipeRight, "right"},
                                                           {&source.OnSwipeLeft, "left"},
                                                           {&source.OnSwipeUp, "up"},
                                                           {&source.OnSwipeDown, "down"}};
        for (const auto& [event, name] : events) event->Add(&source, [this, word = name] { heard += word; });
    }
    std::string Swipe(Vec2 to, bool byMouse) {
        const Vec2 from{100, 100};
        if (byMouse) {
            // The first round moves to the start and presses, the second moves to the end and
            // releases.
            for (const bool isDown : {true, false}) {
                Send(MouseMoveEvent{isDown ? from : to});
                Send(ControlEvent{"mouse/left", {isDown, 0}});
            }
        } else {
            Drag(from, to);
        }
        RunFrames(2);
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(Gestures, SwipesWorkByFingerAndByMouseOnAnyDevice) {
    // All start at (100, 100). A move of 30 on both axes is still a tap, 40 by 30 goes right, and
    // the tie of 60 by 60 counts as vertical.
    const std::pair<Vec2, const char*> cases[] = {{{140, 130}, "right"},
                                                  {{130, 130}, "tap"},
                                                  {{160, 160}, "up"},
                                                  {{20, 110}, "left"},
                                                  {{90, 10}, "down"}};
    for (const auto& [isMobile, byMouse] :
         {std::pair{true, false}, {true, true}, {false, true}, {false, false}}) {
        Start("");
        The<Display>().SetMobile(isMobile);
        world->Create("Swipes").Add<ClickController>();
        Listen(*ClickController::Instance());
        for (const auto& [to, expected] : cases)
            EXPECT_EQ(Swipe(to, byMouse), expected) << isMobile << byMouse;
    }
}

TEST_F(Gestures, OnlyAPressThatWasSeenCanEndInASwipe) {
    auto& source = world->Create("Swipes").Add<ClickAndTouchController>();
    Listen(source);
    // The controller isn't enabled yet, so even 200 units to the right go unheard.
    EXPECT_EQ(Swipe({300, 100}, false), "");

    // The finger that starts a minigame is still down when that begins to listen.
    Down({400, 400});
    source.isEnable = true;
    Up({400, 400});
    Down({100, 100});
    EXPECT_TRUE(source.IsHolded());
    // The second finger lands 500 units away while the first is down. Mixing up the two would turn
    // the first one's tap into a swipe, and the second must add no word of its own.
    Down({600, 100}, 1);
    Up({100, 100});
    Up({600, 100}, 1);
    RunFrames(2);
    EXPECT_EQ(heard, "tap");
    EXPECT_FALSE(source.IsHolded());
}

}  // namespace
}  // namespace varuk
