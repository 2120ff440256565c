/*
 * Turns blueprints into live objects in separate passes. The constructor builds the whole tree
 * asleep and then reads every component's fields; Wake activates the roots and hands the touched
 * components to the lifecycle. The list of made components, each with its field node, links Build
 * to the reading pass and to Validate.
 */
#include "engine/scene/Spawner.h"

#include "engine/scene/Lifecycle.h"

namespace varuk {

Spawner::Spawner(World& world, std::span<const Blueprint> blueprints, Object* parent,
                 const std::string& sceneName)
    : world(world) {
    for (const Blueprint& blueprint : blueprints) {
        roots.push_back(&Build(blueprint, parent, Layer{}));
        roots.back()->sceneName = sceneName;
    }
    // Everything exists by now, so a field may refer to anything.
    for (const auto& [component, fields] : made) {
        Reader reader(world.GetContent(), &component->GetObject());
        // Casting to void yields the address of the most derived object, whatever the offset of
        // its Component base.
        component->GetType().Read(dynamic_cast<void*>(component), *fields, reader);
    }
}

Object& Spawner::Build(const Blueprint& blueprint, Object* parent, Layer inheritedLayer) {
    Object& object = world.CreateAsleep(blueprint.name, parent);
    object.tag = blueprint.tag;
    // Children get the layer resolved here, so a layer reaches down until a descendant names its
    // own.
    object.layer = blueprint.layer.value_or(inheritedLayer);
    object.activeSelf = blueprint.active;
    object.localPosition = blueprint.position;
    object.localRotation = blueprint.rotation;
    object.localScale = blueprint.scale;
    for (const auto& plan : blueprint.components) made.push_back({&object.Attach(*plan.type), &plan.fields});
    for (const Blueprint& child : blueprint.children) Build(child, &object, object.layer);
    return object;
}

void Spawner::Wake() {
    std::vector<Component*> touched;
    for (Object* root : roots) root->UpdateActive(touched);
    world.lifecycle->Settle(std::move(touched));
}

std::vector<const TypeInfo*> Spawner::Validate() const {
    std::vector<const TypeInfo*> types;
    for (const auto& [component, fields] : made) {
        Validation validation(world.GetContent(), fields->Where(), component->GetType().name);
        try {
            // An exception counts as a rejection of this component alone, and the rest are still
            // judged.
            component->Validate(validation);
        } catch (const std::exception& fault) {
            validation.Reject(fault.what());
        }
        types.push_back(&component->GetType());
    }
    return types;
}

}  // namespace varuk
