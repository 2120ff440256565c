/*
 * Walks an object's subtree and leaves out the root; the list version filters what the visiting
 * one finds.
 */
#include "core/utilities/Extensions.h"

#include "engine/scene/World.h"

namespace varuk::TransformExtensions {

void GetAllTransformChildren(Object& root, std::vector<Handle<Object>>& list) {
    const auto effects = LayerNames::Find(root.GetWorld().GetContent(), "Effects");
    GetAllTransformChildrenAction(root, [&](Object& descendant) {
        // Only the descendant's own layer counts: a child on another layer is still added when its
        // parent is on "Effects".
        if (descendant.GetLayer() != effects) list.emplace_back(descendant);
    });
}

void GetAllTransformChildrenAction(Object& root, const std::function<void(Object&)>& action) {
    for (Object* descendant : root.Subtree()) {
        if (descendant != &root) action(*descendant);
    }
}

}  // namespace varuk::TransformExtensions
