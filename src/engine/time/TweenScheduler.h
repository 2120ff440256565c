#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Entity.h"
#include "engine/time/Tween.h"

namespace varuk {

struct FrameClock;

/// Keeps a world's tweens and delayed calls, and advances them in the order in which they were asked for.
class TweenScheduler {
public:
    struct State {
        int id = 0;
        std::int64_t requestFrame = 0;
        Handle<const Entity> owner;
        Handle<const Entity> coOwner;

        float seconds = 0;
        float delay = 0;
        Ease ease = Ease::Linear;
        std::optional<Curve> curve;
        bool isRealTime = false;
        /// How often the way is covered, in either direction; negative for ever.
        int legs = 1;
        bool isPingPong = false;
        std::function<void(float)> apply;
        std::function<void()> onStart;
        std::function<void()> onComplete;

        double elapsed = 0;
        bool hasStarted = false;
        bool hasEnded = false;

        bool IsLive() const { return !hasEnded && !owner.IsStale() && !coOwner.IsStale(); }
    };

    State& Add(const Entity* owner, float seconds);
    /// Null once it has ended.
    State* Find(int id) const;
    std::vector<State*> OwnedBy(const Entity& owner) const;
    static void End(State& state, Completion completion);
    void Advance(const FrameClock& clock);

private:
    static void Advance(State& state, float seconds);

    /// By rising ID. Those that have ended are removed only between passes.
    std::vector<std::unique_ptr<State>> states;
    int lastId = 0;
};

}  // namespace varuk
