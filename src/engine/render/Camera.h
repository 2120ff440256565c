#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

namespace varuk {

/// What a camera draws over.
enum class CameraClear {
    Sky,
    Color,
    /// The picture of the cameras before it, which cannot hide anything: for hands and held items.
    Depth,
};

/// Draws what its object sees along +Z. Screen points are in pixels from the lower left corner.
class Camera : public Component, public Lens {
public:
    static void Describe(Type<Camera>& type);

    /// The running camera whose object is tagged "MainCamera", else the topmost that draws the world on the
    /// screen; empty when there is none.
    static Handle<Camera> Main();

    Viewpoint GetViewpoint() const;
    /// The pixels that it covers, of the screen or of its target.
    Rect PixelRect() const;

    /// z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    /// The same with x and y from 0 to 1 across the view.
    Vec3 WorldToViewport(Vec3 worldPoint) const { return GetViewpoint().Project(worldPoint); }
    Vec3 ScreenToWorld(Vec2 screenPoint, float distance) const;
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 screenPoint) const;

    /// Draws its view once. Without a display, the image has only the background's colour.
    Image Capture(IVec2 size) const;

    /// The layers that it sees.
    LayerMask mask = LayerMask::All();
    /// Cameras draw in rising order of depth.
    int depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color background = kBlack;
    /// The share of the screen that it covers: x, y, width and height, from 0 to 1.
    Vec4 viewport{0, 0, 1, 1};
    /// Whether it shows plain daylight without shadows at every hour, as a map or a preview does.
    bool studioLight = false;
    /// A `Texture::RenderTarget` to draw into instead of the screen. It is drawn in the frames that show it.
    std::shared_ptr<Texture> target;
    /// For a target: the real seconds that pass at least between two drawings, which spares a map or a mirror
    /// that need not move with every frame. 0 draws it in every frame that shows it.
    float redrawSeconds = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace varuk
