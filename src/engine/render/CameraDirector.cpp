/*
 * Steers real cameras by virtual ones. In the Cameras phase, each listed director picks the
 * virtual camera of highest priority, blends towards it if it has just changed, and writes the
 * result to its object's pose and its Camera's lens. The last result is kept, as the next blend
 * starts from it.
 */
#include "engine/render/CameraDirector.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace varuk {
namespace {

// Of equal priorities the later in the list wins; null when the list is empty.
VirtualCamera* Foremost(const RenderScene& scene) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : scene.virtualCameras.All()) {
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

// Whatever is not interpolated here is taken from `to` at once, at the very start of a blend.
Viewpoint Between(const Viewpoint& from, Viewpoint to, float t) {
    to.position = Lerp(from.position, to.position, t);
    to.rotation = Slerp(from.rotation, to.rotation, t);
    for (auto field : {&Lens::fieldOfView, &Lens::nearClip, &Lens::farClip, &Lens::orthographicSize}) {
        to.lens.*field = Lerp(from.lens.*field, to.lens.*field, t);
    }
    return to;
}

}  // namespace

/// Runs the directors once all that moves virtual cameras has run.
class CameraDirection : public Service {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Cameras) return;
        for (CameraDirector* director : The<RenderScene>().directors.All()) {
            Guarded(director, [&] { director->Direct(); });
        }
    }
};

void CameraDirector::Describe(Type<CameraDirector>& type) {
    type.Order(kEngineOrder);
    type.Field("blends", &CameraDirector::blends);
    type.Field("defaultBlend", &CameraDirector::defaultBlend);
    type.Field("ease", &CameraDirector::ease);
    type.State("live", &CameraDirector::live);
}
VARUK_REGISTER(CameraDirector);

void CameraDirector::Validate(Validation& validation) const {
    validation.Require(Get<Camera>() != nullptr, "it needs a Camera on its object");
}

void CameraDirector::OnEnable() {
    GetWorld().Get<CameraDirection>();
    GetWorld().Get<RenderScene>().directors.Add(this);
}

void CameraDirector::OnDisable() {
    GetWorld().Get<RenderScene>().directors.Remove(this);
    live = nullptr;
    // Without a last view, SwitchTo returns early, so the first frame after enabling again is a
    // cut.
    shown.reset();
    duration = 0;
}

void CameraDirector::SwitchTo(VirtualCamera& next) {
    live = next;
    elapsed = 0;
    duration = 0;
    if (!shown) return;
    const auto named = blends.find(next.GetObject().Name());
    duration = named == blends.end() ? defaultBlend : named->second;
    // In the middle of a blend this is the mixed view, so an interrupted blend goes on without a
    // jump.
    blendStart = *shown;
}

void CameraDirector::Direct() {
    VirtualCamera* next = Foremost(GetWorld().Get<RenderScene>());
    if (!next) return;
    if (next != live) SwitchTo(*next);

    // The clamp ends a blend exactly: 0.48 + 0.03 of 0.5 seconds becomes 0.5. A cut stays at 0 of
    // 0, which skips the division below.
    elapsed = std::min(elapsed + Time::RealDelta(), duration);
    shown = next->GetViewpoint();
    if (IsBlending()) shown = Between(blendStart, *shown, Eased(ease, elapsed / duration));
    GetObject().SetPose(shown->position, shown->rotation);
    // Assigns the Lens part alone, leaving the camera's mask, depth and viewport as they are.
    static_cast<Lens&>(*Get<Camera>()) = shown->lens;
}

}  // namespace varuk
