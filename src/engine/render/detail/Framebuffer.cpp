#include "engine/render/detail/Framebuffer.h"

namespace varuk {

Framebuffer::Framebuffer(IVec2 pixels, int sampleCount, bool withDepth)
    : size(pixels), samples(sampleCount), hasDepth(withDepth) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, most) : 0, format,
                                         size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    glBindFramebuffer(GL_FRAMEBUFFER, name);
    if (hasDepth) attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (samples > 1) {
        attach(colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glBindTexture(GL_TEXTURE_2D, colorTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    }
}

Framebuffer& Framebuffer::Fit(std::unique_ptr<Framebuffer>& kept, IVec2 size, int samples, bool hasDepth) {
    if (!kept || kept->size != size || kept->samples != samples || kept->hasDepth != hasDepth)
        kept = std::make_unique<Framebuffer>(size, samples, hasDepth);
    return *kept;
}

Image Framebuffer::Read() const {
    Image upsideDown(size);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, &upsideDown.At(0, 0));

    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Pixel pixel = upsideDown.At(x, size.y - 1 - y);
            if (pixel.a > 0 && pixel.a < 255) pixel = Pixel::From(pixel.ToColor().Shaded(255.0f / pixel.a));
            image.At(x, y) = pixel;
        }
    }
    return image;
}

}  // namespace varuk
