/*
 * Converts between JSON text and Node trees. For reading, the parser draws characters through
 * LineCounter, which keeps the current line in JsonEvents, and calls the event functions, which
 * pass nodes with that line to a NodeBuilder. For writing, Append walks the tree recursively and
 * adds to one string.
 */
#include "engine/content/Json.h"

#include <nlohmann/json.hpp>

#include "engine/content/detail/NodeBuilder.h"

namespace varuk {
namespace {

using Json = nlohmann::json;

/// Hands the parser one character at a time, so that the line it has reached is known.
struct LineCounter {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    const char* next;
    // Shared by all copies of the iterator, so the count holds however the parser copies them; it
    // must outlive the parse.
    Source* reached;

    char operator*() const { return *next; }
    LineCounter& operator++() {
        // The line goes up when a newline is stepped past, not when it is looked at.
        reached->line += *next++ == '\n';
        return *this;
    }
    bool operator==(const LineCounter& other) const { return next == other.next; }
};

// The parser dictates these names.
struct JsonEvents {
    Source reached;
    NodeBuilder builder = {};
    // Stands when Open stops the parse, as parse_error is not called then; a syntax error
    // overwrites it.
    std::string error = "nested too deeply";

    bool null() { return Scalar(Node::Kind::Null, ""); }
    bool boolean(bool value) { return Scalar(Node::Kind::Bool, value ? "true" : "false"); }
    bool number_integer(std::int64_t value) { return Scalar(Node::Kind::Number, std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) { return Scalar(Node::Kind::Number, std::to_string(value)); }
    // Keeps the number as it was written, so 0.10 stays "0.10". Integers too large for 64 bits
    // arrive here too, with all their digits.
    bool number_float(double, const std::string& text) { return Scalar(Node::Kind::Number, text); }
    bool string(std::string& text) { return Scalar(Node::Kind::Text, text); }
    bool key(std::string& text) { return string(text); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Node::Kind::Map); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Node::Kind::List); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) {
        error = "unexpected input at character " + std::to_string(position);
        return false;
    }

    bool Scalar(Node::Kind kind, std::string text) {
        builder.Add(Node::Scalar(kind, std::move(text), reached));
        return true;
    }
    // Returning false makes the parser stop, which bounds the depth of the tree.
    bool Open(Node::Kind kind) {
        builder.Open(kind, reached);
        return !builder.IsTooDeep();
    }
    bool Close() {
        builder.Add(builder.Close());
        return true;
    }
};

std::string Quoted(const std::string& text) {
    // Invalid UTF-8 is replaced; by default dump() would throw. Other non-ASCII text is written as
    // it is, not escaped.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Numbers are written as their codec spelt them: through a double, the float 0.1 would grow a tail.
void Append(const Node& node, std::string& out) {
    const char* separator = "";
    switch (node.GetKind()) {
        case Node::Kind::Null:
            out += "null";
            break;
        // A Plain node's type is undecided, so an unquoted YAML 12 is written as "12", in quotes.
        case Node::Kind::Plain:
        case Node::Kind::Text:
            out += Quoted(node.Text());
            break;
        // Written without quotes or checks, so the text must already be valid JSON.
        case Node::Kind::Number:
        case Node::Kind::Bool:
            out += node.Text();
            break;
        case Node::Kind::List:
            out += '[';
            for (const Node& item : node.Items()) {
                // exchange() yields "" the first time and "," after that, giving [1,2,3] without a
                // trailing comma.
                out += std::exchange(separator, ",");
                Append(item, out);
            }
            out += ']';
            break;
        case Node::Kind::Map:
            out += '{';
            for (const Node::Entry& entry : node.Entries()) {
                out += std::exchange(separator, ",") + Quoted(entry.key) + ':';
                Append(entry.value, out);
            }
            out += '}';
            break;
    }
}

}  // namespace

// Stops at the first error, adds one problem with the line reached, and drops what was built.
// Valid text `null` also gives a null node, so only `problems` tells the two apart.
Node ParseJson(std::string_view text, std::string fileName, Problems& problems) {
    JsonEvents events{{std::make_shared<std::string>(std::move(fileName)), 1}};
    const LineCounter first{text.data(), &events.reached};
    const LineCounter last{text.data() + text.size(), &events.reached};
    if (Json::sax_parse(first, last, &events)) return events.builder.Root();
    problems.Add(events.reached, "broken JSON: " + events.error);
    return {};
}

std::string FormatJson(const Node& node) {
    std::string text;
    Append(node, text);
    return text;
}

}  // namespace varuk
