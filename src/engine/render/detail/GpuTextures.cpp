#include "engine/render/detail/GpuTextures.h"

namespace varuk {
namespace {

/// Multiplied by alpha so that filtering leaves no fringes.
void Premultiply(std::span<Pixel> pixels, const TextureOptions& options) {
    if (options.isData) return;
    for (Pixel& pixel : pixels) {
        // Glyph pages and pictures are mostly clear or solid pixels.
        if (pixel.a == 255) continue;
        if (pixel.a == 0) {
            pixel = {0, 0, 0, 0};
            continue;
        }
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
    }
}

/// Into the bound texture.
void Upload(Image image, const TextureOptions& options) {
    if (image.IsEmpty()) image = Image({1, 1});
    const IVec2 size = image.Size();
    Premultiply(std::span(&image.At(0, 0), size.x * size.y), options);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, &image.At(0, 0));
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR,
                options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

/// Into the bound texture, which already holds the rest of the image.
void UploadPart(const Image& image, const Texture::Region& region, const TextureOptions& options) {
    if (region.size.x <= 0 || region.size.y <= 0) return;
    std::vector<Pixel> part;
    part.reserve(static_cast<std::size_t>(region.size.x) * region.size.y);
    for (int y = region.corner.y; y < region.corner.y + region.size.y; ++y) {
        const Pixel* row = &image.At(region.corner.x, y);
        part.insert(part.end(), row, row + region.size.x);
    }
    Premultiply(part, options);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.corner.x, region.corner.y, region.size.x, region.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, part.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

/// Clears the texture as the driver draws, which a software driver does on its own threads rather than the
/// game's, as a copy of clear pixels would be.
void Clear(GLuint texture) {
    GLint drawn = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawn);
    const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    const GlFramebuffer clearing;
    glBindFramebuffer(GL_FRAMEBUFFER, clearing);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    if (isScissored) glEnable(GL_SCISSOR_TEST);
}

/// Into the bound texture, of that name: clear pixels of its size, and then its patches.
void UploadPatches(const Texture& texture, GLuint name, bool isNew) {
    const TextureOptions& options = texture.Options();
    const IVec2 size = texture.Size();
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR,
                    options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        Clear(name);
    }
    for (Texture::Patch& patch : texture.TakePatches()) {
        const IVec2 part = patch.part.Size();
        if (part.x <= 0 || part.y <= 0) continue;
        Premultiply(std::span(&patch.part.At(0, 0), part.x * part.y), options);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, part.x, part.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, &patch.part.At(0, 0));
    }
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GpuTextures::Entry& GpuTextures::EntryOf(const Texture& texture) {
    const Lifetime::Key key = texture.LifetimeKey();
    Entry& entry = entries[{key.index, key.generation}];
    entry.texture = &texture;
    entry.key = key;
    return entry;
}

Vec4 GpuTextures::Bind(const Texture& texture, int reduction) {
    MarkShown(texture);
    Entry& entry = EntryOf(texture);
    if (entry.target || entry.shown) {
        glBindTexture(GL_TEXTURE_2D, (entry.shown ? entry.shown : entry.target)->ColorTexture());
        // OpenGL draws the bottom row first.
        return {1, -1, 0, 1};
    }

    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (const int copied = std::exchange(entry.version, texture.Version()); copied != texture.Version()) {
        if (texture.IsPatched()) {
            UploadPatches(texture, entry.name, copied == 0);
            return {1, 1, 0, 0};
        }
        const auto part = copied > 0 ? texture.ChangedSince(copied) : std::nullopt;
        if (part) {
            UploadPart(texture.GetImage(), *part, texture.Options());
        } else {
            Upload(texture.GetImage(), texture.Options());
        }
    }
    if (texture.Options().mipmaps && std::exchange(entry.reduction, reduction) != reduction) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, static_cast<float>(reduction));
    }
    return {1, 1, 0, 0};
}

std::vector<const Texture*> GpuTextures::Unpainted() const {
    std::vector<const Texture*> textures;
    for (const auto& [key, entry] : entries) {
        if (entry.key.IsAlive() && entry.texture->GetPicture() && !entry.isPainted)
            textures.push_back(entry.texture);
    }
    return textures;
}

void GpuTextures::SetPainting(const Texture& texture, const Image& image) {
    Entry& entry = EntryOf(texture);
    entry.isPainted = true;
    entry.changes = ++lastChange;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    Upload(image, texture.Options());
}

Framebuffer* GpuTextures::TakeIfShown(const Texture& target, double now, float interval) {
    Entry& entry = EntryOf(target);
    if (!std::exchange(entry.isShown, false)) return nullptr;
    const Framebuffer* last = entry.shown ? entry.shown.get() : entry.target.get();
    const bool isResized = !last || last->Size() != target.Size();
    // Within one frame it may be drawn again, as pictures that it shows are painted.
    const bool isDue = !entry.drawnAt || *entry.drawnAt == now || now - *entry.drawnAt >= interval;
    if (!isResized && !isDue) return nullptr;
    entry.drawnAt = now;
    if (isResized) entry.shown.reset();
    entry.isDrawnUnshown = interval > 0;
    if (!entry.shown) entry.changes = ++lastChange;
    return &Framebuffer::Fit(entry.target, target.Size());
}

Framebuffer* GpuTextures::TakeIfStale(const Texture& target, std::uint64_t shows) {
    Entry& entry = EntryOf(target);
    if (std::exchange(entry.paintedWith, shows) == shows && entry.target) return nullptr;
    entry.changes = ++lastChange;
    return &Framebuffer::Fit(entry.target, target.Size(), 1, false);
}

std::uint64_t GpuTextures::Revision(const Texture& texture) {
    const Entry& entry = EntryOf(texture);
    return entry.changes << 32 | static_cast<std::uint32_t>(texture.Version());
}

void GpuTextures::MarkShown(const Texture& texture) {
    Entry& entry = EntryOf(texture);
    if (texture.IsRenderTarget() && !entry.isShown && !entry.target && !entry.shown) hasNewTargets = true;
    entry.isShown = true;
}

bool GpuTextures::IsShown(const Texture& texture) {
    return EntryOf(texture).isShown;
}

bool GpuTextures::IsDrawn(const Texture& target) {
    return EntryOf(target).drawnAt.has_value();
}

void GpuTextures::Unmark(const Texture& target) {
    EntryOf(target).isShown = false;
}

void GpuTextures::Sweep() {
    std::erase_if(entries, [](const auto& item) { return !item.second.key.IsAlive(); });
    for (auto& [key, entry] : entries) {
        if (!std::exchange(entry.isDrawnUnshown, false)) continue;
        std::swap(entry.shown, entry.target);
        entry.changes = ++lastChange;
    }
}

}  // namespace varuk
