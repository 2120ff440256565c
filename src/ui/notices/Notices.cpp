/*
 * Passes each call on to one of the popups that `PopupTextManager` holds, which keep the queues
 * themselves.
 */
#include "ui/notices/Notices.h"

#include "core/audio/AudioManager.h"
#include "ui/notices/ObtainNotifier.h"
#include "ui/notices/PopupTextManager.h"
#include "ui/notices/TopPopupNotifier.h"

namespace varuk {

void ShowNotice(std::string_view textID, NoticeOptions options) {
    PopupTextManager::Instance()->topPopup->AddNotify(textID, std::move(options));
}

void WithdrawNotice(std::string_view textID) {
    // With no manager there is no banner to take down, so the call does nothing.
    if (const auto manager = PopupTextManager::Existing()) manager->topPopup->RemoveNotify(textID);
}

void ShowRefusal(std::string_view textID, NoticeOptions options) {
    ShowNotice(textID, std::move(options));
    // Plays whether or not the banner gets shown, as `ShowNotice` reports nothing back.
    PlaySFX("Duck Fail");
}

void ShowRefusalInScreen(std::string_view textID, Substitutes substitutes) {
    ShowRefusal(textID, {.substitutes = std::move(substitutes), .bypassStopNotify = true});
}

void ShowLeftText(std::string_view textID, Substitutes substitutes) {
    // The ID is copied into a string, since the view's text may not outlast the wait in the queue.
    PopupTextManager::Instance()->AddTextToQueue(
        {.stringID = std::string(textID), .listSubtituteText = std::move(substitutes)},
        PopupTextManager::kLeftPopupText);
}

void ShowGain(const Sprite* icon, float amount) {
    PopupTextManager::Instance()->itemObtainPopup->AddNotify(icon, amount);
}

void ShowGain(MoneyType currency, float amount) {
    PopupTextManager::Instance()->itemObtainPopup->AddNotify(currency, amount);
}

}  // namespace varuk
