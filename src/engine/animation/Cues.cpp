/*
 * Lists the fields that each cue is read with, and turns a sequence time into a clip's phase and
 * weight or an object's pose. `MoveCue::Begin` has to run before `Apply`, which mixes from the
 * pose kept there; `onto` must not change in between, as it decides whether that pose is a local
 * one.
 */
#include "engine/animation/Cues.h"

namespace varuk {

void SpanCue::Describe(Type<SpanCue>& type) {
    type.Field("object", &SpanCue::object).Required();
    type.Field("from", &SpanCue::from);
    type.Field("to", &SpanCue::to);
}

void ClipCue::Describe(Type<ClipCue>& type) {
    type.Base<SpanCue>();
    type.Field("clip", &ClipCue::clip).Required();
    type.Field("speed", &ClipCue::speed);
    type.Field("fade", &ClipCue::fade);
}

void MoveCue::Describe(Type<MoveCue>& type) {
    type.Base<SpanCue>();
    type.Field("at", &MoveCue::at);
    type.Field("turn", &MoveCue::turn);
    type.Field("onto", &MoveCue::onto);
    type.Field("ease", &MoveCue::ease);
}

void CameraCue::Describe(Type<CameraCue>& type) {
    type.Field("time", &CameraCue::time);
    type.Field("camera", &CameraCue::camera);
}

void CallCue::Describe(Type<CallCue>& type) {
    type.Field("time", &CallCue::time);
    type.Field("name", &CallCue::name);
    type.Field("do", &CallCue::calls);
}

double ClipCue::PhaseAt(float time) const {
    if (time < from) return PhaseSpan::kBeforeStart;
    // Past `to` the phase holds still: from 2 to 5 at speed 1, a clip of 2 seconds stays at (5 -
    // 2) / 2 = 1.5.
    return static_cast<double>(std::min(time, to.value_or(time)) - from) * speed / clip->Length();
}

float ClipCue::WeightAt(float time) const {
    if (!Covers(time)) return 0;
    // The nearer end decides. From 0 to 4 with a fade of 1, time 3.5 is 0.5 from the end and
    // weighs 0.5. Without `to` there is no fading out.
    return fade > 0 ? glm::smoothstep(0.0f, fade, std::min(time - from, to.value_or(kInfinity) - time)) : 1;
}

void MoveCue::Begin() {
    if (!object) return;
    startPosition = onto ? object->Position() : object->LocalPosition();
    startRotation = onto ? object->Rotation() : object->LocalRotation();
}

void MoveCue::Apply(float time) const {
    if (!object) return;
    // Testing the end first keeps a cue without `to`, whose span is empty, from asking for a
    // fraction of nothing.
    const float way = time >= End() ? 1 : Eased(ease, InverseLerp(from, End(), time));
    if (onto)
        object->SetPose(glm::mix(startPosition, onto->Position(), way),
                        Slerp(startRotation, onto->Rotation(), way));
    if (at) object->SetLocalPosition(glm::mix(startPosition, *at, way));
    if (turn) object->SetLocalRotation(Slerp(startRotation, *turn, way));
}

}  // namespace varuk
