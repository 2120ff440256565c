#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"

namespace varuk {

enum class AllowPermissionEnum { BlackList, WhiteList };

/// The scenes in which something may exist: any but the listed ones, or only those.
struct SceneFilter {
    AllowPermissionEnum permission;
    std::vector<std::string> scenes;

    bool IsAllowed() const;
    /// Calls `onBarred` whenever a scene that comes or goes bars the owner.
    void Watch(const Lifetime& owner, std::function<void()> onBarred) const;
};

}  // namespace varuk
