/*
 * Plays one of five clips through a single audio source, chosen by which registered operation is
 * called, and the pig clip once on creation.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"

namespace varuk {
namespace {

/// The noises of something that haunts a graveyard, for clips and events to call.
class EasterEggKuburan : public Component {
public:
    static void Describe(Type<EasterEggKuburan>& type) {
        using Self = EasterEggKuburan;
        type.Field("audioSource", &Self::audioSource).Required();
        type.Field("pigSFX", &Self::pigSFX);
        type.Field("burpSFX", &Self::burpSFX);
        type.Field("toiletSFX", &Self::toiletSFX);
        type.Field("witchSFX", &Self::witchSFX);
        type.Field("eatingSFX", &Self::eatingSFX);
        type.Operation("OnPlayPigSFX", &Self::Play<&Self::pigSFX>);
        type.Operation("OnPlayBurpSFX", &Self::Play<&Self::burpSFX>);
        type.Operation("OnPlayToiletSFX", &Self::Play<&Self::toiletSFX>);
        type.Operation("OnPlayWitchSFX", &Self::Play<&Self::witchSFX>);
        type.Operation("OnPlayEatingSFX", &Self::Play<&Self::eatingSFX>);
    }

private:
    void OnCreate() override { Play<&EasterEggKuburan::pigSFX>(); }

    // The field is a template argument, so that each operation gets a function of its own without
    // parameters. The clip is read through `this` at the call: `Play<&Self::burpSFX>` plays
    // whatever `burpSFX` holds at that moment.
    template <const Sound* EasterEggKuburan::*clip>
    void Play() {
        audioSource->SetClip(this->*clip);
        audioSource->Play();
    }

    // Required, since `Play` uses it without a check, already in `OnCreate`.
    Handle<AudioSource> audioSource;
    const Sound* pigSFX = nullptr;
    const Sound* burpSFX = nullptr;
    const Sound* toiletSFX = nullptr;
    const Sound* witchSFX = nullptr;
    const Sound* eatingSFX = nullptr;
};

}  // namespace

VARUK_REGISTER(EasterEggKuburan);

}  // namespace varuk
