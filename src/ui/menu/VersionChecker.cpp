/*
 * Turns dotted versions into plain numbers to compare them, and shows an alert that quits the game
 * when the save's version is above the running one. A version that can't be read as a number is
 * logged, and the game goes on.
 */
#include "ui/menu/VersionChecker.h"

#include <charconv>

#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/platform/Host.h"
#include "engine/widgets/TextLabel.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {

VARUK_REGISTER(VersionChecker);

std::optional<int> VersionChecker::VersionNumber(std::string_view version) {
    std::string digits;
    for (std::size_t start = 0; start <= version.size();) {
        const std::size_t end = std::min(version.find('.', start), version.size());
        // Padding each part to three digits makes the numbers sort as the parts do: 1.10 gives
        // 1010, above the 1009 of 1.9.
        digits += fmt::format("{:0>3}", version.substr(start, end - start));
        start = end + 1;
    }
    int number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc{} && *stop == '\0' ? std::optional(number) : std::nullopt;
}

bool VersionChecker::IsNewer(std::string_view version) {
    const std::optional<int> running = VersionNumber(Host::Version());
    // An empty optional ranks below every number. That settles an unreadable `version`, but an
    // unreadable running one has to be ruled out first.
    return running && VersionNumber(version) > running;
}

void VersionChecker::Initialize() {
    const std::string& savedVersion = OfflineDataManager::Instance()->lastSavedVersion;
    if (savedVersion.empty()) return;
    if (!VersionNumber(savedVersion)) return Log::Error("!!LAST VERSION NUMBER INCLUDES NON NUMBERS!!");
    if (!VersionNumber(Host::Version())) return Log::Error("!!CURR VERSION NUMBER INCLUDES NON NUMBERS!!");
    if (!IsNewer(savedVersion)) return;

    UIUtilityManager::Instance()->ShowMessage(
        PopUpWindowTypeEnum::Alert, "current-version-smaller-than-last-saved-version-popup",
        {.onOk = [] { The<Host>().Quit(); }, .lockInputAndPauseGame = true});
}

void VersionTextScript::Describe(Type<VersionTextScript>& type) {
    type.Field("text", &VersionTextScript::text);
}
VARUK_REGISTER(VersionTextScript);

void VersionTextScript::OnStart() {
    if (!text) text = Get<TextLabel>();
    text->SetText("v" + Host::Version());
}

}  // namespace varuk
