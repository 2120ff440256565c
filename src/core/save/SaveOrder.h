#pragma once

#include <functional>
#include <vector>

namespace varuk {

struct LiveData;

/// Moves one manager's state out of the live values, or into them.
using SaveStep = std::function<void(LiveData&)>;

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
    return [action](LiveData& data) {
        if (const auto manager = M::Existing()) action(*manager, data);
    };
}

}  // namespace varuk
