/*
 * Implements Node as a shared pointer to constant data. The three factories create that data, and
 * the accessors give an empty result for the wrong kind, so callers can look without checking
 * first. Without and Merged build new maps that share the values they keep. References and spans
 * point into the tree and last only as long as some copy holds it.
 */
#include "engine/content/Node.h"

#include <algorithm>
#include <variant>

namespace varuk {

/// Content holds a great many of these, so a node keeps only what its kind needs.
struct Node::Data {
    Kind kind = Kind::Null;
    Source source;
    // Follows `kind`: items for a List, entries for a Map, a text for the rest.
    std::variant<std::string, std::vector<Node>, std::vector<Entry>> value;
};

namespace {

/// Trees live as long as the content, so the spare room that building left in a list is given back.
template <class T>
std::vector<T> Fitted(std::vector<T> values) {
    values.shrink_to_fit();
    return values;
}

}  // namespace

Node Node::Scalar(Kind kind, std::string text, Source source) {
    Node node;
    node.data = std::make_shared<Data>(Data{kind, std::move(source), std::move(text)});
    return node;
}

Node Node::List(std::vector<Node> items, Source source) {
    Node node;
    node.data = std::make_shared<Data>(Data{Kind::List, std::move(source), Fitted(std::move(items))});
    return node;
}

Node Node::Map(std::vector<Entry> entries, Source source) {
    Node node;
    node.data = std::make_shared<Data>(Data{Kind::Map, std::move(source), Fitted(std::move(entries))});
    return node;
}

// A default node has no data and counts as Null, like one made with Kind::Null.
Node::Kind Node::GetKind() const {
    return data ? data->kind : Kind::Null;
}

// At most one of the three can hold anything. The number 0 is not empty: its text is "0".
bool Node::IsEmpty() const {
    return Text().empty() && Items().empty() && Entries().empty();
}

const std::string& Node::Text() const {
    static const std::string kNone;
    const auto* text = data ? std::get_if<std::string>(&data->value) : nullptr;
    return text ? *text : kNone;
}

std::span<const Node> Node::Items() const {
    const auto* items = data ? std::get_if<std::vector<Node>>(&data->value) : nullptr;
    return items ? std::span<const Node>(*items) : std::span<const Node>{};
}

std::span<const Node::Entry> Node::Entries() const {
    const auto* entries = data ? std::get_if<std::vector<Entry>>(&data->value) : nullptr;
    return entries ? std::span<const Entry>(*entries) : std::span<const Entry>{};
}

// A linear search; with duplicate keys the first one wins.
const Node* Node::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

// Lookups can be chained: node["a"]["b"] is null when "a" is missing.
const Node& Node::operator[](std::string_view key) const {
    static const Node kNull;
    const Node* found = Find(key);
    return found ? *found : kNull;
}

Node Node::Without(std::initializer_list<std::string_view> keys) const {
    std::vector<Entry> kept;
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) kept.push_back(entry);
    }
    // When nothing is removed the node itself is returned, which keeps its identity and leaves a
    // node that is not a map unchanged.
    return kept.size() == Entries().size() ? *this : Map(std::move(kept), Where());
}

// {a: 1, b: {x: 1, y: 2}} with {b: {y: 3}, c: 4} gives {a: 1, b: {x: 1, y: 3}, c: 4}. Existing
// keys keep their position and new ones follow. Lists are replaced whole, and a null in `changes`
// replaces too.
Node Node::Merged(const Node& changes) const {
    if (!IsMap() || !changes.IsMap()) return changes;
    std::vector<Entry> merged(Entries().begin(), Entries().end());
    for (const Entry& change : changes.Entries()) {
        const auto existing = std::ranges::find(merged, change.key, &Entry::key);
        if (existing == merged.end()) {
            merged.push_back(change);
        } else {
            *existing = {change.key, existing->value.Merged(change.value), change.source};
        }
    }
    return Map(std::move(merged), changes.Where());
}

const Source& Node::Where() const {
    static const Source kNowhere;
    return data ? data->source : kNowhere;
}

}  // namespace varuk
