#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Viewpoint.h"

namespace varuk {

/// Paints the sky as a dome of coloured corners with sheets for the stars, sun, moon and clouds, so that a
/// pixel of it costs next to nothing.
class Sky {
public:
    Sky();

    /// The dome, which is opaque.
    void DrawDome(DrawList& list, const Lighting& lighting, const Viewpoint& view) const;
    /// All that hangs before it. The clouds drift and the stars twinkle with `seconds`.
    void DrawBodies(DrawList& list, const Lighting& lighting, const Viewpoint& view, const Content& content,
                    float seconds) const;

private:
    struct Star {
        Vec3 direction;
        float size;
        float phase;
    };
    struct Cloud {
        float height;
        float heading;
        float size;
        int form;
    };

    void DrawClouds(DrawList& list, const Lighting& lighting, Vec3 eye, float seconds) const;

    std::vector<Star> stars;
    std::vector<Cloud> clouds;
    Texture cloudForms;
    Texture moon;
};

}  // namespace varuk
