/*
 * Reads and writes widget measures as content, and finds the bounds of a transformed rectangle. A
 * reader that rejects a node itself reports what it would accept and returns before assigning the
 * value. Names become values by their position in the tables above, so the order of those tables
 * is part of the logic.
 */
#include "engine/widgets/Geometry.h"

#include <charconv>

#include <fmt/format.h>

namespace varuk {
namespace {

/// In rows of three from the bottom.
constexpr std::array<std::string_view, 9> kAnchorNames{
    "BottomLeft", "Bottom", "BottomRight", "Left", "Center", "Right", "TopLeft", "Top", "TopRight"};
/// In the order of `Extent::Kind`.
constexpr std::array<std::string_view, 3> kExtentNames{"auto", "fit", "fill"};

}  // namespace

Rect BoundsOf(const Rect& rect, const Mat4& transform) {
    const Vec2 center = transform * Vec4(rect.Center(), 0, 1);
    // Each side of the rectangle adds the absolute value of its transformed axis. A 4x2 rectangle
    // turned by 90 degrees has the columns (0, 1) and (-1, 0), so the reach is ((0, 4) + (2, 0)) /
    // 2 = (1, 2).
    const Vec2 reach =
        (glm::abs(Vec2(transform[0])) * rect.Size().x + glm::abs(Vec2(transform[1])) * rect.Size().y) / 2.0f;
    return {center - reach, center + reach};
}

template <>
void CodecInSource<Anchor>::Read(Anchor& value, const Node& node, Reader& reader) {
    if (node.IsList()) return reader.Read(node, value.point);
    const auto index = std::ranges::find(kAnchorNames, node.Text()) - kAnchorNames.begin();
    if (index == std::ssize(kAnchorNames))
        return reader.Expected(node, "Center, Left, TopRight or the like, or [x, y]");
    // The integer division picks the row and the remainder the column; halving maps 0, 1 and 2 to
    // 0, 0.5 and 1. `Left` has index 3, which gives (0, 1) / 2 = (0, 0.5).
    value.point = Vec2(index % 3, index / 3) / 2.0f;
}

template <>
Node CodecInSource<Anchor>::Write(const Anchor& value, Purpose purpose) {
    return Codec<Vec2>::Write(value.point, purpose);
}

template <>
void CodecInSource<Insets>::Read(Insets& value, const Node& node, Reader& reader) {
    std::vector<float> sides;
    reader.Read(node, sides);
    if (sides.empty() || sides.size() == 3 || sides.size() > 4)
        return reader.Expected(node, "1, 2 or 4 numbers");
    // Wrapping the index lets one lambda serve all three forms. For `[10, 4]`, left and right take
    // 10, top and bottom take 4. Three numbers are refused above, because bottom would wrap round
    // to the left one.
    const auto side = [&](std::size_t index) { return sides[index % sides.size()]; };
    value = {{side(0), side(3)}, {side(2), side(1)}};
}

template <>
Node CodecInSource<Insets>::Write(const Insets& value, Purpose purpose) {
    return Codec<std::vector<float>>::Write({value.low.x, value.high.y, value.high.x, value.low.y}, purpose);
}

template <>
void CodecInSource<Extent>::Read(Extent& value, const Node& node, Reader& reader) {
    std::string_view text = node.Text();
    if (const auto name = std::ranges::find(kExtentNames, text); name != kExtentNames.end()) {
        value = {static_cast<Extent::Kind>(name - kExtentNames.begin())};
        return;
    }
    const bool isShare = text.ends_with('%');
    // Drops one character for a share and none otherwise, as the flag converts to 1 or 0.
    text.remove_suffix(isShare);
    float number = -1;
    const char* end = text.data() + text.size();
    // The whole text must be consumed. For an empty text, or `%` alone, nothing is parsed and
    // `ptr` still equals `end`; the starting value of -1 is what makes those fail.
    if (std::from_chars(text.data(), end, number).ptr != end || !std::isfinite(number) || number < 0) {
        return reader.Expected(node, "a length, a percentage, fill, fit or auto");
    }
    value = isShare ? Extent::Share(number / 100) : Extent::Fixed(number);
}

template <>
Node CodecInSource<Extent>::Write(const Extent& value, Purpose purpose) {
    if (value.kind == Extent::Kind::Fixed) return Codec<float>::Write(value.value, purpose);
    if (value.kind == Extent::Kind::Share)
        return Node::Scalar(Node::Kind::Text, fmt::format("{}%", value.value * 100));
    // `Fixed` and `Share` have returned by now, so the index stays within the three names.
    return Node::Scalar(Node::Kind::Text, std::string(kExtentNames[static_cast<int>(value.kind)]));
}

template <>
void CodecInSource<Extents>::Read(Extents& value, const Node& node, Reader& reader) {
    if (node.IsList() && node.Items().size() != 2) return reader.Expected(node, "[width, height]");
    reader.Read(node.IsList() ? node.Items()[0] : node, value.width);
    reader.Read(node.IsList() ? node.Items()[1] : node, value.height);
}

template <>
Node CodecInSource<Extents>::Write(const Extents& value, Purpose purpose) {
    return Codec<std::vector<Extent>>::Write({value.width, value.height}, purpose);
}

}  // namespace varuk
