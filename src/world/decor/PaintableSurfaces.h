#pragma once

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "world/items/IItemProperties.h"

namespace varuk {

class Material;
class MeshRenderer;
class ParticleEmitter;
class TextLabel;

/// One paint of the scene's catalogue.
struct PaintTextureColor {
    static void Describe(Type<PaintTextureColor>& type);

    std::string paintID;
    const Material* mat = nullptr;
};

/// The scene's paints by ID.
class PaintColorManager : public SceneInstance<PaintColorManager> {
public:
    static void Describe(Type<PaintColorManager>& type);

    /// The first paint of exactly this ID, or null.
    const PaintTextureColor* GetPaint(std::string_view id) const;

    std::vector<PaintTextureColor> paintColors;
};

/// The paint of a renderer's slot, by the index of the slot among the renderer's named sections.
bool PutPaintIntoSlot(MeshRenderer& mesh, int matIdx, const Material* mat);

/// A wall or other surface that takes paint. The paint last applied is saved under `surfaceID`.
class PaintableSurfaceScript : public Component {
public:
    static void Describe(Type<PaintableSurfaceScript>& type);

    /// An empty ID stands for the default paint. The ID is kept even when the catalogue lacks it.
    void ApplyPaint(const std::string& paintID);
    /// With a paint can: paints with it and uses one charge. Anything else is ignored.
    void ApplyPaintWith(Object& paintCan);
    /// With a tool that carries no paint of its own, such as the roller: the surface names the paint.
    void ApplyPaintID(std::string paintID) { ApplyPaint(paintID); }

    const std::string& SurfaceID() const { return surfaceID; }
    const std::string& AppliedPaintID() const { return appliedPaintID; }

private:
    std::string surfaceID;
    std::string appliedPaintID;
    Handle<MeshRenderer> mesh;
    int matIdx = 0;
    std::string defaultPaintID;
    /// What the bare surface shows, such as peeling patches, until a paint of the catalogue covers it.
    Handle<Object> unpaintedLook;
};

/// The scene's paintable surfaces, which it saves and restores.
class PaintableSurfaceManager : public SceneInstance<PaintableSurfaceManager> {
public:
    static void Describe(Type<PaintableSurfaceManager>& type);

    std::vector<PaintableSurfaceSaveData> Save() const;
    /// A surface without a record gets its default paint.
    void Load(const std::vector<PaintableSurfaceSaveData>& saved);

    std::vector<Handle<PaintableSurfaceScript>> paintableSurfacesList;
};

/// A can of paint. Its paint and charges travel as "paint|charges"; without the charges it is full.
class PaintCanScript : public Component, public IItemProperties {
public:
    static constexpr int DEFAULT_CHARGE = 20;

    static void Describe(Type<PaintCanScript>& type);

    std::string GetItemProperties() const override;
    void SetItemProperties(const std::string& itemProperties) override;
    /// Uses one charge; the empty can leaves the hand.
    void PaintUsed();
    void UpdateText();

    const std::string& PaintID() const { return paintID; }
    int CurrCharge() const { return currCharge; }

private:
    void OnStart() override;

    std::string paintID;
    Handle<MeshRenderer> mesh;
    int matIdx = 0;
    Handle<TextLabel> chargeCounterText;
    int currCharge = DEFAULT_CHARGE;
};

/// Shows one paint of the catalogue, as on a sample card.
class PaintApplyMaterialModel : public Component {
public:
    static void Describe(Type<PaintApplyMaterialModel>& type);

    void Init();

private:
    void OnStart() override { Init(); }

    std::string paintID;
    Handle<MeshRenderer> mesh;
    int matIdx = 0;
};

/// Plays a particle effect again and again, `interval` seconds apart; never at 0 or less.
class ParticleLoopInterval : public Component {
public:
    static void Describe(Type<ParticleLoopInterval>& type);

private:
    void OnStart() override { _counter = interval; }
    void OnFrame() override;

    Handle<ParticleEmitter> particle;
    float interval = 0;
    float _counter = 0;
};

}  // namespace varuk
