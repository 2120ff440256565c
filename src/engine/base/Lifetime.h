#pragma once

#include <cstdint>
#include <vector>

namespace varuk {

namespace detail {

/// The generation of each index, for the process, so that a key from a dropped world cannot name something in
/// the next. Generations begin at 1: the default key is never alive. Here, so that a key's test is inlined.
inline constinit std::vector<std::uint32_t> lifetimeGenerations;

}  // namespace detail

/// The base of whatever owns listeners and deferred work: they end when it does. Objects, components and
/// services are lifetimes; anything else can hold one as a member.
class Lifetime {
public:
    /// Tells, also after the end of a lifetime, whether it still lasts.
    struct Key {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;

        bool IsAlive() const {
            return index < detail::lifetimeGenerations.size() &&
                   detail::lifetimeGenerations[index] == generation;
        }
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
