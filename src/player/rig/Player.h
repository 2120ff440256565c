#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

class Animator;
class AudioSource;
class Camera;
class CameraBobAnims;
class CameraControl;
class CameraRootAnimations;
class CapsuleCollider;
class InputManager;
class PlayerFootsteps;
class PlayerMovement;
class RigidBody;
class SmoothLook;

/// The player's body, and the way to every other piece of the rig. Its position is the middle of the capsule.
class Player : public Component {
public:
    /// Whether `SetControl` counts as one of several, or overrules all.
    enum class Blockers { Count, Force };

    static void Describe(Type<Player>& type);
    /// Empty outside the game scenes.
    static Handle<Player> Instance();

    /// While the gate is shut, body, look and camera all rest. The game's own locks do not use it.
    void SetControl(bool value, Blockers blockers = Blockers::Count);
    /// False before the body has started.
    bool CanControl() const { return controlBlockers == 0; }
    bool IsInited() const { return inited; }

    /// The view follows at once. Without a rotation it keeps its angles.
    void Teleport(Vec3 position, std::optional<Quat> rotation = {});
    /// Turns body and view to that heading, looking level.
    void Rotate(Quat rotation);
    void ReturnToLastGroundPosition();
    void Kill();
    /// From -1, all the way to the left, to 1.
    float Leaning() const;

    Handle<RigidBody> body;
    Handle<CapsuleCollider> capsule;
    Handle<InputManager> inputManager;
    Handle<PlayerMovement> controller;
    Handle<PlayerFootsteps> footsteps;
    Handle<CameraBobAnims> cameraBobAnims;
    Handle<CameraRootAnimations> cameraRootAnimations;
    Handle<SmoothLook> smoothLook;
    Handle<CameraControl> cameraControl;
    Handle<Camera> playerCamera;
    /// Plays the jolts of a jump and a landing.
    Handle<Animator> cameraAnimator;
    Handle<Animator> handAnimator;
    Handle<AudioSource> effectsAudioSource;
    /// All that hangs before the eyes: hands and held items.
    Handle<Object> weaponRoot;
    Handle<Object> cameraRoot;

    bool dead = false;
    Event<> OnPlayerInited;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SetSmoothing(bool value);
    /// Tells the `InteractReceiver` in the middle of the view that it is looked at or used.
    void Interactable();
    Handle<Object> FindInteractable() const;

    LayerMask interactLayerMask = LayerMask::Of(Layer{0});
    float interactDistance = 2.1f;
    float interactCastRadius = 0.05f;
    float returnToGroundAltitude = -100;

    int controlBlockers = 1;
    bool inited = false;
};

/// Switches the whole rig on and off.
class PlayerActivator : public Component {
public:
    static void Describe(Type<PlayerActivator>& type);

    void Activate() { SetActivate(true); }
    void Deactivate() { SetActivate(false); }
    void SetActivate(bool value);

private:
    void OnCreate() override;

    bool activeOnAwake = true;
};

}  // namespace varuk
