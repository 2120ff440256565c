/*
 * Plays effects and music by name from two tables built on awake, and keeps the volume buses in
 * step with the stored settings. Effects are single shots, on one shared source or at a point in
 * the world. Music moves between several sources: the old track fades out on its own while the new
 * one fades in on another, and `bgmPlayingSource` refers to the one started last. Running fades
 * are cancelled before new ones begin, as two on one source would both write its volume.
 */
#include "core/audio/AudioManager.h"

#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace varuk {
namespace {

/// Effects in the world are at full volume within a few steps.
constexpr float kNearDistance = 4;

template <class Table>
const AudioData* Lookup(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

Handle<AudioSource> SceneRadio() {
    const Handle<GameManager> game = GameManager::Existing();
    return game ? game->bgm3D : nullptr;
}

}  // namespace

VARUK_REGISTER(AudioManager);

void AudioManager::Describe(Type<AudioManager>& type) {
    using ByName = void (AudioManager::*)(std::string_view);
    type.Field("ListBGMData", &AudioManager::ListBGMData);
    type.Field("ListSFXData", &AudioManager::ListSFXData);
    type.Field("AudioSourceSFX", &AudioManager::AudioSourceSFX).Required();
    type.Field("AudioSourceBGMs", &AudioManager::AudioSourceBGMs);
    type.State("bgmPlayingSource", &AudioManager::bgmPlayingSource);
    type.Operation("PlaySFX", static_cast<ByName>(&AudioManager::PlaySFX)).Names(AssetIds<Sound>());
    type.Operation("PlayAudio", static_cast<ByName>(&AudioManager::PlayAudio)).Names(AssetIds<Sound>());
    type.Operation("PlaySFXPauseBGM", &AudioManager::PlaySFXPauseBGM).Names(AssetIds<Sound>());
    type.Operation("StopBGM", &AudioManager::StopBGM);
    type.Operation("PauseBGM", &AudioManager::PauseBGM);
    type.Operation("ResumeBGM", &AudioManager::ResumeBGM);
}

void AudioManager::Validate(Validation& validation) const {
    validation.Require(AudioSourceBGMs.size() >= 2, "a cross-fade needs two music sources");
}

void AudioManager::InitializeAwake() {
    BuildTables();
    OfflineDataManager& data = *OfflineDataManager::Instance();
    // The stored values are applied by hand once, since the events below report only later
    // changes.
    SetVolume(AudioVolumeType::SFX, data.SFXVol());
    SetVolume(AudioVolumeType::BGM, data.BGMVol());
    data.OnSFXValueChanged.Add(this, [this](float volume) { SetVolume(AudioVolumeType::SFX, volume); });
    data.onBGMValueChanged.Add(this, [this](float volume) { SetVolume(AudioVolumeType::BGM, volume); });
}

void AudioManager::BuildTables() {
    const Content& content = GetWorld().GetContent();
    const auto enter = [&](Table& table, AudioData entry) {
        if (!entry.SoundClip) entry.SoundClip = content.Find<Sound>(entry.AudioName);
        // `emplace` does not overwrite, so the first entry with a given name is the one that
        // counts.
        table.emplace(entry.AudioName, entry);
    };
    for (const AudioData& entry : ListBGMData) enter(bgmDict, entry);
    for (const AudioData& entry : ListSFXData) enter(sfxDict, entry);
    for (const Sound* sound : content.All<Sound>()) {
        // Every sound that is not listed as music can be played as an effect without an entry, at
        // the default volume. Music is left out because `PlayAudio` asks the effects first and
        // would play it as a single shot. Effects already listed keep their own settings.
        if (!bgmDict.contains(sound->Id())) enter(sfxDict, {sound->Id()});
    }
}

void AudioManager::SetVolume(AudioVolumeType audioVolType, float volume) {
    // Indexed by the enum's value, so the order here has to follow that of `AudioVolumeType`.
    constexpr Bus kBuses[] = {Bus::MasterVol, Bus::SFXVol, Bus::BGMVol};
    // Maps 0 to 1 evenly onto -60 to 0 decibels: 1 gives 0, 0.5 gives -30 and 0 gives -60.
    The<Audio>().SetDecibels(kBuses[static_cast<int>(audioVolType)], Clamp01(volume) * 60 - 60);
}

const AudioData* AudioManager::GetSFXAudioData(std::string_view audioName) const {
    const AudioData* entry = Lookup(sfxDict, audioName);
    if (!entry) Log::Warning("Can't find SFX AudioData with name {}", audioName);
    return entry;
}

const AudioData* AudioManager::GetBGMAudioData(std::string_view audioName) const {
    const AudioData* entry = Lookup(bgmDict, audioName);
    if (!entry) Log::Warning("Can't find BGM AudioData with name {}", audioName);
    return entry;
}

// Effects

void PlaySFX(std::string_view audioName) {
    AudioManager::Instance()->PlaySFX(audioName);
}

void AudioManager::PlaySFX(std::string_view audioName) {
    // An unknown name is ignored without the warning that `GetSFXAudioData` would log.
    if (const AudioData* entry = Lookup(sfxDict, audioName)) PlaySFX(*entry);
}

void AudioManager::PlaySFX(const AudioData& entry) {
    const Sound* clip = entry.GetSoundClip();
    AudioSourceSFX->PlayOneShot(clip, entry.GetVolume());
}

void AudioManager::PlaySFXAtPoint(std::string_view audioID, Vec3 pos) {
    // An empty name means no sound and is not worth a warning; an unknown one is logged.
    const AudioData* entry = audioID.empty() ? nullptr : GetSFXAudioData(audioID);
    const Sound* clip = entry ? entry->GetSoundClip() : nullptr;
    if (!clip) return;
    The<Audio>().PlayAt(*clip, pos,
                        {.volume = entry->GetVolume(), .spatialBlend = 1, .minDistance = kNearDistance});
}

void AudioManager::PlaySFXPauseBGM(std::string_view audioName) {
    const AudioData* entry = Lookup(sfxDict, audioName);
    if (!entry || !entry->SoundClip) return;
    // The longer time wins and the two are not added: with 3 seconds left, an effect of 2 changes
    // nothing and one of 5 makes it 5.
    musicHoldSeconds = std::max(musicHoldSeconds, entry->SoundClip->Length());
    // A hold that is running is only lengthened: pausing twice would forget that the radio was on.
    if (!musicHold.IsRunning()) musicHold = StartRoutine(HoldMusic());
    PlaySFX(*entry);
}

Routine AudioManager::HoldMusic() {
    PauseBGM();
    // Counts down the shared member and not a copy, so that `PlaySFXPauseBGM` can lengthen a hold
    // while it runs.
    for (; musicHoldSeconds > 0; musicHoldSeconds -= Time::kStep) co_await NextStep();
    ResumeBGM();
}

void AudioManager::PlayAudio(std::string_view audioName) {
    // A name in both tables is played as an effect; a name in neither goes on to the music and has
    // no result there.
    sfxDict.contains(audioName) ? PlaySFX(audioName) : PlayBGM(audioName);
}

void AudioManager::PlayAudio(const AudioData& entry, SoundTypeEnum soundType) {
    soundType == SoundTypeEnum::SFX ? PlaySFX(entry) : PlayBGM(entry);
}

// Music

void AudioManager::PlayBGM(std::string_view audioName, MusicChange change) {
    if (const AudioData* entry = Lookup(bgmDict, audioName)) PlayBGM(*entry, change);
}

void AudioManager::PlayBGM(const AudioData& entry, MusicChange change) {
    const Sound* clip = entry.GetSoundClip();
    if (!clip) return;
    // Used as seconds further down, so no cross-fade lasts longer than one second.
    change.crossFadeNorm = Clamp01(change.crossFadeNorm);
    // A track that is no longer playing is let go first, so the steps below do not take it for the
    // current one.
    if (bgmPlayingSource && !bgmPlayingSource->IsPlaying()) std::exchange(bgmPlayingSource, nullptr)->Stop();

    const bool isCurrent = bgmPlayingSource && bgmPlayingSource->Clip() == clip;
    // Asking again for a track that can be heard does not restart it. At volume 0 it is started
    // again on the same source.
    if (isCurrent && bgmPlayingSource->volume > 0) return;
    CancelFades();
    if (isCurrent) return StartTrack(*bgmPlayingSource, entry, *clip, change);

    // A silent source if there is one, else the quietest.
    const auto loudness = [](const AudioSource* source) { return source->IsPlaying() ? source->volume : -1; };
    AudioSource& next = **std::ranges::min_element(AudioSourceBGMs, {}, loudness);
    next.Stop();
    float progress = 0;
    if (bgmPlayingSource && bgmPlayingSource->IsPlaying()) {
        // Read before `StartTrack` points `bgmPlayingSource` at the new source. The position
        // carries over as a share: 30 seconds into a track of 120 is 0.25, so a new track of 80
        // begins at 20.
        progress = bgmPlayingSource->Time() / bgmPlayingSource->Clip()->Length();
        FadeOut(*bgmPlayingSource, change.crossFadeNorm);
    }
    StartTrack(next, entry, *clip, change);
    if (!change.startNextBGMFromBeginning) next.Seek(progress * clip->Length());
}

void AudioManager::StartTrack(AudioSource& source, const AudioData& entry, const Sound& clip,
                              MusicChange change) {
    bgmPlayingSource = source;
    // Silent before `Play`, so nothing is heard at the old volume while the fade waits for its
    // delay.
    source.volume = 0;
    source.SetClip(&clip);
    source.Play();
    Fade(source, entry.GetVolume(), change.crossFadeNorm).Delay(change.transitionDelay);
}

Tween AudioManager::Fade(AudioSource& source, float volume, float seconds) {
    const auto apply = [handle = Handle(source)](float value) { handle->volume = value; };
    // Starts from the volume the source has now, so a track caught halfway through a fade does not
    // jump. Real time keeps it going when game time is slowed or stopped.
    return Tween::Value(this, source.volume, volume, seconds, apply).RealTime();
}

void AudioManager::FadeOut(AudioSource& source, float seconds) {
    // The clip is taken off only once the fade has reached silence.
    Fade(source, 0, seconds).OnComplete([handle = Handle(source)] { handle->SetClip(nullptr); });
}

void AudioManager::StopBGM(float fadeDur) {
    // A fade-in still under way would otherwise raise the volume against the fade-out.
    CancelFades();
    if (bgmPlayingSource) fadeDur > 0 ? FadeOut(*bgmPlayingSource, fadeDur) : bgmPlayingSource->Stop();
}

void AudioManager::PauseBGM() {
    if (bgmPlayingSource) bgmPlayingSource->Pause();
    if (const Handle<AudioSource> radio = SceneRadio()) {
        // Noted before the pause, after which the radio would no longer count as playing.
        // `ResumeBGM` reads it, so a radio that was off stays off.
        GameManager::Existing()->isRadioPlayingBefore = radio->IsPlaying();
        radio->Pause();
    }
}

void AudioManager::ResumeBGM() {
    if (bgmPlayingSource) bgmPlayingSource->Unpause();
    const Handle<AudioSource> radio = SceneRadio();
    if (radio && GameManager::Existing()->isRadioPlayingBefore) radio->Unpause();
}

}  // namespace varuk
