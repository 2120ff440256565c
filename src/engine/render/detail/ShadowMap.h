#pragma once

#include "engine/render/Quality.h"
#include "engine/render/detail/Gpu.h"

namespace varuk {

/// The depth of the scene as the sun sees it, over a disc ahead of the camera.
class ShadowMap {
public:
    /// Chooses what the map covers.
    void Aim(const Viewpoint& view, Vec3 toLight, const Quality& quality);
    Frustum Coverage() const { return Frustum(viewProjection); }
    /// Leaves the map bound to its unit.
    void Draw(Gpu& gpu, std::vector<MeshDraw>& casters);
    /// Fills in what surfaces need to look shadows up.
    void Describe(ViewBlock& block) const;

private:
    void Allocate();

    GlFramebuffer framebuffer;
    GlTexture depth;
    int resolution = 0;
    int allocated = 0;
    Vec3 center;
    Vec3 direction;
    float radius = 0;
    Mat4 viewProjection{1};
};

}  // namespace varuk
