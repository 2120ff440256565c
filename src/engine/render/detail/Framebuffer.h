#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/detail/Gl.h"

namespace varuk {

/// Colour, depth and stencil to draw into. The colour is a texture, unless it is multisampled.
class Framebuffer {
public:
    /// Fewer samples are taken where the driver has no more.
    explicit Framebuffer(IVec2 size, int samples = 1);
    /// Makes `kept` anew unless it has that size and those samples already.
    static Framebuffer& Fit(std::unique_ptr<Framebuffer>& kept, IVec2 size, int samples = 1);

    IVec2 Size() const { return size; }
    GLuint Name() const { return name; }
    GLuint ColorTexture() const { return colorTexture; }
    /// With straight alpha.
    Image Read() const;

private:
    IVec2 size;
    int samples;
    GlFramebuffer name;
    GlTexture colorTexture;
    GlRenderbuffer colorSamples;
    GlRenderbuffer depth;
};

}  // namespace varuk
