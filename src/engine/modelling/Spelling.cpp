/*
 * Converts between content nodes and the small values that shapes are written with. Each Read
 * tells the accepted spellings apart by their text or item count, then leaves the numbers to the
 * reader. Direction and JointStop report a wrong form through Expected and return before changing
 * the value.
 */
#include "engine/modelling/detail/Spelling.h"

namespace varuk {

using modelling::BoxExtent;
using modelling::Direction;
using modelling::JointStop;
using modelling::Paint;

template <>
void CodecInSource<Paint>::Read(Paint& paint, const Node& node, Reader& reader) {
    paint = {.source = node.Where()};
    const std::string& text = node.Text();
    // Text without a name is a plain colour, so the whole node goes to the factor.
    if (text.empty() || text.front() == '#') return reader.Read(node, paint.factor);
    paint.name = text.substr(0, text.find_first_of("*@"));
    if (paint.name == text) return;
    // The rest of the text is parsed as a change to white, which makes it a pure multiplier:
    // "rust*0.5" gives the name "rust" and reads "#ffffff*0.5" as the factor.
    reader.Read(Node::Scalar(Node::Kind::Text, "#ffffff" + text.substr(paint.name.size()), node.Where()),
                paint.factor);
}

template <>
Node CodecInSource<Paint>::Write(const Paint& paint, Purpose) {
    return Node::Scalar(Node::Kind::Text, paint.name.empty() ? paint.factor.ToHex() : paint.name);
}

template <>
void CodecInSource<Direction>::Read(Direction& direction, const Node& node, Reader& reader) {
    std::string_view text = node.Text();
    const float sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    if (text != "x" && text != "y" && text != "z") return reader.Expected(node, "x, y, z, -x, -y or -z");
    direction = {};
    // The check above leaves one letter from x to z, so the index stays within 0 to 2; "-y" gives
    // (0, -1, 0).
    direction.vector[text.front() - 'x'] = sign;
}

template <>
Node CodecInSource<Direction>::Write(const Direction& direction, Purpose purpose) {
    return Codec<Vec3>::Write(direction.vector, purpose);
}

template <>
void CodecInSource<JointStop>::Read(JointStop& stop, const Node& node, Reader& reader) {
    if (node.IsScalar()) return reader.Read(node, stop.name);
    if (node.Items().size() != 4) return reader.Expected(node, "a joint's name, or [name, x, y, z]");
    reader.Read(node.Items()[0], stop.name);
    for (int axis = 0; axis < 3; ++axis) reader.Read(node.Items()[axis + 1], stop.position[axis]);
}

template <>
Node CodecInSource<JointStop>::Write(const JointStop& stop, Purpose) {
    return Node::Scalar(Node::Kind::Text, stop.name);
}

template <>
void CodecInSource<BoxExtent>::Read(BoxExtent& extent, const Node& node, Reader& reader) {
    std::array<Vec3, 2> values;
    if (node.Items().size() == 2) {
        reader.Read(node, values);
        // Sorting each axis by itself lets any two opposite corners serve: (1, 0, 0) and (0, 2, 1)
        // become (0, 0, 0) and (1, 2, 1).
        extent.bounds = {glm::min(values[0], values[1]), glm::max(values[0], values[1])};
    } else {
        reader.Read(node, values[0]);
        extent.bounds = Bounds::Around({}, values[0]);
    }
}

template <>
Node CodecInSource<BoxExtent>::Write(const BoxExtent& extent, Purpose purpose) {
    return Codec<Vec3>::Write(extent.bounds.Size(), purpose);
}

}  // namespace varuk
