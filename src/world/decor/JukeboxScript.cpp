/*
 * Holds one on/off flag and brings the audio source in line with it: each method that changes the
 * flag ends in SetAudioSource.
 */
#include "world/decor/JukeboxScript.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace varuk {

void JukeboxScript::Describe(Type<JukeboxScript>& type) {
    using Self = JukeboxScript;
    type.Field("isOn", &Self::isOn);
    type.Field("audio", &Self::audio);
    type.Operation("ToggleOnOff", &Self::ToggleOnOff);
    type.Operation("TurnOff", &Self::TurnOff);
}
VARUK_REGISTER(JukeboxScript);

void JukeboxScript::SetItemProperties(const std::string& itemProperties) {
    isOn = itemProperties == "ON";
    SetAudioSource();
}

void JukeboxScript::ToggleOnOff() {
    isOn = !isOn;
    SetAudioSource();
}

void JukeboxScript::TurnOff() {
    isOn = false;
    SetAudioSource();
}

void JukeboxScript::SetAudioSource() {
    // Looked up on first need, so SetItemProperties works even when it is called before OnStart.
    if (!audio) audio = Get<AudioSource>();
    if (!audio) return;
    if (isOn) {
        // Setting "ON" again must not call Play on a tune that is already running.
        if (!audio->IsPlaying()) audio->Play();
    } else {
        audio->Stop();
    }
}

}  // namespace varuk
