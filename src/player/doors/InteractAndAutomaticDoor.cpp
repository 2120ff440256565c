/*
 * Adds a button to the automatic door. Presses go from the button to the door's `OnInteract`, and
 * changes come back through `OnChanged`, which updates the button's text. `Init` ties the two
 * together.
 */
#include "player/doors/InteractAndAutomaticDoor.h"

#include "core/texts/LanguageLibraryManager.h"
#include "player/interaction/PlayerInteractScript.h"
#include "ui/notices/Notices.h"

namespace varuk {

void InteractAndAutomaticDoor::Describe(Type<InteractAndAutomaticDoor>& type) {
    using Self = InteractAndAutomaticDoor;
    type.Base<DoorScript>();
    type.Field("interactDoor", &Self::interactDoor).Required();
    type.Field("isAutomatic", &Self::isAutomatic);
    type.Field("canInteract", &Self::canInteract);
    type.Field("popupID", &Self::popupID).Names(TextIds());
    type.Operation("SetCanInteract", &Self::SetCanInteract);
}
VARUK_REGISTER(InteractAndAutomaticDoor);

void InteractAndAutomaticDoor::Init() {
    DoorScript::Init();
    interactDoor->Init(*this);
}

void InteractAndAutomaticDoor::TriggerEnter(Object& visitor) {
    // When this is skipped, nobody enters `peopleList`. The base `TriggerExit` then finds no entry
    // and returns, so walking away does not close what the button opened.
    if (isAutomatic) DoorScript::TriggerEnter(visitor);
}

void InteractAndAutomaticDoor::OnChanged() {
    interactDoor->ChangeSign(IsOpen());
}

void InteractAndAutomaticDoor::OnInteract() {
    if (!canInteract) return ShowRefusal(popupID);
    if (!IsOpen()) {
        OpenDoor();
    } else if (!IsAnyoneInside()) {
        CloseDoor();
    }
    PlaySFX();
}

void OnTriggerInteractDoor::Describe(Type<OnTriggerInteractDoor>& type) {
    type.Field("openStringID", &OnTriggerInteractDoor::openStringID).Required().Names(TextIds());
    type.Field("closeStringID", &OnTriggerInteractDoor::closeStringID).Required().Names(TextIds());
}
VARUK_REGISTER(OnTriggerInteractDoor);

void OnTriggerInteractDoor::Init(InteractAndAutomaticDoor& owner) {
    door = owner;
    ChangeSign(owner.IsOpen());
}

void OnTriggerInteractDoor::ChangeSign(bool isOpen) {
    // The text names what a press would do, so an open door shows `closeStringID`. This also runs
    // when only the visitors have changed, as they decide `IsOffered` too.
    ChangeInteractionNameStringID(isOpen ? closeStringID : openStringID);
    if (const auto look = PlayerInteractScript::Current()) look->ClearObjectInteraction(GetObject());
}

void OnTriggerInteractDoor::OnInteract() {
    // Null until the door's `Init` has run; presses before that do nothing.
    if (door) door->OnInteract();
}

}  // namespace varuk
