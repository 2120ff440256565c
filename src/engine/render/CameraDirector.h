#pragma once

#include <map>

#include "engine/render/VirtualCamera.h"

namespace varuk {

/// Gives the camera on its object the pose and lens of the foremost virtual camera, and glides from one to
/// the next. Blends take real time, since a screen that pauses the game still moves the camera.
class CameraDirector : public Component {
public:
    static void Describe(Type<CameraDirector>& type);

    /// The virtual camera that is shown or being blended to.
    Handle<VirtualCamera> Live() const { return live; }
    bool IsBlending() const { return elapsed < duration; }

    void Validate(Validation& validation) const override;

    /// The seconds of the blend to a virtual camera, by the name of that one's object; 0 is a cut.
    std::map<std::string, float> blends;
    /// For all other names.
    float defaultBlend = 0.5f;
    Ease ease = Ease::InOutSine;

private:
    friend class CameraDirection;

    void OnEnable() override;
    void OnDisable() override;

    void Direct();
    void SwitchTo(VirtualCamera& next);

    Handle<VirtualCamera> live;
    /// What was shown last; none until the first frame, which is a cut.
    std::optional<Viewpoint> shown;
    Viewpoint blendStart;
    float elapsed = 0;
    float duration = 0;
};

}  // namespace varuk
