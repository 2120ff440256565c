#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/content/Asset.h"

namespace varuk {

/// One of 32 groups by which physics and cameras tell objects apart. Content gives it by name.
struct Layer {
    static constexpr int kCount = 32;

    int index = 0;

    bool operator==(const Layer&) const = default;
};

/// A set of layers. Content gives a name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }

    constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

VARUK_CODEC(Layer);
VARUK_CODEC(LayerMask);

/// Gives layers their names.
class LayerNames : public Asset {
public:
    static void Describe(Type<LayerNames>& type);

    static std::optional<Layer> Find(const Content& content, std::string_view name);

    void Validate(Validation& validation) const override;

private:
    std::map<std::string, int, std::less<>> layers;
};

}  // namespace varuk
