#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Viewpoint.h"
#include "engine/scene/Layers.h"

namespace varuk {

class World;

/// The box together with its shadow on the ground, which is near y = 0, the light falling along `toLight`.
Bounds WithShadow(Bounds bounds, Vec3 toLight);

/// What the frames that the world draws one after another can show: the spaces of the last frame's views,
/// and what throws a shadow into them, of the layers that each view draws. Work that only changes how a thing
/// looks, such as posing a figure, may pass over what lies outside. A world that has never drawn a running
/// frame, such as one that only takes pictures, sees everything, unless it looks through its cameras; one
/// that has stopped drawing sees nothing.
class Sight {
public:
    explicit Sight(World& world) : world(world) {}

    bool MaySee(const Bounds& bounds, Layer layer);
    /// Until a running frame is drawn, sees what the world's cameras look at: as a window would show it,
    /// but for shadows. For a game that plays without a window and whose look nobody reads.
    void LookThroughCameras() { looksThroughCameras = true; }

    /// A running frame begins to be drawn.
    void BeginFrame(std::int64_t frame);
    void AddView(const Frustum& frustum, LayerMask mask = LayerMask::All());
    /// Shadows fall this way, away from the light, inside that space.
    void AddShadows(const Frustum& coverage, Vec3 toLight);

private:
    struct View {
        Frustum frustum;
        LayerMask mask;
    };
    struct Shadows {
        Frustum coverage;
        Vec3 toLight;
    };

    World& world;
    std::int64_t drawnFrame = -1;
    std::vector<View> views;
    std::vector<Shadows> shadows;
    bool looksThroughCameras = false;
    /// What the cameras looked at in that frame.
    std::int64_t lookedFrame = -1;
    std::vector<View> cameraViews;
};

}  // namespace varuk
