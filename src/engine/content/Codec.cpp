/*
 * Turns content nodes into numbers, vectors, rotations, colours, curves and enums, and back. The
 * purpose decides the form: authoring takes and writes short forms such as a hex colour or an
 * enum's name, while storage writes vectors and colours as maps of named parts and enums as
 * numbers. Bad input is reported to the reader, and a number, truth value, text or enum then keeps
 * what it held. Key lists differ, as they are cleared before reading.
 */
#include "engine/content/Codec.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/content/Palette.h"

namespace varuk {
namespace {

// A Plain scalar can pass for whichever kind is asked for, while one marked Text is not taken for
// a number or a truth value.
bool CanBe(const Node& node, Node::Kind kind) {
    return node.GetKind() == kind || node.GetKind() == Node::Kind::Plain;
}

// Changes `value` only when the whole text is a number that fits: for an int, "12px" and "1.5"
// both fail, as does 3000000000 where int has 32 bits. from_chars takes no leading plus, hence the
// cut, and the last test turns NaN away.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    if (text.starts_with('+')) text.remove_prefix(1);
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size() || parsed != parsed) return false;
    value = parsed;
    return true;
}

template <class T>
void ReadNumber(T& value, const Node& node, Reader& reader) {
    if (CanBe(node, Node::Kind::Number) && ParseNumber(node.Text(), value)) return;
    reader.Expected(node, std::is_integral_v<T> ? "a whole number" : "a number");
}

/// JSON has no infinity; such a value is written as null, and so reads back as its default.
template <class T>
Node WriteNumber(T value) {
    if (!std::isfinite(static_cast<double>(value))) return {};
    return Node::Scalar(Node::Kind::Number, fmt::format("{}", value));
}

/// Reads a list of all the numbers, or a map of any of them under their one-letter names.
void ReadParts(float* parts, std::string_view names, const Node& node, Reader& reader) {
    if (node.Items().size() == names.size()) {
        for (const Node& item : node.Items()) reader.Read(item, *parts++);
        return;
    }
    if (!node.IsMap()) return reader.Expected(node, fmt::format("[{}]", fmt::join(names, ", ")));
    for (const Node::Entry& entry : node.Entries()) {
        // Only single letters are looked up, because find would place both "xy" and an empty key
        // at index 0.
        const std::size_t index = entry.key.size() == 1 ? names.find(entry.key) : names.npos;
        if (index != names.npos) {
            // WriteNumber turns infinity into null; such a part keeps the value already there, as
            // does one the map leaves out.
            if (!entry.value.IsNull()) reader.Read(entry.value, parts[index]);
        } else if (reader.GetPurpose() == Purpose::Authoring) {
            reader.Report(entry.source,
                          fmt::format("\"{}\" is none of {}", entry.key, fmt::join(names, ", ")));
        }
    }
}

Node WriteParts(const float* parts, std::string_view names, Purpose purpose) {
    std::vector<Node> items;
    std::vector<Node::Entry> entries;
    for (const char name : names) {
        items.push_back(WriteNumber(*parts++));
        entries.push_back({std::string(1, name), items.back()});
    }
    return purpose == Purpose::Storage ? Node::Map(std::move(entries)) : Node::List(std::move(items));
}

bool IsShorthand(const Node& node, const Reader& reader) {
    return node.IsScalar() && reader.GetPurpose() == Purpose::Authoring;
}

template <int N>
void ReadVector(glm::vec<N, float>& value, const Node& node, Reader& reader) {
    if (!IsShorthand(node, reader)) return ReadParts(&value[0], {"xyzw", N}, node, reader);
    reader.Read(node, value.x);
    // A lone 2 for a Vec3 becomes (2, 2, 2).
    value = glm::vec<N, float>(value.x);
}

/// Takes a trailing "<mark><number>" off the text.
std::optional<float> TakeModifier(std::string_view& text, char mark) {
    const std::size_t at = text.rfind(mark);
    float number = 0;
    // When no number follows the mark, the text stays whole and the mark counts as part of the
    // name.
    if (at == text.npos || !ParseNumber(text.substr(at + 1), number)) return std::nullopt;
    text = text.substr(0, at);
    return number;
}

void ReadColorText(Color& value, const Node& node, Reader& reader) {
    std::string_view name = node.Text();
    const std::optional<float> alpha = TakeModifier(name, '@');
    const std::optional<float> shade = TakeModifier(name, '*');
    const Content* content = reader.GetContent();
    std::optional<Color> color = Color::FromHex(name);
    if (!color && content) color = Palette::Find(*content, name);
    if (!color) {
        const std::string hint = content ? Suggestion(name, Palette::Names(*content)) : "";
        return reader.Report(node, fmt::format("there is no colour \"{}\"{}", name, hint));
    }
    // The shade leaves the alpha alone, and a given alpha replaces the colour's own instead of
    // scaling it.
    value = color->Shaded(shade.value_or(1)).WithAlpha(alpha.value_or(color->a));
}

template <class Key>
void ReadKeys(std::vector<Key>& keys, const Node& node, Reader& reader) {
    keys.clear();
    // One value alone becomes a single key at time 0, which then holds for all times.
    if (node.IsScalar()) return reader.Read(node, keys.emplace_back().value);
    if (!node.IsList()) return reader.Expected(node, "a list of [time, value]");
    for (const Node& item : node.Items()) {
        if (item.Items().size() != 2) return reader.Expected(item, "[time, value]");
        Key key;
        reader.Read(item.Items()[0], key.time);
        reader.Read(item.Items()[1], key.value);
        // Equal times are let through and make a jump; falling ones would break the binary search
        // in Evaluate.
        if (!keys.empty() && key.time < keys.back().time)
            return reader.Report(item, "keys must be in time order");
        keys.push_back(key);
    }
}

template <class Key>
Node WriteKeys(const std::vector<Key>& keys, Purpose purpose) {
    std::vector<Node> items;
    for (const Key& key : keys) {
        items.push_back(
            Node::List({WriteNumber(key.time), Codec<decltype(key.value)>::Write(key.value, purpose)}));
    }
    return Node::List(std::move(items));
}

}  // namespace

// Defines both halves of a codec. The arguments are pasted into the bodies, so they can use
// `value`, `node`, `reader` and `purpose` by name; a comma outside parentheses would split them.
#define VARUK_DEFINE_CODEC(T, readStatement, writeExpression)                        \
    template <>                                                                      \
    void CodecInSource<T>::Read(T& value, const Node& node, Reader& reader) {        \
        readStatement;                                                               \
    }                                                                                \
    template <>                                                                      \
    Node CodecInSource<T>::Write(const T& value, [[maybe_unused]] Purpose purpose) { \
        return writeExpression;                                                      \
    }

VARUK_DEFINE_CODEC(int, ReadNumber(value, node, reader), WriteNumber(value))
VARUK_DEFINE_CODEC(std::int64_t, ReadNumber(value, node, reader), WriteNumber(value))
VARUK_DEFINE_CODEC(float, ReadNumber(value, node, reader), WriteNumber(value))
VARUK_DEFINE_CODEC(double, ReadNumber(value, node, reader), WriteNumber(value))
VARUK_DEFINE_CODEC(Vec2, ReadVector(value, node, reader), WriteParts(&value[0], "xy", purpose))
VARUK_DEFINE_CODEC(Vec3, ReadVector(value, node, reader), WriteParts(&value[0], "xyz", purpose))
VARUK_DEFINE_CODEC(Vec4, ReadVector(value, node, reader), WriteParts(&value[0], "xyzw", purpose))
VARUK_DEFINE_CODEC(Gradient, ReadKeys(value.keys, node, reader), WriteKeys(value.keys, purpose))

template <>
void CodecInSource<bool>::Read(bool& value, const Node& node, Reader& reader) {
    const bool isTruthValue =
        CanBe(node, Node::Kind::Bool) && (node.Text() == "true" || node.Text() == "false");
    if (!isTruthValue) return reader.Expected(node, "true or false");
    value = node.Text() == "true";
}

template <>
Node CodecInSource<bool>::Write(const bool& value, Purpose) {
    return Node::Scalar(Node::Kind::Bool, value ? "true" : "false");
}

template <>
void CodecInSource<std::string>::Read(std::string& value, const Node& node, Reader& reader) {
    if (!CanBe(node, Node::Kind::Text)) return reader.Expected(node, "a text");
    value = node.Text();
}

template <>
Node CodecInSource<std::string>::Write(const std::string& value, Purpose) {
    return Node::Scalar(Node::Kind::Text, value);
}

template <>
void CodecInSource<Quat>::Read(Quat& value, const Node& node, Reader& reader) {
    Vec4 parts(value.x, value.y, value.z, value.w);
    // A map is read as a quaternion even in authored content, so its y is no angle in degrees.
    // Parts it leaves out keep their present values.
    if (node.IsMap() || reader.GetPurpose() == Purpose::Storage) {
        reader.Read(node, parts);
        // The constructor takes w first, though the parts hold it last.
        value = Quat(parts.w, parts.x, parts.y, parts.z);
        return;
    }
    Vec3 degrees;
    // A lone number is the yaw, so 90 means a quarter turn to the right. Read as a vector, it
    // would set all three angles.
    node.IsScalar() ? reader.Read(node, degrees.y) : reader.Read(node, degrees);
    value = FromEuler(degrees);
}

template <>
Node CodecInSource<Quat>::Write(const Quat& value, Purpose purpose) {
    if (purpose == Purpose::Authoring) return Codec<Vec3>::Write(ToEuler(value), purpose);
    return Codec<Vec4>::Write({value.x, value.y, value.z, value.w}, purpose);
}

template <>
void CodecInSource<Color>::Read(Color& value, const Node& node, Reader& reader) {
    if (IsShorthand(node, reader)) return ReadColorText(value, node, reader);
    Vec4 parts(value.r, value.g, value.b, value.a);
    // With three items the alpha stays as it was.
    ReadParts(&parts[0], node.Items().size() == 3 ? "rgb" : "rgba", node, reader);
    value = {parts.r, parts.g, parts.b, parts.a};
}

template <>
Node CodecInSource<Color>::Write(const Color& value, Purpose purpose) {
    // Hex text clamps each channel to [0, 1] and rounds it to a step of 1/255; the other form
    // keeps the floats, and so colours brighter than 1.
    if (purpose == Purpose::Authoring) return Node::Scalar(Node::Kind::Text, value.ToHex());
    const float parts[] = {value.r, value.g, value.b, value.a};
    return WriteParts(parts, "rgba", purpose);
}

template <>
void CodecInSource<Curve>::Read(Curve& value, const Node& node, Reader& reader) {
    // Only a map with "smooth" as its single entry counts. Anything else clears the flag, so a
    // default of true does not linger.
    value.smooth = node.Entries().size() == 1 && node.Find("smooth");
    ReadKeys(value.keys, value.smooth ? node["smooth"] : node, reader);
}

template <>
Node CodecInSource<Curve>::Write(const Curve& value, Purpose purpose) {
    const Node keys = WriteKeys(value.keys, purpose);
    return value.smooth ? Node::Map({{"smooth", keys}}) : keys;
}

template <>
void CodecInSource<Node>::Read(Node& value, const Node& node, Reader&) {
    value = node;
}

template <>
Node CodecInSource<Node>::Write(const Node& value, Purpose) {
    return value;
}

void detail::ReadEnum(int& value, std::span<const std::string_view> names, const Node& node, Reader& reader) {
    // Stored enums are numbers: renaming an enumerator leaves stored data readable, but
    // renumbering changes its meaning.
    if (reader.GetPurpose() == Purpose::Storage) return reader.Read(node, value);
    const auto found = std::ranges::find(names, node.Text());
    // Values without a name have empty slots in `names`, which an empty text would otherwise
    // match.
    if (!node.Text().empty() && found != names.end()) {
        // Index 0 belongs to the value -1, so a name found at index 3 is the value 2.
        value = static_cast<int>(found - names.begin()) - 1;
        return;
    }
    std::vector<std::string_view> known;
    std::ranges::remove_copy(names, std::back_inserter(known), std::string_view{});
    reader.Expected(node, fmt::format("one of {}", fmt::join(known, ", ")));
}

Node detail::WriteEnum(int value, std::string_view name, Purpose purpose) {
    if (purpose == Purpose::Storage || name.empty()) return WriteNumber(value);
    return Node::Scalar(Node::Kind::Text, std::string(name));
}

std::span<const Node> detail::ItemsOf(const Node& node, Reader& reader) {
    if (node.IsList() || node.IsNull()) return node.Items();
    // One authored value stands for a list of one. The span points at `node` itself and must not
    // outlive it.
    if (reader.GetPurpose() == Purpose::Authoring) return {&node, 1};
    reader.Expected(node, "a list");
    return {};
}

}  // namespace varuk
