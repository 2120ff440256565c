/*
 * Resolves a template's definition into a blueprint on first use and makes copies of it through a
 * Spawner. The codec for template references also marks each target, which decides whether that
 * template must be complete by itself.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/Spawner.h"

namespace varuk {

VARUK_REGISTER(Template);

void Template::Describe(Type<Template>& type) {
    // Claims the word: a template inherits by rules of its own, not by merging fields.
    type.Field("from", &Template::definition);
}

const Blueprint& Template::GetBlueprint() const {
    // Built once and then shared by all spawns, so later calls cost nothing.
    if (!blueprint)
        blueprint = std::make_shared<Blueprint>(BlueprintBuilder(GetContent()).FromTemplate(*this));
    return *blueprint;
}

Object& Template::Spawn(const SpawnOptions& options) const {
    Spawner spawner(World::Current(), {&GetBlueprint(), 1}, options.parent, The<Scenes>().ActiveName());
    // The options are applied between building and waking, so the create and enable hooks already
    // see the final place and active flag. The parent is linked by now, which a position in world
    // space depends on.
    Object& root = *spawner.Roots().front();
    if (options.position) root.SetPosition(*options.position);
    if (options.rotation) root.SetRotation(*options.rotation);
    if (options.active) Spawner::Preset(root, *options.active);
    spawner.Wake();
    return root;
}

bool Template::Has(const TypeInfo& componentType) const {
    return std::ranges::any_of(GetBlueprint().components,
                               [&](const auto& plan) { return plan.type->IsA(componentType); });
}

void Codec<const Template*>::Read(const Template*& value, const Node& node, Reader& reader) {
    value = static_cast<const Template*>(detail::ReadAsset(TypeOf<Template>(), node, reader));
    if (value) value->isReferenced = true;
}

Node Codec<const Template*>::Write(const Template* value, Purpose) {
    return detail::WriteAsset(value);
}

void detail::RequireOnRoot(const Template* source, const TypeInfo& componentType, const Node& node,
                           Reader& reader) {
    // An empty reference passes, since there is no root to look at.
    if (!source || source->Has(componentType)) return;
    reader.Report(node,
                  fmt::format("the template \"{}\" has no {} on its root", source->Id(), componentType.name));
}

}  // namespace varuk
