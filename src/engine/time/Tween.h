#pragma once

#include <functional>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/time/Ease.h"

namespace varuk {

class Entity;
class Object;

/// Whether a cancelled tween still runs its completion action.
enum class Completion { Skip, Run };

/// Names a running tween or delayed call by its ID; keep it to cancel, or chain calls on it to set it up:
///
///     Tween::Scale(lid, Vec3(1), 0.3f).Easing(Ease::OutBack).RealTime().OnComplete([this] { Close(); });
///
/// A tween dies with its owner, and keeps running while that is hidden. It first advances in the frame after
/// it was asked for, so even a delay of 0 fires later; tweens that are due together run in request order.
class Tween {
public:
    Tween() = default;

    /// With a null owner the call is made whatever happens, so it must capture handles, never `this`.
    static Tween After(const Entity* owner, float seconds, std::function<void()> call);
    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Progress(const Entity* owner, float seconds, std::function<void(float)> apply);
    /// Calls `apply` with a number, vector or colour on its way between the two.
    template <class T, class F>
    static Tween Value(const Entity* owner, T from, T to, float seconds, F apply) {
        return Progress(owner, seconds, [=](float t) { apply(t == 1 ? to : from + (to - from) * t); });
    }

    // The object owns these. Each starts from where the object is when the delay is over.
    static Tween Move(Object& object, Vec3 to, float seconds);
    static Tween MoveLocal(Object& object, Vec3 to, float seconds);
    static Tween Rotate(Object& object, Quat to, float seconds);
    static Tween RotateLocal(Object& object, Quat to, float seconds);
    static Tween Scale(Object& object, Vec3 to, float seconds);

    /// Cancels all that the entity owns; for an object, also all that its components own.
    static void CancelAll(const Entity& owner, Completion completion = Completion::Skip);
    static bool IsAnyRunning(const Entity& owner);

    Tween Easing(Ease ease) const;
    Tween Easing(Curve curve) const;
    Tween Delay(float seconds) const;
    /// Ignores the time scale.
    Tween RealTime(bool value = true) const;
    /// Plays that many times in all; -1 is for ever.
    Tween Loop(int times = -1) const;
    /// Plays there and back that many times; -1 is for ever.
    Tween PingPong(int times = -1) const;
    /// Runs when the delay is over, before the first update.
    Tween OnStart(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;
    /// Also ends with this entity: for a tween of another object whose callbacks capture `this`.
    Tween EndsWith(const Entity* other) const;

    /// 0 for none.
    int Id() const { return id; }
    bool IsRunning() const;
    /// Does nothing when it has ended already.
    void Cancel(Completion completion = Completion::Skip) const;

private:
    explicit Tween(int id) : id(id) {}

    int id = 0;
};

}  // namespace varuk
