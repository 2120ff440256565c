/*
 * Steps a timeline from one cue's moment to the next, so that a long frame meets its cues in the
 * same order as many short ones. `Advance` works out how far a frame reaches and leaves the way
 * there to `RunTo`, which applies moves, then shows, then the camera, and raises calls last. Those
 * calls may play or stop the same sequence, so `Play`, `Stop` and `Finish` change `run`, and the
 * code that raises them compares it before going on.
 */
#include "engine/animation/Sequence.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"

namespace varuk {

void Sequence::Describe(Type<Sequence>& type) {
    type.Order(kEngineOrder);
    type.Field("length", &Sequence::length);
    type.Field("startAt", &Sequence::startAt);
    type.Field("playOnEnable", &Sequence::playOnEnable);
    type.Field("loop", &Sequence::loop);
    type.Field("realTime", &Sequence::realTime);
    type.Field("shows", &Sequence::shows);
    type.Field("clips", &Sequence::clips);
    type.Field("moves", &Sequence::moves);
    type.Field("cameras", &Sequence::cameras);
    type.Field("calls", &Sequence::calls);
    type.Field("signals", &Sequence::signals);
    type.Field("onSignal", &Sequence::onSignal);
    type.Field("onFinished", &Sequence::onFinished);
    type.State("progress", &Sequence::progress);
    type.State("time", &Sequence::time);
    type.Operation("Play", &Sequence::Play);
    type.Operation("Stop", &Sequence::Stop);
    type.Operation("Skip", &Sequence::Skip);
}
VARUK_REGISTER(Sequence);

void Sequence::OnEnable() {
    GetWorld().Get<AnimationSystem>().sequences.Add(*this);
    if (playOnEnable) Play();
}

void Sequence::OnDisable() {
    GetWorld().Get<AnimationSystem>().sequences.Remove(*this);
    Stop();
}

void Sequence::Validate(Validation& validation) const {
    validation.Require(LastCueTime() <= Length(), "a cue lies after its end");
    validation.Require(!loop || Length() > 0, "a loop needs a length");
    for (const MoveCue& move : moves) {
        validation.Require(bool(move.onto) != (move.at || move.turn),
                           "a move goes either \"onto\" or to a pose");
    }
    for (const ClipCue& cue : clips) {
        if (cue.object && cue.clip) Rig::Validate(*cue.object, *cue.clip, validation);
    }
}

float Sequence::Length() const {
    return length ? *length : LastCueTime();
}

float Sequence::LastCueTime() const {
    float last = 0;
    for (const SpanCue& cue : shows) last = std::max(last, cue.to.value_or(cue.from));
    for (const MoveCue& cue : moves) last = std::max(last, cue.End());
    for (const CameraCue& cue : cameras) last = std::max(last, cue.time);
    for (const CallCue& cue : calls) last = std::max(last, cue.time);
    for (const CallCue& cue : signals) last = std::max(last, cue.time);
    for (const ClipCue& cue : clips) {
        // Without a given length, a clip with no `to` counts for one full pass: from 2, 3 seconds
        // long at speed 1.5, it ends at 4. With a given length only its start counts, so it may
        // run on past the end.
        const float playedOnce = cue.clip && !length ? cue.clip->Length() / cue.speed : 0;
        last = std::max(last, cue.to.value_or(cue.from + playedOnce));
    }
    return last;
}

void Sequence::Play() {
    ++run;
    progress = Progress::Playing;
    // Below zero, so that cues at 0 still lie ahead.
    time = kBeforeStart;
}

void Sequence::Stop() {
    ++run;
    // A finished sequence becomes stopped here too, which ends the pose that `Advance` holds for
    // it.
    if (std::exchange(progress, Progress::Stopped) != Progress::Playing) return;
    ShowCamera(nullptr);
    // What a span shows for a while goes with the run that showed it; what lasts to the end stays.
    if (time < 0) return;
    for (const SpanCue& cue : shows) {
        if (!cue.object || !cue.to || !cue.Covers(time)) continue;
        const bool lasts = std::ranges::any_of(shows, [&](const SpanCue& other) {
            return other.object.Get() == cue.object.Get() && !other.to && other.Covers(time);
        });
        if (!lasts) cue.object->SetActive(false);
    }
}

void Sequence::Skip() {
    if (IsPlaying() && RunTo(Length(), Pace::Skipped)) Finish();
}

void Sequence::Advance() {
    // Both ends of the stretch are `time`, so the clips stand still.
    if (progress == Progress::Finished) PlayClips(time);
    if (!IsPlaying()) return;

    const float end = Length();
    // `startAt` moves only the target. `time` is still below zero, so the first frame also runs
    // through the cues before `startAt`.
    float target = (time < 0 ? startAt : time) + (realTime ? Time::RealDelta() : Time::Delta());
    // With an end of 4, a target of 4.2 runs to 4, starts over and goes on to 0.2; a longer step
    // may go round several times. A target of exactly 4 stays there until the next frame.
    for (; loop && end > 0 && target > end; target -= end) {
        if (!RunTo(end, Pace::Watched)) return;
        time = kBeforeStart;
    }
    if (RunTo(std::min(target, end), Pace::Watched) && !loop && time >= end) Finish();
}

void Sequence::Finish() {
    ++run;
    // Set before the event, so that a handler may call `Play` and have it last.
    progress = Progress::Finished;
    ShowCamera(nullptr);
    onFinished.Raise();
}

bool Sequence::RunTo(float end, Pace pace) {
    const int thisRun = run;
    const float since = time;
    bool goesOn = true;
    do {
        const float before = std::exchange(time, NextMoment(end));
        ApplyMoves(before);
        ApplyShows();
        // Showing and hiding objects may have disabled this one, and then its cameras must stay
        // off.
        if (run == thisRun) ShowCamera(CurrentCamera());
        // If time has not moved, the cues of this moment were raised before.
        goesOn = run == thisRun && (time == before || RaiseCues(pace));
    } while (goesOn && time < end);
    if (goesOn && pace == Pace::Watched) PlayClips(since);
    return goesOn;
}

/// The next time at which something begins or is called, or the limit if that comes first.
float Sequence::NextMoment(float limit) const {
    // Strictly later, or the loop in `RunTo` would stay at one moment. Ends of spans and camera
    // changes get no stop of their own: they follow from `time` alone at the next one.
    const auto consider = [&](float moment) {
        if (moment > time) limit = std::min(limit, moment);
    };
    for (const SpanCue& cue : shows) consider(cue.from);
    for (const MoveCue& cue : moves) consider(cue.from);
    for (const CallCue& cue : calls) consider(cue.time);
    for (const CallCue& cue : signals) consider(cue.time);
    return limit;
}

bool Sequence::RaiseCues(Pace pace) {
    const int thisRun = run;
    // Kept, because a call may reset `time`. Exact comparison works since `NextMoment` hands out
    // the cue's own value.
    const float now = time;
    for (const CallCue& cue : calls) {
        if (cue.time == now && pace == Pace::Watched && run == thisRun) cue.calls.Raise();
    }
    for (const CallCue& cue : signals) {
        if (cue.time != now || run != thisRun) continue;
        cue.calls.Raise();
        onSignal.Raise(cue.name);
    }
    return run == thisRun;
}

// Moves under way come first, so that one which begins now starts from where they arrive.
void Sequence::ApplyMoves(float before) {
    for (const MoveCue& move : moves) {
        // Tested against `before`, so that a move which ends within this step is still applied
        // once more, at or past its end.
        if (move.from <= before && before < move.End()) move.Apply(time);
    }
    for (MoveCue& move : moves) {
        if (move.from <= before || move.from > time) continue;
        move.Begin();
        move.Apply(time);
    }
}

void Sequence::ApplyShows() const {
    for (const SpanCue& cue : shows) {
        if (!cue.object) continue;
        // All spans of an object decide together; alone, a span that is over would hide what
        // another one shows.
        cue.object->SetActive(std::ranges::any_of(shows, [&](const SpanCue& other) {
            return other.object.Get() == cue.object.Get() && other.Covers(time);
        }));
    }
}

const Object* Sequence::CurrentCamera() const {
    const CameraCue* latest = nullptr;
    for (const CameraCue& cue : cameras) {
        // Of two cues at the same time, the later in the list wins.
        if (cue.time <= time && (!latest || cue.time >= latest->time)) latest = &cue;
    }
    return latest ? latest->camera.Get() : nullptr;
}

void Sequence::ShowCamera(const Object* chosen) const {
    for (const CameraCue& cue : cameras) {
        if (cue.camera) cue.camera->SetActive(cue.camera.Get() == chosen);
    }
}

void Sequence::PlayClips(float since) const {
    for (const ClipCue& cue : clips) {
        // The end is tested against `since`, so that a clip which ends within this stretch still
        // gets its last part.
        if (!cue.object || !cue.clip || time < cue.from || since >= cue.to.value_or(kInfinity)) continue;
        const Handle<Animator> existing = cue.object->Get<Animator>();
        Animator& animator = existing ? *existing : cue.object->Add<Animator>();
        animator.Overlay(*cue.clip, {cue.PhaseAt(since), cue.PhaseAt(time)}, cue.WeightAt(time));
    }
}

}  // namespace varuk
