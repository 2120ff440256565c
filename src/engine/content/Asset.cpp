/*
 * Reads and writes references to assets: null is no asset, a map is an asset written in place, and
 * a scalar is an ID to look up.
 */
#include "engine/content/Asset.h"

#include <fmt/format.h>

#include "engine/content/Content.h"

namespace varuk {

void Asset::Load(const Node& node, Reader& reader) {
    // The cast to void* gives the start of the most derived object; `this` may point to a base
    // part further inside it.
    type->Read(dynamic_cast<void*>(this), node, reader);
}

const Asset* detail::ReadAsset(const TypeInfo& type, const Node& node, Reader& reader) {
    const Content* content = reader.GetContent();
    if (node.IsNull()) return nullptr;
    if (content && node.IsMap() && type.newAsset) return content->Unnamed(type, node);
    if (!content || !node.IsScalar()) {
        reader.Expected(node, "the ID of a " + type.name);
        return nullptr;
    }
    const Asset* asset = content->Find(type, node.Text());
    if (!asset) {
        reader.Report(node, fmt::format("there is no {} \"{}\"{}", type.name, node.Text(),
                                        Suggestion(node.Text(), content->Ids(type))));
    }
    return asset;
}

Node detail::WriteAsset(const Asset* asset) {
    return asset ? Node::Scalar(Node::Kind::Text, asset->Id()) : Node{};
}

}  // namespace varuk
