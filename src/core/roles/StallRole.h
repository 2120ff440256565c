#pragma once

#include "core/roles/Role.h"

namespace varuk {

/// The player's stall.
class StallRole : public Role<StallRole> {
public:
    /// Both are false while nobody holds the role.
    static bool IsStallOpen() { return Holder() && Holder()->IsRestoOpen(); }
    static bool IsShiftRunning() { return Holder() && Holder()->IsShiftInProgress(); }

    virtual bool IsRestoOpen() const = 0;
    /// From the start of the day's shift until it has finished, its last stretch included.
    virtual bool IsShiftInProgress() const = 0;
};

}  // namespace varuk
