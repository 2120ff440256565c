/*
 * Lets content name layers and sets of layers, and turns those names into indexes and bits. Names
 * are looked up in the `LayerNames` assets, so a layer can be read only where the reader has
 * content. Writing gives the numbers, not the names.
 */
#include "engine/scene/Layers.h"

#include <fmt/format.h>

#include "engine/content/Content.h"

namespace varuk {

VARUK_REGISTER(LayerNames);

void LayerNames::Describe(Type<LayerNames>& type) {
    type.Field("layers", &LayerNames::layers).Required();
}

// The first asset that has the name decides. "Default" is a fallback, so an asset may give that
// name another index.
std::optional<Layer> LayerNames::Find(const Content& content, std::string_view name) {
    for (const LayerNames* names : content.All<LayerNames>()) {
        const auto found = names->layers.find(name);
        // `Validate` reports an index out of range; clamping still yields a usable layer, so 40
        // becomes 31 and -1 becomes 0.
        if (found != names->layers.end()) return Layer{std::clamp(found->second, 0, Layer::kCount - 1)};
    }
    return name == "Default" ? std::optional(Layer{}) : std::nullopt;
}

void LayerNames::Validate(Validation& validation) const {
    std::map<int, int> uses;
    for (const auto& [name, index] : layers) {
        validation.Require(index >= 0 && index < Layer::kCount,
                           fmt::format("\"{}\" is not from 0 to 31", name));
        // The count rises with each name, so the report comes at the second name for an index and
        // at any further one.
        validation.Require(++uses[index] == 1, fmt::format("layer {} has two names", index));
    }
}

template <>
void CodecInSource<Layer>::Read(Layer& value, const Node& node, Reader& reader) {
    const Content* content = reader.GetContent();
    const std::optional<Layer> layer = content ? LayerNames::Find(*content, node.Text()) : std::nullopt;
    if (!layer) return reader.Expected(node, "the name of a layer");
    value = *layer;
}

template <>
Node CodecInSource<Layer>::Write(const Layer& value, Purpose purpose) {
    return Codec<int>::Write(value.index, purpose);
}

template <>
void CodecInSource<LayerMask>::Read(LayerMask& value, const Node& node, Reader& reader) {
    if (node.Text() == "all") {
        value = LayerMask::All();
    } else if (const Node* excepted = node.Find("except")) {
        // The inner value is read as a mask of its own, in any of these forms, and then inverted:
        // excepting one layer leaves all the others.
        reader.Read(*excepted, value);
        value = ~value;
    } else {
        std::vector<Layer> layers;
        reader.Read(node, layers);
        // Cleared first, so layers from an earlier value do not remain; an empty list gives an
        // empty mask.
        value = {};
        for (const Layer layer : layers) value = value | LayerMask::Of(layer);
    }
}

template <>
Node CodecInSource<LayerMask>::Write(const LayerMask& value, Purpose purpose) {
    return Codec<std::int64_t>::Write(value.bits, purpose);
}

}  // namespace varuk
