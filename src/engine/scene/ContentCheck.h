#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"

namespace varuk {

struct ContentReport {
    /// Each as "file:line: what is wrong".
    std::vector<std::string> problems;
    /// The classes of component that no content uses, itself or through a derived class, and that no code
    /// adds: each as "Name: why the game keeps it", which is "a base of others" or what the class says.
    std::vector<std::string> unusedComponents;
    /// Those of them that give no reason: missing from play.
    std::vector<std::string> unwiredComponents;
};

/// Reads every asset and makes every scene and template once, without running any hook.
ContentReport CheckContent(const std::shared_ptr<const Content>& content);

}  // namespace varuk
