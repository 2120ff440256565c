/*
 * Decides which tutorial pop-ups open, wait as unread or stay closed, based on two lists of type
 * numbers in the offline save. TryShowPopUp either opens a window and records the type as shown,
 * or adds it to the unread list for the collection. Opening it from there goes through MarkAsRead,
 * which moves the number from unread to shown. Changes to the unread state raise onUnreadChanged
 * so that views can ask HasUnread again.
 */
#include "ui/tutorial/OneTimePopUpManagers.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/input/Input.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {

namespace {

// Returns the save's own list by reference, so a push or erase through it changes the save data
// directly.
std::vector<int>& ShownList() {
    return OfflineDataManager::Instance()->oneTimePopUpShown;
}

std::vector<int>& UnreadList() {
    return OfflineDataManager::Instance()->oneTimePopUpNotRead;
}

bool Lists(const std::vector<int>& list, OneTimePopUpTypeEnum type) {
    return std::ranges::find(list, static_cast<int>(type)) != list.end();
}

void Show(const OneTimePopUpContent& popup, PopUpWindowOptions options) {
    UIUtilityManager::Instance()->ShowPopUpWindow(PopUpWindowTypeEnum::Tutorial,
                                                  popup.popupContent.PopUpContent(), std::move(options));
}

void AllowSmartphone(bool allowed) {
    The<Input>().Action("Tablet").SetEnabled(allowed);
}

}  // namespace

void OneTimePopUpContent::Describe(Type<OneTimePopUpContent>& type) {
    type.Field("popupType", &OneTimePopUpContent::popupType);
    type.Field("type", &OneTimePopUpContent::type).Required();
    type.Field("popupContent", &OneTimePopUpContent::popupContent).Required();
}

bool OneTimePopUpContent::HasPopupShown() const {
    return Lists(ShownList(), type);
}

bool OneTimePopUpContent::IsPopupNotRead() const {
    return Lists(UnreadList(), type);
}

void OneTimePopUpManagers::Describe(Type<OneTimePopUpManagers>& type) {
    type.Field("popupsList", &OneTimePopUpManagers::popupsList);
}
VARUK_REGISTER(OneTimePopUpManagers);

void OneTimePopUpManagers::Validate(Validation& validation) const {
    for (const OneTimePopUpContent& popup : popupsList) {
        // FindPopup returns the first entry of a type, so a second entry with that type gets an
        // address other than its own and is rejected.
        validation.Require(FindPopup(popup.type) == &popup,
                           fmt::format("lists {} twice", EnumName(popup.type)));
    }
}

const OneTimePopUpContent* OneTimePopUpManagers::FindPopup(OneTimePopUpTypeEnum type) const {
    const auto found = std::ranges::find(popupsList, type, &OneTimePopUpContent::type);
    // Points into popupsList, so the result holds only while that list is not resized.
    return found == popupsList.end() ? nullptr : &*found;
}

void OneTimePopUpManagers::TryShowPopUp(OneTimePopUpTypeEnum type, OneTimePopUpOptions options) {
    const OneTimePopUpContent* popup = FindPopup(type);
    if (!popup) return;

    if (popup->popupType == TutorialPopupType::Notification) {
        // A type in either list has been announced already, so asking again gives no second sound
        // or entry.
        if (popup->HasPopupShown() || popup->IsPopupNotRead()) return;
        PlaySFX("Notification");
        UnreadList().push_back(static_cast<int>(type));
        onUnreadChanged.Raise();
    } else if (!popup->HasPopupShown() || options.bypassOneTimeChecking) {
        // Recorded before the window opens, so a repeated request while it is open already counts
        // as shown and goes to onNoPopup, unless it bypasses the check.
        ShownList().push_back(static_cast<int>(type));
        Show(*popup, {.onOk = std::move(options.onPopupClosed),
                      .lockInputAndPauseGame = true,
                      .allPagesNeedToBeSeen = popup->popupContent.allPagesNeedToBeSeenToClose});
    } else if (options.onNoPopup) {
        options.onNoPopup();
    }
}

void OneTimePopUpManagers::ShowPopupFromTutorialCollection(OneTimePopUpTypeEnum type) {
    const OneTimePopUpContent* popup = FindPopup(type);
    if (!popup || (!popup->HasPopupShown() && !popup->IsPopupNotRead())) return;
    MarkAsRead(*popup);
    AllowSmartphone(false);
    // Closing with OK restores the input action that was disabled just above.
    Show(*popup, {.onOk = [] { AllowSmartphone(true); }});
}

void OneTimePopUpManagers::MarkAsRead(const OneTimePopUpContent& popup) {
    std::erase(UnreadList(), static_cast<int>(popup.type));
    // The check keeps the number from being added again each time the player reopens a pop-up that
    // has been read.
    if (!popup.HasPopupShown()) ShownList().push_back(static_cast<int>(popup.type));
    onUnreadChanged.Raise();
}

void OneTimePopUpManagers::SkipTutorialSetPopupShown() {
    // Every load of a skipped tutorial comes here, so the save must not grow with each call.
    for (int number = 0; number <= static_cast<int>(OneTimePopUpTypeEnum::TutorialCookingGosong); ++number) {
        // The numbers run from 0 to TutorialCookingGosong, the last enumerator; a type added after
        // it is not covered unless the bound moves too.
        if (!Lists(ShownList(), static_cast<OneTimePopUpTypeEnum>(number))) ShownList().push_back(number);
    }
    OfflineDataManager::Instance()->SetMarker("skipTutorialPopupShown");
    onUnreadChanged.Raise();
}

bool OneTimePopUpManagers::HasUnread() const {
    return std::ranges::any_of(popupsList, [](const OneTimePopUpContent& popup) {
        // Being shown outweighs being unread, because SkipTutorialSetPopupShown adds to the shown
        // list and leaves the unread list as it is.
        return popup.IsPopupNotRead() && !popup.HasPopupShown();
    });
}

}  // namespace varuk
