#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace varuk {

class AudioSource;
class Sound;

/// What is left out stays as the source has it.
struct SfxOptions {
    std::optional<float> spatialBlend = {};
    std::optional<float> minDistance = {};
    std::optional<float> maxDistance = {};
    std::optional<float> volume = {};
};

namespace OneShotSfx {

/// Does nothing without a source or a clip.
void PlaySFX(AudioSource* source, const Sound* clip, SfxOptions options = {});
/// Plays the clip from an object of its own, which goes when the clip is over.
AudioSource& CreateSFX(const Sound& clip, Vec3 position, SfxOptions options = {});

}  // namespace OneShotSfx

/// Destroys its object `lifeTime` game seconds after it has started.
class DestroyAfter : public Component {
public:
    static void Describe(Type<DestroyAfter>& type);

    float lifeTime = 0;

private:
    void OnStart() override;
};

}  // namespace varuk
