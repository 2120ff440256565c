#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Folder.h"

namespace varuk {

/// Notes design events as JSON lines in the data folder. Nothing is sent anywhere.
class Analytics {
public:
    /// A file of this size replaces the older one, so the two never take much more than twice that.
    static constexpr std::size_t kFileLimit = 256 * 1024;

    explicit Analytics(std::shared_ptr<Folder> folder = std::make_shared<MemoryFolder>())
        : folder(std::move(folder)) {}

    /// Such as "Tool:Bag:Upgrade:Tier-2". A failure to write costs only the event.
    void Record(const std::string& event);
    /// The events in the newer file, the oldest first.
    std::vector<std::string> Recorded() const;

private:
    std::shared_ptr<Folder> folder;
};

}  // namespace varuk
