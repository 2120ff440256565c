/*
 * Turns changes of component flags into hook calls and keeps the lists behind the recurring hooks.
 * Settle compares flags with state and calls Disable or Enable; a component that has not started
 * waits in `unstarted` until RunStarts, and Join then queues it for the lists its type asks for.
 * Tidy merges and prunes a list before Run walks it. DestroyDoomed retires components through the
 * same Settle, and frees memory only once no hooks are left to run.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/World.h"
#include "engine/time/RoutineScheduler.h"

namespace varuk {
namespace {

int OrderOf(const Component* component) {
    return component->GetType().order;
}

void Call(Component& component, void (Component::*hook)()) {
    Guarded(&component, [&] { (component.*hook)(); });
}

}  // namespace

// Peers, the components of equal order, are all created before the first of them is enabled. With
// orders 0, 0 and 5, the first two both get OnCreate, then both get OnEnable, and only then is the
// third created.
void Lifecycle::Settle(std::vector<Component*> components) {
    // Any hook may change any flag, so each condition is tested at the last moment.
    const auto isAwake = [](const Component* c) { return c->GetObject().IsActive() && !c->destroyed; };

    // The game's components stop while the engine's, which they may use, still run.
    std::ranges::stable_sort(components, std::greater{}, OrderOf);
    for (Component* component : components) {
        if (component->running && !(component->enabled && isAwake(component))) Disable(*component);
    }

    std::ranges::stable_sort(components, {}, OrderOf);
    for (auto first = components.begin(); first != components.end();) {
        const std::span peers(first, std::ranges::upper_bound(components, OrderOf(*first), {}, OrderOf));
        for (Component* component : peers) {
            if (component->created || !isAwake(component)) continue;
            component->created = true;
            Call(*component, &Component::OnCreate);
        }
        for (Component* component : peers) {
            if (component->created && component->enabled && !component->running && isAwake(component)) {
                Enable(*component);
            }
        }
        first += std::ssize(peers);
    }
}

void Lifecycle::Enable(Component& component) {
    component.running = true;
    if (component.started) {
        Join(component);
    } else {
        // It joins no list before its start. Being disabled and enabled again before that can
        // queue it twice; RunStarts skips the second entry.
        unstarted.emplace_back(component);
    }
    Call(component, &Component::OnEnable);
}

void Lifecycle::Disable(Component& component) {
    component.running = false;
    // Only lists that hold it need pruning. `listedIn` keeps its bits until Tidy, so a component
    // enabled again before then is not listed twice.
    for (HookList& list : lists) list.hasStopped |= (component.listedIn & list.hook) != 0;
    Call(component, &Component::OnDisable);
}

void Lifecycle::Join(Component& component) {
    for (HookList& list : lists) {
        if (component.GetType().hooks & ~component.listedIn & list.hook) {
            component.listedIn |= list.hook;
            list.joining.push_back(&component);
        }
    }
}

void Lifecycle::Tidy(HookList& list) {
    // Newcomers are merged before the pruning, so one that stopped while still waiting in
    // `joining` is dropped too.
    if (!list.joining.empty()) {
        list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
        list.joining.clear();
        std::ranges::stable_sort(list.members, {}, OrderOf);
    }
    if (std::exchange(list.hasStopped, false)) {
        std::erase_if(list.members, [&](Component* component) {
            if (!component->running) component->listedIn &= ~list.hook;
            return !component->running;
        });
    }
}

// Start hooks may enable more components, so each batch is taken out of `unstarted` first and the
// loop goes on until none are added. One that is not running is dropped here; Enable queues it
// again.
void Lifecycle::RunStarts() {
    while (!unstarted.empty()) {
        std::vector<Handle<Component>> due = std::exchange(unstarted, {});
        std::erase(due, nullptr);
        std::ranges::stable_sort(due, {}, OrderOf);
        for (Component* component : due) {
            if (component->started || !component->running) continue;
            component->started = true;
            Join(*component);
            Call(*component, &Component::OnStart);
        }
    }
}

void Lifecycle::Run(TypeInfo::Hook hook) {
    RunStarts();
    HookList& list = *std::ranges::find(lists, hook, &HookList::hook);
    Tidy(list);
    for (Component* component : list.members) {
        if (component->running) Call(*component, list.call);
    }
}

// A component doomed both by itself and with its object comes in twice; the flag lets only the
// first through. The same flag makes Settle disable what still runs and create nothing.
void Lifecycle::Retire(std::vector<Component*> components) {
    std::erase_if(components, [](Component* component) { return std::exchange(component->destroyed, true); });
    Settle(components);
    std::ranges::stable_sort(components, std::greater{}, OrderOf);
    for (Component* component : components) {
        if (component->created) Call(*component, &Component::OnDestroy);
        world.Get<RoutineScheduler>().StopAll(*component);
    }
}

void Lifecycle::DestroyDoomed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;

    // The hooks may doom more, or add to what is dying; go round until nothing is left to retire.
    for (;;) {
        std::vector<Component*> components;
        for (Component* component : doomedComponents) {
            if (component && !component->destroyed) components.push_back(component);
        }
        for (std::size_t i = 0, count = doomedObjects.size(); i < count; ++i) {
            if (!doomedObjects[i]) continue;
            for (Object* object : doomedObjects[i]->Subtree()) {
                // Descendants get entries of their own, so one that a hook moves elsewhere is
                // still freed. The entries grow during this loop, hence the index and the fixed
                // count.
                if (!std::exchange(object->doomed, true)) Doom(*object);
                object->dying = true;
                object->active = false;
                std::ranges::copy_if(object->components, std::back_inserter(components),
                                     [](const Component* component) { return !component->destroyed; });
            }
        }
        if (components.empty()) break;
        Retire(std::move(components));
    }

    // The lists hold raw pointers, so what was retired must leave them before anything is deleted.
    for (HookList& list : lists) Tidy(list);
    for (Component* component : std::exchange(doomedComponents, {})) {
        if (!component) continue;
        std::erase(component->GetObject().components, component);
        ++component->GetObject().componentChanges;
        delete component;
    }
    for (Object* object : std::exchange(doomedObjects, {})) {
        if (!object) continue;
        object->Unlink();
        delete object;
    }
}

}  // namespace varuk
