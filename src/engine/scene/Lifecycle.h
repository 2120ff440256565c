#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace varuk {

/// Calls components' hooks at the right moments, and carries out destruction. Private to the scene model.
class Lifecycle {
public:
    explicit Lifecycle(World& world) : world(world) {}

    /// Runs the disable, create and enable hooks that the components' flags now call for.
    void Settle(std::vector<Component*> components);
    void RunStarts();
    /// Runs the step, frame or late frame hooks, after any start hooks that are due.
    void Run(TypeInfo::Hook hook);

    void Doom(Object& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    /// Runs the last hooks of all that is doomed, and only then frees it: they may still use each other.
    void DestroyDoomed();

private:
    /// Changes only between passes. Until then a component that has stopped stays listed, and is skipped.
    struct HookList {
        TypeInfo::Hook hook;
        void (Component::*call)();
        std::vector<Component*> members = {};
        std::vector<Component*> joining = {};
        bool hasStopped = false;
    };

    void Enable(Component& component);
    void Disable(Component& component);
    void Join(Component& component);
    static void Tidy(HookList& list);
    void Retire(std::vector<Component*> components);

    World& world;
    std::array<HookList, 3> lists{{{TypeInfo::Step, &Component::OnStep},
                                   {TypeInfo::Frame, &Component::OnFrame},
                                   {TypeInfo::LateFrame, &Component::OnLateFrame}}};
    std::vector<Handle<Component>> unstarted;
    std::vector<Handle<Object>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
};

}  // namespace varuk
