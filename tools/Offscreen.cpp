/*
 * Lets tools draw a world without a display, through a camera of their own, and save the picture.
 */
#include "Offscreen.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace varuk {

Renderer& OffscreenRenderer(World& world) {
    // As the older slot, the window outlives the renderer.
    if (!world.Find<Window>()) {
        world.Provide(std::make_shared<Window>(
            WindowOptions{.size = world.Get<Display>().Size(), .isOffscreen = true}));
    }
    return world.Get<Renderer>();
}

Camera& TakeOverCameras(World& world) {
    // This also switches on cameras with a target that were off. The new camera is made
    // afterwards, so the loop cannot switch it off.
    for (Camera* camera : world.FindAll<Camera>()) camera->SetEnabled(camera->target != nullptr);
    Camera& camera = world.Create("Workshop Camera").Add<Camera>();
    if (const auto held = LayerNames::Find(world.GetContent(), "HeldItem"))
        camera.mask = ~LayerMask::Of(*held);
    return camera;
}

void SavePng(const Image& image, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the check: an error in writing buffered data would otherwise go
    // unnoticed.
    if (!(file << image.EncodePng() << std::flush)) throw Fault(fmt::format("cannot write {}", path));
}

}  // namespace varuk
