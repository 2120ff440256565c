#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace varuk {

class Material;
class MeshRenderer;

/// On the root of every hand model.
class PlayerHandSkin : public Component {
public:
    static void Describe(Type<PlayerHandSkin>& type);

    /// Covers the model's first section, and leaves the others. Null changes nothing.
    void ChangeSkinColor(const Material* material);
    void isUsingCloverBracelete(bool isUsing);
    void isUsingFightingBracelet(bool isUsing);

private:
    void OnCreate() override;

    Handle<MeshRenderer> skin;
    Handle<Object> CloverBracelet;
    Handle<Object> FightingBracelet;
};

struct SkinColor {
    static void Describe(Type<SkinColor>& type);

    int colorID = 0;
    const Material* color = nullptr;
};

/// The hands that a player can choose from. Both look-ups give null for a choice that is not on offer.
class HandWardrobe : public Asset {
public:
    static void Describe(Type<HandWardrobe>& type);

    /// A gender of 0 is male.
    const Template* GetHandModel(int gender, int type) const;
    const Material* GetSkinMaterial(int skinID) const;

private:
    std::vector<TemplateOf<PlayerHandSkin>> maleHandModels;
    std::vector<TemplateOf<PlayerHandSkin>> femaleHandModels;
    std::vector<SkinColor> skinMaterial;
};

}  // namespace varuk
