/*
 * Gathers what other code may do to the player: lock controls, move the body, and change speed and
 * bonuses. Locks are taken under a source name; the set of holders decides the outcome, which a
 * one-argument overload then writes to the control. InitializeAwake must come first, since it
 * finds the components used here and records the unmodified speeds. Skill changes arrive through
 * FollowSkills and spread to the bonus fields, the speed modifiers and the health system.
 */
#include "player/hub/PlayerScript.h"

#include "combat/buffs/PlayerBuffs.h"
#include "combat/health/HospitalManager.h"
#include "combat/health/PlayerHealthSystem.h"
#include "combat/punch/PlayerPunchScript.h"
#include "core/game/GameInputManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/Engine.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/interaction/PlayerInteractScript.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/CameraControl.h"
#include "player/rig/InputManager.h"
#include "player/rig/Player.h"
#include "player/rig/SmoothLook.h"
#include "progression/skills/SkillManager.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {
namespace {

// The ray starts this far above the requested position, so a floor level with it, or slightly over
// it, is still hit. With a length of 5 it reaches 4.75 below that position.
constexpr float kFloorRayLift = 0.25f;
constexpr float kFloorRayLength = 5;

}  // namespace

void PlayerScript::Describe(Type<PlayerScript>& type) {
    type.Field("mainCameras", &PlayerScript::mainCameras).Required();
    type.Field("photoCamera", &PlayerScript::photoCamera);
    type.Field("photoCameraParent", &PlayerScript::photoCameraParent);
    type.Field("dialogueCamera", &PlayerScript::dialogueCamera).Required();
    type.Field("dialogueVirtualCamera", &PlayerScript::dialogueVirtualCamera).Required();
    type.Field("objectsToDeactivateDuringSequence", &PlayerScript::objectsToDeactivateDuringSequence);
    type.Field("toggleF1Objects", &PlayerScript::toggleF1Objects);
    type.Field("f1CameraLayerMask", &PlayerScript::f1CameraLayerMask);
    type.Field("navObstacle", &PlayerScript::navObstacle).Required();
    type.State("playerActionsDisabled", &PlayerScript::playerActionsDisabled);
    type.State("isF1ObjActive", &PlayerScript::isF1ObjActive);
}
VARUK_REGISTER(PlayerScript);

void PlayerScript::InitializeAwake() {
    playerMovementScript = Get<Player>();
    // Read before any modifier is applied, because RecalculateMoveSpeed overwrites the
    // controller's values and needs these as its base.
    walkSpeed = playerMovementScript->controller->walkSpeed;
    sprintSpeed = playerMovementScript->controller->sprintSpeed;
    navObstacle->SetEnabled(false);
    playerCamera = mainCameras.at(0);
    pickupScript = GetInChildren<PickupPlaceScript>();
    playerInteractScript = GetInChildren<PlayerInteractScript>();
    playerHealth = GetInChildren<PlayerHealthSystem>();
    playerPunchScript = GetInChildren<PlayerPunchScript>();
    playerBuffManager = GetInChildren<PlayerBuffManager>();
    dialogueCameraComponent = dialogueCamera->Get<Camera>();
    defaultBlendTime = dialogueCamera->defaultBlend;
    savedFarClip = playerCamera->farClip;
    normalCameraLayerMask = playerCamera->mask;
    PlayerRole::Assign(this);
    // This overload locks the cursor without registering a source, so no one has to release it
    // later.
    SetCursor(false);
}

void PlayerScript::OnFrame() {
    RouteInput();
    if (!playerMovementScript->controller->grounded) navObstacle->SetEnabled(false);
}

// Locks

bool PlayerScript::SetFree(Sources& holders, bool free, const std::string& sourceID) {
    if (free) {
        holders.erase(sourceID);
    } else {
        holders.insert(sourceID);
    }
    // Holders form a set, so a source that locks twice still needs one release. If A and B hold a
    // lock, releasing A gives false and releasing B then gives true. Releasing a source that holds
    // nothing is harmless.
    return holders.empty();
}

void PlayerScript::SetPlayerCanMove(bool canMove, const std::string& sourceID) {
    SetPlayerCanMove(SetFree(movementDisabledSourceList, canMove, sourceID));
}

void PlayerScript::SetLook(bool isLookEnabled, const std::string& sourceID) {
    SetLook(SetFree(lookDisabledSourceList, isLookEnabled, sourceID));
}

void PlayerScript::SetPlayerActions(bool playerActionsEnabled, const std::string& sourceID) {
    SetPlayerActions(SetFree(playerActionsDisabledSourceList, playerActionsEnabled, sourceID));
}

void PlayerScript::SetAllControls(bool enabled, const std::string& sourceID) {
    const auto player = Existing();
    if (!player) return;
    player->SetPlayerCanMove(enabled, sourceID);
    player->SetLook(enabled, sourceID);
    player->SetPlayerActions(enabled, sourceID);
}

void PlayerScript::SetMainCameras(bool isActive, const std::string& sourceID) {
    SetMainCameras(SetFree(mainCamDisabledSourceList, isActive, sourceID));
}

void PlayerScript::SetCursor(bool isCursorVisible, const std::string& sourceID) {
    // The set lists those who want the cursor, so both the argument and the result are negated. A
    // request with true inserts the source, SetFree returns false, and the cursor shows; it is
    // locked again when the last source withdraws.
    SetCursor(!SetFree(cursorEnabledSourceList, !isCursorVisible, sourceID));
}

// Jumping is a separate switch in the controller, so it has to change together with walking.
void PlayerScript::SetPlayerCanMove(bool canMove) {
    playerMovementScript->controller->movementDisabled = !canMove;
    playerMovementScript->controller->allowJumping = canMove;
}

void PlayerScript::SetLook(bool isLookEnabled) {
    playerMovementScript->inputManager->disableMouseLook = !isLookEnabled;
}

void PlayerScript::SetMainCameras(bool isActive) {
    for (const auto& camera : mainCameras) camera->SetEnabled(isActive);
}

void PlayerScript::SetCursor(bool isCursorVisible) {
    The<Display>().SetCursorLocked(!isCursorVisible);
}

bool PlayerScript::IsInWorld() {
    // A manager that does not exist counts as not blocking, so a scene without these interfaces is
    // still in the world.
    const auto windows = UIUtilityManager::Existing();
    if (SceneLoadManager::IsLoading() || (windows && windows->IsBlocking())) return false;
    const auto modes = GameInputManager::Existing();
    return !modes || !(modes->IsInDialogueCutscene() || modes->IsInSequenceCutscene() ||
                       modes->IsInUIPanel() || modes->IsHUDDisabled());
}

// Placing

void PlayerScript::TeleportPlayer(Vec3 position, Quat rotation, TeleportOptions options) {
    Player& body = *playerMovementScript;
    if (options.fixStandingHeight) {
        const RayHit floor = Physics::Raycast({position + kUp * kFloorRayLift, -kUp}, kFloorRayLength,
                                              {body.controller->groundMask, Triggers::Ignore});
        // Half the scaled height lifts the middle of the body so that its feet touch the floor.
        // With a floor at 2, a height of 1.8 and a scale of 1, y becomes 2.9; at a scale of 2 it
        // becomes 3.8. Without a hit the position is used as given.
        if (floor) position.y = floor.point.y + body.capsule->Height() / 2 * GetObject().LocalScale().y;
    }
    body.Teleport(position);
    const Vec3 angles = ToEuler(rotation);
    if (options.setRotation) body.smoothLook->SetRotation(angles.x, angles.y);
}

void PlayerScript::SetPlayerScale(float scale) {
    // TeleportPlayer reads this scale for the standing height, so a new scale should be set before
    // teleporting.
    GetObject().SetLocalScale(Vec3(scale));
}

Routine PlayerScript::ResetCamSmoothSpeed() {
    co_await EndOfFrame();
    playerMovementScript->cameraControl->SetSmoothing(true);
}

void PlayerScript::SetOverrideDisableNavObstacle(bool value) {
    navObstacle->SetEnabled(!value);
}

void PlayerScript::SpawnAtHospital() {
    if (const auto hospital = HospitalManager::Existing()) hospital->SpawnPlayer();
}

// Speed and skills

void PlayerScript::AddMoveSpeedModifierPercentage(float modifier, const std::string& id, bool recalculate) {
    // The same ID overwrites its earlier value. A caller that passes false for recalculate can
    // change several modifiers, but the speed stays as it was until RecalculateMoveSpeed runs.
    moveSpeedModifiers[id] = modifier;
    if (recalculate) RecalculateMoveSpeed();
}

void PlayerScript::RemoveMoveSpeedModifierPercentage(const std::string& id, bool recalculate) {
    moveSpeedModifiers.erase(id);
    if (recalculate) RecalculateMoveSpeed();
}

void PlayerScript::RecalculateMoveSpeed() {
    float percent = 0;
    for (const auto& [id, modifier] : moveSpeedModifiers) percent += modifier;
    // Works from the recorded base and not from the current speed, so repeated calls do not
    // compound. With a base of 4 and modifiers of 20 and -50, the sum is -30 and the speed 2.8.
    playerMovementScript->controller->walkSpeed = walkSpeed + percent / 100 * walkSpeed;
    playerMovementScript->controller->sprintSpeed = sprintSpeed + percent / 100 * sprintSpeed;
}

void PlayerScript::RecalculateSkillBuff(std::span<const SkillStatBuff> buffs) {
    using enum SkillStatBuffTypeEnum;
    // Values do not add up: damage entries of 5 and then 12 give 12. Entries that are not
    // percentages are passed over, and a type without any gives 0, which clears the bonus of a
    // skill that is gone.
    const auto lastPercentage = [buffs](SkillStatBuffTypeEnum stat) {
        float value = 0;
        for (const SkillStatBuff& buff : buffs) {
            if (buff.type == stat && buff.valueType == SkillStatBuffValueType::Percentage) value = buff.value;
        }
        return value;
    };
    dmgIncreaseSkillBuff = lastPercentage(Damage);
    parryDmgReturnSkillBuff = lastPercentage(ParryReturnDmg);
    buyPriceMachineReductionSkillBuff = lastPercentage(BuyPriceReductionMachine);
    buyPriceDecorReductionSkillBuff = lastPercentage(BuyPriceReductionDecoration);
    sellPriceIncreaseSkillBuff = lastPercentage(SellPrice);
    playerXpIncrease = lastPercentage(PlayerXpIncrease);
    miniShopPriceIncrease = lastPercentage(MiniShopPriceIncrease);
    // Speed goes in as one more modifier, so it adds to those of items and other sources; its
    // fixed ID replaces the previous skill value.
    AddMoveSpeedModifierPercentage(lastPercentage(MovementSpeed), "buff-skill");
}

void PlayerScript::FollowSkills() {
    const auto skills = SkillManager::Existing();
    if (!skills) return;
    // Removed before it is added, so that calling FollowSkills again does not make each change
    // apply twice.
    skills->OnTotalStatBuffChanged.Remove(this, &PlayerScript::ApplySkills);
    skills->OnTotalStatBuffChanged.Add(this, &PlayerScript::ApplySkills);
    ApplySkills();
}

void PlayerScript::ApplySkills() {
    const auto skills = SkillManager::Existing();
    if (!skills) return;
    RecalculateSkillBuff(skills->TotalStatBuff());
    // The health system keeps its own damage reduction, so it gets the same list, if the rig has
    // one.
    if (playerHealth) playerHealth->RecalculateDmgReductionSkillBuff(skills->TotalStatBuff());
}

}  // namespace varuk
