#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class AudioSource;
class Sound;
struct Fade;

/// Moves the player within the scene, behind a fade.
class TeleportPlayerScript : public Component {
public:
    static void Describe(Type<TeleportPlayerScript>& type);

    /// To `targetTeleport`, silently and with the usual timing.
    void Teleport();
    /// With this one's own timing and sound.
    void CustomTeleport(Object& target);
    void PlaySfx();
    void StopSfx();

    /// While the screen is black, once the player has been moved.
    Event<> OnTeleport;

private:
    enum class Sfx { Silent, Played };

    void TeleportBehind(Fade fade, Handle<Object> target, Sfx sfx);

    float fadeInDur = 0.25f;
    float fadeOutDur = 0.25f;
    float fadeInDelay = 0;
    float fadeOutDelay = 0;
    Handle<AudioSource> audioSource;
    const Sound* teleportSFX = nullptr;
    Handle<Object> targetTeleport;
};

}  // namespace varuk
