#include "engine/render/detail/OutlinePass.h"

namespace varuk {
namespace {

/// Above this, a silhouette is shifted four ways rather than eight.
constexpr std::uint32_t kManyIndices = 4500;

std::vector<MeshDraw> SilhouetteOf(const Outline& outline, const Shot& shot) {
    std::vector<MeshDraw> draws;
    for (const MeshRenderer* renderer : outline.GetAllInChildren<MeshRenderer>()) {
        const bool isSeen = renderer->IsRunning() && shot.mask.Contains(renderer->GetObject().GetLayer());
        const Bounds bounds = renderer->WorldBounds();
        if (!isSeen || bounds.IsEmpty()) continue;
        const Prominence::Rules rules{shot.quality.detail, renderer->plainBelow, renderer->cullBelow};
        MeshDraw draw{.mesh = renderer->GetMesh(Prominence::Of(bounds, shot.viewpoint, rules).detail),
                      .renderer = renderer};
        for (const MeshSection& section : draw.mesh->sections) {
            // Glass counts only where there is nothing else, since a painted shadow is see-through too.
            const bool isBody =
                section.blend == draw.mesh->sections[0].blend && section.blend <= Blend::Transparent;
            if (isBody) draw.run.count += section.indexCount;
        }
        draws.push_back(std::move(draw));
    }
    return draws;
}

}  // namespace

// The silhouette is marked in the stencil and then drawn shifted all round, each pixel once. Unlike a swollen
// hull, this has no gaps at the hard edges of low-poly models.
void DrawOutlines(Gpu& gpu, std::span<Outline* const> outlines, const Shot& shot) {
    int mark = 0;
    for (const Outline* outline : outlines) {
        const float alpha = outline->Strength() * outline->color.a;
        if (alpha <= 0) continue;
        const std::vector<MeshDraw> draws = SilhouetteOf(*outline, shot);
        const auto paint = [&](const MeshDraw& draw, Vec2 offset, Vec4 color) {
            gpu.shaders.Set(Uniform::tint, color);
            gpu.shaders.Set(Uniform::finish, Vec4(offset, 0, 0));
            gpu.Submit(draw);
        };

        SetBlend(Blend::Transparent);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, mark++ % 255 + 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        for (const MeshDraw& draw : draws) {
            gpu.Prepare(draw, ShaderKind::Silhouette, 0);
            paint(draw, Vec2(0), Vec4(0));
        }
        const Vec2 reach = outline->width * 1.5f / 360 / Vec2(shot.viewpoint.aspect, 1);
        for (const MeshDraw& draw : draws) {
            gpu.Prepare(draw, ShaderKind::Silhouette, 0);
            for (int eighth = 1; eighth <= 8; eighth += draw.run.count > kManyIndices ? 2 : 1) {
                const float angle = eighth * kPi / 4;
                paint(draw, reach * Vec2(std::cos(angle), std::sin(angle)),
                      ToVec4(outline->color.WithAlpha(1)) * alpha);
            }
        }
        glDisable(GL_STENCIL_TEST);
    }
}

}  // namespace varuk
