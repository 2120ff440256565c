#pragma once

#include "ui/tutorial/OneTimePopUpManagers.h"

namespace varuk {

/// Lets a scene's events ask for a pop-up.
class ShowOneTimePopupScript : public Component {
public:
    static void Describe(Type<ShowOneTimePopupScript>& type);

    void TryShowPopup();

    Event<> OnPopupClosed;
    Event<> OnNoPopup;

private:
    OneTimePopUpTypeEnum popupType = OneTimePopUpTypeEnum::TutorialIntro;
};

/// Lets a sequence's signals ask for one.
class TutorialNotifier : public Component {
public:
    static void Describe(Type<TutorialNotifier>& type);

    void NotifyTutorial(OneTimePopUpTypeEnum type) { OneTimePopUpManagers::Instance()->TryShowPopUp(type); }
};

/// Shows a dot while the collection holds something unread.
class TutorialPopupNotificationHUD : public Component {
public:
    static void Describe(Type<TutorialPopupNotificationHUD>& type);

    void RefreshNotif() { dot->SetActive(OneTimePopUpManagers::Instance()->HasUnread()); }

private:
    void OnStart() override;

    Handle<Object> dot;
};

}  // namespace varuk
