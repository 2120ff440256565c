/*
 * Shows the overlay with the blocker that belongs to an ID, or hides it together with all of its
 * blockers. The component's own object is the overlay, so both operations switch that object as
 * well as the list.
 */
#include "ui/tutorial/TutorialUIBlockerScript.h"

namespace varuk {

void TutorialUIBlockerContainer::Describe(Type<TutorialUIBlockerContainer>& type) {
    type.Field("id", &TutorialUIBlockerContainer::id);
    type.Field("blocker", &TutorialUIBlockerContainer::blocker);
}

void TutorialUIBlockerScript::Describe(Type<TutorialUIBlockerScript>& type) {
    type.KeptUnplaced(
        "no step of the tutorial takes the player into the phone: its crates come by themselves, and the "
        "phone stays put away until it is over");
    type.Field("blockersList", &TutorialUIBlockerScript::blockersList);
    type.Operation("ActivateBlocker", &TutorialUIBlockerScript::ActivateBlocker);
    type.Operation("DeactivateBlocker", &TutorialUIBlockerScript::DeactivateBlocker);
}
VARUK_REGISTER(TutorialUIBlockerScript);

void TutorialUIBlockerScript::ActivateBlocker(TutorialUIBlockerIDEnum id) {
    GetObject().SetActive(true);
    for (const TutorialUIBlockerContainer& container : blockersList) {
        // Sets each blocker on or off, so one step can follow another without DeactivateBlocker in
        // between. Entries that share the ID all light up, and an entry without an object is
        // skipped.
        if (container.blocker) container.blocker->SetActive(container.id == id);
    }
}

void TutorialUIBlockerScript::DeactivateBlocker() {
    GetObject().SetActive(false);
    for (const TutorialUIBlockerContainer& container : blockersList) {
        if (container.blocker) container.blocker->SetActive(false);
    }
}

}  // namespace varuk
