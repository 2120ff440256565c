/*
 * Runs photo mode: a free camera on a leash around the player, and the screen that controls it.
 * Opening the screen hands the view over to the photo camera and starts a routine that moves it in
 * fixed steps; closing it gives the view and the cursor back. A capture hides the buttons, plays
 * the flash, takes the picture after it, and then brings back the buttons and the movement. The
 * screen and the script call each other, so the isCapturing flag decides whether a flash that has
 * ended may still take its picture.
 */
#include "world/photo/PhotoMode.h"

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/time/DateTime.h"
#include "engine/widgets/ImageBox.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"
#include "player/rig/SmoothLook.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/notices/Notices.h"

namespace varuk {

namespace {

/// The cursor's sources that photo mode takes away while it runs.
constexpr std::array<std::string_view, 2> kCursorSources = {"phone", kDefaultLockSource};

}  // namespace

void PhotoModeScript::Describe(Type<PhotoModeScript>& type) {
    using Self = PhotoModeScript;
    type.Field("uiScript", &Self::uiScript);
    type.Field("cameraMovementRaycastLayerMask", &Self::cameraMovementRaycastLayerMask);
    type.Field("cameraHeightFromFloor", &Self::cameraHeightFromFloor);
    type.Field("cameraHeightWhenCrouched", &Self::cameraHeightWhenCrouched);
    type.Field("playerCollisionRadius", &Self::playerCollisionRadius);
    type.Field("cameraMoveSpeed", &Self::cameraMoveSpeed);
    type.Field("maxCamDistanceFromPlayer", &Self::maxCamDistanceFromPlayer);
    type.Field("photoModeCamera", &Self::photoModeCamera);
    type.Field("cameraParent", &Self::cameraParent);
    type.State("isCrouched", &Self::isCrouched);
    type.Operation("StartPhotoMode", &Self::StartPhotoMode);
    type.Operation("EndPhotoMode", &Self::EndPhotoMode);
    type.Operation("ToggleCrouch", &Self::ToggleCrouch);
}
VARUK_REGISTER(PhotoModeScript);

void PhotoModeScript::StartPhotoMode() {
    const auto player = PlayerScript::Existing();
    if (!inputManager) inputManager = InputManager::Instance();
    if (player) {
        if (!photoModeCamera) photoModeCamera = player->photoCamera;
        if (!cameraParent) cameraParent = player->photoCameraParent;
    }
    // Checked before anything is changed, so a failed start leaves the player's cameras and cursor
    // as they were.
    if (!player || !photoModeCamera || !cameraParent) {
        Log::Error("Photo mode needs the player's photo camera and its parent");
        return;
    }
    const Object& mainCamera = player->playerCamera->GetObject();
    cameraParent->SetPosition(mainCamera.Position());
    // The parent gets the yaw alone, which keeps its forward and right level for walking; the
    // camera takes the full rotation.
    cameraParent->SetRotation(FromEuler({0, mainCamera.Euler().y, 0}));
    Object& camera = photoModeCamera->GetObject();
    camera.SetPosition(mainCamera.Position());
    camera.SetRotation(mainCamera.Rotation());
    camera.SetActive(true);

    player->SetMainCameras(false, kDefaultLockSource);
    removedCursorSources.clear();
    for (const std::string_view source : kCursorSources) {
        // Only sources the player holds at this moment are recorded, so that EndPhotoMode doesn't
        // add one that wasn't there.
        if (!player->HasCursorSource(std::string(source))) continue;
        removedCursorSources.emplace_back(source);
        player->SetCursor(false, std::string(source));
    }
    isCrouched = false;
    if (uiScript) uiScript->SetCrouched(false);
    StartMoving();
}

// Movement stops before the player is looked up, so the routine ends even when no player is left.
// The exchange empties the list, and a second call gives no cursor source back twice.
void PhotoModeScript::EndPhotoMode() {
    StopMoving();
    if (photoModeCamera) photoModeCamera->GetObject().SetActive(false);
    const auto player = PlayerScript::Existing();
    if (!player) return;
    if (cameraParent) cameraParent->SetPosition(player->playerCamera->GetObject().Position());
    player->SetMainCameras(true, kDefaultLockSource);
    // Only what entering took away: a source that let go meanwhile stays gone.
    for (const std::string& source : std::exchange(removedCursorSources, {})) player->SetCursor(true, source);
}

void PhotoModeScript::StartMoving() {
    // A second routine beside the first would double the camera's speed.
    StopMoving();
    movement = StartRoutine(MovementCoroutine());
}

Routine PhotoModeScript::MovementCoroutine() {
    for (;;) {
        MoveStep();
        // The wait and the step length in MoveStep use the same constant, so changing it alters
        // the smoothness and leaves the speed at about cameraMoveSpeed per second.
        co_await RealSeconds(MOVEMENT_UPDATE_DELAY);
    }
}

// Tests twice: a sphere at the camera's height, and a ray lower down for obstacles that the sphere
// passes over. With a height of 1.6 the ray starts 1.2 below the parent, 0.4 above the floor when
// standing.
bool PhotoModeScript::IsBlocked(Vec3 direction) const {
    const QueryFilter filter{.layers = cameraMovementRaycastLayerMask, .triggers = Triggers::Ignore};
    const Vec3 from = cameraParent->Position();
    if (Physics::SphereCast({from, direction}, playerCollisionRadius, playerCollisionRadius, filter))
        return true;
    const Vec3 low = cameraParent->ToWorld({0, -0.75f * cameraHeightFromFloor, 0});
    return static_cast<bool>(Physics::Raycast({low, direction}, playerCollisionRadius, filter));
}

void PhotoModeScript::MoveStep() {
    if (!cameraParent || !photoModeCamera || !inputManager) return;
    Object& parent = *cameraParent;
    Vec2 input = inputManager->GetMovementInput();
    const Vec3 forward = parent.Forward();
    const Vec3 right = parent.Right();
    // The two axes are tested apart, so a wall ahead stops the forward part and still lets the
    // camera slide sideways.
    if (input.y != 0 && IsBlocked(input.y > 0 ? forward : -forward)) input.y = 0;
    if (input.x != 0 && IsBlocked(input.x > 0 ? right : -right)) input.x = 0;
    parent.SetPosition(parent.Position() + forward * (input.y * cameraMoveSpeed * MOVEMENT_UPDATE_DELAY));
    parent.SetPosition(parent.Position() + right * (input.x * cameraMoveSpeed * MOVEMENT_UPDATE_DELAY));

    if (const auto player = PlayerScript::Existing()) {
        const Vec3 anchor = player->playerCamera->GetObject().Position();
        const Vec3 away = Flat(parent.Position() - anchor);
        // Beyond the leash the camera is pulled back along the line to the player's camera: with a
        // limit of 5, a camera 6 away returns to 5 in the same direction. Its height is left for
        // the ground test below.
        if (glm::length(away) > maxCamDistanceFromPlayer) {
            const Vec3 leashed = anchor + Normalized(away) * maxCamDistanceFromPlayer;
            parent.SetPosition({leashed.x, parent.Position().y, leashed.z});
        }
    }

    const QueryFilter filter{.layers = cameraMovementRaycastLayerMask, .triggers = Triggers::Ignore};
    // Runs after the move and the leash, so the height fits the final spot. With no ground within
    // 10 below, the height stays as it is.
    if (const RayHit ground = Physics::Raycast({parent.Position(), {0, -1, 0}}, 10, filter)) {
        const float height = isCrouched ? cameraHeightWhenCrouched : cameraHeightFromFloor;
        parent.SetPosition({parent.Position().x, ground.point.y + height, parent.Position().z});
    }

    const auto player = Player::Instance();
    // Uses the player's own mouse sensitivity, or 0.2 when there is no look script to ask.
    const float sensitivity = player && player->smoothLook ? player->smoothLook->sensitivityMouse : 0.2f;
    const Vec2 look = inputManager->GetLookInput({.useInvert = false, .bypassDisableMouseLook = true});
    Vec3 euler = parent.Euler();
    parent.SetRotation(FromEuler({0, euler.y + look.x * sensitivity, 0}));
    Object& camera = photoModeCamera->GetObject();
    float pitch = camera.LocalEuler().x;
    // Brings the angle into the range around zero before the clamp: 350 becomes -10, where the
    // clamp alone would turn it into 89. The limit of 89 keeps the view from tipping over the
    // vertical.
    if (pitch > 180) pitch -= 360;
    pitch = std::clamp(pitch - look.y * sensitivity, -89.0f, 89.0f);
    camera.SetPosition(parent.Position());
    // Repeats the parent's new yaw from the `euler` read before the turn, so the look input counts
    // once for both.
    camera.SetRotation(FromEuler({pitch, euler.y + look.x * sensitivity, 0}));
}

void PhotoModeScript::ToggleCrouch() {
    // The height itself changes in the next MoveStep, which picks it from this flag.
    isCrouched = !isCrouched;
    if (uiScript) uiScript->SetCrouched(isCrouched);
}

void PhotoModeScript::Capture() {
    // The camera holds still for the picture; SaveImageToGallery starts the movement again.
    StopMoving();
    if (!photoModeCamera) return;
    const Image picture = photoModeCamera->Capture(The<Display>().Size());
    SaveImageToGallery(picture);
}

void PhotoModeScript::SaveImageToGallery(const Image& texture) {
    const Gallery::Picture picture{
        .album = std::string(kAlbum),
        .name = fmt::format("{} {}", kAlbum, DateTime::Now().Ticks()),
        .png = texture.EncodePng(),
    };
    The<Gallery>().Save(this, picture, [](const Gallery::Result& result) {
        if (!result.isSaved) {
            Log::Warning("Save media to gallery failed with error. Error: {}", result.error);
            ShowNotice("photo-mode-capture-failed", {.bypassStopNotify = true, .duration = 3});
            return;
        }
        Log::Info("Save image to gallery finished successfully");
        ShowNotice("photo-mode-capture-success", {.bypassStopNotify = true, .duration = 3});
    });
    // Outside the callback, so the buttons and the movement return whether or not the save
    // succeeds.
    if (uiScript) uiScript->SetUIElements(true);
    StartMoving();
}

void PhotoModeUI::Describe(Type<PhotoModeUI>& type) {
    using Self = PhotoModeUI;
    type.Base<PanelScreen>();
    type.Field("uiElements", &Self::uiElements).Required();
    type.Field("photoModeScript", &Self::photoModeScript).Required();
    type.Field("flashImg", &Self::flashImg).Required();
    type.Field("flashAnim", &Self::flashAnim).Required();
    type.Field("activeBtnColor", &Self::activeBtnColor);
    type.Field("crouchBtnIcon", &Self::crouchBtnIcon);
    type.Operation("OnClickCapture", &Self::OnClickCapture);
    type.Operation("OnClickCrouchBtn", &Self::OnClickCrouchBtn);
}
VARUK_REGISTER(PhotoModeUI);

void PhotoModeUI::OnOpen() {
    SetUIElements(true);
    isCapturing = false;
    photoModeScript->StartPhotoMode();
}

void PhotoModeUI::OnClose() {
    // Clearing the flag makes a flash that is still playing end without a picture.
    isCapturing = false;
    SetUIElements(false);
    photoModeScript->EndPhotoMode();
}

void PhotoModeUI::OnFrame() {
    if (!IsOpen() || isCapturing) return;
    // The cursor is captured on a desktop, so the buttons have keys of their own.
    Input& input = The<Input>();
    // Returns at once, so when both keys are pressed in one frame the capture wins and the crouch
    // is dropped.
    if (input.Action("Photo Capture").WasPressed()) return OnClickCapture();
    if (input.Action("Photo Crouch").WasPressed()) OnClickCrouchBtn();
}

void PhotoModeUI::OnClickCapture() {
    // A second click during the flash is ignored; the flag is taken back by the callback or by
    // closing the screen.
    if (isCapturing) return;
    isCapturing = true;
    SetUIElements(false);
    PlaySFX("Camera Snapshot");
    PlayFlashAnim([this] {
        // Closed during the flash: no picture, and nothing comes back on the closed screen.
        if (!std::exchange(isCapturing, false) || !IsOpen()) return;
        photoModeScript->Capture();
    });
}

void PhotoModeUI::OnClickCrouchBtn() {
    photoModeScript->ToggleCrouch();
}

// Chains opening, closing and then `callback`, which runs once the flash object is off, so the
// flash is gone before the picture is taken.
void PhotoModeUI::PlayFlashAnim(std::function<void()> callback) {
    Object& flash = flashAnim->GetObject();
    flash.SetActive(true);
    flashAnim->AnimationOpen({.onDoneAnimating = [this, callback = std::move(callback)] {
        flashAnim->AnimationClose({.onDoneAnimating = [this, callback] {
            flashAnim->GetObject().SetActive(false);
            callback();
        }});
    }});
}

void PhotoModeUI::SetUIElements(bool isActive) {
    uiElements->SetActive(isActive);
    // Showing the buttons also puts the flash image away. Hiding them leaves it alone, as the
    // flash is about to play.
    if (isActive) flashImg->GetObject().SetActive(false);
}

// StartPhotoMode calls this too, with false, so the button never keeps the colour of an earlier
// session.
void PhotoModeUI::SetCrouched(bool crouched) {
    if (crouchBtnIcon) crouchBtnIcon->SetColor(crouched ? activeBtnColor : kWhite);
}

}  // namespace varuk
