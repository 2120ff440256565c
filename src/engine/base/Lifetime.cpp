#include "engine/base/Lifetime.h"

#include <vector>

namespace varuk {
namespace {

// One table for the process, so that a key from a dropped world cannot name something in the next.
// Generations begin at 1: the default key is never alive.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeIndices;

}  // namespace

bool Lifetime::Key::IsAlive() const {
    return index < generations.size() && generations[index] == generation;
}

Lifetime::Lifetime() {
    if (freeIndices.empty()) {
        freeIndices.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    key = {freeIndices.back(), generations[freeIndices.back()]};
    freeIndices.pop_back();
}

Lifetime::~Lifetime() {
    // An index whose generation would wrap round is retired.
    if (++generations[key.index] != ~0u) freeIndices.push_back(key.index);
}

}  // namespace varuk
