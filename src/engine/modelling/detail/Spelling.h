#pragma once

#include <string>
#include <vector>

#include "engine/content/Type.h"

// The small values that shapes are written with.
namespace varuk::modelling {

/// A colour whose name is looked up only when a mesh is built, so that it can be replaced.
struct Paint {
    /// Empty for a colour given in numbers.
    std::string name;
    /// Multiplies the named colour.
    Color factor;
    Source source;
};

/// `x`, `-y`, `+z` and so on.
struct Direction {
    Vec3 vector;
};

/// `[joint, x, y, z]`: the place at which a joint alone carries a shape.
struct JointStop {
    std::string name;
    Vec3 position;
};

/// A size around the origin, or two opposite corners.
struct BoxExtent {
    Bounds bounds = Bounds::Around({}, {});
};

/// A list of `Min` to `Max` numbers. Those left out are 0.
template <int Min, int Max>
struct Numbers {
    glm::vec<Max, float> values;
    int count = 0;

    float operator[](int index) const { return values[index]; }
};

}  // namespace varuk::modelling

namespace varuk {

VARUK_CODEC(modelling::Paint);
VARUK_CODEC(modelling::Direction);
VARUK_CODEC(modelling::JointStop);
VARUK_CODEC(modelling::BoxExtent);

template <int Min, int Max>
struct Codec<modelling::Numbers<Min, Max>> {
    static void Read(modelling::Numbers<Min, Max>& numbers, const Node& node, Reader& reader) {
        const int count = static_cast<int>(node.Items().size());
        if (count < Min || count > Max) {
            return reader.Expected(
                node, "a list of " + std::to_string(Min) + " to " + std::to_string(Max) + " numbers");
        }
        numbers.count = count;
        for (int i = 0; i < count; ++i) reader.Read(node.Items()[i], numbers.values[i]);
    }
    static Node Write(const modelling::Numbers<Min, Max>& numbers, Purpose purpose) {
        return Codec<glm::vec<Max, float>>::Write(numbers.values, purpose);
    }
};

}  // namespace varuk
