/*
 * Keeps lists of saved entries that are looked up by a string ID, with one entry written per ID.
 * The templates do the searching and replacing, and a pointer to member tells them which field is
 * the key. Saving either moves an entry to the end of its list or changes it in place, and loading
 * returns a copy or a stated default. Searches are linear.
 */
#include "core/save/LiveData.h"

#include <algorithm>

namespace varuk {
namespace {

// Null when nothing matches. The pointer goes into the vector, so it must be used before the list
// changes.
template <class T>
const T* FindEntry(const std::vector<T>& list, std::string T::*key, std::string_view id) {
    const auto found = std::ranges::find(list, id, key);
    return found == list.end() ? nullptr : &*found;
}

// Erases the first entry with the same key, then appends the new one: putting a into a, b, c gives
// b, c, a. Taking the entry by value keeps it intact while the erasure shifts the list.
template <class T>
void PutLast(std::vector<T>& list, std::string T::*key, T entry) {
    if (const auto old = std::ranges::find(list, entry.*key, key); old != list.end()) list.erase(old);
    list.push_back(std::move(entry));
}

// Overwrites the first match where it stands, so putting b into a, b, c keeps that order. An
// unknown key gets a new entry at the end, which is then filled by the same assignment.
template <class T>
void PutInPlace(std::vector<T>& list, std::string T::*key, T entry) {
    const auto old = std::ranges::find(list, entry.*key, key);
    (old == list.end() ? list.emplace_back() : *old) = std::move(entry);
}

}  // namespace

bool LiveData::HasMarker(std::string_view marker) const {
    return std::ranges::count(genericSavedStringList, marker) > 0;
}

void LiveData::SetMarker(const std::string& marker, bool present) {
    // Removes every equal string, so duplicates that came in with a loaded list go too.
    if (!present) std::erase(genericSavedStringList, marker);
    if (present && !HasMarker(marker)) genericSavedStringList.push_back(marker);
}

void LiveData::SaveGenericFloatWithId(const std::string& id, float value) {
    if (!id.empty()) PutLast(genericFloatWithIdList, &GenericFloatWithIdSaveData::floatId, {id, value});
}

void LiveData::SaveListItemGround(const std::string& sceneName,
                                  std::vector<ItemGroundedWithPropertiesSaveData> groundItems) {
    if (sceneName.empty()) return;
    PutLast(groundItemsList, &ItemGroundedWithSceneName::sceneName, {sceneName, std::move(groundItems)});
}

void LiveData::SaveChest(const std::vector<ChestSaveData>& chestList) {
    // Chests that are not in the argument keep their entries. If an ID occurs twice in it, the
    // later one stays.
    for (const ChestSaveData& chest : chestList) PutLast(chestDataList, &ChestSaveData::ChestID, chest);
}

void LiveData::SavePaintableSurfaceData(const std::vector<PaintableSurfaceSaveData>& dataList) {
    for (const PaintableSurfaceSaveData& surface : dataList) {
        PutLast(paintableSurfaceDataList, &PaintableSurfaceSaveData::surfaceID, surface);
    }
}

void LiveData::SaveDemolishObject(const std::string& id, int currHit) {
    PutInPlace(demolishObjectList, &DemolishObjectSaveData::objectID, {id, currHit});
}

void LiveData::SaveGenericThrowableSystem(const std::string& id, std::vector<int> itemThrown) {
    PutInPlace(genericThrowableSystemList, &GenericThrowableSystemSaveData::throwableSystemID,
               {id, std::move(itemThrown)});
}

float LiveData::LoadGenericFloatWithId(std::string_view id) const {
    const auto* entry = FindEntry(genericFloatWithIdList, &GenericFloatWithIdSaveData::floatId, id);
    // An empty ID gives -1 even if the list holds such an entry, matching the save, which ignores
    // empty IDs. A stored -1 looks the same as a missing entry.
    return entry && !id.empty() ? entry->floatValue : -1;
}

std::vector<ItemGroundedWithPropertiesSaveData> LiveData::GetListItemGroundThisScene(
    std::string_view sceneName) const {
    const auto* entry = FindEntry(groundItemsList, &ItemGroundedWithSceneName::sceneName, sceneName);
    // A scene that was never saved gives the same empty list as one saved without items.
    if (!entry) return {};
    return entry->groundItemList;
}

int LiveData::LoadDemolishObject(std::string_view id) const {
    const auto* entry = FindEntry(demolishObjectList, &DemolishObjectSaveData::objectID, id);
    return entry ? entry->currHit : 0;
}

std::optional<std::vector<int>> LiveData::LoadGenericThrowableSystem(std::string_view id) const {
    const auto* entry =
        FindEntry(genericThrowableSystemList, &GenericThrowableSystemSaveData::throwableSystemID, id);
    // Unlike an empty list, this tells the caller that nothing was saved under the ID.
    if (!entry) return std::nullopt;
    return entry->requiredItemsThrownAmount;
}

bool LiveData::IsRedeemCodeRewardIdExists(std::string_view rewardID) const {
    return std::ranges::count(redeemedCodesList, rewardID) > 0;
}

}  // namespace varuk
