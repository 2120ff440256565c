#pragma once

#include "engine/physics/Physics.h"
#include "player/tools/TargetInteractablePickableBaseClass.h"

namespace varuk {

/// The part of a tool that finds its targets along the player's look.
class ToolAim {
public:
    bool IsLookingAtInteractTarget() const { return lookedAtTarget != nullptr; }

protected:
    /// Whose target counts when the collider that was hit belongs to a body.
    enum class Lookup { ColliderObject, BodyObject };

    template <class T>
    static void DescribeAim(Type<T>& type) {
        type.Field("typeEnum", &ToolAim::typeEnum);
        type.Field("canOnlyStartInteractWhenLookingAtTarget",
                   &ToolAim::canOnlyStartInteractWhenLookingAtTarget);
        type.Field("highlightTargetWhenLookedAt", &ToolAim::highlightTargetWhenLookedAt);
        type.Field("customRaycastDist", &ToolAim::customRaycastDist);
    }

    /// Empty without a player.
    RayHit CastLook(std::optional<LayerMask> layers = {}) const;
    /// Empty unless it is of the tool's type.
    Handle<TargetInteractablePickableBaseClass> TargetOf(const RayHit& hit,
                                                         Lookup lookup = Lookup::ColliderObject) const;
    /// Moves the highlight.
    void SetLookedAt(Handle<TargetInteractablePickableBaseClass> target);
    bool HasAim() const { return !canOnlyStartInteractWhenLookingAtTarget || IsLookingAtInteractTarget(); }

    InteractablePickableTypeEnum typeEnum = InteractablePickableTypeEnum::None;
    bool canOnlyStartInteractWhenLookingAtTarget = false;
    bool highlightTargetWhenLookedAt = false;
    /// The hands' own reach unless given.
    std::optional<float> customRaycastDist;

private:
    Handle<TargetInteractablePickableBaseClass> lookedAtTarget;
};

}  // namespace varuk
