#pragma once

#include "engine/physics/Physics.h"
#include "engine/time/Routine.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class AnimationOpenClose;
class Camera;
class Image;
class ImageBox;
class InputManager;
class PhotoModeUI;

/// A free camera that leaves the player behind: it walks within a leash of the player, keeps to standing or
/// crouching height over the ground, stops at walls, and takes pictures into the gallery. It moves on real
/// time, as the game is paused meanwhile.
class PhotoModeScript : public Component {
public:
    static constexpr float MOVEMENT_UPDATE_DELAY = 0.033f;
    static constexpr std::string_view kAlbum = "Varuk Tombi Simulator";

    static void Describe(Type<PhotoModeScript>& type);

    void StartPhotoMode();
    void EndPhotoMode();
    /// Stops the movement, photographs the view at the screen's size and saves it.
    void Capture();
    void SaveImageToGallery(const Image& texture);
    void ToggleCrouch();

    bool IsCrouched() const { return isCrouched; }
    bool IsMoving() const { return movement.IsRunning(); }
    Handle<Camera> PhotoCamera() const { return photoModeCamera; }
    /// One step of the movement routine.
    void MoveStep();

private:
    Routine MovementCoroutine();
    void StartMoving();
    void StopMoving() { StopRoutine(movement); }
    /// Whether the way along `direction` is blocked, at the camera or low down.
    bool IsBlocked(Vec3 direction) const;

    Handle<PhotoModeUI> uiScript;
    LayerMask cameraMovementRaycastLayerMask;
    float cameraHeightFromFloor = 1.75f;
    float cameraHeightWhenCrouched = 1.2f;
    float playerCollisionRadius = 1;
    float cameraMoveSpeed = 0.25f;
    float maxCamDistanceFromPlayer = 10;
    Handle<Camera> photoModeCamera;
    Handle<Object> cameraParent;
    bool isCrouched = false;
    Handle<InputManager> inputManager;

    RoutineId movement;
    /// The cursor's sources that entering took away, and leaving gives back.
    std::vector<std::string> removedCursorSources;
};

/// The photo mode's screen: a shutter button, a crouch toggle and a close button over the free camera's view.
class PhotoModeUI : public PanelScreen {
public:
    static void Describe(Type<PhotoModeUI>& type);

    void OnClickCapture();
    void OnClickCrouchBtn();
    /// Flashes the screen white, then calls back.
    void PlayFlashAnim(std::function<void()> callback);
    void SetUIElements(bool isActive);
    void SetCrouched(bool crouched);

private:
    void OnOpen() override;
    void OnClose() override;
    void OnFrame() override;

    Handle<Object> uiElements;
    Handle<PhotoModeScript> photoModeScript;
    Handle<ImageBox> flashImg;
    Handle<AnimationOpenClose> flashAnim;
    Color activeBtnColor;
    Handle<ImageBox> crouchBtnIcon;
    bool isCapturing = false;
};

}  // namespace varuk
