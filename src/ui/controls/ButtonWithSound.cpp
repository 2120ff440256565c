/*
 * Plays the clip named by AudioName before the base class handles a click, and switches
 * interactability together with the press animation, if the object has one.
 */
#include "ui/controls/ButtonWithSound.h"

#include "core/audio/AudioManager.h"
#include "engine/audio/Sound.h"
#include "ui/animation/AnimationClickDownAndUp.h"

namespace varuk {

void ButtonWithSound::Describe(Type<ButtonWithSound>& type) {
    type.Base<Button>();
    type.Field("AudioName", &ButtonWithSound::AudioName).Names(AssetIds<Sound>());
    type.Operation("SetIsInteractableAndAnimated", &ButtonWithSound::SetIsInteractableAndAnimated);
}
VARUK_REGISTER(ButtonWithSound);

void ButtonWithSound::SetIsInteractableAndAnimated(bool value) {
    SetInteractable(value);
    if (const auto animation = Get<AnimationClickDownAndUp>()) animation->SetEnabled(value);
}

void ButtonWithSound::OnPointerClick(const PointerEvent& event) {
    // Interactability is tested before the base handler runs, so nothing done in there can silence
    // the click that caused it.
    if (!AudioName.empty() && IsInteractable() && event.IsPrimary()) PlaySFX(AudioName);
    Button::OnPointerClick(event);
}

}  // namespace varuk
