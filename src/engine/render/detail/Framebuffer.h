#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/detail/Gl.h"

namespace varuk {

/// Colour, depth and stencil to draw into. The colour is a texture, unless it is multisampled.
class Framebuffer {
public:
    /// Fewer samples are taken where the driver has no more. Without depth, it holds only colour.
    explicit Framebuffer(IVec2 size, int samples = 1, bool hasDepth = true);
    /// Makes `kept` anew unless it has that size, those samples and that depth already.
    static Framebuffer& Fit(std::unique_ptr<Framebuffer>& kept, IVec2 size, int samples = 1,
                            bool hasDepth = true);

    IVec2 Size() const { return size; }
    GLuint Name() const { return name; }
    GLuint ColorTexture() const { return colorTexture; }
    /// With straight alpha.
    Image Read() const;

private:
    IVec2 size;
    int samples;
    bool hasDepth;
    GlFramebuffer name;
    GlTexture colorTexture;
    GlRenderbuffer colorSamples;
    GlRenderbuffer depth;
};

}  // namespace varuk
