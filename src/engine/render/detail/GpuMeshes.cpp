#include "engine/render/detail/GpuMeshes.h"

#include <glm/gtc/packing.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Shaders.h"

namespace varuk {
namespace {

constexpr int kLongestIdle = 3600;

struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
    std::array<std::uint8_t, 4> surface;
    std::array<std::uint8_t, 2> joints;
};

}  // namespace

void GpuMeshes::Upload(Entry& entry) {
    std::vector<PackedVertex> packed;
    packed.reserve(entry.mesh->vertices.size());
    for (const Vertex& v : entry.mesh->vertices) {
        const std::uint32_t normal = glm::packSnorm4x8(Vec4(v.normal, 0));
        packed.push_back(
            {v.position, normal, v.uv, v.color, {v.glow, v.nightGlow, v.gloss, v.jointBlend}, v.joints});
    }
    const std::span indices(entry.mesh->indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(packed).size_bytes(), packed.data(), GL_STATIC_DRAW);

    constexpr std::size_t kStride = sizeof(PackedVertex);
    SetAttribute(kPosition, 3, GL_FLOAT, kStride, offsetof(PackedVertex, position));
    SetAttribute(kNormal, 4, GL_BYTE, kStride, offsetof(PackedVertex, normal));
    SetAttribute(kUv, 2, GL_FLOAT, kStride, offsetof(PackedVertex, uv));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, color));
    SetAttribute(kSurface, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, surface));
    SetAttribute(kJoints, 2, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, joints));
}

bool GpuMeshes::Morph(const Mesh& mesh, const MeshRenderer& renderer) {
    positions.clear();
    for (const varuk::Morph& morph : mesh.morphs) {
        const float weight = renderer.MorphWeight(morph.name);
        if (weight == 0) continue;
        if (positions.empty()) {
            for (const Vertex& vertex : mesh.vertices) positions.push_back(vertex.position);
        }
        for (const auto& move : morph.moves) positions[move.vertex] += move.offset * weight;
    }
    return !positions.empty();
}

void GpuMeshes::Bind(const std::shared_ptr<const Mesh>& mesh, const MeshRenderer* renderer) {
    Entry& entry = entries[mesh.get()];
    entry.idleFrames = 0;
    glBindVertexArray(entry.layout);
    if (!entry.mesh) {
        entry.mesh = mesh;
        Upload(entry);
    }

    const bool wasMorphed = std::exchange(entry.isMorphed, renderer && Morph(*mesh, *renderer));
    if (entry.isMorphed) {
        glBindBuffer(GL_ARRAY_BUFFER, entry.morphed);
        glBufferData(GL_ARRAY_BUFFER, std::span(positions).size_bytes(), positions.data(), GL_STREAM_DRAW);
        SetAttribute(kPosition, 3, GL_FLOAT, sizeof(Vec3), 0);
    } else if (wasMorphed) {
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
        SetAttribute(kPosition, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    }
}

void GpuMeshes::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        const bool isOrphan = it->second.mesh.use_count() == 1;
        it = isOrphan || ++it->second.idleFrames > kLongestIdle ? entries.erase(it) : std::next(it);
    }
}

}  // namespace varuk
