/*
 * Keeps an image together with a version number and a short record of which parts were edited, so
 * that a reader that remembers the version it copied can ask for just the changed region. Textures
 * without an image of their own carry a size instead, and are told apart by their picture and
 * patch marks.
 */
#include "engine/render/Texture.h"

#include "engine/render/Picture.h"

namespace varuk {

Texture::Texture(Image pixels, TextureOptions textureOptions)
    : image(std::move(pixels)), options(textureOptions) {}

std::shared_ptr<Texture> Texture::RenderTarget(IVec2 size) {
    auto texture = std::make_shared<Texture>(Image());
    texture->size = glm::max(size, IVec2(1));
    return texture;
}

std::shared_ptr<Texture> Texture::Of(const Picture& picture) {
    auto texture = RenderTarget(IVec2(picture.size));
    texture->options = {.mipmaps = true, .repeat = picture.repeat};
    // Only the address is kept, so the picture has to outlive the texture.
    texture->picture = &picture;
    return texture;
}

std::unique_ptr<Texture> Texture::Patched(IVec2 size, TextureOptions options) {
    auto texture = std::make_unique<Texture>(Image(), options);
    texture->size = glm::max(size, IVec2(1));
    texture->isPatched = true;
    return texture;
}

void Texture::AddPatch(IVec2 corner, Image part) {
    ++version;
    patches.push_back({corner, std::move(part)});
}

Image& Texture::Edit() {
    ++version;
    partEdits.clear();
    return image;
}

Image& Texture::Edit(IVec2 corner, IVec2 size) {
    // Enough to span the frames between two drawings; a renderer further behind copies the whole.
    constexpr std::size_t kMostRemembered = 64;
    ++version;
    partEdits.emplace_back(version, Region{corner, size});
    if (partEdits.size() > kMostRemembered) partEdits.pop_front();
    return image;
}

std::optional<Texture::Region> Texture::ChangedSince(int since) const {
    // The record must reach back without a gap. After a whole edit makes version 6 and a part edit
    // version 7, a reader at 6 gets the region, but one at 5 gets nothing and has to copy
    // everything.
    if (since >= version || partEdits.empty() || partEdits.front().first > since + 1) return std::nullopt;
    IVec2 low = image.Size();
    IVec2 high{0, 0};
    for (const auto& [madeAt, region] : partEdits) {
        if (madeAt <= since) continue;
        low = glm::min(low, glm::max(region.corner, IVec2(0)));
        high = glm::max(high, glm::min(region.corner + region.size, image.Size()));
    }
    if (glm::any(glm::lessThanEqual(high, low))) return Region{{0, 0}, {0, 0}};
    return Region{low, high - low};
}

}  // namespace varuk
