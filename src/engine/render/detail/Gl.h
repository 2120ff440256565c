#pragma once

#include <cstdint>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/modelling/Mesh.h"

namespace varuk {

/// Owns the name of one OpenGL object.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Make(1, &name); }
    ~GlName() { Delete(1, &name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// An offset into a buffer, as OpenGL takes it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// For shaders whose colours are multiplied by their alpha.
void SetBlend(Blend blend);
/// Of the bound texture.
void SetSampling(GLenum shrinking, GLenum wrap);
/// Points an attribute at the bound buffer.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

}  // namespace varuk
