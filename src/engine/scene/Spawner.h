#pragma once

#include <span>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace varuk {

/// Makes objects from blueprints. Until `Wake`, they exist with all their fields filled, and no hook has run.
class Spawner {
public:
    /// Root objects join the scene of that name.
    Spawner(World& world, std::span<const Blueprint> blueprints, Object* parent,
            const std::string& sceneName);

    const std::vector<Object*>& Roots() const { return roots; }
    /// Sets a root's own active flag without running any hook.
    static void Preset(Object& root, bool active) { root.activeSelf = active; }
    void Wake();
    /// Lets each component judge its fields, and returns their classes.
    std::vector<const TypeInfo*> Validate() const;

private:
    struct Made {
        Component* component;
        const Node* fields;
    };

    Object& Build(const Blueprint& blueprint, Object* parent, Layer inheritedLayer);

    World& world;
    std::vector<Object*> roots;
    std::vector<Made> made;
};

}  // namespace varuk
