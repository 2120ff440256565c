/*
 * Switches lists of objects on and off together, passing over empty handles.
 */
#include "core/utilities/ObjectsToActivateDeactivate.h"

namespace varuk {

void SetAllActive(std::span<const Handle<Object>> objects, bool isActive) {
    for (const Handle<Object>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

void ObjectsToActivateDeactivate::Describe(Type<ObjectsToActivateDeactivate>& type) {
    type.Field("objectsToActivate", &ObjectsToActivateDeactivate::objectsToActivate);
    type.Field("objectsToDeactivate", &ObjectsToActivateDeactivate::objectsToDeactivate);
}

// The second set is handled last, so an object in both sets ends up as the opposite of `isActive`.
void ObjectsToActivateDeactivate::ActivateDeactivateObjects(bool isActive) const {
    SetAllActive(objectsToActivate, isActive);
    SetAllActive(objectsToDeactivate, !isActive);
}

// Hides both sets, which neither value of `isActive` does in the method above.
void ObjectsToActivateDeactivate::DeactivateAllObjects() const {
    SetAllActive(objectsToActivate, false);
    SetAllActive(objectsToDeactivate, false);
}

}  // namespace varuk
