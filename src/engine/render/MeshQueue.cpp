/*
 * Sorts what one view shows into opaque, shade, blended and shadow-casting draws. `Gather` empties
 * the lists and passes each renderer in the view's mask to `Consider`, which tests it and files
 * its sections. Members of static cells and simple shades are only noted on the way, and are
 * joined into larger draws once all renderers have been seen. Sorting comes last, because joining
 * works only on neighbours in a list.
 */
#include "engine/render/MeshQueue.h"

#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Sight.h"

namespace varuk {
namespace {

/// Floors, mats and spoons throw no shadow that a texel of the map could show.
constexpr float kLowestCaster = 0.08f;

/// Lengthens the last draw if this one follows it and looks the same, and otherwise adds it.
void Extend(std::vector<MeshDraw>& draws, const MeshDraw& draw) {
    if (draw.run.count == 0) return;
    if (!draws.empty()) {
        MeshDraw& last = draws.back();
        // A run of 300 indices from 0 and one of 120 from 300 become one of 420 from 0. A gap
        // between them, or another look, starts a new draw.
        if (last.mesh == draw.mesh && last.renderer == draw.renderer && last.look == draw.look &&
            last.run.first + last.run.count == draw.run.first) {
            last.run.count += draw.run.count;
            last.bounds.Include(draw.bounds);
            // The joined draw is sorted by its nearest part.
            last.distance = std::min(last.distance, draw.distance);
            return;
        }
    }
    draws.push_back(draw);
}

/// Towards the middle of its base.
Mat4 Shrinking(const Bounds& bounds, float factor) {
    const Vec3 base(bounds.Center().x, bounds.min.y, bounds.Center().z);
    // Applied from right to left: the base moves to the origin, is scaled there and moves back, so
    // a shrinking object stays on the ground.
    return glm::translate(glm::scale(glm::translate(Mat4(1), base), Vec3(factor)), -base);
}

/// Pixels behind what is drawn already cost next to nothing, so the ground and the skyline go last. Else,
/// as a change of shader costs a software driver more than a mesh of a hundred triangles, what is plain,
/// pictured or posed goes together, each from near to far.
std::tuple<int, int, float> DrawOrder(const MeshDraw& draw) {
    const Vec3 size = draw.bounds.Size();
    // Ground is what is wider than 5 and ends below a height of 1. Its highest pieces are drawn
    // first, as they cover the lower ones.
    const bool isGround = draw.bounds.max.y < 1 && std::max(size.x, size.z) > 5;
    if (draw.isSkyline) return {2, 0, draw.distance};
    if (isGround) return {1, 0, -draw.bounds.max.y};
    // Gives 0 for plain, 1 for pictured, 2 for posed and 3 for both.
    const int kind = (draw.look.texture ? 1 : 0) + (draw.mesh->joints.empty() ? 0 : 2);
    return {0, kind, draw.distance};
}

}  // namespace

SurfaceLook SurfaceLook::Of(const MeshRenderer& renderer, const MeshSection& section) {
    SurfaceLook look{.blend = section.blend};
    if (!renderer.HasOverrides()) return look;

    // A material for the whole renderer wins: the slots, with their colours and textures, are then
    // not looked at.
    const MeshRenderer::Slot* slot = renderer.GetMaterial() ? nullptr : renderer.FindSlot(section.name);
    if (const Material* material = slot ? slot->material : renderer.GetMaterial()) {
        const Texture* texture = material->picture ? material->picture->GetTexture().get() : nullptr;
        // Glows and pools of light keep their nature under a material that covers the whole mesh.
        const bool isLight = !slot && section.blend > Blend::Transparent;
        // `isLight` covers all that `Blend` lists after `Transparent`, so the order of that enum
        // matters here.
        const Blend blend = isLight ? section.blend : material->blend.value_or(section.blend);
        look = {material->color, texture,        material->tiling,
                blend,           material->glow, material->plain && !isLight};
    }
    if (slot && slot->color) look.color = *slot->color;
    if (slot && slot->texture) look.texture = slot->texture.get();
    // A slot's colour replaces the material's, but the renderer's multiplies whichever is left.
    look.color = look.color * renderer.GetColor();
    // Holds even if the material asks for `Opaque`: an alpha of 0.5 would otherwise not show.
    if (look.blend == Blend::Opaque && look.color.a < 1) look.blend = Blend::Transparent;
    return look;
}

// Copies the shade sections out with vertices of their own, numbered from 0 in order of first use:
// indices 900, 901, 900 become 0, 1, 0. A batch then takes in only the vertices that it needs.
MeshQueue::ShadeParts::ShadeParts(const Mesh& mesh) {
    for (const MeshSection& section : mesh.sections) {
        if (section.blend != Blend::Shade) continue;
        Part& part = parts.emplace_back(Part{.firstIndex = section.firstIndex});
        std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
        for (std::uint32_t i = 0; i < section.indexCount; ++i) {
            const std::uint32_t index = mesh.indices[section.firstIndex + i];
            const auto [entry, isNew] =
                renumbered.try_emplace(index, static_cast<std::uint32_t>(part.vertices.size()));
            if (isNew) part.vertices.push_back(mesh.vertices[index]);
            part.indices.push_back(entry->second);
        }
    }
}

void MeshQueue::Gather(std::span<MeshRenderer* const> renderers, const View& view) {
    for (auto* list : {&opaque, &shades, &blended, &casters}) list->clear();
    batching.clear();
    // The distance starts far out so that the first shade's replaces it.
    batchDraw = {.look = {.blend = Blend::Shade}, .distance = 1e9f};
    // Must come before `Consider`, which looks up each renderer's cell.
    cells.Update(renderers);
    shadeParts.Sweep();

    const Frustum frustum(view.viewpoint.ViewProjection());
    for (const MeshRenderer* renderer : renderers) {
        if (view.mask.Contains(renderer->GetObject().GetLayer())) Consider(*renderer, view, frustum);
    }
    JoinPieces(seenPieces, opaque);
    JoinPieces(castingPieces, casters);
    if (!batching.empty()) {
        batchDraw.mesh = BatchedMesh();
        batchDraw.run = {0, static_cast<std::uint32_t>(batchDraw.mesh->indices.size())};
        // The batch goes before the shades that could not join it.
        shades.insert(shades.begin(), batchDraw);
    }
    // Stable, so that draws which tie keep the order of the renderers.
    std::ranges::stable_sort(opaque, {}, DrawOrder);
    std::ranges::stable_sort(casters, std::greater(), [](const MeshDraw& draw) { return draw.bounds.max.y; });
}

void MeshQueue::Consider(const MeshRenderer& renderer, const View& view, const Frustum& frustum) {
    const bool isSkyline = view.skyline.Contains(renderer.GetObject().GetLayer());
    const StaticCells::Member* member = isSkyline ? nullptr : cells.Find(renderer);
    const Bounds bounds = member ? member->bounds : renderer.WorldBounds();
    const bool isSeen = frustum.Touches(bounds);
    // Something out of view still counts if its shadow reaches into view.
    const bool casts = view.shadows && renderer.castShadows && !isSkyline && view.shadows->Touches(bounds) &&
                       bounds.Size().y > kLowestCaster &&
                       (isSeen || frustum.Touches(WithShadow(bounds, view.toLight)));
    if (!isSeen && !casts) return;

    Prominence prominence =
        Prominence::Of(bounds, view.viewpoint, {view.detail, renderer.plainBelow, renderer.cullBelow});
    // Only the distance is kept, so the skyline neither shrinks nor loses detail for being small
    // on the screen.
    if (isSkyline) prominence = {.distance = prominence.distance};
    if (prominence.presence <= 0) return;

    MeshDraw draw{
        .renderer = &renderer, .bounds = bounds, .distance = prominence.distance, .isSkyline = isSkyline};
    if (prominence.presence < 1) {
        draw.fade = Shrinking(bounds, prominence.presence);
        // A mesh that is merged into its cell cannot shrink alone, so a fading object is drawn by
        // itself.
        member = nullptr;
    }
    if (isSeen) {
        if (member) seenPieces.push_back({member, prominence.detail, prominence.distance});
        draw.mesh = renderer.GetMesh(prominence.detail);
        // Only a member's opaque sections are in its cell; the others are still added here.
        AddSections(draw, view, member != nullptr);
    }
    if (casts) {
        // The shadow uses one step less detail: `Near` gives `Middle`, and the rest give `Far`.
        const Detail coarser = prominence.detail == Detail::Near ? Detail::Middle : Detail::Far;
        if (member) return castingPieces.push_back({member, coarser, prominence.distance});
        draw.mesh = renderer.GetMesh(coarser);
        AddCaster(draw);
    }
}

void MeshQueue::AddSections(MeshDraw draw, const View& view, bool isOpaqueMerged) {
    for (const MeshSection& section : draw.mesh->sections) {
        if (isOpaqueMerged && section.blend == Blend::Opaque) continue;
        draw.run = {section.firstIndex, section.indexCount};
        draw.look = SurfaceLook::Of(*draw.renderer, section);
        if (draw.look.color.a <= 0 || (draw.look.blend == Blend::Lamplight && !view.areLampsLit)) continue;
        // When `Batch` returns true it has taken the shade, which must not be drawn twice.
        if (draw.look.blend == Blend::Shade && Batch(draw)) continue;
        const Blend blend = draw.look.blend;
        Extend(blend == Blend::Opaque ? opaque : blend == Blend::Shade ? shades : blended, draw);
    }
}

// A batch has one look and fixed vertices, into which only a matrix and a tint can be baked.
// Textures, glow, plain colours, joints and morphs rule a shade out.
bool MeshQueue::Batch(const MeshDraw& shade) {
    const SurfaceLook& look = shade.look;
    if (look.texture || look.glow != 0 || look.plain || !shade.mesh->joints.empty() ||
        !shade.mesh->morphs.empty()) {
        return false;
    }
    const auto& parts = shadeParts.Of(shade.mesh).parts;
    // A section that is a shade only through its material has no part, since the parts go by the
    // mesh's own blend.
    if (std::ranges::find(parts, shade.run.first, &ShadeParts::Part::firstIndex) == parts.end()) return false;

    batching.push_back({shade.mesh, shade.run.first, shade.Matrix(), look.color});
    batchDraw.bounds.Include(shade.bounds);
    batchDraw.distance = std::min(batchDraw.distance, shade.distance);
    return true;
}

// While the same shades come in the same order with the same matrices and tints, the mesh is used
// again. The result refers into `batches`, where a later miss may replace it.
const std::shared_ptr<const Mesh>& MeshQueue::BatchedMesh() {
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (batches[i].mesh && batches[i].shades == batching) return batches[lastBatch = i].mesh;
    }
    auto mesh = std::make_shared<Mesh>();
    for (const BatchedShade& shade : batching) {
        const auto& parts = shadeParts.Of(shade.mesh).parts;
        // The part is there, because `Batch` checked it before noting the shade.
        const auto& part = *std::ranges::find(parts, shade.firstIndex, &ShadeParts::Part::firstIndex);
        const std::size_t tinted = mesh->vertices.size();
        AppendInWorld(*mesh, part.vertices, part.indices, shade.matrix);
        const std::array tint{shade.tint.r, shade.tint.g, shade.tint.b, shade.tint.a};
        // Only the vertices just appended are tinted; a channel of 200 under a tint of 0.5 becomes
        // 100.
        for (Vertex& vertex : std::span(mesh->vertices).subspan(tinted)) {
            for (std::size_t i = 0; i < tint.size(); ++i) {
                vertex.color[i] =
                    static_cast<std::uint8_t>(std::lround(vertex.color[i] * std::clamp(tint[i], 0.0f, 1.0f)));
            }
        }
    }
    mesh->bounds = batchDraw.bounds;
    // The other view's batch is kept.
    lastBatch = (lastBatch + 1) % batches.size();
    batches[lastBatch] = {batching, std::move(mesh)};
    return batches[lastBatch].mesh;
}

void MeshQueue::AddCaster(MeshDraw draw) {
    for (const MeshSection& section : draw.mesh->sections) {
        draw.run = {section.firstIndex, section.indexCount};
        // The look is judged after overrides, so an opaque section faded to an alpha of 0.5 throws
        // no shadow.
        if (SurfaceLook::Of(*draw.renderer, section).blend == Blend::Opaque) Extend(casters, draw);
    }
}

void MeshQueue::JoinPieces(std::vector<Piece>& pieces, std::vector<MeshDraw>& draws) {
    // All cells are prepared before the sort, whose key reads the runs.
    for (const Piece& piece : pieces) cells.Prepare(piece.member->cell, piece.detail);
    const auto runOf = [](const Piece& piece) { return piece.member->runs[static_cast<int>(piece.detail)]; };
    // Brings neighbouring runs together for `Extend`: runs 0 to 300, 300 to 600 and 900 to 1000 of
    // one cell and detail make two draws.
    std::ranges::sort(pieces, {}, [&](const Piece& piece) {
        return std::tuple(piece.member->cell, piece.detail, runOf(piece).first);
    });
    for (const Piece& piece : pieces) {
        Extend(draws, {.mesh = cells.MeshOf(piece.member->cell, piece.detail),
                       .run = runOf(piece),
                       .bounds = piece.member->bounds,
                       .distance = piece.distance});
    }
    // `Gather` does not empty these lists, so they must be left empty for the next view.
    pieces.clear();
}

}  // namespace varuk
