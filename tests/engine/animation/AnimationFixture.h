#pragma once

#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

namespace varuk {

/// Writes down what clips and sequences call, and has fields for them to drive.
class CueRecorder : public Component {
public:
    static void Describe(Type<CueRecorder>& type) {
        type.Field("level", &CueRecorder::level);
        type.Field("tint", &CueRecorder::tint);
        type.Operation("Note", &CueRecorder::Note);
        type.Operation("Weigh", &CueRecorder::Weigh);
        type.Operation("SetLevel", &CueRecorder::SetLevel);
    }

    void Note(std::string_view text) {
        notes.emplace_back(text);
        onNote.Raise(text);
    }
    void Weigh(const AnimationEvent& event) { weights[event.clip] = event.weight; }
    void SetLevel(float value) { announcedLevel = level = value; }

    std::vector<std::string> notes;
    std::map<std::string, float> weights;
    Event<std::string_view> onNote;
    float level = 0;
    float announcedLevel = 0;
    Color tint;
};

/// Spawns the template "doll", which has a `CueRecorder`.
class AnimationFixture : public WorldTest {
protected:
    void StartDoll(const std::string& yaml) {
        Start(yaml);
        doll = Spawn("doll");
        animator = doll->Get<Animator>();
        recorder = doll->Get<CueRecorder>();
    }

    /// Exactly that long, in frames of at most `frame` seconds.
    void Pass(float seconds, float frame = 1.0f / 64) {
        for (; seconds > 0; seconds -= frame) world->Advance(std::min(seconds, frame));
    }

    Vec3 At(std::string_view name) { return doll->Find(name)->LocalPosition(); }

    Handle<Object> doll;
    Handle<Animator> animator;
    Handle<CueRecorder> recorder;
};

}  // namespace varuk
