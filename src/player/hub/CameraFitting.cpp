// Components that fit a camera to the screen and to the player's settings. Only content names them.

#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "ui/settings/SettingsScript.h"

namespace varuk {
namespace {

/// Puts bars above and below its camera's picture, if the screen is too narrow when it starts.
class CameraCrop : public Component {
public:
    static void Describe(Type<CameraCrop>& type) { type.Field("targetAspect", &CameraCrop::targetAspect); }

private:
    void Validate(Validation& validation) const override {
        validation.Require(Get<Camera>(), "needs a Camera");
    }

    void OnStart() override {
        const float height = The<Display>().Aspect() / (targetAspect.x / targetAspect.y);
        if (height <= 1) Get<Camera>()->viewport = {0, (1 - height) / 2, 1, height};
    }

    Vec2 targetAspect{16, 9};
};

/// Keeps about the same width in view on every screen. The field of view that it is given holds at 16:9.
class CameraResolution : public Component {
public:
    static void Describe(Type<CameraResolution>& type) {
        type.Field("cam", &CameraResolution::cam);
        type.Field("virtualCam", &CameraResolution::virtualCam);
        type.Field("useFixedFov", &CameraResolution::useFixedFov);
        type.Field("fixedFov", &CameraResolution::fixedFov);
        type.Field("changeOnUpdate", &CameraResolution::changeOnUpdate);
    }

private:
    void OnCreate() override {
        if (!cam) cam = Get<Camera>();
        if (!virtualCam) virtualCam = Get<VirtualCamera>();
    }
    void OnEnable() override { Apply(); }
    void OnLateFrame() override {
        if (changeOnUpdate) Apply();
    }

    void Apply() const {
        const float atWideScreen = (useFixedFov ? fixedFov : OfflineDataManager::Instance()->fov) * 16 / 9;
        if (cam) {
            cam->fieldOfView = atWideScreen / cam->GetViewpoint().aspect;
        } else if (virtualCam) {
            virtualCam->fieldOfView = atWideScreen / The<Display>().Aspect();
        }
    }

    Handle<Camera> cam;
    Handle<VirtualCamera> virtualCam;
    /// Otherwise the player's setting.
    bool useFixedFov = true;
    float fixedFov = 65;
    bool changeOnUpdate = false;
};

/// Makes the virtual camera on its object see as far as the settings say.
class FollowCameraViewDistance : public Component {
private:
    void Validate(Validation& validation) const override {
        validation.Require(Get<VirtualCamera>(), "needs a VirtualCamera");
    }

    void OnEnable() override {
        settings = SettingsScript::Existing();
        if (!settings) return;
        Apply();
        settings->OnViewDistanceChanged.Add(this, &FollowCameraViewDistance::Apply);
    }
    void OnDisable() override {
        if (settings) settings->OnViewDistanceChanged.Remove(this);
    }

    /// A saved choice that is not on offer leaves the lens as it is.
    void Apply() {
        if (const auto farClip = settings->FarClip()) Get<VirtualCamera>()->farClip = *farClip;
    }

    Handle<SettingsScript> settings;
};

}  // namespace

VARUK_REGISTER(CameraCrop);
VARUK_REGISTER(CameraResolution);
VARUK_REGISTER(FollowCameraViewDistance);

}  // namespace varuk
