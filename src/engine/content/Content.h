#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace varuk {

/// All authored data. Each YAML file is a list of entries, `- Class: id` followed by that asset's fields.
/// Files are parsed once, here; any number of worlds can share the result.
class Content {
public:
    /// Texts by their paths within the content folder.
    using Files = std::map<std::string, std::string, std::less<>>;

    /// Every file under the folder. Throws a `Fault` when it cannot be read.
    static Files ReadFolder(const std::string& folder);

    /// Broken YAML and malformed entries are in `GetProblems()` afterwards. A file that `base` holds with the
    /// same text is not parsed again: its tree is shared.
    explicit Content(Files files, const Content* base = nullptr);
    ~Content();

    /// The asset of class T, or of a class derived from it, with that ID; null when there is none.
    template <class T>
    const T* Find(std::string_view id) const {
        return static_cast<const T*>(Find(TypeOf<T>(), id));
    }
    /// The same, but a missing asset is a `Fault`.
    template <class T>
    const T& Get(std::string_view id) const {
        return static_cast<const T&>(Get(TypeOf<T>(), id));
    }
    /// In the order of their files' paths, then as written.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> assets;
        for (const Asset* asset : All(TypeOf<T>())) assets.push_back(static_cast<const T*>(asset));
        return assets;
    }

    const Asset* Find(const TypeInfo& type, std::string_view id) const;
    const Asset& Get(const TypeInfo& type, std::string_view id) const;
    std::vector<const Asset*> All(const TypeInfo& type) const;
    std::vector<std::string_view> Ids(const TypeInfo& type) const;
    /// The asset whose fields are written in place at `node`.
    const Asset* Unnamed(const TypeInfo& type, const Node& node) const;
    /// Reads every asset, and returns all there are, unnamed ones included.
    std::vector<const Asset*> LoadAll() const;

    /// All files, also those that are not YAML.
    const Files& GetFiles() const { return files; }

    /// A `T(const Content&)` made once and kept, for tables that are gathered from many assets.
    template <class T>
    const T& Derived() const {
        auto& kept = derived[typeid(T).name()];
        if (!kept) kept = std::make_shared<T>(*this);
        return *static_cast<const T*>(kept.get());
    }

    /// The mistakes met so far. Those met after parsing are logged too, unless that is switched off.
    Problems& GetProblems() const { return problems; }

private:
    struct Entry;
    /// A YAML file as parsed, with what was wrong in its text.
    struct Document {
        Node root;
        std::vector<std::string> problems;
    };

    void Index(const Node& document);
    Entry* FindEntry(const TypeInfo& type, std::string_view id) const;
    std::span<Entry* const> EntriesOf(const TypeInfo& type) const;
    Node Inherit(Entry& entry) const;
    const Asset* Load(Entry& entry) const;

    Files files;
    std::map<std::string, Document, std::less<>> documents;
    std::vector<std::unique_ptr<Entry>> entries;
    std::multimap<std::string, Entry*, std::less<>> entriesById;
    std::map<const TypeInfo*, std::vector<Entry*>> entriesByType;
    mutable std::vector<std::unique_ptr<Entry>> unnamed;
    mutable std::multimap<const void*, Entry*> unnamedByNode;
    mutable std::map<std::string_view, std::shared_ptr<const void>> derived;
    mutable Problems problems;
};

/// The IDs of all assets of a class: `type.Field("sound", &Door::sound).Names(AssetIds<Sound>())`.
template <class T>
const NameSet& AssetIds() {
    static const NameSet set{PlainTypeName(typeid(T)), [](const Content& content, std::string_view id) {
                                 return content.Find<T>(id) != nullptr;
                             }};
    return set;
}

}  // namespace varuk
