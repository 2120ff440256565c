#include "engine/render/detail/Gl.h"

namespace varuk {

void SetBlend(Blend blend) {
    glDepthMask(blend == Blend::Opaque);
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const GLenum behind = blend <= Blend::Transparent ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE;
    glBlendFuncSeparate(GL_ONE, behind, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetSampling(GLenum shrinking, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, BufferOffset(offset));
}

}  // namespace varuk
