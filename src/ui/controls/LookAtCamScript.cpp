#include "ui/controls/LookAtCamScript.h"

#include "engine/render/Camera.h"

namespace varuk {

VARUK_REGISTER(LookAtCamScript);

void LookAtCamScript::UpdateLookAtPlayer() {
    // A canvas is read looking along its +Z, so that points away from the camera.
    if (const auto mainCam = Camera::Main()) GetObject().LookAt(2.0f * Position() - mainCam->Position());
}

}  // namespace varuk
