#include "engine/render/detail/ScreenLayer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/detail/Gpu.h"

namespace varuk {

void ScreenLayer::Draw(Gpu& gpu, std::vector<DrawList>& lists, GLuint framebuffer, IVec2 size) {
    std::vector<Shown> shown;
    shown.reserve(lists.size());
    for (DrawList& list : lists) {
        if (list.IsEmpty()) continue;
        Shown& entry = shown.emplace_back(Shown{std::move(list), {}});
        for (const DrawList::Batch& batch : entry.list.Batches()) {
            if (batch.texture) entry.revisions.push_back(gpu.textures.Revision(*batch.texture));
        }
    }
    // How many of the lowest look as they did in the frame before.
    std::size_t unchanged = 0;
    while (unchanged < shown.size() && unchanged < previous.size() &&
           shown[unchanged].revisions == previous[unchanged].revisions &&
           shown[unchanged].list.HasSameShapes(previous[unchanged].list)) {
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
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    } else {
        // Not drawn, but still seen: a render target that one shows must go on being drawn into.
        for (std::size_t i = 0; i < kept; ++i) {
            for (const DrawList::Batch& batch : shown[i].list.Batches()) {
                if (batch.texture) gpu.textures.MarkShown(*batch.texture);
            }
        }
    }
    if (kept > 0) {
        glDisable(GL_CULL_FACE);
        glBindTexture(GL_TEXTURE_2D, picture->ColorTexture());
        gpu.shaders.Use(ShaderKind::Finish, kLayered | kTextured);
        gpu.DrawCover();
    }
    for (std::size_t i = kept; i < shown.size(); ++i) gpu.Draw(shown[i].list, toClipSpace);
    // The lists of the frame before go back, for their storage to be filled again.
    lists.clear();
    for (Shown& old : previous) lists.push_back(std::move(old.list));
    previous = std::move(shown);
}

}  // namespace varuk
