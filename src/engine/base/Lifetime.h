#pragma once

#include <cstdint>

namespace varuk {

/// The base of whatever owns listeners and deferred work: they end when it does. Objects, components and
/// services are lifetimes; anything else can hold one as a member.
class Lifetime {
public:
    /// Tells, also after the end of a lifetime, whether it still lasts.
    struct Key {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;

        bool IsAlive() const;
        bool operator==(const Key&) const = default;
    };

    Lifetime();
    virtual ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Key LifetimeKey() const { return key; }

private:
    Key key;
};

}  // namespace varuk
