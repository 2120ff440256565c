/*
 * Passes a component's changes of state on to its world: enabling and destruction go to the
 * lifecycle, routines to the scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"
#include "engine/time/RoutineScheduler.h"

namespace varuk {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    // The new value is stored before Settle runs. Setting the same value again does nothing, and
    // before creation only the flag changes.
    if (std::exchange(enabled, value) != value && created) GetWorld().lifecycle->Settle({this});
}

void Component::DestroyComponent() {
    GetWorld().lifecycle->Doom(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (destroyed) return {};
    if (GetObject().IsActive()) return GetWorld().Get<RoutineScheduler>().Start(*this, std::move(routine));
    Log::Warning("{}: a routine cannot start on a hidden object", Label());
    return {};
}

void Component::StopRoutine(RoutineId& routine) {
    // Empties the caller's id before stopping, so it no longer names the stopped routine.
    GetWorld().Get<RoutineScheduler>().Stop(std::exchange(routine, {}));
}

void Component::StopAllRoutines() {
    GetWorld().Get<RoutineScheduler>().StopAll(*this);
}

Tween Component::After(float seconds, std::function<void()> call) {
    return Tween::After(this, seconds, std::move(call));
}

}  // namespace varuk
