#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Lifetime.h"

namespace varuk {

namespace detail {
[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);
}

/// A reference to an object, a component or a component's interface that may be kept. It becomes empty when
/// its target is destroyed, not when that is hidden. It converts to a pointer, which is good for one call.
/// Going through an empty handle is a `Fault`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target(target), key(KeyOf(target)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return key.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!key.IsAlive()) detail::ThrowEmptyHandle(typeid(Handle));
        return target;
    }

    /// Whether it was given a target that has been destroyed since.
    bool IsStale() const { return target != nullptr && !key.IsAlive(); }

private:
    static Lifetime::Key KeyOf(T* pointer) {
        const auto* lifetime = dynamic_cast<const Lifetime*>(pointer);
        return lifetime ? lifetime->LifetimeKey() : Lifetime::Key{};
    }

    T* target = nullptr;
    Lifetime::Key key;
};

}  // namespace varuk
