/*
 * Varies how objects look by showing one of several children or by choosing a material, colour,
 * set of colours or texture for named sections of a mesh. The choices of material, colour and
 * texture go through RollIndex and its separate random stream. RandomColorManager holds shared
 * skin and hair pools for MeshColorRandomizer, which keeps the colour it chose. MeshColorFollower
 * copies that colour a moment later, so it depends on the randomizer having run first.
 */
#include "quests/npc/AppearanceRandomizers.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"

namespace varuk {
namespace {

/// `mesh` if there is one, else `skinned`.
MeshRenderer* Target(const Handle<MeshRenderer>& mesh, const Handle<MeshRenderer>& skinned) {
    return mesh ? mesh.Get() : skinned ? skinned.Get() : nullptr;
}

template <class Apply>
void ForSections(const Handle<MeshRenderer>& mesh, const Handle<MeshRenderer>& skinned,
                 const std::vector<std::string>& sections, Apply apply) {
    // With neither mesh set, nothing is painted and no section is looked up.
    if (MeshRenderer* renderer = Target(mesh, skinned))
        for (const std::string& section : sections) apply(renderer->GetSlot(section));
}

/// Looks are only seen, so they draw from a stream of their own and leave the game's chances as they were.
struct LookRolls {
    RandomStream stream{0x6c6f6f6b73ULL};
};

// `count` must be at least 1, since the result is used directly as an index from 0 to count - 1.
// The callers deal with empty lists first.
std::size_t RollIndex(std::size_t count) {
    return static_cast<std::size_t>(The<LookRolls>().stream.Range(0, static_cast<int>(count)));
}

Color PickOr(const std::vector<Color>& colors, Color otherwise) {
    // An empty list returns `otherwise` without using up a roll.
    return colors.empty() ? otherwise : colors[RollIndex(colors.size())];
}

}  // namespace

void ChildRandomizer::Describe(Type<ChildRandomizer>& type) {
    type.Field("canAllInactive", &ChildRandomizer::canAllInactive);
    type.State("childRandomIdx", &ChildRandomizer::childRandomIdx);
    type.Operation("ApplyActiveChildIdx", &ChildRandomizer::ApplyActiveChildIdx);
}
VARUK_REGISTER(ChildRandomizer);

// Shows one child at most. With three children, 1 shows the second, 3 or more picks one at random,
// and a negative index hides them all.
void ChildRandomizer::Show(int idx) {
    // The list is read anew at each call, so children added or removed since the last one are
    // taken into account.
    children.clear();
    for (Object* child : GetObject().Children()) children.emplace_back(child);
    for (const Handle<Object>& child : children) child->SetActive(false);
    const int count = static_cast<int>(children.size());
    if (idx >= count) idx = count > 0 ? Random::Range(0, count) : -1;
    // Stores the index after any random pick, so it names the child that is really shown.
    childRandomIdx = idx;
    if (idx >= 0) children[idx]->SetActive(true);
}

void ChildRandomizer::RandomizeChild() {
    const int count = static_cast<int>(GetObject().Children().size());
    // Starting the range at -1 adds "none" as one more outcome: three children give -1, 0, 1 or 2.
    // Without `canAllInactive`, -1 is passed only when there are no children.
    Show(canAllInactive ? Random::Range(-1, count) : count > 0 ? Random::Range(0, count) : -1);
}

void ChildRandomizer::ApplyActiveChildIdx(int idx) {
    Show(idx);
}

// These are entries of MaterialRandomizer's `meshes` list and not components, so the type is
// described but not registered.
void MeshRandomizer::Describe(Type<MeshRandomizer>& type) {
    type.Field("mesh", &MeshRandomizer::mesh);
    type.Field("skinnedMesh", &MeshRandomizer::skinnedMesh);
    type.Field("skinnedMeshLODLevel1", &MeshRandomizer::skinnedMeshLODLevel1);
    type.Field("materialIndex", &MeshRandomizer::materialIndex);
}

void MaterialRandomizer::Describe(Type<MaterialRandomizer>& type) {
    type.Field("meshes", &MaterialRandomizer::meshes);
    type.Field("randomMaterials", &MaterialRandomizer::randomMaterials).Required();
    type.State("randomMatIdx", &MaterialRandomizer::randomMatIdx);
    type.Operation("ApplyMaterialIdx", &MaterialRandomizer::ApplyMaterialIdx);
}
VARUK_REGISTER(MaterialRandomizer);

void MaterialRandomizer::Validate(Validation& validation) const {
    validation.Require(!randomMaterials.empty(), "it needs a material to choose");
}

void MaterialRandomizer::RandomizeMaterial() {
    // The size is one past the last valid index, which makes ApplyMaterialIdx choose at random.
    ApplyMaterialIdx(static_cast<int>(randomMaterials.size()));
}

// Uses a valid index as given and rolls for any other. With four materials, 2 picks the third,
// while 4 or -1 picks one at random; `randomMatIdx` then holds the index really used.
void MaterialRandomizer::ApplyMaterialIdx(int idx) {
    if (randomMaterials.empty()) return;
    const int count = static_cast<int>(randomMaterials.size());
    randomMatIdx = idx >= 0 && idx < count ? idx : static_cast<int>(RollIndex(randomMaterials.size()));
    matToApply = randomMaterials[randomMatIdx];
    ApplyMaterial();
}

void MaterialRandomizer::ApplyMaterial() {
    const auto apply = [this](MeshRenderer& renderer, const std::vector<std::string>& chosen) {
        // The sections not chosen go back to the model's own.
        for (const std::string& section : renderer.SlotNames())
            if (std::ranges::find(chosen, section) == chosen.end())
                if (renderer.FindSlot(section)) renderer.GetSlot(section).material = nullptr;
        // Runs after the reset above, so changing the chosen sections and applying again leaves no
        // old material behind.
        for (const std::string& section : chosen) renderer.GetSlot(section).material = matToApply;
    };
    for (const MeshRandomizer& target : meshes) {
        // A plain mesh takes precedence over a skinned one. The lower-detail mesh gets the same
        // material and sections, so that the look does not change with the detail level.
        if (target.mesh) {
            apply(*target.mesh, target.materialIndex);
        } else if (target.skinnedMesh) {
            apply(*target.skinnedMesh, target.materialIndex);
            if (target.skinnedMeshLODLevel1) apply(*target.skinnedMeshLODLevel1, target.materialIndex);
        }
    }
}

void MeshColorRandomizer::Describe(Type<MeshColorRandomizer>& type) {
    type.Field("type", &MeshColorRandomizer::type);
    type.Field("customColors", &MeshColorRandomizer::customColors);
    type.Field("mesh", &MeshColorRandomizer::mesh);
    type.Field("skinnedMesh", &MeshColorRandomizer::skinnedMesh);
    type.Field("skinnedMeshLODLevel1", &MeshColorRandomizer::skinnedMeshLODLevel1);
    type.Field("materialIndex", &MeshColorRandomizer::materialIndex);
    type.Field("colorToApply", &MeshColorRandomizer::_colorToApply);
}
VARUK_REGISTER(MeshColorRandomizer);

// Chooses a colour once and paints it on the chosen sections. The choice stays in `_colorToApply`,
// which also serves as the fallback when the list or pool is empty or there is no
// RandomColorManager.
void MeshColorRandomizer::SetColor() {
    if (type == ColorType::Custom) {
        _colorToApply = PickOr(customColors, _colorToApply);
    } else if (const Handle<RandomColorManager> pools = World::Current().FindFirst<RandomColorManager>()) {
        // A skin or hair colour comes from the town's pools where it has them, else it is the one it was
        // given.
        _colorToApply =
            PickOr(type == ColorType::Skin ? pools->SkinColors() : pools->HairColors(), _colorToApply);
    }
    const auto paint = [this](MeshRenderer::Slot& slot) { slot.color = _colorToApply; };
    if (mesh) return ForSections(mesh, nullptr, materialIndex, paint);
    // The two skinned meshes are painted in separate calls because ForSections paints a single
    // renderer: given both, it would stop at the first.
    ForSections(skinnedMesh, nullptr, materialIndex, paint);
    ForSections(skinnedMeshLODLevel1, nullptr, materialIndex, paint);
}

void ColorPaket::Describe(Type<ColorPaket>& type) {
    type.Field("colors", &ColorPaket::colors);
}

void MeshColorRandomizerPaketan::Describe(Type<MeshColorRandomizerPaketan>& type) {
    type.Field("mesh", &MeshColorRandomizerPaketan::mesh);
    type.Field("skinnedMesh", &MeshColorRandomizerPaketan::skinnedMesh);
    type.Field("materialIndex", &MeshColorRandomizerPaketan::materialIndex);
    type.Field("paketColors", &MeshColorRandomizerPaketan::paketColors);
}
VARUK_REGISTER(MeshColorRandomizerPaketan);

void MeshColorRandomizerPaketan::Validate(Validation& validation) const {
    validation.Require(!paketColors.empty(), "it needs a set of colours to choose");
}

// Picks a whole set at once, so colours meant to go together are never mixed across sets.
void MeshColorRandomizerPaketan::SetColors() {
    if (paketColors.empty()) return;
    colorsToApply = paketColors[RollIndex(paketColors.size())].colors;
    MeshRenderer* renderer = Target(mesh, skinnedMesh);
    if (!renderer) return;
    // Section i gets colour i, and the shorter list sets the limit: three sections with two
    // colours leave the third section unpainted.
    for (std::size_t i = 0; i < materialIndex.size() && i < colorsToApply.size(); ++i)
        renderer->GetSlot(materialIndex[i]).color = colorsToApply[i];
}

void MeshColorFollower::Describe(Type<MeshColorFollower>& type) {
    type.Field("colorRandomizers", &MeshColorFollower::colorRandomizers);
    type.Field("mesh", &MeshColorFollower::mesh);
    type.Field("skinnedMesh", &MeshColorFollower::skinnedMesh);
    type.Field("materialIndex", &MeshColorFollower::materialIndex);
}
VARUK_REGISTER(MeshColorFollower);

void MeshColorFollower::SetFollowColor() {
    // The randomisers choose in their own first frame.
    Tween::After(this, 0.05f, [this] { SetColor(); });
}

// Copies the colour of the first randomizer in the list whose object is switched on, then stops.
// This suits alternatives of which one is shown, where the hidden ones must not decide the colour.
void MeshColorFollower::SetColor() {
    for (const Handle<MeshColorRandomizer>& followed : colorRandomizers) {
        if (!followed || !followed->GetObject().IsActiveSelf()) continue;
        const Color color = followed->ColorToApply();
        ForSections(mesh, skinnedMesh, materialIndex,
                    [color](MeshRenderer::Slot& slot) { slot.color = color; });
        return;
    }
}

void MeshTextureRandomizer::Describe(Type<MeshTextureRandomizer>& type) {
    type.Field("textures", &MeshTextureRandomizer::textures);
    type.Field("mesh", &MeshTextureRandomizer::mesh);
    type.Field("skinnedMesh", &MeshTextureRandomizer::skinnedMesh);
    type.Field("materialIndex", &MeshTextureRandomizer::materialIndex);
}
VARUK_REGISTER(MeshTextureRandomizer);

void MeshTextureRandomizer::Validate(Validation& validation) const {
    validation.Require(!textures.empty(), "it needs a picture to choose");
}

void MeshTextureRandomizer::SetTexture() {
    if (textures.empty()) return;
    // Rolled once outside the loop over sections, so all the chosen sections share one picture.
    const Picture* picture = textures[RollIndex(textures.size())];
    ForSections(mesh, skinnedMesh, materialIndex,
                [picture](MeshRenderer::Slot& slot) { slot.texture = picture->GetTexture(); });
}

void RandomColorManager::Describe(Type<RandomColorManager>& type) {
    type.Field("skinColors", &RandomColorManager::skinColors);
    type.Field("hairColors", &RandomColorManager::hairColors);
}
VARUK_REGISTER(RandomColorManager);

// Falls back to white when the pool is empty, whereas MeshColorRandomizer reads the pools directly
// and falls back to its own colour.
Color RandomColorManager::GetRandomSkinColor() const {
    return PickOr(skinColors, kWhite);
}

Color RandomColorManager::GetRandomHairColor() const {
    return PickOr(hairColors, kWhite);
}

}  // namespace varuk
