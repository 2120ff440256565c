#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace varuk {

/// An object as content describes it, with every `from`, parameter and override worked in.
struct Blueprint {
    struct ComponentPlan {
        const TypeInfo* type;
        Node fields;
    };

    std::string name;
    std::string tag;
    std::optional<Layer> layer;
    bool active = true;
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    /// The path of the descendant that takes further children.
    std::string slot;
    std::vector<ComponentPlan> components;
    std::vector<Blueprint> children;
};

/// Works out blueprints, and reports the mistakes that it meets on the way.
class BlueprintBuilder {
public:
    explicit BlueprintBuilder(const Content& content) : reader(content) {}

    Blueprint FromTemplate(const Template& source, const Node& arguments = {});
    Blueprint FromObject(const Node& node);

private:
    Node WithArguments(const Node& definition, const Node& arguments);
    Node Substitute(const Node& node, const Node& values);
    void Apply(const Node& node, Blueprint& blueprint);
    void ApplyProperty(const Node::Entry& entry, Blueprint& blueprint);
    void ApplyComponent(const Node::Entry& entry, Blueprint& blueprint);
    void ApplyChange(const Node::Entry& change, Blueprint& blueprint);
    void AddChildren(const Node& list, Blueprint& blueprint);

    Reader reader;
    /// The templates being worked out, outermost first.
    std::vector<const Template*> chain;
};

}  // namespace varuk
