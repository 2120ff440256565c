#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace varuk {

/// The order of the engine's own components: they are ready before any of the game's is created.
inline constexpr int kEngineOrder = -1000;

enum class ObjectChange {
    Pose,      ///< it or an ancestor moved, for the first time since its world pose was last read
    Parent,    ///< it or an ancestor has a new parent
    Children,  ///< a child came, went, or changed places
    Layer,
    LocalPose,  ///< its own position, rotation or scale was given a new value; told at every change
};

/// Behaviour attached to an object. Override the hooks that are needed, privately; only those cost anything.
class Component : public Entity {
public:
    /// The description that a derived class extends unless it names another with `Base`.
    using ImpliedBase = Component;

    static void Describe(Type<Component>& type);

    /// Once, inside the call that makes or first activates the object, after content has filled the fields.
    virtual void OnCreate() {}
    /// Whenever it becomes both enabled and active; after the create hooks of all that woke with it.
    virtual void OnEnable() {}
    /// Once, before its first step or frame.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// After all frame hooks, routines, tweens and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. No hook runs when the whole world is dropped, only destructors.
    virtual void OnDestroy() {}
    /// For engine components that mirror their object elsewhere. Take note and return: change nothing here.
    virtual void OnObjectChanged(ObjectChange) {}
    /// Called by the content check, with fields filled and no other hook run.
    virtual void Validate(Validation&) const {}

    /// The component's own flag.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Whether it is between its enable and disable hooks.
    bool IsRunning() const { return running; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // Shorthand for the object's functions.

    Vec3 Position() const { return GetObject().Position(); }
    Quat Rotation() const { return GetObject().Rotation(); }
    template <class T>
    Handle<T> Get() const {
        return GetObject().template Get<T>();
    }
    template <class T>
    Handle<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return GetObject().template GetInChildren<T>(search);
    }
    template <class T>
    Handle<T> GetInParent() const {
        return GetObject().template GetInParent<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return GetObject().template GetAllInChildren<T>(search);
    }

    /// Runs the routine up to its first wait. It ends when the object is hidden or the component destroyed,
    /// and on a hidden object it does not start.
    RoutineId StartRoutine(Routine routine);
    /// Stops the routine if it still runs, and clears the ID.
    void StopRoutine(RoutineId& routine);
    void StopAllRoutines();

    /// A delayed call in game time that this component owns; add `.RealTime()` to ignore the time scale.
    Tween After(float seconds, std::function<void()> call);

private:
    friend class Lifecycle;

    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    /// The `TypeInfo::Hook` lists that hold it.
    unsigned listedIn = 0;
};

}  // namespace varuk
