/*
 * Answers whether a box can show, from views gathered anew for each drawn frame. BeginFrame must
 * come before that frame's AddView and AddShadows, as it empties both lists. Until it is first
 * called, MaySee answers yes or asks the world's cameras.
 */
#include "engine/render/Sight.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace varuk {

Bounds WithShadow(Bounds bounds, Vec3 toLight) {
    // Slides the box along the light until its top is 2 below the ground: a top at 3 with
    // toLight.y 0.8 gives a factor of -6.25. The floor of 0.1 keeps a low light's shadow finite.
    const Vec3 fall = toLight * (-(std::max(bounds.max.y, 0.0f) + 2) / std::max(toLight.y, 0.1f));
    bounds.Include(Bounds{bounds.min + fall, bounds.max + fall});
    return bounds;
}

bool Sight::MaySee(const Bounds& bounds, Layer layer) {
    const auto touches = [layer](const Bounds& box) {
        return [&box, layer](const View& view) {
            return view.mask.Contains(layer) && view.frustum.Touches(box);
        };
    };
    if (drawnFrame < 0) {
        if (!looksThroughCameras) return true;
        // Only the first question in a frame gathers the cameras, so one that moves later counts
        // from the next frame.
        if (std::exchange(lookedFrame, Time::Frame()) != Time::Frame()) {
            cameraViews.clear();
            for (const Camera* camera : world.Get<RenderScene>().cameras.All()) {
                if (!camera->PixelRect().IsEmpty())
                    cameraViews.push_back({Frustum(camera->GetViewpoint().ViewProjection()), camera->mask});
            }
        }
        return std::ranges::any_of(cameraViews, touches(bounds));
    }
    // The frame before this one is the last that can have been drawn.
    if (Time::Frame() - drawnFrame > 1) return false;
    if (std::ranges::any_of(views, touches(bounds))) return true;
    return std::ranges::any_of(shadows, [&](const Shadows& cast) {
        return cast.coverage.Touches(bounds) &&
               std::ranges::any_of(views, touches(WithShadow(bounds, cast.toLight)));
    });
}

void Sight::BeginFrame(std::int64_t frame) {
    drawnFrame = frame;
    views.clear();
    shadows.clear();
}

void Sight::AddView(const Frustum& frustum, LayerMask mask) {
    views.push_back({frustum, mask});
}

void Sight::AddShadows(const Frustum& coverage, Vec3 toLight) {
    shadows.push_back({coverage, toLight});
}

}  // namespace varuk
