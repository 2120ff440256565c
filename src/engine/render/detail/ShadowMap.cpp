/*
 * Renders scene depth from the sun into a texture and hands surfaces the matrix for reading it
 * back. Aim comes first: it sets the resolution, centre and matrix that Coverage, Draw and
 * Describe rely on. Draw creates the texture again when the resolution has changed, and the centre
 * carries over from one Aim to the next.
 */
#include "engine/render/detail/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace varuk {
namespace {

/// How far towards the light, and away from it, things are taken in.
constexpr float kReach = 45;

}  // namespace

void ShadowMap::Aim(const Viewpoint& view, Vec3 toLight, const Quality& quality) {
    resolution = std::clamp(quality.shadowResolution, 64, 2048);
    direction = toLight;
    radius = quality.shadowDistance * 0.62f;
    // With a shadow distance of 100 the radius is 62 and the centre lies 38 ahead, so the map runs
    // from 24 behind the camera to 100 in front of it. The distance must be above zero, since the
    // texel size derived from it is a divisor below.
    const Vec3 wanted = view.position + view.Forward() * (quality.shadowDistance - radius);

    // The map moves by whole texels from where it was, so that the edges of nearby shadows crawl neither as
    // the camera moves nor as the sun does.
    const Quat toLightSpace = glm::inverse(LookRotation(-toLight));
    const float texel = 2 * radius / resolution;
    center += glm::inverse(toLightSpace) * (glm::round(toLightSpace * (wanted - center) / texel) * texel);
    const Vec3 at = toLightSpace * center;
    viewProjection = glm::orthoLH_NO(at.x - radius, at.x + radius, at.y - radius, at.y + radius,
                                     at.z - kReach, at.z + kReach) *
                     glm::mat4_cast(toLightSpace);
}

// Works on whatever texture and framebuffer are bound, so Draw binds both before calling it.
void ShadowMap::Allocate() {
    allocated = resolution;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

void ShadowMap::Draw(Gpu& gpu, std::vector<MeshDraw>& casters) {
    gpu.sieve.Begin(viewProjection, Vec4(direction, 0), casters);
    gpu.sieve.Sift(casters);
    gpu.meshes.SetSiftedIndices(gpu.sieve.Indices());

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    if (allocated != resolution) Allocate();
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);

    glViewport(0, 0, resolution, resolution);
    SetBlend(Blend::Opaque);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters' depth away from the sun, so that lit surfaces do not shadow themselves.
    glPolygonOffset(1.6f, 14);
    gpu.shaders.SetView({.viewProjection = viewProjection});
    for (const MeshDraw& draw : casters) {
        gpu.Prepare(draw, ShaderKind::Silhouette, 0);
        gpu.shaders.Set(Uniform::finish, Vec4(0));
        gpu.Submit(draw);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Describe(ViewBlock& block) const {
    // Halves and shifts clip space, so that -1..1 becomes the 0..1 of texture coordinates and
    // stored depth.
    block.toShadowMap = Compose(Vec3(0.5f), Quat(1, 0, 0, 0), Vec3(0.5f)) * viewProjection;
    block.shadow = {2 * radius / resolution, 1.0f / resolution, 0, 0};
}

}  // namespace varuk
