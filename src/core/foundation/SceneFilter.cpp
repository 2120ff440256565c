#include "core/foundation/SceneFilter.h"

#include "engine/scene/Scenes.h"

namespace varuk {

bool SceneFilter::IsAllowed() const {
    const auto isLoaded = [](const std::string& name) { return The<Scenes>().IsLoaded(name); };
    return std::ranges::any_of(scenes, isLoaded) == (permission == AllowPermissionEnum::WhiteList);
}

void SceneFilter::Watch(const Lifetime& owner, std::function<void()> onBarred) const {
    const auto test = [filter = *this, onBarred = std::move(onBarred)] {
        if (!filter.IsAllowed()) onBarred();
    };
    The<Scenes>().onLoaded.Add(&owner, test);
    // Between the two halves of a single load no scene is loaded; that gap bars nothing.
    The<Scenes>().onUnloaded.Add(&owner, [test] {
        if (!The<Scenes>().IsReplacing()) test();
    });
}

}  // namespace varuk
