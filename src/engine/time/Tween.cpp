/*
 * Creates tweens and delayed calls as states in the world's scheduler and changes them afterwards
 * by ID. The handle holds nothing but that ID, so the chained calls can be const and return a
 * copy: they look the state up, change it, and do nothing once it has ended.
 */
#include "engine/time/Tween.h"

#include "engine/scene/World.h"
#include "engine/time/TweenScheduler.h"

namespace varuk {
namespace {

using State = TweenScheduler::State;

// Unclamped, because some easings overshoot.
Vec3 Between(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

Quat Between(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}

// The object is also the owner, so the scheduler stops advancing the state once the object is
// gone, and the captured reference is not used after that.
template <class T>
Tween Drive(Object& object, T (Object::*get)() const, void (Object::*set)(T), T to, float seconds) {
    return Tween::Progress(&object, seconds,
                           [&object, get, set, to, from = std::optional<T>()](float t) mutable {
                               // Read at the first update, which comes after the delay, and then
                               // kept: each leg of a loop runs from this same start.
                               if (!from) from = (object.*get)();
                               (object.*set)(t == 1 ? to : Between(*from, to, t));
                           });
}

template <class Change>
Tween Changed(Tween tween, Change change) {
    if (State* state = The<TweenScheduler>().Find(tween.Id())) change(*state);
    return tween;
}

}  // namespace

// With no `apply` the state merely waits for its duration, and the call is its completion action.
// A later `OnComplete` on the result therefore replaces the call.
Tween Tween::After(const Entity* owner, float seconds, std::function<void()> call) {
    return Progress(owner, seconds, nullptr).OnComplete(std::move(call));
}

Tween Tween::Progress(const Entity* owner, float seconds, std::function<void(float)> apply) {
    State& state = The<TweenScheduler>().Add(owner, seconds);
    state.apply = std::move(apply);
    return Tween(state.id);
}

Tween Tween::Move(Object& object, Vec3 to, float seconds) {
    return Drive(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec3 to, float seconds) {
    return Drive(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Tween::Rotate(Object& object, Quat to, float seconds) {
    return Drive(object, &Object::Rotation, &Object::SetRotation, to, seconds);
}

Tween Tween::RotateLocal(Object& object, Quat to, float seconds) {
    return Drive(object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

Tween Tween::Scale(Object& object, Vec3 to, float seconds) {
    return Drive(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

void Tween::CancelAll(const Entity& owner, Completion completion) {
    // This list is a copy, so tweens that a completion action starts are not cancelled with the
    // rest. One that such an action has already ended is skipped by `End`.
    for (State* state : The<TweenScheduler>().OwnedBy(owner)) TweenScheduler::End(*state, completion);
}

bool Tween::IsAnyRunning(const Entity& owner) {
    return !The<TweenScheduler>().OwnedBy(owner).empty();
}

Tween Tween::Easing(Ease ease) const {
    return Changed(*this, [&](State& state) { state.ease = ease; });
}

Tween Tween::Easing(Curve curve) const {
    // A curve wins over an `Ease`, whichever was set last.
    return Changed(*this, [&](State& state) { state.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return Changed(*this, [&](State& state) { state.delay = seconds; });
}

Tween Tween::RealTime(bool value) const {
    return Changed(*this, [&](State& state) { state.isRealTime = value; });
}

Tween Tween::Loop(int times) const {
    return Changed(*this, [&](State& state) { state.legs = times; });
}

Tween Tween::PingPong(int times) const {
    // A round trip is two legs: 3 becomes 6, and -1 becomes -2, which is still for ever. A `Loop`
    // called afterwards counts single legs.
    return Changed(Loop(2 * times), [](State& state) { state.isPingPong = true; });
}

Tween Tween::OnStart(std::function<void()> call) const {
    return Changed(*this, [&](State& state) { state.onStart = std::move(call); });
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return Changed(*this, [&](State& state) { state.onComplete = std::move(call); });
}

Tween Tween::EndsWith(const Entity* other) const {
    return Changed(*this, [&](State& state) { state.coOwner = other; });
}

bool Tween::IsRunning() const {
    return The<TweenScheduler>().Find(id) != nullptr;
}

void Tween::Cancel(Completion completion) const {
    Changed(*this, [&](State& state) { TweenScheduler::End(state, completion); });
}

}  // namespace varuk
