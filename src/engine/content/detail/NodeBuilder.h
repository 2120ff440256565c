#pragma once

#include <optional>

#include "engine/content/Node.h"

namespace varuk {

/// Assembles a tree from a parser's events. Inside a map, scalars are taken as key and value in turn.
class NodeBuilder {
public:
    /// Real data is far shallower; the limit keeps a damaged file from exhausting the stack.
    static constexpr std::size_t kDeepest = 100;

    void Open(Node::Kind kind, Source source) { open.push_back({kind, std::move(source)}); }

    Node Close() {
        Level level = std::move(open.back());
        open.pop_back();
        return level.kind == Node::Kind::List ? Node::List(std::move(level.items), level.source)
                                              : Node::Map(std::move(level.entries), level.source);
    }

    void Add(Node node) {
        if (open.empty()) {
            root = std::move(node);
        } else if (Level& level = open.back(); level.kind == Node::Kind::List) {
            level.items.push_back(std::move(node));
        } else if (!level.key) {
            level.key = std::move(node);
        } else {
            level.entries.push_back({level.key->Text(), std::move(node), level.key->Where()});
            level.key.reset();
        }
    }

    bool IsTooDeep() const { return open.size() > kDeepest; }
    const Node& Root() const { return root; }

private:
    struct Level {
        Node::Kind kind;
        Source source;
        std::vector<Node> items = {};
        std::vector<Node::Entry> entries = {};
        std::optional<Node> key = {};
    };

    std::vector<Level> open;
    Node root;
};

}  // namespace varuk
