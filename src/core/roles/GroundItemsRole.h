#pragma once

#include "core/roles/Role.h"

namespace varuk {

/// What the player has left lying about the scene.
class GroundItemsRole : public Role<GroundItemsRole> {
public:
    /// Whether leaving the scene would lose some of it.
    virtual bool ShouldShowPopUpWarning() const = 0;
};

}  // namespace varuk
