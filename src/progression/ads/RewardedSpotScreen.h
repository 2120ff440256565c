#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Bar;
class LanguageText;

/// Plays the rewarded video: a short spot of our own, which the player watches to its end or closes. It
/// offers itself to the platform while it exists, and runs in real time, paused game or not.
class RewardedSpotScreen : public Component {
public:
    static void Describe(Type<RewardedSpotScreen>& type);

    /// The close button, and the "Cancel" action.
    void CloseSpot();
    bool IsPlaying() const { return isPlaying; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Play();
    void End(bool watched);

    Handle<Object> panel;
    Handle<Bar> progress;
    Handle<LanguageText> countdown;
    /// What bobs while the spot plays.
    Handle<Object> star;
    /// How long the spot lasts, in real seconds.
    float spotSeconds = 6;

    bool isPlaying = false;
    float played = 0;
};

}  // namespace varuk
