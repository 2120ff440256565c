#include "ui/controls/LookAtCamScript.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace varuk {

void LookAtCamScript::Describe(Type<LookAtCamScript>& type) {
    type.Field("fullSizeDistance", &LookAtCamScript::fullSizeDistance);
    type.Field("nearestScale", &LookAtCamScript::nearestScale);
}
VARUK_REGISTER(LookAtCamScript);

void LookAtCamScript::UpdateLookAtPlayer() {
    const auto mainCam = Camera::Main();
    if (!mainCam) return;
    // A canvas is read looking along its +Z, so that points away from the camera.
    GetObject().LookAt(2.0f * Position() - mainCam->Position());
    if (fullSizeDistance <= 0) return;
    if (!_fullScale) _fullScale = GetObject().LocalScale();
    const float distance = glm::distance(mainCam->Position(), Position());
    GetObject().SetLocalScale(*_fullScale * std::clamp(distance / fullSizeDistance, nearestScale, 1.0f));
}

}  // namespace varuk
