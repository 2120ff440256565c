#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

// Small components that vary a character's or a prop's looks once, as it comes into being, and keep the
// choice. Colours, textures and materials go to named sections of a renderer; its shared model stays as it
// is.
namespace varuk {

class Material;
class MeshRenderer;
class Picture;

/// Shows one of its object's children, or perhaps none.
class ChildRandomizer : public Component {
public:
    static void Describe(Type<ChildRandomizer>& type);

    void RandomizeChild();
    /// One past the last child, or more, shows a random one; -1 shows none.
    void ApplyActiveChildIdx(int idx);

    int childRandomIdx = -1;

private:
    void OnCreate() override { RandomizeChild(); }
    void Show(int idx);

    std::vector<Handle<Object>> children;
    bool canAllInactive = false;
};

/// The renderers and sections that a material randomiser changes.
struct MeshRandomizer {
    static void Describe(Type<MeshRandomizer>& type);

    Handle<MeshRenderer> mesh;
    Handle<MeshRenderer> skinnedMesh;
    Handle<MeshRenderer> skinnedMeshLODLevel1;
    std::vector<std::string> materialIndex;
};

/// Puts one of several materials on chosen sections.
class MaterialRandomizer : public Component {
public:
    static void Describe(Type<MaterialRandomizer>& type);

    void RandomizeMaterial();
    /// Beyond the last material, a random one.
    void ApplyMaterialIdx(int idx);
    void ApplyMaterial();

    const Material* matToApply = nullptr;
    int randomMatIdx = 0;

private:
    void OnCreate() override { RandomizeMaterial(); }
    void Validate(Validation& validation) const override;

    std::vector<MeshRandomizer> meshes;
    std::vector<const Material*> randomMaterials;
};

enum class ColorType { Skin, Hair, Custom };

/// Colours chosen sections with one colour: a random one of its own for `Custom`; for `Skin` and `Hair` one
/// of the scene's `RandomColorManager`, or without one the colour it is given.
class MeshColorRandomizer : public Component {
public:
    static void Describe(Type<MeshColorRandomizer>& type);

    void SetColor();
    Color ColorToApply() const { return _colorToApply; }
    void SetColorToApply(Color value) { _colorToApply = value; }

private:
    void OnStart() override { SetColor(); }

    ColorType type = ColorType::Custom;
    std::vector<Color> customColors;
    Handle<MeshRenderer> mesh;
    Handle<MeshRenderer> skinnedMesh;
    Handle<MeshRenderer> skinnedMeshLODLevel1;
    std::vector<std::string> materialIndex;
    Color _colorToApply{1, 1, 1, 1};
};

/// One set of colours that belong together, such as a uniform's.
struct ColorPaket {
    static void Describe(Type<ColorPaket>& type);

    std::vector<Color> colors;
};

/// Colours chosen sections with a random set of colours, the first colour to the first section and so on.
class MeshColorRandomizerPaketan : public Component {
public:
    static void Describe(Type<MeshColorRandomizerPaketan>& type);

    void SetColors();

    std::vector<Color> colorsToApply;

private:
    void OnStart() override { SetColors(); }
    void Validate(Validation& validation) const override;

    Handle<MeshRenderer> mesh;
    Handle<MeshRenderer> skinnedMesh;
    std::vector<std::string> materialIndex;
    std::vector<ColorPaket> paketColors;
};

/// Takes the colour of the first of some colour randomisers that is shown, once they have chosen.
class MeshColorFollower : public Component {
public:
    static void Describe(Type<MeshColorFollower>& type);

    void SetFollowColor();
    void SetColor();

private:
    void OnStart() override { SetFollowColor(); }

    std::vector<Handle<MeshColorRandomizer>> colorRandomizers;
    Handle<MeshRenderer> mesh;
    Handle<MeshRenderer> skinnedMesh;
    std::vector<std::string> materialIndex;
};

/// Lays one of several pictures over chosen sections.
class MeshTextureRandomizer : public Component {
public:
    static void Describe(Type<MeshTextureRandomizer>& type);

    void SetTexture();

private:
    void OnStart() override { SetTexture(); }
    void Validate(Validation& validation) const override;

    std::vector<const Picture*> textures;
    Handle<MeshRenderer> mesh;
    Handle<MeshRenderer> skinnedMesh;
    std::vector<std::string> materialIndex;
};

/// The town's skin and hair colours, which `Skin` and `Hair` colour randomisers draw from.
class RandomColorManager : public Component {
public:
    static void Describe(Type<RandomColorManager>& type);

    /// White when there are none.
    Color GetRandomSkinColor() const;
    Color GetRandomHairColor() const;
    const std::vector<Color>& SkinColors() const { return skinColors; }
    const std::vector<Color>& HairColors() const { return hairColors; }

private:
    std::vector<Color> skinColors;
    std::vector<Color> hairColors;
};

}  // namespace varuk
