#include "engine/render/StaticCells.h"

namespace varuk {
namespace {

constexpr float kCellSide = 12;
/// A larger mesh is worth a draw call of its own, and copies of it would waste memory.
constexpr std::size_t kMostTriangles = 800;

bool CanMerge(const MeshRenderer& renderer) {
    if (!renderer.isStatic || renderer.HasOverrides()) return false;
    const Mesh* mesh = renderer.GetMesh().get();
    return mesh && !mesh->indices.empty() && mesh->TriangleCount() <= kMostTriangles &&
           mesh->joints.empty() && mesh->morphs.empty();
}

StaticCells::Run AppendOpaque(Mesh& merged, const Mesh& mesh, const Mat4& matrix) {
    // The opaque sections come first.
    std::size_t opaque = 0;
    for (const MeshSection& section : mesh.sections)
        opaque += section.blend == Blend::Opaque ? section.indexCount : 0;
    return AppendInWorld(merged, mesh.vertices, std::span(mesh.indices).first(opaque), matrix);
}

}  // namespace

StaticCells::Run AppendInWorld(Mesh& into, std::span<const Vertex> vertices,
                               std::span<const std::uint32_t> indices, const Mat4& matrix) {
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.SetNormal(glm::normalize(turnNormal * vertex.Normal()));
        into.vertices.push_back(vertex);
    }
    const auto first = static_cast<std::uint32_t>(into.indices.size());
    for (std::uint32_t index : indices) into.indices.push_back(base + index);
    // A mirrored mesh would be inside out.
    if (glm::determinant(matrix) < 0) std::reverse(into.indices.begin() + first, into.indices.end());
    return {first, static_cast<std::uint32_t>(into.indices.size()) - first};
}

void StaticCells::Update(std::span<MeshRenderer* const> renderers) {
    for (MeshRenderer* renderer : renderers) {
        if (CanMerge(*renderer) && !members.contains(renderer->Id())) Admit(*renderer);
    }
    for (Cell& cell : cells) {
        // What is destroyed is no longer drawn anyway; this frees the cells of a scene that has gone.
        const auto isAlive = [&](int id) { return members.at(id).renderer != nullptr; };
        const bool isDeserted = !cell.memberIds.empty() && std::ranges::none_of(cell.memberIds, isAlive);
        if (cell.isStale || isDeserted) Rebuild(cell);
    }
}

void StaticCells::Admit(MeshRenderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    const IVec2 square = glm::floor(Vec2(bounds.Center().x, bounds.Center().z) / kCellSide);
    const auto [entry, isNew] = cellIndices.try_emplace({square.x, square.y}, static_cast<int>(cells.size()));
    if (isNew) cells.emplace_back();

    members[renderer.Id()] = {renderer, renderer.GetMesh(), renderer.GetObject().Matrix(), bounds,
                              entry->second};
    cells[entry->second].memberIds.push_back(renderer.Id());
    cells[entry->second].isStale = true;
}

void StaticCells::Rebuild(Cell& cell) {
    std::erase_if(cell.memberIds, [&](int id) { return !members.at(id).renderer && members.erase(id) > 0; });
    // Things of one size drop out together, which keeps the runs that are drawn adjacent.
    std::ranges::stable_sort(cell.memberIds, std::greater(),
                             [&](int id) { return glm::length(members.at(id).bounds.Size()); });

    // Each level is merged when it is first drawn, as far cells are seldom seen near and near ones far.
    cell.meshes = {};
    cell.isStale = false;
}

void StaticCells::Prepare(int index, Detail detail) {
    Cell& cell = cells[index];
    const int level = static_cast<int>(detail);
    if (cell.meshes[level]) return;
    auto merged = std::make_shared<Mesh>();
    for (int id : cell.memberIds) {
        Member& member = members.at(id);
        if (!Find(*member.renderer)) {
            member.mesh = nullptr;
            continue;
        }
        member.runs[level] = AppendOpaque(*merged, *member.renderer->GetMesh(detail), member.matrix);
    }
    merged->vertices.shrink_to_fit();
    merged->indices.shrink_to_fit();
    cell.meshes[level] = std::move(merged);
}

const StaticCells::Member* StaticCells::Find(const MeshRenderer& renderer) const {
    if (!renderer.isStatic || renderer.HasOverrides()) return nullptr;
    const auto found = members.find(renderer.Id());
    if (found == members.end()) return nullptr;
    const Member& member = found->second;
    const bool isAsMerged =
        member.mesh && member.mesh == renderer.GetMesh() && member.matrix == renderer.GetObject().Matrix();
    return isAsMerged ? &member : nullptr;
}

const std::shared_ptr<const Mesh>& StaticCells::MeshOf(int cell, Detail detail) const {
    return cells[cell].meshes[static_cast<int>(detail)];
}

}  // namespace varuk
