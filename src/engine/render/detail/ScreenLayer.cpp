#include "engine/render/detail/ScreenLayer.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/detail/Gpu.h"

namespace varuk {
namespace {

const Rect kNowhere{Vec2(kInfinity), Vec2(-kInfinity)};
/// The side of the squares in pixels, whole ones of which the picture is laid over the world.
constexpr int kCell = 16;
/// What a plate shows of a render target that it holds as it was drawn; no revision is as high.
constexpr std::uint64_t kHeld = std::numeric_limits<std::uint64_t>::max();

Rect Joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

std::vector<Rect> ScreenLayer::CoveredBy(std::span<const Shown> lists, IVec2 size) {
    const IVec2 cells = (size + kCell - 1) / kCell;
    std::vector<bool> isCovered(static_cast<std::size_t>(cells.x * cells.y));
    for (const Shown& entry : lists) {
        for (const DrawList::Batch& batch : entry.list.Batches()) {
            for (std::uint32_t i = batch.first; i < batch.first + batch.count; i += 3) {
                const Rect area = entry.list.AreaOf({.first = i, .count = 3});
                if (area.max.x < 0 || area.max.y < 0 || area.min.x >= size.x || area.min.y >= size.y)
                    continue;
                const IVec2 low = glm::max(IVec2(glm::floor(area.min / float(kCell))), 0);
                const IVec2 high = glm::min(IVec2(glm::floor(area.max / float(kCell))), cells - 1);
                for (int y = low.y; y <= high.y; ++y) {
                    for (int x = low.x; x <= high.x; ++x) isCovered[y * cells.x + x] = true;
                }
            }
        }
    }
    // Runs of cells along each row, each joined to the same run in the row below if there is one.
    std::vector<Rect> parts;
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x;) {
            if (!isCovered[y * cells.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < cells.x && isCovered[y * cells.x + x]) ++x;
            const Rect run{Vec2(start, y) * float(kCell),
                           glm::min(Vec2(x, y + 1) * float(kCell), Vec2(size))};
            const auto below = std::ranges::find_if(parts, [&](const Rect& part) {
                return part.min.x == run.min.x && part.max.x == run.max.x && part.max.y == run.min.y;
            });
            if (below == parts.end()) {
                parts.push_back(run);
            } else {
                below->max.y = run.max.y;
            }
        }
    }
    return parts;
}

bool ScreenLayer::LooksTheSame(const Shown& now, const Shown& before, Rect& redrawn) {
    if (!now.list.HasSameShapes(before.list)) return false;
    std::size_t textured = 0;
    for (const DrawList::Batch& batch : now.list.Batches()) {
        if (!batch.texture) continue;
        const std::size_t at = textured++;
        if (now.revisions[at] == before.revisions[at]) continue;
        if (!batch.texture->IsRenderTarget()) return false;
        redrawn = Joined(redrawn, now.list.AreaOf(batch));
    }
    return true;
}

void ScreenLayer::PaintPlates(Gpu& gpu, const DrawList& list, IVec2 size) {
    // A render target that has been drawn is held in the plate as it was, and is not drawn again for it
    // while the plate moves: a window that fades with a map in it is painted once, and so is the map.
    const auto isHeld = [&gpu](const Texture& texture) {
        return texture.IsRenderTarget() && gpu.textures.IsDrawn(texture);
    };
    std::vector<const Texture*> held;
    for (const auto& plate : list.Plates()) {
        // What the plate shows changes with the textures that it shows, such as a picture that is painted.
        std::uint64_t shows = 0;
        for (const DrawList::Batch& batch : plate->shapes.Batches()) {
            if (!batch.texture) continue;
            shows = shows * 31 + (isHeld(*batch.texture) ? kHeld : gpu.textures.Revision(*batch.texture));
        }
        Framebuffer* target = gpu.textures.TakeIfStale(*plate->picture, shows);
        if (!target) {
            for (const DrawList::Batch& batch : plate->shapes.Batches()) {
                if (batch.texture && !isHeld(*batch.texture)) gpu.textures.MarkShown(*batch.texture);
            }
            continue;
        }
        held.clear();
        for (const DrawList::Batch& batch : plate->shapes.Batches()) {
            if (batch.texture && isHeld(*batch.texture) && !gpu.textures.IsShown(*batch.texture))
                held.push_back(batch.texture);
        }
        const Rect& area = plate->area;
        glBindFramebuffer(GL_FRAMEBUFFER, target->Name());
        glViewport(0, 0, target->Size().x, target->Size().y);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        gpu.Draw(plate->shapes, glm::ortho(area.min.x, area.max.x, area.min.y, area.max.y));
        glViewport(0, 0, size.x, size.y);
        for (const Texture* texture : held) gpu.textures.Unmark(*texture);
    }
}

void ScreenLayer::Prepare(Gpu& gpu, std::vector<DrawList>& lists, IVec2 size) {
    shown.clear();
    shown.reserve(lists.size());
    for (DrawList& list : lists) {
        if (list.IsEmpty()) continue;
        PaintPlates(gpu, list, size);
        Shown& entry = shown.emplace_back(Shown{std::move(list), {}});
        for (const DrawList::Batch& batch : entry.list.Batches()) {
            if (batch.texture) entry.revisions.push_back(gpu.textures.Revision(*batch.texture));
        }
    }
    // How many of the lowest look as they did in the frame before, but for the render targets that they
    // show, which may have been drawn again. Where those lie, the picture is painted again.
    std::size_t unchanged = 0;
    std::vector<Rect> redrawn;
    while (unchanged < shown.size() && unchanged < previous.size()) {
        Rect area = kNowhere;
        if (!LooksTheSame(shown[unchanged], previous[unchanged], area)) break;
        redrawn.push_back(area);
        ++unchanged;
    }
    if (!picture || picture->Size() != size || kept > unchanged) kept = 0;

    const Mat4 toClipSpace = glm::ortho<float>(0, size.x, 0, size.y);
    if (unchanged > kept) {
        kept = unchanged;
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer::Fit(picture, size, 1, false).Name());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        for (std::size_t i = 0; i < kept; ++i) gpu.Draw(shown[i].list, toClipSpace);
        covered = CoveredBy(std::span(shown).first(kept), size);
    } else {
        Rect area = kNowhere;
        for (std::size_t i = 0; i < kept; ++i) area = Joined(area, redrawn[i]);
        Repaint(gpu, std::span(shown).first(kept), area, toClipSpace);
        // Not all drawn, but still seen: a render target that one shows must go on being drawn into.
        for (std::size_t i = 0; i < kept; ++i) {
            for (const DrawList::Batch& batch : shown[i].list.Batches()) {
                if (batch.texture) gpu.textures.MarkShown(*batch.texture);
            }
        }
    }
}

void ScreenLayer::Lay(Gpu& gpu, std::vector<DrawList>& lists, GLuint framebuffer, IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const Mat4 toClipSpace = glm::ortho<float>(0, size.x, 0, size.y);
    if (kept > 0) {
        glDisable(GL_CULL_FACE);
        glBindTexture(GL_TEXTURE_2D, picture->ColorTexture());
        gpu.shaders.Use(ShaderKind::Finish, kLayered | kTextured);
        // Each pixel costs a software driver, even where the picture is empty.
        gpu.DrawCover(covered, size);
    }
    for (std::size_t i = kept; i < shown.size(); ++i) gpu.Draw(shown[i].list, toClipSpace);
    // The lists of the frame before go back, for their storage to be filled again.
    lists.clear();
    for (Shown& old : previous) lists.push_back(std::move(old.list));
    previous = std::move(shown);
}

void ScreenLayer::Repaint(Gpu& gpu, std::span<const Shown> lists, const Rect& area, const Mat4& toClipSpace) {
    if (lists.empty() || area.IsEmpty()) return;
    const IVec2 low = glm::max(IVec2(glm::floor(area.min)), 0);
    const IVec2 high = glm::min(IVec2(glm::ceil(area.max)), picture->Size());
    if (high.x <= low.x || high.y <= low.y) return;
    glBindFramebuffer(GL_FRAMEBUFFER, picture->Name());
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const Bounds pixels{Vec3(low, -1), Vec3(high, 1)};
    const auto reaches = [&](const Bounds& triangle) { return triangle.Overlaps(pixels); };
    for (const Shown& entry : lists) gpu.Draw(entry.list.Keeping(reaches), toClipSpace);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace varuk
