/*
 * Keeps a copy of the save as a JSON file in the preferences folder and, on loading, chooses
 * between it and the copy held under a preferences key. The comparison parses both just to decide,
 * then the file's load path reads the file again and falls back to the preferences copy if that
 * fails. The online check stands apart from this.
 */
#include "core/save/OfflineDataManager.h"
#include "core/save/SaveJson.h"
#include "engine/Engine.h"
#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/notices/Notices.h"

namespace varuk {
namespace {

constexpr const char* kFileName = "save-copy.json";

/// Empty when there is none.
std::string ReadFileCopy() {
    Folder& folder = The<Preferences>().GetFolder();
    return folder.Has(kFileName) ? folder.Read(kFileName) : "";
}

}  // namespace

void OfflineDataManager::SaveDesktopFileCopy(const PlayerData_Storage& record) {
    The<Preferences>().GetFolder().Replace(kFileName, ToLocalJson(record));
}

void OfflineDataManager::LoadDesktopFileCopy() {
    const std::string json = ReadFileCopy();
    if (LoadOfflineJsonData(json)) return;
    // An absent file reads as empty text and falls back quietly; the warning is for text that was
    // there but did not load.
    if (!json.empty()) Log::Warning("ERROR PARSE JSON, LOAD PREFERENCE COPY in place of {}", kFileName);
    LoadLocalSaveOffline();
}

void OfflineDataManager::CompareAndLoadLocalAndDesktopFileCopy() {
    const auto local = ParseLocalJson(The<Preferences>().GetString(kLocalDataKey));
    const auto file = ParseLocalJson(ReadFileCopy());
    // The file must be strictly ahead: 120 XP against 100 loads the file, 100 against 100 the
    // local copy. If neither parses, the local path is taken.
    const bool isFileAhead = file && (!local || file->totalLevelXP > local->totalLevelXP);
    isFileAhead ? LoadDesktopFileCopy() : LoadLocalSaveOffline();
}

bool OfflineDataManager::CheckForInternet(NoInternetPopUp popUpTypeOnFail,
                                          const std::string& noInternetPopUpTextStringID,
                                          const std::function<void()>& onSuccess,
                                          const std::function<void()>& onNoInternet) {
    // The answer comes at once, so there is no wait to hide behind the loader.
    if (The<Host>().IsOnline()) {
        if (onSuccess) onSuccess();
        return true;
    }
    // Runs before any notice is shown.
    if (onNoInternet) onNoInternet();
    if (popUpTypeOnFail == NoInternetPopUp::Window) {
        UIUtilityManager::Instance()->ShowMessage(PopUpWindowTypeEnum::Notice, noInternetPopUpTextStringID);
    } else if (popUpTypeOnFail == NoInternetPopUp::Text) {
        ShowLeftText(noInternetPopUpTextStringID);
    }
    return false;
}

}  // namespace varuk
