#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace varuk {

class Camera;
class ImageBox;
class Template;

/// Shows a live model in a widget, through a camera of its own that sees the layer "UICamera".
class CreateRenderTextureUtility : public Component {
public:
    static void Describe(Type<CreateRenderTextureUtility>& type);

    /// Replaces the texture that it had.
    void CreateRenderTexture(ImageBox& image);
    void DisposeRenderTexture();

    /// Makes a copy in a later frame and puts it on show; not at all if this is gone by then.
    void CreateModel(const Template& source, std::function<void(Object&)> onMade = {});
    /// Puts it before the camera, where it neither walks, falls nor sounds.
    void SetModel(Object& model);
    void SetPosition(Vec3 position) { GetObject().SetPosition(position); }

private:
    Handle<Camera> camera;
    Handle<Object> modelTransform;

    Handle<ImageBox> rawImage;
};

}  // namespace varuk
