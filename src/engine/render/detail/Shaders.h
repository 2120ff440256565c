#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/render/detail/Gl.h"

namespace varuk {

enum class ShaderKind {
    Surface,     ///< lit meshes
    Silhouette,  ///< meshes in one colour, for shadows and outlines
    Sheet,       ///< draw lists
    Finish,      ///< from the world's picture to the screen
};

/// Each is a `#define` of the same name. A pixel pays for no feature that it does not use.
enum ShaderFeature : unsigned {
    kSkinned = 1 << 0,
    kTextured = 1 << 1,
    kShadowed = 1 << 2,
    kSoftShadowed = 1 << 3,
    kFogged = 1 << 4,
    kPooled = 1 << 5,
    kPointLit = 1 << 6,
    kBlended = 1 << 7,
    kSmoothed = 1 << 8,
    kGraded = 1 << 9,
    kScaled = 1 << 10,
    kLayered = 1 << 11,
    /// Reads the pixel that it is drawn over; only where the driver can.
    kFetched = 1 << 12,
};

enum class Uniform { matrix, joints, tint, finish, uvTransform, lampPlaces, lampColors };
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kSurface, kJoints };
enum TextureUnit : GLint { kPictureUnit, kShadowUnit, kPoolUnit };

/// The point lights that one draw call can have.
inline constexpr int kLampsPerDraw = 2;

/// The uniform block "View", which all that one camera draws shares.
struct ViewBlock {
    Mat4 viewProjection;
    Mat4 toShadowMap;
    /// w: how far the lamps are lit.
    Vec4 eye;
    /// w: `Lighting::shaping`.
    Vec4 lightDirection;
    Vec4 lightColor;
    Vec4 ambientSky;
    Vec4 ambientEquator;
    Vec4 ambientGround;
    /// w: the distance at which fog is half as thick as it gets.
    Vec4 fog;
    /// A texel of the shadow map: in metres, and as a share of the map.
    Vec4 shadow;
    /// The corner of the map of light pools, one over its side, and its strength.
    Vec4 pools;
};

struct ShaderText {
    std::string_view vertex;
    std::string_view fragment;
};
/// What both stages of every shader begin with.
std::string_view ShaderPrelude();
ShaderText TextOf(ShaderKind kind);

/// Compiles each variant when it is first used.
class Shaders {
public:
    Shaders() = default;
    ~Shaders();

    /// A `Fault` when the driver rejects it.
    void Use(ShaderKind kind, unsigned features);
    /// In the shader in use; -1, which OpenGL ignores, where it has none.
    GLint Location(Uniform uniform) const { return current->locations[static_cast<int>(uniform)]; }
    void Set(Uniform uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(Uniform uniform, const Mat4& value) const {
        glUniformMatrix4fv(Location(uniform), 1, false, &value[0].x);
    }
    void SetView(const ViewBlock& view);

private:
    struct Program {
        GLuint name = 0;
        std::array<GLint, 7> locations{};
    };

    static Program Link(ShaderKind kind, unsigned features);

    std::map<std::pair<ShaderKind, unsigned>, Program> programs;
    const Program* current = nullptr;
    GlBuffer viewBuffer;
};

}  // namespace varuk
