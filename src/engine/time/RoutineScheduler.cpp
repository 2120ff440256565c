/*
 * Runs a world's coroutines. A new one executes at once up to its first wait; later calls with a
 * moment of the frame resume those whose recorded wait is due, oldest first. An ended entry is
 * just flagged, and its slot is erased at the start of the next such call, so that indices and
 * entry pointers hold while routine code runs.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace varuk {

bool RoutineId::IsRunning() const {
    return The<RoutineScheduler>().IsRunning(*this);
}

RoutineScheduler::RoutineScheduler(World& world) : clock(world.Get<FrameClock>()) {}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    // Rising IDs added at the end keep the list sorted for `Find`. The entry sits behind a pointer
    // because its first run may start more routines and make the vector grow.
    Entry& entry = *entries.emplace_back(std::make_unique<Entry>(Entry{++lastId, owner, std::move(routine)}));
    Execute(entry);
    return {entry.id};
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
    const auto found = std::ranges::lower_bound(entries, id.value, {}, &Entry::id);
    return found != entries.end() && (*found)->id == id.value && !(*found)->hasEnded ? found->get() : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return Find(id) != nullptr;
}

void RoutineScheduler::Resume(Moment moment) {
    std::erase_if(entries, [](const auto& entry) { return entry->hasEnded; });
    // A routine started during this pass has already run to its first wait, so it is left for the
    // next call.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i]->hasEnded && IsDue(*entries[i], moment)) Execute(*entries[i]);
    }
}

bool RoutineScheduler::IsDue(const Entry& entry, Moment moment) const {
    const Wait& wait = entry.routine->frame.promise().wait;
    // One that began to wait in frame 7 is due in frame 8 at the earliest.
    const bool isLaterFrame = moment == Moment::AfterFrameHooks && clock.frame > entry.waitingSinceFrame;
    switch (wait.kind) {
        case Wait::Kind::NextFrame:
            return isLaterFrame;
        case Wait::Kind::EndOfFrame:
            return moment == Moment::EndOfFrame;
        case Wait::Kind::NextStep:
            return moment == Moment::AfterStep;
        case Wait::Kind::Seconds:
            return isLaterFrame && clock.now >= entry.dueAt;
        case Wait::Kind::RealSeconds:
            return isLaterFrame && clock.realNow >= entry.dueAt;
        case Wait::Kind::Routine:
            // An ID that is no longer found counts as ended.
            return moment == Moment::AfterFrameHooks && !IsRunning({wait.routine});
    }
    return false;
}

void RoutineScheduler::Execute(Entry& entry) {
    const auto frame = entry.routine->frame;
    // While this is set, `End` leaves the coroutine's frame alone, as a running frame must not be
    // destroyed.
    entry.isExecuting = true;
    frame.resume();
    entry.isExecuting = false;

    const Routine::promise_type& promise = frame.promise();
    if (promise.fault) Guarded(entry.owner, [&] { std::rethrow_exception(promise.fault); });
    // If it was stopped while it ran, this second `End` frees the frame.
    if (frame.done() || entry.hasEnded) return End(entry);

    const double now = promise.wait.kind == Wait::Kind::RealSeconds ? clock.realNow : clock.now;
    // `Seconds(0.5f)` at 2.0 gives 2.49999, so that rounding does not cost a frame.
    entry.dueAt = now + promise.wait.seconds - FrameClock::kTolerance;
    entry.waitingSinceFrame = clock.frame;
}

void RoutineScheduler::End(Entry& entry) {
    // Flagged first, so that destructors of the routine's locals already find it ended.
    entry.hasEnded = true;
    if (!entry.isExecuting) entry.routine.reset();
}

template <class Predicate>
void RoutineScheduler::StopIf(Predicate matches) {
    // By index: ending a routine runs the destructors of its locals, which may start another.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]->hasEnded && matches(*entries[i]->owner)) End(*entries[i]);
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Entry* entry = Find(id)) End(*entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
    StopIf([&](const Component& component) { return &component == &owner; });
}

void RoutineScheduler::StopHidden() {
    StopIf([](const Component& component) { return !component.GetObject().IsActive(); });
}

void RoutineScheduler::StopEverything() {
    StopIf([](const Component&) { return true; });
}

}  // namespace varuk
