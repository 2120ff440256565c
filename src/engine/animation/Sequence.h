#pragma once

#include <vector>

#include "engine/animation/Cues.h"
#include "engine/scene/Component.h"

namespace varuk {

/// A scripted scene: objects shown, moved and posed, cameras switched, calls made and signals raised, each at
/// its time and in that order however long the frames are. Hiding its object stops it.
class Sequence : public Component {
public:
    static void Describe(Type<Sequence>& type);

    /// From the start, also when it is playing already. Its first moment comes with the next pose.
    void Play();
    /// Ends it where it is: cameras and clips let go, and nothing more is raised.
    void Stop();
    /// Goes to the end at once. Moves complete and the remaining signals are raised; plain calls are left
    /// out.
    void Skip();

    bool IsPlaying() const { return progress == Progress::Playing; }
    float Elapsed() const { return std::max(time, 0.0f); }
    /// As given, or else up to its last cue.
    float Length() const;

    /// With the signal's name, after the signal's own calls.
    Event<std::string_view> onSignal;
    /// At the end or on a skip, but not on a stop.
    Event<> onFinished;

private:
    friend class AnimationSystem;

    enum class Progress { Stopped, Playing, Finished };
    enum class Pace { Watched, Skipped };

    static constexpr float kBeforeStart = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Validate(Validation& validation) const override;

    void Advance();
    /// Each tells whether this is still the same run: a call may have stopped or restarted it.
    bool RunTo(float end, Pace pace);
    bool RaiseCues(Pace pace);
    void Finish();
    float LastCueTime() const;
    float NextMoment(float limit) const;
    void ApplyMoves(float before);
    void ApplyShows() const;
    void ShowCamera(const Object* chosen) const;
    const Object* CurrentCamera() const;
    void PlayClips(float since) const;

    std::optional<float> length;
    float startAt = 0;
    bool playOnEnable = false;
    bool loop = false;
    bool realTime = false;
    std::vector<SpanCue> shows;
    std::vector<ClipCue> clips;
    std::vector<MoveCue> moves;
    std::vector<CameraCue> cameras;
    std::vector<CallCue> calls;
    std::vector<CallCue> signals;

    Progress progress = Progress::Stopped;
    /// All that lies at or before this time has happened.
    float time = kBeforeStart;
    int run = 0;
};

}  // namespace varuk
