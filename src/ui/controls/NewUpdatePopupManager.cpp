/*
 * Shows a dot until the notes of the running version have been opened. Versions already seen are
 * strings in the offline save: Initialize looks the current one up, and a click adds it, saves and
 * hides the dot. Nothing in this class calls Initialize, so its owner must.
 */
#include "ui/controls/NewUpdatePopupManager.h"

#include <algorithm>

#include "core/save/OfflineDataManager.h"
#include "engine/platform/Host.h"

namespace varuk {

void NewUpdatePopupManager::Describe(Type<NewUpdatePopupManager>& type) {
    type.Field("redIndicator", &NewUpdatePopupManager::redIndicator).Required();
    type.Field("anim", &NewUpdatePopupManager::anim);
    type.Operation("OnClickOpenPatchNotes", &NewUpdatePopupManager::OnClickOpenPatchNotes);
}
VARUK_REGISTER(NewUpdatePopupManager);

bool NewUpdatePopupManager::Initialize() {
    const bool isNew = GetObject().IsActive() && !HasSeenNotes();
    ShowDot(isNew);
    return isNew;
}

void NewUpdatePopupManager::OnClickOpenPatchNotes() {
    // Keeps a second click from adding a duplicate and saving again.
    if (HasSeenNotes()) return;
    OfflineDataManager& data = *OfflineDataManager::Instance();
    data.newUpdatePopupList.push_back(GetJoinedCurrVer());
    // The menu saves nothing by itself, and quitting from it would bring the dot back.
    data.SaveAllData();
    ShowDot(false);
}

std::string NewUpdatePopupManager::GetJoinedCurrVer() {
    const std::string version = Host::Version();
    // Cuts at the second dot: "1.4.2" gives "1.4". With fewer than two dots the outer find returns
    // npos and the whole text stays.
    return version.substr(0, version.find('.', version.find('.') + 1));
}

bool NewUpdatePopupManager::HasSeenNotes() {
    return std::ranges::count(OfflineDataManager::Instance()->newUpdatePopupList, GetJoinedCurrVer()) > 0;
}

void NewUpdatePopupManager::ShowDot(bool shown) {
    redIndicator->SetActive(shown);
    if (anim) anim->SetEnabled(shown);
}

}  // namespace varuk
