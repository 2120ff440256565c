#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <utility>

#include "engine/base/Math.h"

namespace varuk {

/// A seeded generator that gives the same numbers with every standard library.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : engine(seed) {}

    /// From 0 up to, not including, 1.
    float Value() { return static_cast<float>(engine() >> 40) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, not including, `limit`; `min` when that leaves nothing.
    int Range(int min, int limit);
    Vec3 InsideUnitSphere();

private:
    std::mt19937_64 engine;
};

/// Draws from the current world's stream. What is only seen or heard (particles, say) keeps a stream of its
/// own, so that drawing or not drawing cannot change a run.
namespace Random {

float Value();
float Range(float min, float max);
/// From `min` up to, not including, `limit`; `min` when that leaves nothing.
int Range(int min, int limit);
Vec3 InsideUnitSphere();
/// A globally unique identifier in its usual text form.
std::string Guid();
/// Below `count`; a `Fault` when that is 0.
std::size_t Index(std::size_t count);

/// One of the items; a `Fault` when there are none.
template <class Items>
decltype(auto) Pick(Items& items) {
    return items[Index(std::size(items))];
}

template <class Items>
void Shuffle(Items& items) {
    for (std::size_t left = std::size(items); left > 1; --left)
        std::swap(items[left - 1], items[Index(left)]);
}

}  // namespace Random
}  // namespace varuk
