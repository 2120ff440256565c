/*
 * Resolves content nodes into a tree of blueprints. FromObject builds the base template first, if
 * there is one, and then lays the node's own keys over it with Apply; FromTemplate fills in
 * parameters and goes back through FromObject, so inheritance and nesting are one recursion.
 * Mistakes go to the shared reader and work carries on with what is usable. The chain of open
 * templates bounds the recursion and names the template in parameter reports.
 */
#include "engine/scene/Blueprint.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/content/Content.h"

namespace varuk {
namespace {

const std::vector<std::string_view> kObjectKeys{"name",  "tag",  "layer", "active", "at",     "turn",
                                                "scale", "from", "with",  "slot",   "change", "children"};

/// A template may appear inside itself through a parameter (a row within a row), but not without end.
constexpr int kDeepestNesting = 4;

/// A blueprint and the list that holds it.
struct Place {
    // Both pointers are null when nothing was found, and neither may be kept once the list grows
    // or shrinks.
    std::vector<Blueprint>* siblings = nullptr;
    Blueprint* blueprint = nullptr;
};

/// Like `Object::Find`, but nothing when two are equally near.
Place FindDescendant(Blueprint& root, std::string_view path) {
    // Searches level by level below the root, so a shallow match hides deeper ones of the same
    // name. "Body/Hand" finds the nearest Body, then the nearest Hand at any depth beneath it.
    // There is no going back: if that Body has no Hand, the result is empty even if another Body
    // has one.
    const std::size_t slash = path.find('/');
    for (std::vector<Blueprint*> level{&root}; !level.empty();) {
        std::vector<Place> matches;
        std::vector<Blueprint*> next;
        for (Blueprint* parent : level) {
            for (Blueprint& child : parent->children) {
                if (child.name == path.substr(0, slash)) matches.push_back({&parent->children, &child});
                next.push_back(&child);
            }
        }
        if (matches.size() > 1) return {};
        if (matches.size() == 1) {
            return slash == path.npos ? matches[0]
                                      : FindDescendant(*matches[0].blueprint, path.substr(slash + 1));
        }
        level = std::move(next);
    }
    return {};
}

std::string UnknownComponent(std::string_view name) {
    std::vector<std::string_view> known;
    for (const TypeInfo* type : RegisteredTypes()) {
        if (type->newComponent) known.push_back(type->name);
    }
    return fmt::format("\"{}\" is not a class of component{}", name, Suggestion(name, known));
}

}  // namespace

Blueprint BlueprintBuilder::FromTemplate(const Template& source, const Node& arguments) {
    // The count is taken before pushing, so a template may be open five times at once, and the
    // sixth is reported and yields an empty blueprint.
    if (std::ranges::count(chain, &source) > kDeepestNesting) {
        reader.Report(source.Where(), fmt::format("the template \"{}\" contains itself", source.Id()));
        return {};
    }
    // Has to come before WithArguments, which takes the template's name for its reports from the
    // end of the chain.
    chain.push_back(&source);
    const Node definition = WithArguments(source.definition, arguments);
    Blueprint blueprint = FromObject(definition);
    chain.pop_back();
    // Without a name of its own a template takes the last part of its id, even over a name
    // inherited from its base: "props/Lamp" becomes "Lamp". An id without a slash is used whole,
    // since npos + 1 is 0.
    if (!definition.Find("name") && !source.Id().empty()) {
        blueprint.name = source.Id().substr(source.Id().rfind('/') + 1);
    }
    return blueprint;
}

Node BlueprintBuilder::WithArguments(const Node& definition, const Node& arguments) {
    const Node& params = definition["params"];
    if (!arguments.IsMap() && !arguments.IsNull()) reader.Expected(arguments, "a map of parameters");

    std::vector<Node::Entry> values(params.Entries().begin(), params.Entries().end());
    std::vector<Node::Entry> passedOn;
    // Arguments replace declared defaults. Given params of size 1 and arguments of size 2 and
    // color red, size becomes 2, while color is handed on to the base through "with" if the
    // definition has a "from", and is reported if not.
    for (const Node::Entry& argument : arguments.Entries()) {
        const auto declared = std::ranges::find(values, argument.key, &Node::Entry::key);
        if (declared != values.end()) {
            declared->value = argument.value;
        } else if (definition.Find("from")) {
            passedOn.push_back(argument);
        } else {
            reader.Report(argument.source,
                          fmt::format("\"{}\" has no parameter \"{}\"", chain.back()->Id(), argument.key));
        }
    }

    const Node body = Substitute(definition.Without({"params"}), Node::Map(std::move(values)));
    // Merged in after substitution, so a "$" in an argument passed on is not looked up among this
    // template's own parameters.
    return passedOn.empty()
               ? body
               : body.Merged(Node::Map({{"with", Node::Map(std::move(passedOn))}}, body.Where()));
}

// What holds no parameter stays the same node, so that an asset written in place is read only once.
Node BlueprintBuilder::Substitute(const Node& node, const Node& values) {
    // Only a text that begins with "$" is replaced, and as a whole, so a parameter can stand for a
    // list or a map as well as a word. An unknown name is reported and the text stays as it is.
    if (node.GetKind() == Node::Kind::Plain && node.Text().starts_with('$')) {
        if (const Node* value = values.Find(std::string_view(node.Text()).substr(1))) return *value;
        reader.Report(node, fmt::format("{} is not among the template's \"params\"", node.Text()));
    }
    bool hasChanged = false;
    const auto substitute = [&](Node& part) {
        // A new identity anywhere below marks this node as changed, so just the path from a
        // parameter up to the root is rebuilt.
        const Node before = std::exchange(part, Substitute(part, values));
        hasChanged |= part.Identity() != before.Identity();
    };
    std::vector<Node> items(node.Items().begin(), node.Items().end());
    std::vector<Node::Entry> entries(node.Entries().begin(), node.Entries().end());
    for (Node& item : items) substitute(item);
    for (Node::Entry& entry : entries) substitute(entry.value);
    if (!hasChanged) return node;
    return node.IsList() ? Node::List(std::move(items), node.Where())
                         : Node::Map(std::move(entries), node.Where());
}

Blueprint BlueprintBuilder::FromObject(const Node& node) {
    Blueprint blueprint{.name = "Object"};
    if (const auto* base =
            static_cast<const Template*>(detail::ReadAsset(TypeOf<Template>(), node["from"], reader))) {
        base->isBase = true;
        blueprint = FromTemplate(*base, node["with"]);
    } else if (node.Find("with") && !node.Find("from")) {
        reader.Report(node["with"], "\"with\" needs a \"from\"");
    }
    // Both keys are used up by now, and ApplyProperty would report them as mistakes.
    Apply(node.Without({"from", "with"}), blueprint);
    return blueprint;
}

void BlueprintBuilder::Apply(const Node& node, Blueprint& blueprint) {
    if (!node.IsMap()) return reader.Expected(node, "an object");
    if (!node["change"].IsMap() && !node["change"].IsNull())
        reader.Expected(node["change"], "a map of names");
    // Changes run before this node's children are added, so they meet inherited objects only. The
    // children in turn go in before the properties are read, so they land in the inherited slot; a
    // "slot" set by this same node serves those who build on it.
    for (const Node::Entry& change : node["change"].Entries()) ApplyChange(change, blueprint);
    AddChildren(node["children"], blueprint);

    for (const Node::Entry& entry : node.Entries()) {
        // A capital first letter marks a component. A null there still adds the component with no
        // fields set, whereas a null property is skipped and keeps the inherited value. The cast
        // is needed because isupper is undefined for negative characters.
        if (!entry.key.empty() && std::isupper(static_cast<unsigned char>(entry.key.front()))) {
            ApplyComponent(entry, blueprint);
        } else if (!entry.value.IsNull() && entry.key != "change" && entry.key != "children") {
            ApplyProperty(entry, blueprint);
        }
    }
}

void BlueprintBuilder::ApplyProperty(const Node::Entry& entry, Blueprint& blueprint) {
    const auto& [key, value, source] = entry;
    if (key == "name") return reader.Read(value, blueprint.name);
    if (key == "tag") return reader.Read(value, blueprint.tag);
    if (key == "layer") return reader.Read(value, blueprint.layer);
    if (key == "active") return reader.Read(value, blueprint.active);
    if (key == "at") return reader.Read(value, blueprint.position);
    if (key == "turn") return reader.Read(value, blueprint.rotation);
    if (key == "scale") return reader.Read(value, blueprint.scale);
    if (key == "slot") return reader.Read(value, blueprint.slot);
    // FromObject strips these two, so they get here only from an entry under "change".
    if (key == "from" || key == "with") return reader.Report(source, "a change cannot have \"" + key + "\"");
    reader.Report(source, fmt::format("an object has no key \"{}\"{}", key, Suggestion(key, kObjectKeys)));
}

void BlueprintBuilder::ApplyComponent(const Node::Entry& entry, Blueprint& blueprint) {
    const TypeInfo* type = FindType(entry.key);
    if (!type || !type->newComponent) return reader.Report(entry.source, UnknownComponent(entry.key));

    auto& plans = blueprint.components;
    // A list replaces the inherited plans of exactly this type, one plan for each item, where a
    // single map would be merged. It is how an object gets several components of one type.
    if (entry.value.IsList() || entry.value.Text() == "remove") {
        std::erase_if(plans, [type](const auto& plan) { return plan.type == type; });
        for (const Node& fields : entry.value.Items()) plans.push_back({type, fields});
        return;
    }
    const Node fields = entry.value.IsNull() ? Node::Map({}, entry.source) : entry.value;
    const auto isRelated = [type](const auto& plan) {
        return plan.type->IsA(*type) || type->IsA(*plan.type);
    };
    // An exact match is preferred to a related one. Failing that, a plan for a base or derived
    // type is taken over, and below it moves to the more derived of the two: naming the base class
    // adjusts an inherited derived component without turning it back into the base.
    auto inherited = std::ranges::find(plans, type, &Blueprint::ComponentPlan::type);
    if (inherited == plans.end()) inherited = std::ranges::find_if(plans, isRelated);
    if (inherited == plans.end()) {
        plans.push_back({type, fields});
    } else {
        if (type->IsA(*inherited->type)) inherited->type = type;
        inherited->fields = inherited->fields.Merged(fields);
    }
}

void BlueprintBuilder::ApplyChange(const Node::Entry& change, Blueprint& blueprint) {
    const Place place = FindDescendant(blueprint, change.key);
    if (!place.blueprint) {
        reader.Report(change.source, fmt::format("\"{}\" names no one inherited object", change.key));
    } else if (change.value.Text() == "remove") {
        // The blueprint lies inside the siblings' storage, so its offset from the start is its
        // index.
        place.siblings->erase(place.siblings->begin() + (place.blueprint - place.siblings->data()));
    } else {
        Apply(change.value, *place.blueprint);
    }
}

void BlueprintBuilder::AddChildren(const Node& list, Blueprint& blueprint) {
    if (list.IsEmpty()) return;
    // The holder stays valid through the loop because only its own child list grows, not the list
    // that contains it. When the slot matches no object, or two equally near, none of the children
    // are added.
    Blueprint* holder =
        blueprint.slot.empty() ? &blueprint : FindDescendant(blueprint, blueprint.slot).blueprint;
    if (!holder)
        return reader.Report(list, fmt::format("the slot \"{}\" names no one object", blueprint.slot));
    for (const Node& item : detail::ItemsOf(list, reader)) {
        // A null stands where a template's parameter was left out; a list, where one holds several objects.
        for (const Node& child : detail::ItemsOf(item, reader)) holder->children.push_back(FromObject(child));
    }
}

}  // namespace varuk
