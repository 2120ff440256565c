#pragma once

#include <map>
#include <set>
#include <span>

#include "core/foundation/Singleton.h"
#include "core/roles/PlayerRole.h"
#include "engine/scene/Event.h"

namespace varuk {

class Camera;
class CameraDirector;
class InputManager;
class NavObstacle;
class PickupPlaceScript;
class Player;
class PlayerBuffManager;
class PlayerHealthSystem;
class PlayerPunchScript;
class PlayerInteractScript;
class PopupTextManager;
class VirtualCamera;
enum class Triggers;
struct RayHit;
struct SkillStatBuff;

/// The player as the game sees them: locks, cameras, placing and speed. It is on the rig's root, so the whole
/// rig lasts from the first game scene until the main menu.
class PlayerScript : public SingletonSceneSpecific<PlayerScript>, public PlayerRole {
public:
    static void Describe(Type<PlayerScript>& type);

    // Locks. A control is free once no source holds it. One release undoes all of that source's locks, and
    // nobody else's.

    void SetPlayerCanMove(bool canMove, const std::string& sourceID) override;
    void SetLook(bool isLookEnabled, const std::string& sourceID) override;
    /// All that the hands do, and the interaction buttons.
    void SetPlayerActions(bool playerActionsEnabled, const std::string& sourceID);
    void SetMainCameras(bool isActive, const std::string& sourceID);
    void SetCursor(bool isCursorVisible, const std::string& sourceID) override;
    /// Walking, looking and acting together, as around a fade. Does nothing without a player.
    static void SetAllControls(bool enabled, const std::string& sourceID = kDefaultLockSource);

    // These pass the sources by, until the next of them speaks.

    void SetPlayerCanMove(bool canMove);
    void SetLook(bool isLookEnabled);
    void SetPlayerActions(bool playerActionsEnabled) { playerActionsDisabled = !playerActionsEnabled; }
    void SetMainCameras(bool isActive);
    void SetCursor(bool isCursorVisible);

    bool PlayerActionsDisabled() const { return playerActionsDisabled; }
    /// Whether that source has asked for the cursor.
    bool HasCursorSource(const std::string& sourceID) const {
        return cursorEnabledSourceList.contains(sourceID);
    }
    /// Whether no screen, window, cutscene or load has taken the world, or the HUD, from the player.
    static bool IsInWorld();

    // Cameras; in PlayerScriptCameras.cpp.

    /// Hands the view to the dialogue camera, which glides to whichever virtual camera is shown next.
    void SetDialogueCam(bool isActive) override;
    /// What the dialogue camera sees through until another virtual camera is shown. It may be moved.
    Object& DialogueView() const;
    void ResetDialougeCamTransform();
    void SetDialogueCamDefaultBlendDur(float seconds) override;
    void ResetDialogueCamDefaultBlendDur() override { SetDialogueCamDefaultBlendDur(defaultBlendTime); }
    void SetMainCamFov(float degrees) override;
    void SetMainCamFarClip(float metres) override;
    /// Without a value, goes back to the player's setting.
    void OverrideCameraViewDistance(std::optional<float> metres);
    void SetLookSensitivity(float sensitivity) override;
    void SetInvertYLook(bool inverted) override;
    /// False while a scripted sequence has the screen.
    void SetObjectDuringSequence(bool isActive);

    /// False while the player has hidden the HUD with its key.
    bool IsF1ObjActive() const { return isF1ObjActive; }
    void ToggleF1();
    /// With whether the HUD shows now.
    Event<bool> OnF1Toggle;

    // Placing. A position is that of the body's middle.

    /// The roll of `rotation` is not used. `fixStandingHeight` stands the body on a floor up to 5 m below.
    void TeleportPlayer(Vec3 position, Quat rotation, TeleportOptions options = {}) override;
    void SetPlayerScale(float scale) override;
    void SpawnAtHospital() override;
    /// Switches the camera's smoothing back on at the end of the frame.
    Routine ResetCamSmoothSpeed();
    /// False makes walkers go round the player, until the feet next leave the ground.
    void SetOverrideDisableNavObstacle(bool value);

    // Speed and skills. Modifiers add up, and each ID holds one.

    void AddMoveSpeedModifierPercentage(float modifier, const std::string& id, bool recalculate = true);
    void RemoveMoveSpeedModifierPercentage(const std::string& id, bool recalculate = true);
    void RecalculateMoveSpeed();
    /// Takes, of each type, the last percentage among all the buffs that skills give.
    void RecalculateSkillBuff(std::span<const SkillStatBuff> buffs);
    /// Takes the bought skills' bonuses, for the player and their health, now and at every change.
    void FollowSkills();

    // Hands; in PlayerScriptInput.cpp.

    void AnimHandDown() override;
    void AnimHandUp() override;
    void RefreshHeldItem() override;
    bool IsHeldToolInUse() const override;
    void StartHandInteractPickableAnim(std::string_view animTriggerName, std::string_view speedModifierName,
                                       float speedModifier);
    void SetPlayerHandVisible(bool isHandModelVisible);
    /// From the eyes, level along the body's heading.
    RayHit GetRaycastHitInFrontOfPlayer(float distance, Triggers triggers) const;

    Handle<Player> playerMovementScript;
    Handle<Camera> playerCamera;
    Handle<PickupPlaceScript> pickupScript;
    Handle<PlayerInteractScript> playerInteractScript;
    Handle<PlayerHealthSystem> playerHealth;
    Handle<PlayerPunchScript> playerPunchScript;
    Handle<PlayerBuffManager> playerBuffManager;
    Handle<Camera> dialogueCameraComponent;
    /// Photo mode's free camera, and what carries its position and heading.
    Handle<Camera> photoCamera;
    Handle<Object> photoCameraParent;

    // In percent.
    float dmgIncreaseSkillBuff = 0;
    float parryDmgReturnSkillBuff = 0;
    float buyPriceMachineReductionSkillBuff = 0;
    float buyPriceDecorReductionSkillBuff = 0;
    float sellPriceIncreaseSkillBuff = 0;
    float playerXpIncrease = 0;
    float miniShopPriceIncrease = 0;

private:
    using Sources = std::set<std::string>;

    void InitializeAwake() override;
    void OnFrame() override;
    void ApplySkills();

    /// Passes this frame's buttons on to the hands.
    void RouteInput();
    /// While its key is held in the world, the cursor is free to click the HUD, and the view and the hands
    /// rest.
    void FreeCursorWhileHeld(const InputManager& input);
    /// Tells whether the lock is free after that.
    static bool SetFree(Sources& holders, bool free, const std::string& sourceID);

    /// The first is the main camera.
    std::vector<Handle<Camera>> mainCameras;
    Handle<CameraDirector> dialogueCamera;
    Handle<VirtualCamera> dialogueVirtualCamera;
    std::vector<Handle<Object>> objectsToDeactivateDuringSequence;
    /// What goes with the HUD, besides its canvas.
    std::vector<Handle<Object>> toggleF1Objects;
    LayerMask f1CameraLayerMask = LayerMask::All();
    Handle<NavObstacle> navObstacle;

    Sources cursorEnabledSourceList;
    Sources lookDisabledSourceList;
    Sources movementDisabledSourceList;
    Sources playerActionsDisabledSourceList;
    Sources mainCamDisabledSourceList;
    bool playerActionsDisabled = false;
    bool couldAct = false;
    bool isCursorFreed = false;

    float defaultBlendTime = 0;
    float savedFarClip = 0;
    LayerMask normalCameraLayerMask;
    bool isF1ObjActive = true;
    Handle<PopupTextManager> stoppedNotices;

    /// Without any modifier.
    float walkSpeed = 0;
    float sprintSpeed = 0;
    std::map<std::string, float> moveSpeedModifiers;
};

}  // namespace varuk
