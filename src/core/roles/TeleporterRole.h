#pragma once

#include <string_view>

#include "core/roles/Role.h"

namespace varuk {

/// The teleporters of the loaded scene, by which the player arrives from another.
class TeleporterRole : public Role<TeleporterRole> {
public:
    /// Where a player from that scene arrives. When no teleporter leads there, that is the first one's
    /// arrival point, unless `returnNullIfNotFound`.
    virtual Handle<Object> GetTeleportPosition(std::string_view originSceneName,
                                               bool returnNullIfNotFound) const = 0;
};

}  // namespace varuk
