/*
 * Reads a pose into a flat list of channels with values, at most one entry for each channel.
 * `Read` builds it in layers through `Set`, where the later value wins: first the named bases in
 * their order, then `both`, then the objects written out here. `mirror` comes last and so turns
 * all of that over. Mistakes go to the reader, and reading carries on with the next entry.
 */
#include "engine/animation/Pose.h"

#include <cctype>

#include <fmt/format.h>

namespace varuk {
namespace {

using Kind = Channel::Kind;

template <class T>
T Parse(const Node& node, Reader& reader) {
    // Starts out as zero, false or null, so a read that stores nothing still leaves a defined
    // value.
    T value{};
    reader.Read(node, value);
    return value;
}

/// Kept as angles, so that a clip can turn something by more than half a circle between two keys.
Vec4 ParseAngles(const Node& node, Reader& reader) {
    // A single number is a turn about Y: 90 becomes (0, 90, 0).
    return node.IsScalar() ? Vec4(0, Parse<float>(node, reader), 0, 0) : Vec4(Parse<Vec3>(node, reader), 0);
}

/// "LeftArm/LeftHand" for "RightArm/RightHand", and the other way round.
std::string OtherSide(std::string_view name) {
    std::string other;
    while (!name.empty()) {
        const bool isLeft = name.starts_with("Left");
        const bool isRight = name.starts_with("Right");
        // Steps past a whole word once it is swapped, so that it is not swapped back. The match is
        // by case and can be anywhere in a name: "UpperLeftArm" becomes "UpperRightArm", while
        // "left" stays.
        other += isLeft ? "Right" : isRight ? "Left" : name.substr(0, 1);
        name.remove_prefix(isLeft ? 4 : isRight ? 5 : 1);
    }
    return other;
}

}  // namespace

VARUK_REGISTER(Pose);

PoseValues PoseValues::Read(const Node& node, Reader& reader) {
    PoseValues result;
    // An empty node is a valid pose without entries of its own.
    if (!node.IsMap() && !node.IsNull()) reader.Expected(node, "a map of objects");
    if (const Node* bases = node.Find("pose")) {
        for (const Pose* base : Parse<std::vector<const Pose*>>(*bases, reader)) {
            if (base) result.Overlay(base->Values());
        }
    }
    if (const Node* both = node.Find("both")) {
        const PoseValues side = Read(*both, reader);
        // The mirrored side goes first, so that what was written wins where both name the same
        // channel. "Hips" turned by 10 about Y mirrors to -10 on the same path, and ends up at 10.
        result.Overlay(side.Mirrored());
        result.Overlay(side);
    }
    const Node objects = node.Without({"pose", "both", "mirror"});
    for (const Node::Entry& entry : objects.Entries()) {
        // Lower case is kept for keywords, which makes a misspelt one an error and not an object.
        // The cast is needed because `islower` is undefined for negative characters.
        if (std::islower(static_cast<unsigned char>(entry.key[0]))) {
            reader.Report(entry.source,
                          fmt::format("unknown key \"{0}\"; an object of that name is \"./{0}\"", entry.key));
        } else {
            // "./door" becomes the path "door". A plain "." is left alone, and stands for the root
            // when a rig looks it up.
            result.ReadObject(entry.key.substr(entry.key.starts_with("./") ? 2 : 0), entry.value, reader);
        }
    }
    const Node* mirror = node.Find("mirror");
    return mirror && Parse<bool>(*mirror, reader) ? result.Mirrored() : result;
}

void PoseValues::ReadObject(const std::string& path, const Node& node, Reader& reader) {
    // Anything but a map is short for a turn.
    if (!node.IsMap()) return Set({path, Kind::Rotation}, ParseAngles(node, reader));
    for (const Node::Entry& entry : node.Entries()) {
        const auto vector = [&] { return Vec4(Parse<Vec3>(entry.value, reader), 0); };
        if (entry.key == "turn") {
            Set({path, Kind::Rotation}, ParseAngles(entry.value, reader));
        } else if (entry.key == "at") {
            Set({path, Kind::Position}, vector());
        } else if (entry.key == "move") {
            Set({path, Kind::Offset}, vector());
        } else if (entry.key == "scale") {
            Set({path, Kind::Scale}, vector());
        } else if (entry.key == "active") {
            Set({path, Kind::Active}, Vec4(Parse<bool>(entry.value, reader)));
        } else if (entry.key == "morphs") {
            for (const auto& [name, weight] : Parse<std::map<std::string, float>>(entry.value, reader)) {
                Set({path, Kind::Morph, name}, Vec4(weight));
            }
        } else {
            // A key that is none of the above has to be the name of a component type.
            ReadFields(path, entry, reader);
        }
    }
}

void PoseValues::ReadFields(const std::string& path, const Node::Entry& component, Reader& reader) {
    const TypeInfo* type = FindType(component.key);
    if (!type || !type->isComponent) {
        return reader.Report(component.source,
                             fmt::format("\"{}\" is neither a component nor one of turn, at, move, scale, "
                                         "active and morphs",
                                         component.key));
    }
    if (!component.value.IsMap()) return reader.Expected(component.value, "a map of fields");
    for (const Node::Entry& entry : component.value.Entries()) {
        // No component exists yet while reading, so the field is looked up on the type alone.
        const FieldInfo* field = type->FindField(entry.key, nullptr).info;
        if (const FieldAccess* access = field ? FieldAccess::For(*field) : nullptr) {
            Set({path, Kind::Field, entry.key, type}, access->parse(entry.value, reader));
        } else {
            reader.Report(entry.source, fmt::format("{} has no number, flag, vector or colour called \"{}\"",
                                                    type->name, entry.key));
        }
    }
}

PoseValues PoseValues::Mirrored() const {
    PoseValues result = *this;
    for (auto& [channel, value] : result.entries) {
        channel.path = OtherSide(channel.path);
        if (channel.kind == Kind::Morph) channel.name = OtherSide(channel.name);
        if (channel.kind == Kind::Position || channel.kind == Kind::Offset) value.x = -value.x;
        // A reflection in X keeps turns about X and reverses the others: (10, 20, 30) becomes (10,
        // -20, -30), while a position (1, 2, 3) becomes (-1, 2, 3). Scales, flags, morph weights
        // and fields keep their values and change only their names.
        if (channel.kind == Kind::Rotation) value *= Vec4(1, -1, -1, 1);
    }
    return result;
}

void PoseValues::Set(Channel channel, Vec4 value) {
    // Erasing comes first, as the comparison needs `channel` before it is moved from. A replaced
    // entry goes to the end of the list.
    std::erase_if(entries, [&](const Entry& entry) { return entry.channel == channel; });
    entries.push_back({std::move(channel), value});
}

void PoseValues::Overlay(const PoseValues& other) {
    // `other` must not be this object, since `Set` changes `entries` during the loop.
    for (const Entry& entry : other.entries) Set(entry.channel, entry.value);
}

}  // namespace varuk
