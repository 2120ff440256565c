#pragma once

#include <deque>
#include <vector>

#include "engine/input/InputEvent.h"

namespace varuk {

/// A finger, or the mouse with its primary button; in menus the controller works the mouse's pointer.
/// A press and its release always fall in different frames, each with the position at which it happened.
struct Pointer {
    static constexpr int kMouse = -1;

    /// `kMouse`, or a finger's number.
    int id = kMouse;
    PointerPhase phase = PointerPhase::Hovering;
    /// In the display's pixels, with y up.
    Vec2 position;
    /// Since the frame before.
    Vec2 delta;

    bool IsFinger() const { return id != kMouse; }
    bool IsDown() const {
        return phase == PointerPhase::Began || phase == PointerPhase::Moved ||
               phase == PointerPhase::Stationary;
    }
};

/// Turns what pointers did, at any rate, into one phase a frame for each.
class PointerTracker {
public:
    /// `phase` is `Began`, `Moved` (also with the button up), `Ended` or `Cancelled`, which takes even the
    /// mouse off the list.
    void Report(int id, PointerPhase phase, Vec2 position);
    void CancelAll();
    /// Works out the next frame's list.
    void Advance();

    /// In the order of their arrival.
    const std::vector<Pointer>& List() const { return list; }

private:
    struct Change {
        PointerPhase phase;
        Vec2 position;
    };
    struct Track {
        Pointer pointer;
        std::deque<Change> changes;
        bool canHover = false;
    };

    /// Tells whether the change may share its frame with the next.
    static bool Apply(const Change& change, Track& track);
    static void Advance(Track& track);

    std::vector<Track> tracks;
    std::vector<Pointer> list;
};

}  // namespace varuk
