#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/packing.hpp>

#include "engine/base/Math.h"

namespace varuk {

/// Bytes stand for 0 to 1, but for the joints.
/// Laid out as the renderer hands it to the driver.
struct Vertex {
    Vec3 position;
    /// A unit vector in four signed bytes, the last unused.
    std::uint32_t packedNormal = 0;
    /// 0 to 1 across flat shapes and the sides of boxes, with v up, in 16 bits each.
    std::uint32_t packedUv = 0;
    /// sRGB with the baked shade, and straight alpha.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    /// How far the colour shows whatever light falls on it: at all hours, and while the lamps are lit.
    std::uint8_t glow = 0;
    std::uint8_t nightGlow = 0;
    /// The strength of highlights.
    std::uint8_t gloss = 0;
    /// The share of the second joint.
    std::uint8_t jointBlend = 0;
    /// Indices into `Mesh::joints`.
    std::array<std::uint8_t, 2> joints{};

    Vec3 Normal() const { return Vec3(glm::unpackSnorm4x8(packedNormal)); }
    void SetNormal(Vec3 normal) { packedNormal = glm::packSnorm4x8(Vec4(normal, 0)); }
    Vec2 Uv() const { return glm::unpackUnorm2x16(packedUv); }
    void SetUv(Vec2 uv) { packedUv = glm::packUnorm2x16(uv); }
};
static_assert(offsetof(Vertex, gloss) == offsetof(Vertex, glow) + 2 &&
              offsetof(Vertex, jointBlend) == offsetof(Vertex, glow) + 3 && sizeof(Vertex) == 32);

/// How triangles are laid over what is behind them.
enum class Blend {
    Opaque,
    /// Blended like `Transparent`, but laid on what is opaque and of one colour with all of its kind, such as
    /// painted shadows: in any order the result is the same, so they are drawn before all else that is
    /// see-through, and static ones share draw calls.
    Shade,
    Transparent,
    Additive,
    Lamplight,  ///< additive, and only while the lamps are lit: halos and painted pools of light
};

/// A run of triangles that are drawn alike.
struct MeshSection {
    /// Usually empty. A named section can be given a colour or texture of its own.
    std::string name;
    Blend blend = Blend::Opaque;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A named change of form, such as a blink: the vertices that move, and how far at full weight.
struct Morph {
    struct Move {
        std::uint32_t vertex = 0;
        Vec3 offset;
    };

    std::string name;
    std::vector<Move> moves;
};

/// Triangles with one face each: for corners a, b, c, `cross(b - a, c - a)` points outwards, which is
/// clockwise as seen from outside.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Together they cover all indices. Sorted by blend, so the opaque ones come first.
    std::vector<MeshSection> sections;
    /// Empty for a rigid mesh. Otherwise the first name is empty and stands for the mesh's own object.
    std::vector<std::string> joints;
    std::vector<Morph> morphs;
    Bounds bounds;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace varuk
