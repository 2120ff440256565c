/*
 * Describes what a tool's target has in common and switches its highlight.
 */
#include "player/tools/TargetInteractablePickableBaseClass.h"

#include "engine/render/Outline.h"
#include "player/hands/LookOutline.h"

namespace varuk {

void TargetInteractablePickableBaseClass::Describe(Type<TargetInteractablePickableBaseClass>& type) {
    type.Field("typeEnum", &TargetInteractablePickableBaseClass::typeEnum);
    type.Field("outline", &TargetInteractablePickableBaseClass::outline);
}

void TargetInteractablePickableBaseClass::SetOutline(bool active) {
    // An outline set in the field wins; otherwise the one on this object is looked up at each
    // call.
    SetLookOutline(outline ? outline : Get<Outline>(), active);
}

}  // namespace varuk
