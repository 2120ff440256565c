#pragma once

#include <optional>
#include <vector>

#include "engine/content/Asset.h"

namespace varuk {

class QualityPreset;
struct LiveData;

/// One graphics preset: the index that it gives each option.
struct GraphicsLevel {
    static void Describe(Type<GraphicsLevel>& type);

    /// Need not be one of the rates on offer; `fpsLimit` is the entry that stands for it.
    int frameRate = 0;
    int fpsLimit = 0;
    int textureQuality = 0;
    int viewDistance = 0;
    int antiAliasing = 0;
    int shadow = 0;
    bool lighting = false;
    bool postProcess = false;
};

/// What the stored indexes of the graphics options mean to the renderer and the display. An index beyond a
/// list, as from a newer save, counts as the nearest.
class GraphicsOptions : public Asset {
public:
    /// The level after Low, Medium and High, which leaves every option as it is.
    static constexpr int kCustom = 3;

    static void Describe(Type<GraphicsOptions>& type);
    void Validate(Validation& validation) const override;

    /// Stores the level. Unless it is custom, also stores its options and sets its frame rate.
    void ChooseLevel(LiveData& data, int level) const;
    /// Makes the picture follow the stored options.
    void Apply(const LiveData& data) const;
    void ApplyFrameRate(int fpsLimit) const;
    /// In metres.
    /// None for a choice that is not on offer.
    std::optional<float> FarClip(int viewDistance) const;

private:
    std::vector<GraphicsLevel> levels;
    /// For each index, the preset whose view (distance, detail and fog) or shadows it takes.
    std::vector<const QualityPreset*> views;
    std::vector<const QualityPreset*> shadows;
    std::vector<int> frameRates;
};

}  // namespace varuk
