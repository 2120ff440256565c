/*
 * Spawns the hand model that the wardrobe gives for a gender and type, passes it to the subclass's
 * Wear, and then colours whatever CurrentModel returns. The player's loader leaves the model to
 * FirstPersonHand, while the sequence loader keeps it itself, takes it off the held layer and puts
 * in the sequence's own clips. The last class spawns nothing and only recolours the model it was
 * given. Saved choices are read from OfflineDataManager.
 */
#include "player/hands/HandModelLoaders.h"

#include <fmt/format.h>

#include "core/save/OfflineDataManager.h"
#include "engine/animation/Animator.h"
#include "player/hands/FirstPersonHand.h"
#include "player/hands/PlayerHandSkin.h"

namespace varuk {

void HandModelLoader::Describe(Type<HandModelLoader>& type) {
    type.Field("wardrobe", &HandModelLoader::wardrobe).Required();
    type.Field("handModelRoot", &HandModelLoader::handModelRoot).Required();
    type.Operation("SetHandModel", &HandModelLoader::SetHandModel);
    type.Operation("SetSkinColor", &HandModelLoader::SetSkinColor);
    type.Operation("LoadCurrentHandSkin", &HandModelLoader::LoadCurrentHandSkin);
}

void HandModelLoader::SetHandModel(int gender, int type, int skinColor) {
    // The three numbers are captured by value, since the work runs after this call has returned.
    GetWorld().Later(this, [=, this] {
        if (const Template* model = wardrobe->GetHandModel(gender, type))
            Wear(model->Spawn({.parent = handModelRoot}));
        // Comes after Wear, so that CurrentModel already gives the new model. Where the wardrobe
        // has none for this gender and type, the colour still goes onto the model that is worn.
        SetSkinColor(skinColor);
    });
}

void HandModelLoader::SetSkinColor(int skinID) {
    // A sequence has no model before its first Wear; the colour is then dropped, not kept for
    // later. A model that is there needs a PlayerHandSkin, as the result is used without a check.
    if (const auto model = CurrentModel())
        model->Get<PlayerHandSkin>()->ChangeSkinColor(wardrobe->GetSkinMaterial(skinID));
}

void HandModelLoader::LoadCurrentHandSkin() {
    const auto save = OfflineDataManager::Instance();
    SetHandModel(save->gender, save->handTypeIdx, save->skinColorIdx);
}

void PlayerHandChangeSystem::Describe(Type<PlayerHandChangeSystem>& type) {
    type.Field("hand", &PlayerHandChangeSystem::hand).Required();
}
VARUK_REGISTER(PlayerHandChangeSystem);

Handle<Object> PlayerHandChangeSystem::CurrentModel() const {
    return hand->Model();
}

void PlayerHandChangeSystem::Wear(Object& model) {
    // Nothing is destroyed here, unlike in the sequence's Wear, because SetModel does away with
    // the model before.
    hand->SetModel(*model.Get<Animator>());
}

void PlayerHandTemplateForSequence::Describe(Type<PlayerHandTemplateForSequence>& type) {
    using Self = PlayerHandTemplateForSequence;
    type.Field("defaultHandSkin", &Self::defaultHandSkin);
    type.Field("overrideAnimIdle", &Self::overrideAnimIdle);
    type.Field("overrideAnim1", &Self::overrideAnim1);
    type.Field("overrideAnim2", &Self::overrideAnim2);
    type.Field("overrideAnim3", &Self::overrideAnim3);
    type.Operation("PlayAnim", &Self::PlayAnim);
    type.Operation("DespawnModel", &Self::DespawnModel);
}
VARUK_REGISTER(PlayerHandTemplateForSequence);

void PlayerHandTemplateForSequence::Wear(Object& model) {
    // The hands that stood there from the start go only when a model has been found, so a choice
    // that is not on offer leaves them showing.
    if (defaultHandSkin) defaultHandSkin->Destroy();
    // Has to come before the assignment below, or it would destroy the new model instead of the
    // old one.
    DespawnModel();
    currSpawnedHand = model;
    // A sequence's cameras do not see the held layer.
    for (Object* part : model.Subtree()) part->SetLayer({});
    if (const auto animator = model.GetInChildren<Animator>()) OverrideHandAnimation(*animator);
}

// Replaces the idle clip and the three numbered ones with those of this sequence. A field that was
// left unset is passed on as null.
void PlayerHandTemplateForSequence::OverrideHandAnimation(Animator& animator) const {
    animator.OverrideClip("hands/idle", overrideAnimIdle);
    animator.OverrideClip("hands/sequence-1", overrideAnim1);
    animator.OverrideClip("hands/sequence-2", overrideAnim2);
    animator.OverrideClip("hands/sequence-3", overrideAnim3);
}

void PlayerHandTemplateForSequence::PlayAnim(int number) {
    const auto animator = currSpawnedHand ? currSpawnedHand->GetInChildren<Animator>() : nullptr;
    // The number 2 sets the trigger playAnim2. A number outside 1 to 3 does nothing, nor does a
    // call before the model has come.
    if (animator && number >= 1 && number <= 3) animator->SetTrigger(fmt::format("playAnim{}", number));
}

void PlayerHandTemplateForSequence::DespawnModel() {
    // The field is emptied before the model is destroyed, so a second call does nothing and
    // CurrentModel no longer gives a model that is going away.
    if (const auto model = std::exchange(currSpawnedHand, nullptr)) model->Destroy();
}

void PlayerHandMotorTemplateForSequence::Describe(Type<PlayerHandMotorTemplateForSequence>& type) {
    using Self = PlayerHandMotorTemplateForSequence;
    type.Field("skinModel", &Self::skinModel).Required();
    type.Field("wardrobe", &Self::wardrobe).Required();
    type.Operation("SetSkinColor", &Self::SetSkinColor);
}
VARUK_REGISTER(PlayerHandMotorTemplateForSequence);

void PlayerHandMotorTemplateForSequence::OnCreate() {
    // The saved colour is read once, at creation; a choice made later shows here only through a
    // call of SetSkinColor.
    SetSkinColor(OfflineDataManager::Instance()->skinColorIdx);
}

void PlayerHandMotorTemplateForSequence::SetSkinColor(int skinID) {
    skinModel->ChangeSkinColor(wardrobe->GetSkinMaterial(skinID));
}

}  // namespace varuk
