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
    texture->picture = &picture;
    return texture;
}

Image& Texture::Edit() {
    ++version;
    return image;
}

}  // namespace varuk
