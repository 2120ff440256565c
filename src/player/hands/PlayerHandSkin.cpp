/*
 * Dresses a hand model with a skin material and two optional bracelets, and looks up the models
 * and materials on offer. HandWardrobe finds the template and the material, and PlayerHandSkin
 * applies a material to a model that exists.
 */
#include "player/hands/PlayerHandSkin.h"

#include "core/game/GameManager.h"
#include "engine/render/MeshRenderer.h"

namespace varuk {

void PlayerHandSkin::Describe(Type<PlayerHandSkin>& type) {
    type.Field("skin", &PlayerHandSkin::skin).Required();
    type.Field("CloverBracelet", &PlayerHandSkin::CloverBracelet);
    type.Field("FightingBracelet", &PlayerHandSkin::FightingBracelet);
    type.Operation("isUsingCloverBracelete", &PlayerHandSkin::isUsingCloverBracelete);
    type.Operation("isUsingFightingBracelet", &PlayerHandSkin::isUsingFightingBracelet);
}
VARUK_REGISTER(PlayerHandSkin);

void PlayerHandSkin::OnCreate() {
    // With a GameManager present the bracelets are left as they are; without one, both start
    // hidden.
    if (GameManager::HasInstance()) return;
    isUsingCloverBracelete(false);
    isUsingFightingBracelet(false);
}

void PlayerHandSkin::ChangeSkinColor(const Material* material) {
    const std::vector<std::string> sections = skin->SlotNames();
    if (material && !sections.empty()) skin->GetSlot(sections.front()).material = material;
}

void PlayerHandSkin::isUsingCloverBracelete(bool isUsing) {
    if (CloverBracelet) CloverBracelet->SetActive(isUsing);
}

void PlayerHandSkin::isUsingFightingBracelet(bool isUsing) {
    if (FightingBracelet) FightingBracelet->SetActive(isUsing);
}

void SkinColor::Describe(Type<SkinColor>& type) {
    type.Field("colorID", &SkinColor::colorID);
    type.Field("color", &SkinColor::color).Required();
}

void HandWardrobe::Describe(Type<HandWardrobe>& type) {
    type.Field("maleHandModels", &HandWardrobe::maleHandModels);
    type.Field("femaleHandModels", &HandWardrobe::femaleHandModels);
    type.Field("skinMaterial", &HandWardrobe::skinMaterial);
}
VARUK_REGISTER(HandWardrobe);

const Template* HandWardrobe::GetHandModel(int gender, int type) const {
    const auto& models = gender == 0 ? maleHandModels : femaleHandModels;
    // The type is a position in the list: with three models, 0 to 2 are valid, while -1 and 3 give
    // null.
    return type >= 0 && type < std::ssize(models) ? models[type].Get() : nullptr;
}

const Material* HandWardrobe::GetSkinMaterial(int skinID) const {
    // Matched by colorID and not by position: with IDs 10 and 20, asking for 20 gives the second
    // entry and asking for 1 gives null. Of duplicate IDs the first wins.
    const auto found = std::ranges::find(skinMaterial, skinID, &SkinColor::colorID);
    return found == skinMaterial.end() ? nullptr : found->color;
}

}  // namespace varuk
