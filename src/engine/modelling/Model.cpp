/*
 * Loads the definitions of models and hands out their meshes, each built on first request and then
 * kept in a store that belongs to the content. A single model is treated as a merged list of one,
 * so both ways share the store, while `BuildMesh` goes past it.
 */
#include "engine/modelling/Model.h"

#include <list>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/modelling/detail/MeshBuilder.h"
#include "engine/modelling/detail/Shape.h"

namespace varuk {
namespace {

/// Every mesh made so far of one content's models.
struct MeshStore {
    struct Kept {
        ModelVariant variant;
        Mesh mesh;
    };

    explicit MeshStore(const Content&) {}

    // Neither map nor list moves its elements when it grows, so references handed out earlier stay
    // good.
    mutable std::map<std::pair<std::vector<const Model*>, Detail>, std::list<Kept>> meshes;
};

}  // namespace

void Model::Load(const Node& node, Reader& reader) {
    auto read = std::make_shared<modelling::Definition>();
    // The member points to a constant definition, so it is filled through `read`.
    definition = read;
    reader.Read(node, *read);
}

void Model::Validate(Validation&) const {
    // Names of colours, loops of uses and morphs can only be judged by building.
    BuildMesh(Detail::Near, {});
}

const Mesh& Model::GetMesh(Detail detail, const ModelVariant& variant) const {
    return MergedMesh(std::array{this}, detail, variant);
}

Mesh Model::BuildMesh(Detail detail, const ModelVariant& variant) const {
    return modelling::BuildModels(std::array{this}, detail, variant);
}

const Mesh& MergedMesh(std::span<const Model* const> models, Detail detail, const ModelVariant& variant) {
    if (models.empty() || std::ranges::count(models, nullptr) > 0)
        throw Fault("a mesh needs models to be made of");
    // The order of models is part of the key: the same ones in another order make another mesh.
    auto& kept =
        models.front()->GetContent().Derived<MeshStore>().meshes[{{models.begin(), models.end()}, detail}];
    const auto found = std::ranges::find(kept, variant, &MeshStore::Kept::variant);
    if (found != kept.end()) return found->mesh;
    kept.push_back({variant, modelling::BuildModels(models, detail, variant)});
    return kept.back().mesh;
}

VARUK_REGISTER(Model);

}  // namespace varuk
