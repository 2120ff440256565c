#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/time/DateTime.h"

namespace varuk {

class CommandLine;

/// How the game is started. What is empty is taken from the system.
struct Options {
    /// Adds the flags that the game and the workshop tool share.
    void AddSharedFlags(CommandLine& commandLine);
    /// `contentDir`, or else the `content` folder nearest above the program.
    std::string ContentFolder() const;

    std::string dataDir;
    /// Without one the cloud save is unavailable.
    std::string cloudDir;
    std::string contentDir;
    std::string picturesDir;
    IVec2 size{1280, 720};
    bool touch = false;
    bool fullscreen = false;
    /// Whether a person is playing. Otherwise links open no browser, and whatever has no folder of its own
    /// here is kept in memory, so that a tool never touches the player's save.
    bool isInteractive = false;

    std::uint64_t seed = 1;
    std::optional<DateTime> now;
    /// Such as "id_ID.UTF-8".
    std::string locale;
    /// The scene to start in, in place of the first.
    std::string scene;
};

}  // namespace varuk
