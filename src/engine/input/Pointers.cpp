/*
 * Queues what is reported for each pointer and lets out only as much per frame as one phase can
 * show. Report and CancelAll append to a track's queue; Advance then applies changes until a
 * press, release or cancel takes effect, drops pointers that can no longer hover, and rebuilds the
 * public list from the tracks. What remains queued waits for the next Advance.
 */
#include "engine/input/Pointers.h"

namespace varuk {

void PointerTracker::Report(int id, PointerPhase phase, Vec2 position) {
    auto track = std::ranges::find(tracks, id, [](const Track& each) { return each.pointer.id; });
    if (track == tracks.end()) track = tracks.insert(tracks.end(), {{.id = id, .position = position}});
    track->changes.push_back({phase, position});
}

void PointerTracker::CancelAll() {
    for (Track& track : tracks) track.changes.push_back({PointerPhase::Cancelled});
}

void PointerTracker::Advance() {
    for (Track& track : tracks) Advance(track);
    // An ended finger shows for one frame, turns to Hovering in the next and is erased then,
    // unless a new press was waiting.
    std::erase_if(tracks, [](const Track& track) {
        return track.pointer.phase == PointerPhase::Hovering && !track.canHover;
    });
    list.clear();
    for (const Track& track : tracks) list.push_back(track.pointer);
}

void PointerTracker::Advance(Track& track) {
    Pointer& pointer = track.pointer;
    const Vec2 from = pointer.position;
    pointer.phase = pointer.IsDown() ? PointerPhase::Stationary : PointerPhase::Hovering;
    // Began, Moved to a new place and Ended in one burst take three calls, one for each phase.
    while (!track.changes.empty()) {
        const Change change = track.changes.front();
        // However quick a drag is, it shows as one before it ends.
        if (pointer.phase == PointerPhase::Moved && change.phase != PointerPhase::Moved) break;
        track.changes.pop_front();
        if (!Apply(change, track)) break;
    }
    pointer.delta = pointer.phase == PointerPhase::Began ? Vec2(0) : pointer.position - from;
}

bool PointerTracker::Apply(const Change& change, Track& track) {
    Pointer& pointer = track.pointer;
    const bool isCancelled = change.phase == PointerPhase::Cancelled;
    track.canHover = !pointer.IsFinger() && !isCancelled;
    if (change.phase == PointerPhase::Moved) {
        if (pointer.IsDown() && change.position != pointer.position) pointer.phase = PointerPhase::Moved;
        pointer.position = change.position;
        return true;
    }
    // A second press, or a release without a press, changes nothing.
    if ((change.phase == PointerPhase::Began) == pointer.IsDown()) return true;
    pointer.phase = change.phase;
    // CancelAll gives no position, so the last known one stays.
    if (!isCancelled) pointer.position = change.position;
    return false;
}

}  // namespace varuk
