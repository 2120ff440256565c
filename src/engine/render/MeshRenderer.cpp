/*
 * Builds one mesh for each level of detail from a component's models and variant, and lists the
 * component in the world's `RenderScene` while it is enabled. Meshes are made when first asked for
 * and cached in `meshes`; the setters for models, variant and text drop that cache, and the skin's
 * with it. Bounds, slot names and validation go through `GetMesh`, so they too can set off the
 * first build.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace varuk {
namespace {

// Walks the tree depth first. A disabled renderer is left out while its object's children are
// still visited, but a child that is itself inactive takes its whole subtree with it. Whether the
// object passed in is active is not asked.
void IncludeMeshes(Object& object, Bounds& bounds) {
    for (const Handle<MeshRenderer>& renderer : object.GetAll<MeshRenderer>()) {
        const Bounds own = renderer->WorldBounds();
        if (renderer->IsEnabled() && !own.IsEmpty()) bounds.Include(own);
    }
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf()) IncludeMeshes(*child, bounds);
    }
}

}  // namespace

template <>
void CodecInSource<MeshRenderer::Slot>::Read(MeshRenderer::Slot& value, const Node& node, Reader& reader) {
    // Only the material passes through the codec; a slot's `color` and `texture` stay as they are.
    reader.Read(node, value.material);
}

template <>
Node CodecInSource<MeshRenderer::Slot>::Write(const MeshRenderer::Slot& value, Purpose purpose) {
    return Codec<const Material*>::Write(value.material, purpose);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Order(kEngineOrder);
    type.Field("model", &MeshRenderer::model);
    type.Field("models", &MeshRenderer::models);
    type.Field("colors", &MeshRenderer::colors);
    type.Field("texts", &MeshRenderer::texts);
    type.Field("sectionColors", &MeshRenderer::sectionColors);
    type.Field("color", &MeshRenderer::color);
    type.Field("material", &MeshRenderer::material);
    type.Field("slots", &MeshRenderer::slots);
    type.Field("morphs", &MeshRenderer::morphs);
    type.Field("castShadows", &MeshRenderer::castShadows);
    type.Field("plainBelow", &MeshRenderer::plainBelow);
    type.Field("cullBelow", &MeshRenderer::cullBelow);
    type.Field("static", &MeshRenderer::isStatic);
    type.Operation("SetColor", &MeshRenderer::SetColor);
    type.Operation("SetMaterial", &MeshRenderer::SetMaterial);
    type.Operation("SetModel", &MeshRenderer::SetModel);
}
VARUK_REGISTER(MeshRenderer);

std::vector<const Model*> MeshRenderer::Models() const {
    std::vector<const Model*> all = models;
    all.insert(all.begin(), model);
    // Dropping nulls here makes `SetModel(nullptr)` the same as having no model, and lets
    // `GetMesh` decide by the count alone.
    std::erase(all, nullptr);
    return all;
}

void MeshRenderer::SetModels(std::vector<const Model*> value) {
    model = nullptr;
    models = std::move(value);
    DropMeshes();
}

void MeshRenderer::SetModel(const Model* value) {
    SetModels({value});
}

void MeshRenderer::SetVariant(ModelVariant value) {
    colors = std::move(value.colors);
    texts = std::move(value.texts);
    sectionColors = std::move(value.sectionColors);
    DropMeshes();
}

void MeshRenderer::SetText(const std::string& name, const std::string& text) {
    // Setting the same text again must not drop the meshes, or every such call would cost a
    // rebuild.
    if (texts.contains(name) && texts[name] == text) return;
    texts[name] = text;
    isRewritten = true;
    DropMeshes();
}

void MeshRenderer::DropMeshes() {
    meshes = {};
    skin.ForgetMeshes();
}

const std::shared_ptr<const Mesh>& MeshRenderer::GetMesh(Detail detail) const {
    std::shared_ptr<const Mesh>& mesh = meshes[static_cast<int>(detail)];
    if (mesh) return mesh;
    const std::vector<const Model*> all = Models();
    // A rewritten single model gets a mesh that is owned through this pointer, so dropping it can
    // free it. Several models go through `MergedMesh` even when rewritten.
    if (all.size() == 1 && isRewritten) {
        mesh = std::make_shared<Mesh>(all[0]->BuildMesh(detail, Variant()));
    } else if (!all.empty()) {
        // The content keeps this one, so the pointer owns nothing.
        const Mesh& kept =
            all.size() == 1 ? all[0]->GetMesh(detail, Variant()) : MergedMesh(all, detail, Variant());
        // Sharing with an empty pointer gives one that counts no owners yet tests true, so the
        // check at the top still finds it cached. Holding a copy does not lengthen the mesh's
        // life.
        mesh = std::shared_ptr<const Mesh>(std::shared_ptr<void>(), &kept);
    }
    return mesh;
}

const MeshRenderer::Slot* MeshRenderer::FindSlot(std::string_view section) const {
    const auto found = slots.find(section);
    return found == slots.end() ? nullptr : &found->second;
}

std::vector<std::string> MeshRenderer::SlotNames() const {
    std::vector<std::string> names;
    if (!GetMesh()) return names;
    for (const MeshSection& section : GetMesh()->sections) {
        // Sections may share a name, which is listed once, at the place of the first.
        if (!section.name.empty() && std::ranges::count(names, section.name) == 0)
            names.push_back(section.name);
    }
    return names;
}

float MeshRenderer::MorphWeight(std::string_view name) const {
    const auto found = morphs.find(name);
    return found == morphs.end() ? 0 : found->second;
}

void MeshRenderer::SetMorphWeight(std::string_view name, float weight) {
    if (const auto found = morphs.find(name); found != morphs.end()) {
        found->second = weight;
    } else {
        morphs.emplace(name, weight);
    }
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = GetMesh().get();
    if (!mesh || mesh->bounds.IsEmpty()) return {};
    // Joints can carry vertices outside the mesh's own bounds, so a jointed mesh is measured in
    // its pose.
    return mesh->joints.empty() ? mesh->bounds.Transformed(GetObject().Matrix())
                                : skin.PosedBounds(*mesh, GetObject());
}

void MeshRenderer::Validate(Validation& validation) const {
    if (slots.empty() || !GetMesh()) return;
    const std::vector<std::string> names = SlotNames();
    for (const auto& [name, slot] : slots) {
        validation.Require(std::ranges::count(names, name) > 0, "its model has no section \"" + name + "\"");
    }
}

void MeshRenderer::OnCreate() {
    // The skin is bound only here, so clearing `isStatic` later does not bind it.
    if (!isStatic) skin.Bind(GetObject());
}

void MeshRenderer::OnEnable() {
    GetWorld().Get<RenderScene>().meshes.Add(this);
}

void MeshRenderer::OnDisable() {
    GetWorld().Get<RenderScene>().meshes.Remove(this);
}

Bounds MeshBounds(Object& root) {
    Bounds bounds;
    IncludeMeshes(root, bounds);
    return bounds;
}

}  // namespace varuk
