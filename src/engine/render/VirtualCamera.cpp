#include "engine/render/VirtualCamera.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace varuk {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Order(kEngineOrder);
    Lens::DescribeIn(type);
    type.Field("priority", &VirtualCamera::priority);
    type.Field("lookAt", &VirtualCamera::lookAt);
}
VARUK_REGISTER(VirtualCamera);

Viewpoint VirtualCamera::GetViewpoint() const {
    return {Position(), lookAt ? LookRotation(lookAt->Position() - Position()) : Rotation(), *this};
}

void VirtualCamera::OnEnable() {
    GetWorld().Get<RenderScene>().virtualCameras.Add(this);
}

void VirtualCamera::OnDisable() {
    GetWorld().Get<RenderScene>().virtualCameras.Remove(this);
}

}  // namespace varuk
