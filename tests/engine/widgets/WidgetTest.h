/*
 * Turns a YAML list into a laid-out screen canvas and offers taps, drags and presses that go
 * through Input as device events. Show comes first, since the other helpers look up spawned
 * objects and their rectangles. Each event gets its frames before the next is pushed.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/widgets/Widget.h"
#include "support/WorldTest.h"

namespace varuk {

/// Shows objects on a screen canvas of the paused game, and works them through the input devices.
class WidgetTest : public WorldTest {
protected:
    /// `objects` is a YAML list, indented by any amount.
    void Show(const std::string& objects) {
        // The list follows the colon directly, so it has to begin with a space or a line break.
        StartWithRealContent("- Template: test\n  Canvas:\n  children:" + objects);
        Spawn("test");
        Time::SetScale(0);
        RunFrames();
    }

    Rect RectOf(std::string_view path) { return Widget::Of(Find(path)).ScreenRect(); }
    Vec2 At(std::string_view path, Vec2 share = Vec2(0.5f)) {
        return RectOf(path).min + RectOf(path).Size() * share;
    }

    /// Runs the frame that sees the event.
    void Send(InputEvent event) {
        The<Input>().Push(std::move(event));
        RunFrames();
    }
    void Down(Vec2 point, int finger = 0) { Send(FingerEvent{finger, PointerPhase::Began, point}); }
    void Move(Vec2 point, int finger = 0) { Send(FingerEvent{finger, PointerPhase::Moved, point}); }
    void Up(Vec2 point, int finger = 0) { Send(FingerEvent{finger, PointerPhase::Ended, point}); }
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }
    void Tap(const char* path) { Tap(At(path)); }
    void Drag(Vec2 from, Vec2 to) {
        Down(from);
        // Ten moves, the last exactly on the target, so the release finds the pointer already
        // there.
        for (int step = 1; step <= 10; ++step) Move(Lerp(from, to, step / 10.0f));
        Up(to);
    }
    void Press(const std::string& control) {
        Send(ControlEvent{control, {1, 0}});
        Send(ControlEvent{control, {0, 0}});
    }
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", " << rect.max.y;
}

// The distance covers all four edges together: each off by 0.06 makes 0.12, which fails.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    return glm::distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < 0.1f;
}

}  // namespace varuk
