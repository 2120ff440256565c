/*
 * Hands the view over between the player's camera and the dialogue cameras, and passes settings
 * for field of view, view distance and look on to the player's rig. The dialogue and sequence
 * paths both end in SetMainCameras, each under its own source name. The far clip, the F1 state and
 * the notices last switched are kept between calls, so that a later call can restore what an
 * earlier one changed.
 */
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/widgets/Canvas.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/CameraBobAnims.h"
#include "player/rig/Player.h"
#include "player/rig/SmoothLook.h"
#include "ui/hud/GameHud.h"
#include "ui/notices/PopupTextManager.h"

namespace varuk {

void PlayerScript::SetDialogueCam(bool isActive) {
    // The glide starts from exactly what the player sees.
    static_cast<Lens&>(*dialogueVirtualCamera) = *playerCamera;
    dialogueCamera->GetObject().SetPose(playerCamera->Position(), playerCamera->Rotation());
    dialogueVirtualCamera->GetObject().SetActive(isActive);
    dialogueCamera->GetObject().SetActive(isActive);
    SetMainCameras(!isActive, "dialogue-cam");
}

Object& PlayerScript::DialogueView() const {
    return dialogueVirtualCamera->GetObject();
}

// Zero here is relative to the parent, so the view returns to its parent's pose and not to the
// world's origin.
void PlayerScript::ResetDialougeCamTransform() {
    dialogueVirtualCamera->GetObject().SetLocalPosition({});
    dialogueVirtualCamera->GetObject().SetLocalEuler({});
}

void PlayerScript::SetDialogueCamDefaultBlendDur(float seconds) {
    dialogueCamera->defaultBlend = seconds;
}

// The camera itself is not written here. The bob animations take both values: 60 degrees gives a
// default of 60 and a sprint of 65.
void PlayerScript::SetMainCamFov(float degrees) {
    constexpr float kSprintWidening = 5;
    playerMovementScript->cameraBobAnims->defaultFov = degrees;
    playerMovementScript->cameraBobAnims->sprintFov = degrees + kSprintWidening;
}

void PlayerScript::SetMainCamFarClip(float metres) {
    savedFarClip = playerCamera->farClip = metres;
}

// An override leaves savedFarClip alone, so an empty value restores what SetMainCamFarClip set
// last: after 300 and an override of 80, it goes back to 300.
void PlayerScript::OverrideCameraViewDistance(std::optional<float> metres) {
    playerCamera->farClip = metres.value_or(savedFarClip);
}

void PlayerScript::SetLookSensitivity(float sensitivity) {
    playerMovementScript->smoothLook->sensitivityMouse = sensitivity;
}

void PlayerScript::SetInvertYLook(bool inverted) {
    playerMovementScript->smoothLook->verticalSensitivityMultiplier = inverted ? -1 : 1;
}

// The flag is the state of the objects, not of the sequence: false hides them and turns the main
// cameras off, true brings both back.
void PlayerScript::SetObjectDuringSequence(bool isActive) {
    for (const auto& hidden : objectsToDeactivateDuringSequence) {
        if (hidden) hidden->SetActive(isActive);
    }
    SetMainCameras(isActive, "timeline");
}

void PlayerScript::ToggleF1() {
    isF1ObjActive = !isF1ObjActive;
    // Only the canvas goes, so that the HUD's elements keep up with the game and its keys still work.
    GameHud::Instance()->Get<Canvas>()->SetEnabled(isF1ObjActive);
    for (const auto& toggled : toggleF1Objects) toggled->SetActive(isF1ObjActive);

    const auto notices = PopupTextManager::Instance();
    notices->HideAllActivePopup(!isF1ObjActive);
    // Flipped, as the HUD does. After a change of scene the notices are new, and there is nothing to flip
    // back.
    if (!isF1ObjActive || notices == stoppedNotices) notices->SetStopNotify(!notices->StopNotify());
    stoppedNotices = notices;

    OnF1Toggle.Raise(isF1ObjActive);
    playerCamera->mask = isF1ObjActive ? normalCameraLayerMask : f1CameraLayerMask;
}

}  // namespace varuk
