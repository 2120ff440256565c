/*
 * Plays a clip on a given source, or on a new object that destroys itself after the clip's length.
 * CreateSFX sets up the object, its timer and its source, then leaves the settings and the start
 * to PlaySFX.
 */
#include "player/rig/OneShotSfx.h"

#include "engine/audio/AudioSource.h"

namespace varuk {

void OneShotSfx::PlaySFX(AudioSource* source, const Sound* clip, SfxOptions options) {
    if (!source || !clip) return;
    source->SetClip(clip);
    // Overrides stay on the source: after a clip at 0.5, the next one without a volume plays at
    // 0.5 too.
    source->volume = options.volume.value_or(source->volume);
    source->spatialBlend = options.spatialBlend.value_or(source->spatialBlend);
    source->minDistance = options.minDistance.value_or(source->minDistance);
    source->maxDistance = options.maxDistance.value_or(source->maxDistance);
    source->Play();
}

AudioSource& OneShotSfx::CreateSFX(const Sound& clip, Vec3 position, SfxOptions options) {
    Object& object = World::Current().Create(clip.Id());
    object.SetPosition(position);
    // This must be in place before OnStart reads it, as the timer is set just once there.
    object.Add<DestroyAfter>().lifeTime = clip.Length();
    AudioSource& source = object.Add<AudioSource>();
    PlaySFX(&source, &clip, options);
    return source;
}

void DestroyAfter::Describe(Type<DestroyAfter>& type) {
    type.Field("lifeTime", &DestroyAfter::lifeTime);
}
VARUK_REGISTER(DestroyAfter);

void DestroyAfter::OnStart() {
    After(lifeTime, [this] { GetObject().Destroy(); });
}

}  // namespace varuk
