#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/modelling/Model.h"
#include "engine/render/Material.h"
#include "engine/render/Skin.h"
#include "engine/scene/Component.h"

namespace varuk {

/// Draws a model, or several as one mesh. A model with joints follows the objects of those names below this
/// one; their pose when it is created is the pose in which the model is written.
class MeshRenderer : public Component {
public:
    /// What is laid over one named section of the mesh.
    struct Slot {
        const Material* material = nullptr;
        /// Each takes the place of the material's.
        std::optional<Color> color;
        std::shared_ptr<Texture> texture;
    };

    static void Describe(Type<MeshRenderer>& type);

    /// `model`, then `models`.
    std::vector<const Model*> Models() const;
    void SetModels(std::vector<const Model*> value);
    void SetModel(const Model* value);
    ModelVariant Variant() const { return {colors, texts, sectionColors}; }
    /// Builds another mesh, which is kept; for a colour that keeps changing use a slot.
    void SetVariant(ModelVariant value);
    /// Rewrites the lettering that the model calls "$name".
    void SetText(const std::string& name, const std::string& text);

    /// Multiplies the whole mesh; an alpha below 1 makes it transparent.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Covers all sections, whatever their slots say; null takes it off again.
    const Material* GetMaterial() const { return material; }
    void SetMaterial(const Material* value) { material = value; }
    /// `renderer.GetSlot("wall").material = paint`. A name that no section has does no harm.
    Slot& GetSlot(const std::string& section) { return slots[section]; }
    const Slot* FindSlot(std::string_view section) const;
    /// The names of the named sections, in the mesh's order.
    std::vector<std::string> SlotNames() const;

    /// Weights run from 0 to 1.
    float MorphWeight(std::string_view name) const;
    void SetMorphWeight(std::string_view name, float weight);

    /// Null without a model.
    const std::shared_ptr<const Mesh>& GetMesh(Detail detail = Detail::Near) const;
    /// In the world's space and the present pose.
    Bounds WorldBounds() const;
    const Skin& GetSkin() const { return skin; }
    /// Whether anything changes the mesh's own colours.
    bool HasOverrides() const { return color != kWhite || material || !slots.empty(); }

    void Validate(Validation& validation) const override;

    /// A promise that it will seldom move or change, which lets it be drawn together with its neighbours.
    /// Breaking the promise costs only speed.
    bool isStatic = false;
    bool castShadows = true;
    /// Shares of the view's height: below the first it takes a plainer mesh, and below the second it is not
    /// drawn. Without them the renderer decides by its size.
    std::optional<float> plainBelow;
    std::optional<float> cullBelow;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void DropMeshes();

    const Model* model = nullptr;
    std::vector<const Model*> models;
    std::map<std::string, Color> colors;
    std::map<std::string, std::string> texts;
    std::vector<std::string> sectionColors;
    Color color;
    const Material* material = nullptr;
    std::map<std::string, Slot, std::less<>> slots;
    std::map<std::string, float, std::less<>> morphs;

    /// Whether its lettering has changed at run time, after which its meshes are its own.
    bool isRewritten = false;
    mutable std::array<std::shared_ptr<const Mesh>, kDetailCount> meshes;
    Skin skin;
};

/// A material, as content gives one for a slot.
VARUK_CODEC(MeshRenderer::Slot);

/// The bounds of all meshes that are shown on the object and below it, or would be if it were active.
Bounds MeshBounds(Object& root);

}  // namespace varuk
