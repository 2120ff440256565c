#include "engine/base/Lifetime.h"

#include <vector>

namespace varuk {
namespace {

constinit std::vector<std::uint32_t> freeIndices;

}  // namespace

using detail::lifetimeGenerations;

Lifetime::Lifetime() {
    if (freeIndices.empty()) {
        freeIndices.push_back(static_cast<std::uint32_t>(lifetimeGenerations.size()));
        lifetimeGenerations.push_back(1);
    }
    key = {freeIndices.back(), lifetimeGenerations[freeIndices.back()]};
    freeIndices.pop_back();
}

Lifetime::~Lifetime() {
    // An index whose generation would wrap round is retired.
    if (++lifetimeGenerations[key.index] != ~0u) freeIndices.push_back(key.index);
}

}  // namespace varuk
