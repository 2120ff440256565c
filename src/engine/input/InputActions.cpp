/*
 * Reads bindings from content and checks them, so that `Input` can build its actions from them.
 * `Read` takes a plain path or a map and hands each path to `ReadPart`, which adds a part or
 * reports the node. `Validate` then looks for action names that several assets share.
 */
#include "engine/input/InputActions.h"

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/input/Controls.h"

namespace varuk {
namespace {

struct Role {
    std::string_view key;
    Vec2 direction;
};

// A zero direction marks a control that gives its own value. `negative` and `positive` push along
// x as `left` and `right` do, which is where `InputAction::Axis` reads.
const Role kRoles[] = {{"control", {0, 0}}, {"up", {0, 1}},        {"left", {-1, 0}},   {"down", {0, -1}},
                       {"right", {1, 0}},   {"negative", {-1, 0}}, {"positive", {1, 0}}};

void ReadPart(Binding& binding, Vec2 direction, const Node& node, Reader& reader) {
    const std::string& control = node.Text();
    if (!Controls::Exists(control)) {
        reader.Report(node,
                      fmt::format("unknown control \"{}\"{}", control, Suggestion(control, Controls::All())));
    } else if (direction != Vec2(0) && !Controls::IsButton(control)) {
        // A composite uses only the x of each part, so a stick would lose its y.
        reader.Expected(node, "a button");
    } else {
        binding.parts.push_back({control, direction});
    }
}

}  // namespace

template <>
void CodecInSource<Binding>::Read(Binding& binding, const Node& node, Reader& reader) {
    if (!node.IsMap()) return ReadPart(binding, {}, node, reader);
    for (const Node::Entry& entry : node.Entries()) {
        // Parts keep the order of the entries, which is also the order in which `BindingLabel`
        // prints them.
        const Role* role = std::ranges::find(kRoles, entry.key, &Role::key);
        if (role != std::end(kRoles)) {
            ReadPart(binding, role->direction, entry.value, reader);
        } else if (entry.key == "scale") {
            reader.Read(entry.value, binding.scale);
        } else {
            reader.Report(entry.source, fmt::format("a binding has no \"{}\"", entry.key));
        }
    }
}

template <>
Node CodecInSource<Binding>::Write(const Binding& binding, Purpose purpose) {
    std::vector<std::string> controls;
    // Directions and scale are left out: a pair of `key/a` and `key/d` is written as a list of
    // those two paths.
    for (const Binding::Part& part : binding.parts) controls.push_back(part.control);
    return Codec<std::vector<std::string>>::Write(controls, purpose);
}

void InputActions::Describe(Type<InputActions>& type) {
    type.Field("actions", &InputActions::actions).Required();
}
VARUK_REGISTER(InputActions);

const NameSet& InputActions::Names() {
    // Built once, but it holds a test instead of the names, so each lookup searches the content
    // that it is given.
    static const NameSet set{"input action", [](const Content& content, std::string_view name) {
                                 return std::ranges::any_of(content.All<InputActions>(), [&](auto* asset) {
                                     return asset->actions.contains(name);
                                 });
                             }};
    return set;
}

void InputActions::Validate(Validation& validation) const {
    for (const InputActions* other : GetContent().All<InputActions>()) {
        // Looks only at the assets before this one, so a name shared by two is reported once, on
        // the later. The earlier is the one whose bindings `Input` keeps.
        if (other == this) break;
        for (const auto& [name, bindings] : actions) {
            validation.Require(!other->actions.contains(name),
                               fmt::format("the action \"{}\" is in \"{}\" too", name, other->Id()));
        }
    }
}

}  // namespace varuk
