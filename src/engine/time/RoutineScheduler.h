#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace varuk {

class Component;
class World;
struct FrameClock;

/// Keeps a world's routines and resumes them in the order in which they started.
class RoutineScheduler {
public:
    enum class Moment { AfterStep, AfterFrameHooks, EndOfFrame };

    explicit RoutineScheduler(World& world);

    RoutineId Start(Component& owner, Routine routine);
    bool IsRunning(RoutineId id) const;
    void Resume(Moment moment);

    // A routine that is stopped while it executes goes on to its next wait, and ends there.
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    void StopHidden();
    void StopEverything();

private:
    struct Entry {
        int id;
        Handle<Component> owner;
        std::optional<Routine> routine;
        std::int64_t waitingSinceFrame = 0;
        double dueAt = 0;
        bool isExecuting = false;
        bool hasEnded = false;
    };

    Entry* Find(RoutineId id) const;
    bool IsDue(const Entry& entry, Moment moment) const;
    void Execute(Entry& entry);
    static void End(Entry& entry);
    template <class Predicate>
    void StopIf(Predicate matches);

    const FrameClock& clock;
    /// By rising ID.
    std::vector<std::unique_ptr<Entry>> entries;
    int lastId = 0;
};

}  // namespace varuk
