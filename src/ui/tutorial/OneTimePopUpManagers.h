#pragma once

#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"
#include "ui/dialogs/PopUpContent.h"

namespace varuk {

/// Saved by number. Each name is also the ID of the pop-up's title.
enum class OneTimePopUpTypeEnum {
    TutorialIntro,
    TutorialDropOffArea,
    TutorialPlacement,
    TutorialRestock,
    TutorialBukaWarung,
    TutorialCooking,
    TutorialMejaAssembling,
    TutorialEndDay,
    TutorialTablet,
    TutorialCookingGosong,
};

/// Whether a pop-up opens itself, or only waits as unread in the collection.
enum class TutorialPopupType { ForceOpenPopup, Notification };

struct OneTimePopUpContent {
    static void Describe(Type<OneTimePopUpContent>& type);

    bool HasPopupShown() const;
    bool IsPopupNotRead() const;

    TutorialPopupType popupType = TutorialPopupType::ForceOpenPopup;
    OneTimePopUpTypeEnum type = OneTimePopUpTypeEnum::TutorialIntro;
    PopUpWindowContentPerPlatform popupContent;
};

/// The actions apply to a pop-up that opens itself.
struct OneTimePopUpOptions {
    std::function<void()> onPopupClosed = {};
    /// Runs in its place when it has been shown before.
    std::function<void()> onNoPopup = {};
    bool bypassOneTimeChecking = false;
};

/// Shows each of the tutorial's explanations once a save, and remembers which are still unread.
class OneTimePopUpManagers : public SingletonSceneSpecific<OneTimePopUpManagers> {
public:
    static void Describe(Type<OneTimePopUpManagers>& type);

    /// Does nothing at all for a type that content does not list.
    void TryShowPopUp(OneTimePopUpTypeEnum type, OneTimePopUpOptions options = {});
    /// Only one that has been shown or announced.
    void ShowPopupFromTutorialCollection(OneTimePopUpTypeEnum type);
    void MarkAsRead(const OneTimePopUpContent& popup);
    void SkipTutorialSetPopupShown();

    const std::vector<OneTimePopUpContent>& PopupsList() const { return popupsList; }
    bool HasUnread() const;
    Event<> onUnreadChanged;

private:
    void Validate(Validation& validation) const override;
    const OneTimePopUpContent* FindPopup(OneTimePopUpTypeEnum type) const;

    std::vector<OneTimePopUpContent> popupsList;
};

}  // namespace varuk
