#include "engine/render/detail/GpuMeshes.h"

#include "engine/render/detail/Shaders.h"

namespace varuk {

GpuMeshes::Copy::Copy(const Mesh& mesh) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(),
                 GL_STATIC_DRAW);

    constexpr std::size_t kStride = sizeof(Vertex);
    SetAttribute(kPosition, 3, GL_FLOAT, kStride, offsetof(Vertex, position));
    SetAttribute(kNormal, 4, GL_BYTE, kStride, offsetof(Vertex, packedNormal));
    SetAttribute(kUv, 2, GL_UNSIGNED_SHORT, kStride, offsetof(Vertex, packedUv));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, kStride, offsetof(Vertex, color));
    // Glow, night glow, gloss and the second joint's share follow one another.
    SetAttribute(kSurface, 4, GL_UNSIGNED_BYTE, kStride, offsetof(Vertex, glow));
    SetAttribute(kJoints, 2, GL_UNSIGNED_BYTE, kStride, offsetof(Vertex, joints));
}

bool GpuMeshes::ApplyMorphs(const Mesh& mesh, const MeshRenderer& renderer) {
    positions.clear();
    for (const Morph& morph : mesh.morphs) {
        const float weight = renderer.MorphWeight(morph.name);
        if (weight == 0) continue;
        if (positions.empty()) {
            for (const Vertex& vertex : mesh.vertices) positions.push_back(vertex.position);
        }
        for (const auto& move : morph.moves) positions[move.vertex] += move.offset * weight;
    }
    return !positions.empty();
}

void GpuMeshes::SetSiftedIndices(std::span<const std::uint32_t> indices) {
    glBindVertexArray(uploading);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, siftedIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void GpuMeshes::Bind(const MeshDraw& draw) {
    Copy& copy = copies.Of(draw.mesh);
    glBindVertexArray(copy.layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, draw.isSifted ? siftedIndices : copy.indices);
    if (!draw.isSifted && !std::exchange(copy.hasIndices, true)) {
        const std::span indices(draw.mesh->indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    }

    const bool wasMorphed =
        std::exchange(copy.isMorphed, draw.renderer && ApplyMorphs(*draw.mesh, *draw.renderer));
    if (copy.isMorphed) {
        glBindBuffer(GL_ARRAY_BUFFER, copy.morphed);
        glBufferData(GL_ARRAY_BUFFER, std::span(positions).size_bytes(), positions.data(), GL_STREAM_DRAW);
        SetAttribute(kPosition, 3, GL_FLOAT, sizeof(Vec3), 0);
    } else if (wasMorphed) {
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
        SetAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    }
}

}  // namespace varuk
