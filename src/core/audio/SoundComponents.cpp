// Small components through which scene objects use the audio manager. Only content names them.

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace varuk {
namespace {

/// Fills an audio source, its own by default, from a named effect.
class GetAudioClipFromManager : public Component {
public:
    static void Describe(Type<GetAudioClipFromManager>& type) {
        type.Field("sfxId", &GetAudioClipFromManager::sfxId).Required().Names(AssetIds<Sound>());
        type.Field("audioSource", &GetAudioClipFromManager::audioSource);
    }

private:
    void OnCreate() override {
        if (!audioSource) audioSource = Get<AudioSource>();
        const AudioData* entry = audioSource ? AudioManager::Instance()->GetSFXAudioData(sfxId) : nullptr;
        if (!entry) return;
        audioSource->SetClip(entry->SoundClip);
        audioSource->volume = entry->GetVolume();
        audioSource->pitch = entry->GetPitch();
        if (audioSource->PlaysOnEnable()) audioSource->Play();
    }

    std::string sfxId;
    Handle<AudioSource> audioSource;
};

/// Plays a named effect for an event.
class PlaySFXScript : public Component {
public:
    static void Describe(Type<PlaySFXScript>& type) {
        type.Field("sfxAudioID", &PlaySFXScript::sfxAudioID).Names(AssetIds<Sound>());
        type.Field("isPlay3DAudio", &PlaySFXScript::isPlay3DAudio);
        type.Operation("PlaySFX", &PlaySFXScript::PlaySFX);
    }

private:
    void PlaySFX() {
        if (sfxAudioID.empty()) return;
        AudioManager& audio = *AudioManager::Instance();
        isPlay3DAudio ? audio.PlaySFXAtPoint(sfxAudioID, Position()) : audio.PlaySFX(sfxAudioID);
    }

    std::string sfxAudioID;
    bool isPlay3DAudio = false;
};

/// Keeps in the save whether the scene's radio is on. Content binds the two events to the radio's play and
/// pause interactions, and those to `Play` and `Pause`.
class RadioSaveScript : public Component {
public:
    static void Describe(Type<RadioSaveScript>& type) {
        type.Field("interactionPlay", &RadioSaveScript::interactionPlay).Required();
        type.Field("interactionPause", &RadioSaveScript::interactionPause).Required();
        type.Operation("Play", &RadioSaveScript::Play);
        type.Operation("Pause", &RadioSaveScript::Pause);
    }

private:
    static constexpr const char* kOffMarker = "radioOff";

    void OnStart() override {
        GameManager::WaitUntilInitialize(this, [this] {
            (OfflineDataManager::Instance()->HasMarker(kOffMarker) ? interactionPause : interactionPlay)
                .Raise();
        });
    }

    void Play() { OfflineDataManager::Instance()->SetMarker(kOffMarker, false); }
    void Pause() { OfflineDataManager::Instance()->SetMarker(kOffMarker, true); }

    Event<> interactionPlay;
    Event<> interactionPause;
};

}  // namespace

VARUK_REGISTER(GetAudioClipFromManager);
VARUK_REGISTER(PlaySFXScript);
VARUK_REGISTER(RadioSaveScript);

}  // namespace varuk
