/*
 * Draws random values from a `RandomStream`. The functions of `Random` use the current world's
 * stream, so they share one sequence, and an added draw changes what later calls get.
 */
#include "engine/time/Random.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace varuk {

int RandomStream::Range(int min, int limit) {
    // An empty range yields `min` without a draw.
    if (limit <= min) return min;
    // In 64 bits, because the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine() % count));
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        // Braces, because they fix the order of the three draws.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points of the cube outside the sphere are drawn again, so the number of draws varies.
        if (glm::dot(point, point) <= 1) return point;
    }
}

float Random::Value() {
    return The<RandomStream>().Value();
}

float Random::Range(float min, float max) {
    return The<RandomStream>().Range(min, max);
}

int Random::Range(int min, int limit) {
    return The<RandomStream>().Range(min, limit);
}

Vec3 Random::InsideUnitSphere() {
    return The<RandomStream>().InsideUnitSphere();
}

std::string Random::Guid() {
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : text) {
        // The fixed 4 and a `y` from 8 to b mark a version 4 GUID.
        if (digit == 'x' || digit == 'y')
            digit = "0123456789abcdef"[digit == 'x' ? Range(0, 16) : Range(8, 12)];
    }
    return text;
}

std::size_t Random::Index(std::size_t count) {
    if (count == 0) throw Fault("There is nothing to pick from");
    return static_cast<std::size_t>(Range(0, static_cast<int>(count)));
}

}  // namespace varuk
