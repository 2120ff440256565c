#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawListSource.h"
#include "engine/render/Effect.h"
#include "engine/render/LightPools.h"
#include "engine/render/Sky.h"
#include "engine/render/detail/ShadowMap.h"
#include "engine/scene/World.h"

namespace varuk {

/// All that says what one camera draws, and where.
struct Shot {
    Viewpoint viewpoint;
    LayerMask mask = LayerMask::All();
    CameraClear clear = CameraClear::Color;
    Color background = kClear;
    Lighting lighting;
    Quality quality;
    bool hasLamps = false;

    GLuint framebuffer = 0;
    /// In pixels.
    Rect area;
    /// Whether nothing has been drawn into the framebuffer yet, so that all of it may be cleared.
    bool isFirst = true;
};

/// Draws one world, a shot at a time: shadows, opaque meshes, the sky where none stands, all that is
/// see-through from far to near, then outlines.
class WorldPass {
public:
    WorldPass(Gpu& gpu, World& world);

    void Draw(const Shot& next);

private:
    /// One of the three is set.
    struct Blended {
        float order = 0;
        const MeshDraw* mesh = nullptr;
        const Effect* effect = nullptr;
        DrawListSource* canvas = nullptr;
    };

    void Gather();
    void Begin();
    void DrawMesh(const MeshDraw& draw);
    /// The features that the lamps around these bounds call for; fills `nearLamps`.
    unsigned ChooseLamps(const Bounds& bounds);
    void DrawSky();
    void DrawGroundShadows();
    std::vector<Blended> SortBlended() const;
    /// 0 for an effect that is not to be drawn.
    float PresenceOf(const Effect& effect, const Bounds& bounds) const;
    void DrawEffect(const Effect& effect);
    void DrawCanvas(DrawListSource& canvas);

    Gpu& gpu;
    World& world;
    LayerMask skyline;
    MeshQueue queue;
    LightPools pools;
    std::optional<ShadowMap> shadowMap;
    std::optional<Sky> sky;
    DrawList list;

    Shot shot;
    Mat4 viewProjection;
    bool isShadowed = false;
    std::vector<const LightPools::Lamp*> nearLamps;
};

}  // namespace varuk
