#pragma once

#include <vector>

#include "engine/animation/Channel.h"
#include "engine/content/Asset.h"

namespace varuk {

/// Values for some channels: one moment of a clip.
class PoseValues {
public:
    struct Entry {
        Channel channel;
        Vec4 value;
    };

    /// Reads a map of objects, with `pose`, `both` and `mirror`; docs/animation.md has the spelling.
    static PoseValues Read(const Node& node, Reader& reader);

    const std::vector<Entry>& Entries() const { return entries; }
    /// Left for right: "Left" and "Right" in names change places, and everything is reflected in X.
    PoseValues Mirrored() const;

private:
    void Set(Channel channel, Vec4 value);
    void Overlay(const PoseValues& other);
    void ReadObject(const std::string& path, const Node& node, Reader& reader);
    void ReadFields(const std::string& path, const Node::Entry& component, Reader& reader);

    std::vector<Entry> entries;
};

/// A pose with a name, for clips and other poses to build on.
class Pose : public Asset {
public:
    const PoseValues& Values() const { return values; }

private:
    void Load(const Node& node, Reader& reader) override { values = PoseValues::Read(node, reader); }

    PoseValues values;
};

}  // namespace varuk
