/*
 * Ties the rig together: creation collects the components that other code reaches through the
 * player, and start announces that they are ready. A count of blockers decides whether the player
 * has control, and the frame hook does nothing without it. With control, each frame first brings
 * back a body that has fallen too low, then looks for something to interact with along the line of
 * sight. PlayerActivator switches the same parts on and off together.
 */
#include "player/rig/Player.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "player/movement/PlayerFootsteps.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/CameraBobAnims.h"
#include "player/rig/CameraControl.h"
#include "player/rig/GameUtils.h"
#include "player/rig/InputManager.h"
#include "player/rig/InteractReceiver.h"
#include "player/rig/SmoothLook.h"

namespace varuk {
namespace {

/// The rig's references are filled in before the managers that ride on it are created.
constexpr int kBodyOrder = -140;
constexpr float kUnsmoothedSeconds = 1;
constexpr float kReturnSearchRadius = 3;
constexpr float kReturnClearance = 0.5f;

struct CurrentBody {
    Handle<Player> instance;
};

// The tag is set when an InteractReceiver starts, so an object counts only from then on.
bool IsInteractable(const Collider& collider) {
    return collider.GetObject().Tag() == InteractReceiver::kTag;
}

}  // namespace

void Player::Describe(Type<Player>& type) {
    type.Order(kBodyOrder);
    type.Field("playerCamera", &Player::playerCamera).Required();
    type.Field("cameraAnimator", &Player::cameraAnimator).Required();
    type.Field("effectsAudioSource", &Player::effectsAudioSource).Required();
    type.Field("weaponRoot", &Player::weaponRoot).Required();
    type.Field("cameraRoot", &Player::cameraRoot).Required();
    type.Field("interactLayerMask", &Player::interactLayerMask);
    type.Field("interactDistance", &Player::interactDistance);
    type.Field("interactCastRadius", &Player::interactCastRadius);
    type.Field("returnToGroundAltitude", &Player::returnToGroundAltitude);
    type.State("controlBlockers", &Player::controlBlockers);
    type.Operation("ReturnToLastGroundPosition", &Player::ReturnToLastGroundPosition);
    type.Operation("Kill", &Player::Kill);
}
VARUK_REGISTER(Player);

Handle<Player> Player::Instance() {
    return The<CurrentBody>().instance;
}

void Player::OnCreate() {
    The<CurrentBody>().instance = this;
    body = Get<RigidBody>();
    capsule = Get<CapsuleCollider>();
    inputManager = Get<InputManager>();
    controller = Get<PlayerMovement>();
    footsteps = Get<PlayerFootsteps>();
    cameraBobAnims = Get<CameraBobAnims>();
    cameraRootAnimations = cameraRoot->Get<CameraRootAnimations>();
    smoothLook = playerCamera->GetInParent<SmoothLook>();
    cameraControl = playerCamera->Get<CameraControl>();
    // Inactive children are searched too, so hands that are switched off at this moment are still
    // found.
    handAnimator = weaponRoot->GetInChildren<Animator>(Search::IncludeInactive);
}

void Player::OnStart() {
    // Control is held back while the listeners of OnPlayerInited run. The forced release
    // afterwards sets the count to 0, whatever they added to it.
    SetControl(false, Blockers::Force);
    OnPlayerInited.Raise();
    inited = true;
    SetControl(true, Blockers::Force);
    // Moving to its own position ends any fall, clears the speed and lets the camera snap into
    // place during the first second.
    Teleport(Position());
}

void Player::OnFrame() {
    if (!CanControl()) return;
    if (Position().y < returnToGroundAltitude) ReturnToLastGroundPosition();
    Interactable();
}

// Force overwrites the count with 0 or 1, while other calls move it by one. Two blocks need two
// releases, and a surplus release stops at 0, so it cannot cancel a later block. Each call that
// leaves control blocked stops the body again, even if it took one blocker away.
void Player::SetControl(bool value, Blockers blockers) {
    if (blockers == Blockers::Force) {
        controlBlockers = value ? 0 : 1;
    } else {
        controlBlockers = std::max(0, controlBlockers + (value ? -1 : 1));
    }
    if (CanControl()) return;
    controller->Stop();
    body->Sleep();
    cameraBobAnims->PlayIdleAnim();
}

void Player::Kill() {
    controller->inputX = controller->inputY = 0;
    SetControl(false, Blockers::Force);
}

// The lean as a signed share of its full distance: 0.2 out of 0.4 gives 0.5. A distance of zero
// gives 0 and avoids the division.
float Player::Leaning() const {
    return controller->leanDistance > 0 ? controller->leanAmt / controller->leanDistance : 0;
}

// Placing

void Player::Teleport(Vec3 position, std::optional<Quat> rotation) {
    // Smoothing goes off before the move, or the camera would glide across the gap to the new
    // place. The fall and the speed are ended too, so neither carries over.
    SetSmoothing(false);
    controller->EndFall();
    body->SetVelocity({});
    body->MovePosition(position);
    if (rotation) Rotate(*rotation);
    After(kUnsmoothedSeconds, [this] { SetSmoothing(true); });
}

void Player::SetSmoothing(bool value) {
    cameraControl->SetSmoothing(value);
    smoothLook->smooth = value;
}

void Player::Rotate(Quat rotation) {
    // Only the heading is taken from the rotation; its pitch and roll are dropped.
    smoothLook->ResetTo(ToEuler(rotation).y);
}

void Player::ReturnToLastGroundPosition() {
    const Vec3 last = controller->lastOnGroundPosition;
    // Takes a navigable spot within 3 of the last ground position, or that position itself if
    // there is none.
    const Vec3 ground = Navigation::Sample(last, kReturnSearchRadius).value_or(last);
    // With a standing camera height of 1.6, the body is put 2.1 above that ground.
    Teleport(ground + kUp * (controller->standingCamHeight + kReturnClearance));
}

// The interaction ray

void Player::Interactable() {
    const Handle<Object> target = FindInteractable();
    const auto receiver = target ? target->Get<InteractReceiver>() : nullptr;
    if (!receiver) return;
    // The request goes out in the frame of the release. In all other frames, also while the button
    // is held, the target gets a hover.
    if (inputManager->interactInputAction->WasReleased()) {
        receiver->InteractRequest();
    } else {
        receiver->HoverRequest();
    }
}

// Tries a thin ray first, and a tagged collider that it hits wins at once. Otherwise a sphere is
// swept along the same line, and the interactable nearest to where it touched is chosen.
Handle<Object> Player::FindInteractable() const {
    const Ray sight{playerCamera->Position(), playerCamera->GetObject().Forward()};
    const QueryFilter filter{interactLayerMask, Triggers::Ignore};
    const RayHit direct = Physics::Raycast(sight, interactDistance, filter);
    if (direct && IsInteractable(*direct.collider)) return direct.collider->GetObject();

    // A near miss counts too.
    const RayHit grazed = Physics::SphereCast(sight, interactCastRadius, interactDistance, filter);
    if (!grazed) return nullptr;
    // The touch point is moved onto the line of sight. If the thin ray hit something, the centre
    // lies no farther than that hit, which keeps the search from being centred behind a wall.
    const Vec3 center = direct ? GameUtils::GetClosestPointOnLine(grazed.point, sight.origin, direct.point)
                               : GameUtils::GetClosestPointOnRay(grazed.point, sight);
    // The sweep reports one collider, which may be untagged, such as the table under a cup, so
    // everything around the centre is gathered and filtered.
    auto near = Physics::OverlapSphere(center, interactCastRadius, filter);
    std::erase_if(near, [](const Handle<Collider>& each) { return !IsInteractable(*each); });
    if (near.empty()) return nullptr;
    const auto distance = [&](const Handle<Collider>& each) {
        // Measured to the collider's surface and not to its object's origin, so a large object is
        // not put at a disadvantage.
        return glm::distance(center, each->ClosestPoint(center));
    };
    return std::ranges::min(near, {}, distance)->GetObject();
}

// PlayerActivator

void PlayerActivator::Describe(Type<PlayerActivator>& type) {
    type.Field("activeOnAwake", &PlayerActivator::activeOnAwake);
    type.Operation("Activate", &PlayerActivator::Activate);
    type.Operation("Deactivate", &PlayerActivator::Deactivate);
    type.Operation("SetActivate", &PlayerActivator::SetActivate);
}
VARUK_REGISTER(PlayerActivator);

void PlayerActivator::OnCreate() {
    if (!activeOnAwake) Deactivate();
}

// Player::OnCreate must have run before this, because it fills in the controller, the bob and the
// footsteps used here. The activator does not disable itself.
void PlayerActivator::SetActivate(bool value) {
    Player& player = *Get<Player>();
    player.weaponRoot->SetActive(value);
    player.cameraRoot->SetActive(value);
    player.controller->SetEnabled(value);
    player.cameraBobAnims->SetEnabled(value);
    player.footsteps->SetEnabled(value);
    player.SetEnabled(value);
}

}  // namespace varuk
