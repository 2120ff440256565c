#pragma once

#include "player/doors/DoorScript.h"
#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

class OnTriggerInteractDoor;

/// A door that a button opens and closes, whatever its quests say.
class InteractAndAutomaticDoor : public DoorScript {
public:
    static void Describe(Type<InteractAndAutomaticDoor>& type);

    /// It does not close on anybody.
    void OnInteract();
    void SetCanInteract(bool value) { canInteract = value; }

private:
    void Init() override;
    void TriggerEnter(Object& visitor) override;
    void OnChanged() override;

    Handle<OnTriggerInteractDoor> interactDoor;
    /// Also opens for those who come near.
    bool isAutomatic = false;
    /// Otherwise the button only shows `popupID`.
    bool canInteract = true;
    std::string popupID;
};

/// The button of such a door.
class OnTriggerInteractDoor : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerInteractDoor>& type);

    void Init(InteractAndAutomaticDoor& owner);
    void ChangeSign(bool isOpen);
    /// Not while somebody holds the door open.
    bool IsOffered() const override { return door && !(door->IsOpen() && door->IsAnyoneInside()); }

private:
    void OnInteract() override;

    std::string openStringID;
    std::string closeStringID;
    Handle<InteractAndAutomaticDoor> door;
};

}  // namespace varuk
