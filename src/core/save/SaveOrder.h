#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/content/Type.h"

namespace varuk {

struct LiveData;

/// Moves one manager's state out of the live values, or into them.
struct SaveStep {
    template <std::invocable<LiveData&> F>
    SaveStep(F action) : action(std::move(action)) {}
    SaveStep(const TypeInfo& manager, std::function<void(LiveData&)> action)
        : manager(&manager), action(std::move(action)) {}

    void operator()(LiveData& data) const { action(data); }

    /// Null for a step that no one manager owns.
    const TypeInfo* manager = nullptr;
    std::function<void(LiveData&)> action;
};

/// The world's slot for the order in which a game scene's managers load, which the application fills.
struct LoadOrder {
    /// After the wallets, and before the game manager counts as loaded.
    std::vector<SaveStep> steps;
    std::vector<SaveStep> onceLoaded;
};

/// The same for saving.
struct SaveOrder {
    /// For saves that gather all data.
    std::vector<SaveStep> steps;
    /// For every save, after the wallets.
    std::vector<SaveStep> general;
};

inline void RunSteps(const std::vector<SaveStep>& steps, LiveData& data) {
    for (const SaveStep& step : steps) step(data);
}

/// A step that calls `action(manager, liveData)`, and is skipped in a scene without that manager.
template <class M, class F>
SaveStep StepOf(F action) {
    return {TypeOf<M>(), [action](LiveData& data) {
                if (const auto manager = M::Existing()) action(*manager, data);
            }};
}

}  // namespace varuk
