#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Animator;
class Collider;
class OnAutomaticDoor;

/// Opens for whoever is marked `CanOpenDoor` and comes near, and closes behind the last of them. It is inert
/// until the scene's game has loaded.
class DoorScript : public Component {
public:
    static void Describe(Type<DoorScript>& type);

    void OpenDoor() { Move(true); }
    void CloseDoor() { Move(false); }
    bool IsOpen() const { return isOpen; }
    bool IsAnyoneInside() const { return !peopleList.empty(); }
    /// Until its unlock quest is claimed, and from the load after its lock quest is. It then opens for
    /// nobody.
    bool IsLocked() const;

    /// Switches its volumes off and closes it, until `EnableDoor`.
    void CloseAndDisableDoor();
    void EnableDoor() { SetVolumesActive(true); }
    void PlaySFX();

protected:
    virtual void Init();
    virtual void TriggerEnter(Object& visitor);
    virtual void TriggerExit(Object& visitor);
    /// It has opened or closed, or somebody has come or gone.
    virtual void OnChanged() {}

private:
    void OnCreate() override;

    std::vector<Handle<OnAutomaticDoor>> Volumes() const;
    void SetVolumesActive(bool active);
    void Move(bool open);
    void SendLeaves();
    void ToggleColliders(bool on);
    /// Off now, and on again after that long if the door uses them.
    void LiftColliders(float seconds);
    Routine FailSafe();

    Handle<OnAutomaticDoor> onAutomaticDoor;
    std::vector<Handle<OnAutomaticDoor>> additionalDoorCollider;
    /// Their graphs have the triggers "open" and "close", which lead to the two states below.
    std::vector<Handle<Animator>> leaves;
    std::string openAnimationName = "Open";
    std::string closeAnimationName = "Close";
    /// Off while the leaves move.
    std::vector<Handle<Collider>> colliders;
    /// Without it they stay off while the door is open.
    bool isUsingCollider = false;
    float delayToEnableCollider = 0;
    std::string questIDToUnlockDoor;
    std::string questIDToLockDoor;
    std::string sfxName;
    /// Sets leaves and colliders right again, once the door has been left alone that long after moving.
    bool useFailSafe = true;
    float timerFailSafe = 3;

    bool isOpen = false;
    bool isLockedByQuest = false;
    /// Once for each volume that they are in.
    std::vector<Handle<Object>> peopleList;
    Tween collidersBack;
    RoutineId failSafe;
};

}  // namespace varuk
