#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace varuk {

/// The world's renderer, drawing into a window that needs no display and is opened on first use.
Renderer& OffscreenRenderer(World& world);

/// Switches the world's cameras off, but for those with a render target, and adds one that sees all layers
/// but the held items'.
Camera& TakeOverCameras(World& world);

/// A `Fault` when the file cannot be written.
void SavePng(const Image& image, const std::string& path);

}  // namespace varuk
