/*
 * Moves the player behind a screen fade. Teleport and CustomTeleport only choose the timing,
 * target and sound; TeleportBehind builds the fade, whose callbacks do the work. Controls go off
 * as the fade in starts, the move and OnTeleport come when it is done, and controls return after
 * the fade out.
 */
#include "world/scene/TeleportPlayerScript.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "player/hub/PlayerScript.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {

void TeleportPlayerScript::Describe(Type<TeleportPlayerScript>& type) {
    using Self = TeleportPlayerScript;
    type.Field("fadeInDur", &Self::fadeInDur);
    type.Field("fadeOutDur", &Self::fadeOutDur);
    type.Field("fadeInDelay", &Self::fadeInDelay);
    type.Field("fadeOutDelay", &Self::fadeOutDelay);
    type.Field("audioSource", &Self::audioSource);
    type.Field("teleportSFX", &Self::teleportSFX);
    type.Field("targetTeleport", &Self::targetTeleport);
    type.Field("OnTeleport", &Self::OnTeleport);
    type.Operation("Teleport", &Self::Teleport);
    type.Operation("CustomTeleport", &Self::CustomTeleport);
    type.Operation("PlaySfx", &Self::PlaySfx);
    type.Operation("StopSfx", &Self::StopSfx);
}
VARUK_REGISTER(TeleportPlayerScript);

void TeleportPlayerScript::Teleport() {
    // Uses fixed times, a quarter of a second each way with a delay of one second between, and
    // leaves the component's fade fields to CustomTeleport.
    TeleportBehind({.in = {.seconds = 0.25f}, .out = {.delay = 1, .seconds = 0.25f}}, targetTeleport,
                   Sfx::Silent);
}

void TeleportPlayerScript::CustomTeleport(Object& target) {
    TeleportBehind({.in = {.delay = fadeInDelay, .seconds = fadeInDur},
                    .out = {.delay = fadeOutDelay, .seconds = fadeOutDur}},
                   &target, Sfx::Played);
}

void TeleportPlayerScript::TeleportBehind(Fade fade, Handle<Object> target, Sfx sfx) {
    // The fade outlives the scene, so it holds handles.
    const Handle<TeleportPlayerScript> self = this;
    fade.in.easing = Ease::InSine;
    fade.in.onStart = [] { PlayerScript::SetAllControls(false); };
    fade.in.onDone = [=] {
        if (!self) return;
        PlayerRole::Holder()->TeleportPlayer(target->Position(), target->Rotation(),
                                             {.fixStandingHeight = true});
        // Sounds from the arrival until the fade out has ended, where StopSfx cuts it.
        if (sfx == Sfx::Played) self->PlaySfx();
        self->OnTeleport.Raise();
    };
    fade.out.easing = Ease::OutSine;
    fade.out.onDone = [=] {
        // Outside the test of self, since controls that were taken must come back even when this
        // component is gone.
        PlayerScript::SetAllControls(true);
        if (self && sfx == Sfx::Played) self->StopSfx();
    };
    UIUtilityManager::Instance()->FadeTransition(std::move(fade));
}

void TeleportPlayerScript::PlaySfx() {
    if (!audioSource || !teleportSFX) return;
    audioSource->SetClip(teleportSFX);
    audioSource->Play();
}

void TeleportPlayerScript::StopSfx() {
    // Without a teleportSFX nothing was started here, so the source is left to whatever else it
    // plays.
    if (audioSource && teleportSFX) audioSource->Stop();
}

}  // namespace varuk
