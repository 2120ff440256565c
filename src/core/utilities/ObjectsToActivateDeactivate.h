#pragma once

#include <span>

#include "engine/scene/Object.h"

namespace varuk {

/// Empty handles are passed over.
void SetAllActive(std::span<const Handle<Object>> objects, bool isActive);

/// Two sets of objects, of which one is shown at a time.
struct ObjectsToActivateDeactivate {
    static void Describe(Type<ObjectsToActivateDeactivate>& type);

    /// The first set follows `isActive`, and the second its opposite.
    void ActivateDeactivateObjects(bool isActive) const;
    void DeactivateAllObjects() const;

    std::vector<Handle<Object>> objectsToActivate;
    std::vector<Handle<Object>> objectsToDeactivate;
};

}  // namespace varuk
