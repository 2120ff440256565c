/*
 * Casts the player's look through the hands, accepts a hit only when it carries a target of the
 * tool's own type, and passes the hover from the last target to the new one.
 */
#include "player/tools/ToolAim.h"

#include "player/hands/PickupPlaceScript.h"

namespace varuk {

RayHit ToolAim::CastLook(std::optional<LayerMask> layers) const {
    const auto hands = PickupPlaceScript::Current();
    return hands ? hands->GetRaycastHitInteractPickable({customRaycastDist, layers}) : RayHit{};
}

Handle<TargetInteractablePickableBaseClass> ToolAim::TargetOf(const RayHit& hit, Lookup lookup) const {
    if (!hit) return nullptr;
    const Object& object =
        lookup == Lookup::BodyObject ? hit.collider->BodyObject() : hit.collider->GetObject();
    const auto target = object.Get<TargetInteractablePickableBaseClass>();
    return target && target->typeEnum == typeEnum ? target : nullptr;
}

void ToolAim::SetLookedAt(Handle<TargetInteractablePickableBaseClass> target) {
    // Stored before the highlight test, so HasAim follows the look for tools that don't highlight
    // too.
    const auto before = std::exchange(lookedAtTarget, target);
    if (!highlightTargetWhenLookedAt || before.Get() == target.Get()) return;
    if (before) before->Unhovered();
    if (target) target->Hovered();
}

}  // namespace varuk
