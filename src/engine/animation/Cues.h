#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

// The entries of a sequence's tracks. Times are seconds from its start.
namespace varuk {

/// Something that happens to an object over a stretch of time.
struct SpanCue {
    static void Describe(Type<SpanCue>& type);

    Handle<Object> object;
    float from = 0;
    /// Without one, it lasts to the sequence's end and stays so afterwards.
    std::optional<float> to;

    bool Covers(float time) const { return time >= from && (!to || time < *to); }
};

/// Plays a clip over whatever the object's animator is doing.
struct ClipCue : SpanCue {
    static void Describe(Type<ClipCue>& type);

    const Clip* clip = nullptr;
    float speed = 1;
    /// The seconds over which it comes in, and goes out before `to`.
    float fade = 0;

    double PhaseAt(float time) const;
    float WeightAt(float time) const;
};

/// Takes an object from wherever it is at `from` to a local pose, or onto another object. Without `to`, at
/// once.
struct MoveCue : SpanCue {
    static void Describe(Type<MoveCue>& type);

    std::optional<Vec3> at;
    std::optional<Quat> turn;
    Handle<Object> onto;
    Ease ease = Ease::Linear;

    Vec3 startPosition{0};
    Quat startRotation{1, 0, 0, 0};

    float End() const { return to.value_or(from); }
    void Begin();
    void Apply(float time) const;
};

/// From this time on, this camera's object is active and the track's others are not.
struct CameraCue {
    static void Describe(Type<CameraCue>& type);

    float time = 0;
    Handle<Object> camera;
};

/// Calls that are made at a moment. A signal also has a name.
struct CallCue {
    static void Describe(Type<CallCue>& type);

    float time = 0;
    std::string name;
    Event<> calls;
};

}  // namespace varuk
