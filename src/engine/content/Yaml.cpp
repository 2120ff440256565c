/*
 * Parses YAML text into a Node tree. The parser calls YamlEvents, which passes nodes to a
 * NodeBuilder and remembers the anchored ones for later aliases. Errors in the syntax, and limits
 * that YamlEvents sets itself, end the parse by an exception that ParseYaml turns into a problem;
 * a repeated key is reported without stopping.
 */
#include "engine/content/Yaml.h"

#include <map>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/content/detail/NodeBuilder.h"

namespace varuk {
namespace {

class YamlEvents final : public YAML::EventHandler {
public:
    YamlEvents(std::string fileName, Problems& problems)
        : file(std::make_shared<std::string>(std::move(fileName))), problems(problems) {}

    // yaml-cpp counts lines from 0, people from 1.
    Source At(const YAML::Mark& mark) const { return {file, mark.line + 1}; }
    const Node& Root() const { return builder.Root(); }

private:
    void OnDocumentStart(const YAML::Mark& mark) override {
        // A second document would otherwise replace the root of the first.
        if (++documents > 1) throw YAML::ParserException(mark, "a file holds one document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Node::Scalar(Node::Kind::Null, "", At(mark)), anchor);
    }
    // The alias receives a copy of the anchored Node, which keeps the place where it was first
    // written.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { builder.Add(anchored[anchor]); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // yaml-cpp tags a plain scalar "?" and a quoted one "!", so 5 becomes Plain and "5"
        // becomes Text.
        Add(Node::Scalar(tag == "?" ? Node::Kind::Plain : Node::Kind::Text, value, At(mark)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(Node::Kind::List, mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(Node::Kind::Map, mark, anchor);
    }
    void OnMapEnd() override { Close(); }

    void Open(Node::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        builder.Open(kind, At(mark));
        // The node exists only once it is closed, so its anchor waits here. Open and Close must
        // push and pop in step, also for NullAnchor.
        openAnchors.push_back(anchor);
        // The new level is counted already, so the 101st throws.
        if (builder.IsTooDeep()) throw YAML::ParserException(mark, "nested too deeply");
    }

    void Close() {
        const Node node = builder.Close();
        for (const Node::Entry& entry : node.Entries()) {
            // Find settles on one entry for a key, so an entry at another address is a repeat.
            if (node.Find(entry.key) == &entry.value) continue;
            problems.Add(entry.source, fmt::format("\"{}\" is given twice", entry.key));
        }
        Add(node, openAnchors.back());
        openAnchors.pop_back();
    }

    void Add(Node node, YAML::anchor_t anchor) {
        // The copy must be taken before the node is moved into the builder.
        if (anchor != YAML::NullAnchor) anchored[anchor] = node;
        builder.Add(std::move(node));
    }

    std::shared_ptr<const std::string> file;
    Problems& problems;
    NodeBuilder builder;
    std::vector<YAML::anchor_t> openAnchors;
    std::map<YAML::anchor_t, Node> anchored;
    int documents = 0;
};

}  // namespace

Node ParseYaml(const std::string& text, std::string fileName, Problems& problems) {
    // This stands outside the try block because the handler needs At to place the error.
    YamlEvents events(std::move(fileName), problems);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(events)) {
        }
        return events.Root();
    } catch (const YAML::Exception& error) {
        problems.Add(events.At(error.mark), "broken YAML: " + error.msg);
        // What was built before the error is dropped.
        return {};
    }
}

}  // namespace varuk
