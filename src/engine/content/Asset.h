#pragma once

#include <string>

#include "engine/content/Type.h"

namespace varuk {

/// Named, immutable data from content: an item, a model, a sound, a template. An asset is read when first
/// asked for and lives as long as its `Content`, so a `const T*` is the way to refer to one. Costly things
/// that follow from it (a mesh, samples) are made on first use and kept in `mutable` members.
class Asset {
public:
    static void Describe(Type<Asset>&) {}

    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// Empty for an asset written in place of a reference.
    const std::string& Id() const { return id; }
    const TypeInfo& GetType() const { return *type; }
    const Content& GetContent() const { return *content; }
    const Source& Where() const { return source; }

    /// Called by the content check, once everything is loaded.
    virtual void Validate(Validation&) const {}

protected:
    /// Reads the described fields. Assets that this one refers to may not be completely read yet.
    virtual void Load(const Node& node, Reader& reader);

private:
    friend class Content;

    std::string id;
    const TypeInfo* type = nullptr;
    const Content* content = nullptr;
    Source source;
};

namespace detail {
const Asset* ReadAsset(const TypeInfo& type, const Node& node, Reader& reader);
Node WriteAsset(const Asset* asset);
}  // namespace detail

/// An asset's ID, or its fields written in place.
template <class T>
struct Codec<const T*> {
    static void Read(const T*& asset, const Node& node, Reader& reader) {
        asset = static_cast<const T*>(detail::ReadAsset(TypeOf<T>(), node, reader));
    }
    static Node Write(const T* asset, Purpose) { return detail::WriteAsset(asset); }
};

}  // namespace varuk
