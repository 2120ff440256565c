#include "engine/audio/AudioSource.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {

/// Holds a source while a screen has paused the game: its own object's, unless content names another.
class AudioSourcePauseListener : public Component {
public:
    static void Describe(Type<AudioSourcePauseListener>& type) {
        type.Field("audioSource", &AudioSourcePauseListener::audioSource);
    }

private:
    void OnStart() override {
        if (!audioSource) audioSource = Get<AudioSource>();
        const auto screens = GameUIScreensManager::Existing();
        if (!screens) return;
        screens->OnPaused.Add(this, &AudioSourcePauseListener::Pause);
        screens->OnUnpaused.Add(this, &AudioSourcePauseListener::Resume);
    }

    // A screen over the pause panel pauses a second time, and one that never paused still unpauses, so the
    // flag is only ever set by the first and used up by the second.
    void Pause() {
        if (!audioSource || !audioSource->IsPlaying()) return;
        isPlaying = true;
        audioSource->Pause();
    }

    void Resume() {
        if (std::exchange(isPlaying, false) && audioSource) audioSource->Unpause();
    }

    Handle<AudioSource> audioSource;
    bool isPlaying = false;
};
VARUK_REGISTER(AudioSourcePauseListener);

}  // namespace varuk
