#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/time/DateTime.h"

namespace varuk {

class CommandLine;

/// How the game is started. The defaults touch nothing of the player's and give the same run every time.
struct Options {
    /// Adds the flags that the game and the workshop tool share.
    void AddSharedFlags(CommandLine& commandLine);
    /// `contentDir`, or else the `content` folder nearest above the program.
    std::string ContentFolder() const;

    /// Without one the preferences are kept in memory.
    std::string dataDir;
    /// Without one the cloud save is unavailable.
    std::string cloudDir;
    std::string contentDir;
    /// Without one photos go below the data folder.
    std::string picturesDir;
    IVec2 size{1280, 720};
    bool touch = false;
    bool fullscreen = false;
    /// Whether a person is playing: then links open the browser, and the date is the system's.
    bool isInteractive = false;

    std::uint64_t seed = 1;
    /// The date at the start.
    std::optional<DateTime> now;
    /// Such as "id_ID.UTF-8".
    std::string locale;
    /// The scene to start in, in place of the first.
    std::string scene;
};

}  // namespace varuk
