#pragma once

#include <string>

#include "engine/content/Type.h"
#include "engine/scene/Handle.h"

namespace varuk {

class World;

/// What objects and components have in common.
class Entity : public Lifetime {
public:
    /// Never 0, unique within the world, and the same in two runs with the same input.
    int Id() const { return id; }
    const TypeInfo& GetType() const { return *type; }
    World& GetWorld() const { return *world; }

    /// The object itself, or the one that carries the component.
    Object& GetObject() const { return *object; }
    /// "Town/Stall/Lamp" or "Town/Stall/Lamp (Light)", for messages.
    std::string Label() const;
    /// The described fields and state as they are now.
    Node Inspect() const;

private:
    friend class Object;

    int id = 0;
    const TypeInfo* type = nullptr;
    World* world = nullptr;
    Object* object = nullptr;
};

namespace detail {
/// The object that `node` names, or the first of its components, for which `cast` gives something.
void* ReadReference(const Node& node, Reader& reader, const std::type_info& wanted, void* (*cast)(Entity&));
Node WriteReference(const Lifetime* target);
}  // namespace detail

/// The name or path of an object; see `Object::Resolve`.
template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& handle, const Node& node, Reader& reader) {
        const auto cast = [](Entity& entity) -> void* { return dynamic_cast<T*>(&entity); };
        handle = static_cast<T*>(detail::ReadReference(node, reader, typeid(T), cast));
    }
    static Node Write(const Handle<T>& handle, Purpose) {
        return detail::WriteReference(dynamic_cast<const Lifetime*>(handle.Get()));
    }
};

// Objects and components that are passed by pointer or reference wait as handles.
template <class T>
requires(!std::is_const_v<T>) struct Argument<T*> {
    using Kept = Handle<T>;
    static Kept Keep(T* value) { return value; }
    static T* Pass(const Kept& kept) { return kept.Get(); }
};

template <class T>
requires(!std::is_const_v<T> && std::is_base_of_v<Entity, T>) struct Argument<T&> {
    using Kept = Handle<T>;
    static Kept Keep(T& value) { return value; }
    static T& Pass(const Kept& kept) { return *kept; }
};

/// Logs an exception that ended a call made on behalf of `culprit`, which may be null.
void ReportFault(const std::exception& fault, const Lifetime* culprit);

/// Runs game code so that a fault in it is reported and ends only that call.
template <class F>
void Guarded(const Lifetime* culprit, F&& call) {
    const Lifetime::Key key = culprit ? culprit->LifetimeKey() : Lifetime::Key{};
    try {
        call();
    } catch (const std::exception& fault) {
        ReportFault(fault, key.IsAlive() ? culprit : nullptr);
    }
}

}  // namespace varuk
