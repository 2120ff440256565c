#pragma once

#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

namespace varuk {

/// A place and a lens that a `CameraDirector` may give its camera. It draws nothing itself.
class VirtualCamera : public Component, public Lens {
public:
    static void Describe(Type<VirtualCamera>& type);

    Viewpoint GetViewpoint() const;

    /// The highest is shown; among equals, the one that was enabled last.
    int priority = 10;
    /// With it, the view is turned to that object rather than along +Z.
    Handle<Object> lookAt;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace varuk
