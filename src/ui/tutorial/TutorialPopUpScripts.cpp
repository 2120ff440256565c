/*
 * Connects scene events, sequence signals and the HUD to the pop-up manager. Requests go in
 * through TryShowPopUp, and the manager's unread event comes back to the HUD, which then reads
 * HasUnread.
 */
#include "ui/tutorial/TutorialPopUpScripts.h"

namespace varuk {

void ShowOneTimePopupScript::Describe(Type<ShowOneTimePopupScript>& type) {
    type.Field("popupType", &ShowOneTimePopupScript::popupType).Required();
    type.Field("OnPopupClosed", &ShowOneTimePopupScript::OnPopupClosed);
    type.Field("OnNoPopup", &ShowOneTimePopupScript::OnNoPopup);
    type.Operation("TryShowPopup", &ShowOneTimePopupScript::TryShowPopup);
}
VARUK_REGISTER(ShowOneTimePopupScript);

void ShowOneTimePopupScript::TryShowPopup() {
    // Runs when the window closes, by which time this component may be gone, so it holds a handle
    // and checks it. The other callback runs within the TryShowPopUp call itself and can use
    // `this`.
    const auto raiseClosed = [self = Handle(*this)] {
        if (self) self->OnPopupClosed.Raise();
    };
    OneTimePopUpManagers::Instance()->TryShowPopUp(
        popupType, {.onPopupClosed = raiseClosed, .onNoPopup = [this] { OnNoPopup.Raise(); }});
}

void TutorialNotifier::Describe(Type<TutorialNotifier>& type) {
    type.Operation("NotifyTutorial", &TutorialNotifier::NotifyTutorial);
}
VARUK_REGISTER(TutorialNotifier);

void TutorialPopupNotificationHUD::Describe(Type<TutorialPopupNotificationHUD>& type) {
    type.Field("dot", &TutorialPopupNotificationHUD::dot).Required();
}
VARUK_REGISTER(TutorialPopupNotificationHUD);

void TutorialPopupNotificationHUD::OnStart() {
    OneTimePopUpManagers::Instance()->onUnreadChanged.Add(this, &TutorialPopupNotificationHUD::RefreshNotif);
    // The event reports changes only, so the dot needs its first state set here.
    RefreshNotif();
}

}  // namespace varuk
