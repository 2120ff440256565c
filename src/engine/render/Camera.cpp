/*
 * Converts points between the world, the unit viewport and pixels, and finds the main camera.
 * Conversions build a fresh Viewpoint from the present pose, lens and pixel size. Enabling puts
 * the camera into the scene's list and disabling takes it out, and Main searches that list.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Display.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace varuk {

void Camera::Describe(Type<Camera>& type) {
    type.Order(kEngineOrder);
    Lens::DescribeIn(type);
    type.Field("mask", &Camera::mask);
    type.Field("depth", &Camera::depth);
    type.Field("clear", &Camera::clear);
    type.Field("background", &Camera::background);
    type.Field("viewport", &Camera::viewport);
    type.Field("studioLight", &Camera::studioLight);
    type.Field("redrawSeconds", &Camera::redrawSeconds);
}
VARUK_REGISTER(Camera);

Handle<Camera> Camera::Main() {
    Camera* topmost = nullptr;
    for (Camera* camera : The<RenderScene>().cameras.All()) {
        // The tag is tested before the filter below, so a tagged camera wins even if it draws into
        // a target.
        if (camera->GetObject().Tag() == "MainCamera") return camera;
        if (camera->target || camera->clear == CameraClear::Depth) continue;
        // An equal depth replaces the earlier find: of depths 0, 2 and 2, the third camera is
        // returned.
        if (!topmost || camera->depth >= topmost->depth) topmost = camera;
    }
    return topmost;
}

Viewpoint Camera::GetViewpoint() const {
    // At least one pixel each way keeps the aspect ratio finite when the rectangle is empty.
    const Vec2 size = glm::max(PixelRect().Size(), Vec2(1));
    return {Position(), Rotation(), *this, size.x / size.y};
}

Rect Camera::PixelRect() const {
    const Vec2 whole = target ? target->Size() : GetWorld().Get<Display>().Size();
    const Vec2 corner(viewport.x, viewport.y);
    // On a 1920 by 1080 screen, a viewport of {0.5, 0, 0.5, 1} spans (960, 0) to (1920, 1080).
    return {corner * whole, (corner + Vec2(viewport.z, viewport.w)) * whole};
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    const Rect rect = PixelRect();
    const Vec3 point = WorldToViewport(worldPoint);
    return {rect.min + Vec2(point) * rect.Size(), point.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float distance) const {
    const Rect rect = PixelRect();
    return GetViewpoint().Unproject({(screenPoint - rect.min) / glm::max(rect.Size(), Vec2(1)), distance});
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    const Vec3 start = ScreenToWorld(screenPoint, nearClip);
    return {start, Normalized(ScreenToWorld(screenPoint, nearClip + 10) - start)};
}

Image Camera::Capture(IVec2 size) const {
    Renderer* renderer = GetWorld().Find<Renderer>();
    return renderer ? renderer->Photograph(*this, size) : Image(size, background);
}

void Camera::OnEnable() {
    GetWorld().Get<RenderScene>().cameras.Add(this);
}

void Camera::OnDisable() {
    GetWorld().Get<RenderScene>().cameras.Remove(this);
}

}  // namespace varuk
