#pragma once

#include "engine/content/Asset.h"

namespace varuk {

/// The switches that trade looks for speed. `The<Quality>()` is read for every frame that is drawn.
struct Quality {
    static void Describe(Type<Quality>& type);

    /// How far from the camera the sun casts shadows; 0 switches them off.
    float shadowDistance = 0;
    /// The side of the shadow map, in texels.
    int shadowResolution = 1024;
    bool softShadows = false;
    bool pointLights = false;
    bool fog = false;
    /// Limits the far clip of every perspective camera.
    float viewDistance = 45;
    /// Above 1, finer detail levels are kept further out.
    float detail = 1;
    /// How many times textures in the world are halved.
    int textureReduction = 0;
    /// Smooths edges in the finished picture.
    bool edgeSmoothing = false;
    /// Samples for each pixel; 1 switches multisampling off.
    int multisamples = 1;
    /// Colour grading and a vignette.
    bool postProcessing = false;
    /// The world's resolution as a share of the screen's. Canvases on the screen stay sharp.
    float renderScale = 1;
};

/// A named set of switches: `The<Quality>() = preset.Get()`.
class QualityPreset : public Asset {
public:
    static void Describe(Type<QualityPreset>& type);

    const Quality& Get() const { return quality; }

private:
    void Load(const Node& node, Reader& reader) override { reader.Read(node, quality); }

    Quality quality;
};

}  // namespace varuk
