#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varuk {

/// A place in a file, for messages.
struct Source {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// An immutable tree of data, read from YAML or JSON or written from a value. Copies share the tree.
class Node {
public:
    enum class Kind {
        Null,
        Plain,  ///< unquoted YAML: a text, number or truth value, as its reader needs
        Text,
        Number,
        Bool,
        List,
        Map,
    };
    struct Entry;

    Node() = default;
    static Node Scalar(Kind kind, std::string text, Source source = {});
    static Node List(std::vector<Node> items, Source source = {});
    static Node Map(std::vector<Entry> entries, Source source = {});

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }
    /// Null, an empty text, or an empty list or map.
    bool IsEmpty() const;

    /// Each is empty for a node of another kind.
    const std::string& Text() const;
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;

    /// The value under a key, if this is a map that has it.
    const Node* Find(std::string_view key) const;
    /// The same, or a null node.
    const Node& operator[](std::string_view key) const;
    /// This map without the given keys.
    Node Without(std::initializer_list<std::string_view> keys) const;
    /// `changes` laid over this: maps merge key by key, anything else replaces.
    Node Merged(const Node& changes) const;

    const Source& Where() const;
    /// The same for all copies of a node, and different between nodes that live at the same time.
    const void* Identity() const { return data.get(); }

private:
    struct Data;
    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    std::string key;
    Node value;
    /// Where the key stands.
    Source source = {};
};

}  // namespace varuk
