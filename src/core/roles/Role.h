#pragma once

#include "engine/scene/World.h"

namespace varuk {

/// An interface through which the shell reaches gameplay, which it may not include. At most one `Lifetime`
/// (such as a component) holds a role, until it ends: `if (const auto player = PlayerRole::Holder()) ...`.
template <class T>
class Role {
public:
    /// Empty while nobody holds the role.
    static Handle<T> Holder() { return The<Slot>().holder; }
    static void Assign(Handle<T> holder) { The<Slot>().holder = holder; }

protected:
    virtual ~Role() = default;

private:
    struct Slot {
        Handle<T> holder;
    };
};

}  // namespace varuk
