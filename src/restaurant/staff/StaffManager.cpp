/*
 * Keeps the list of staff members and is the place where they are hired, locked, saved and loaded.
 * A call finds its entry by ID, checks it and leaves the work to the entry's StaffBaseClass;
 * starting or ending a shift and the buff go to hired members only. After a load, ApplySaved fills
 * in the values before LoadStaff switches anyone on. The buff flag kept here is read by the staff
 * themselves for speed, durations and pace.
 */
#include "restaurant/staff/StaffManager.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"

namespace varuk {

void StaffManager::StaffContainer::Describe(Type<StaffContainer>& type) {
    type.Field("staffID", &StaffContainer::staffID).Required();
    type.Field("staffType", &StaffContainer::staffType);
    type.Field("staffNPC", &StaffContainer::staffNPC).Required();
    type.Field("isUnlocked", &StaffContainer::isUnlocked);
    type.Field("questIDToUnlock", &StaffContainer::questIDToUnlock);
    type.Field("showInUi", &StaffContainer::showInUi);
}

void StaffManager::Describe(Type<StaffManager>& type) {
    type.Field("staffList", &StaffManager::staffList);
    type.State("isStaffBuffActive", &StaffManager::isStaffBuffActive);
    type.Operation("ActivateStafBuff", &StaffManager::ActivateStafBuff);
}
VARUK_REGISTER(StaffManager);

void StaffManager::Validate(Validation& validation) const {
    for (std::size_t i = 0; i < staffList.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            validation.Require(staffList[i].staffID != staffList[j].staffID,
                               "two staff members share an ID: only the first would be saved");
}

// The pointer leads into staffList and holds only while the list is not resized. The first entry
// with the ID wins.
StaffManager::StaffContainer* StaffManager::Find(const std::string& staffID) {
    const auto found = std::ranges::find(staffList, staffID, &StaffContainer::staffID);
    return found == staffList.end() ? nullptr : &*found;
}

const StaffManager::StaffContainer* StaffManager::GetStaffContainer(const std::string& staffID) const {
    const auto found = std::ranges::find(staffList, staffID, &StaffContainer::staffID);
    return found == staffList.end() ? nullptr : &*found;
}

Handle<StaffBaseClass> StaffManager::GetStaff(const std::string& staffID) const {
    const StaffContainer* entry = GetStaffContainer(staffID);
    return entry ? entry->staffNPC : nullptr;
}

// Writes a record for every entry, hired or not. An entry without a staff object keeps the
// record's defaults for days, level and the two flags.
std::vector<StaffSaveData> StaffManager::SaveStaff() const {
    std::vector<StaffSaveData> records;
    for (const StaffContainer& entry : staffList) {
        StaffSaveData record{.staffID = entry.staffID, .isUnlocked = entry.isUnlocked};
        if (const auto& staff = entry.staffNPC) {
            record.remainingDur = staff->staffRemainingDur;
            record.basicUpgradeLvl = staff->currBasicUpgradeLvl;
            record.isUpgraded = staff->isUpgraded;
            record.isAutoPay = staff->isAutoPay;
        }
        records.push_back(record);
    }
    return records;
}

// Runs in two passes, so that all records are in place before anyone starts: Init reads the loaded
// level, and an unlock in the second pass triggers a save. Records whose ID is not in the list are
// skipped.
void StaffManager::LoadStaff(const std::vector<StaffSaveData>& records) {
    for (const StaffSaveData& record : records) {
        StaffContainer* entry = Find(record.staffID);
        if (!entry) continue;
        entry->isUnlocked = record.isUnlocked;
        if (entry->staffNPC)
            entry->staffNPC->ApplySaved(record.remainingDur, record.basicUpgradeLvl, record.isUpgraded,
                                        record.isAutoPay);
    }
    const auto progress = ProgressRole::Holder();
    // Walks a copy, because UnlockStaff raises an event whose listeners could change the list.
    // UnlockStaff looks up the real entry by ID, so its change still lands in staffList.
    for (const StaffContainer& entry : std::vector(staffList)) {
        if (entry.staffNPC) entry.staffNPC->LoadStaff(entry.isUnlocked);
        // Catches up on a quest whose reward was claimed while the helper still counts as locked.
        // Such a hire skips the requirements and starts with 3 paid days.
        if (!entry.isUnlocked && !entry.questIDToUnlock.empty() && progress &&
            progress->IsCompletedQuestClaimed(entry.questIDToUnlock))
            UnlockStaff(entry.staffID, true, true);
    }
}

// Does nothing for an unknown ID, a member already hired or an entry without a staff object, so a
// repeated call has no further effect. Bypassing the requirements also leaves out the purchase
// sound.
void StaffManager::UnlockStaff(const std::string& staffID, bool resetStaffDuration,
                               bool bypassUnlockReqCheck) {
    StaffContainer* entry = Find(staffID);
    if (!entry || entry->isUnlocked || !entry->staffNPC) return;
    if (!bypassUnlockReqCheck && !entry->staffNPC->IsAllUnlockRequirementFulfilled()) return;
    entry->staffNPC->UnlockStaff(resetStaffDuration);
    // Must be set before the save and the event: the record takes its value from here, and a
    // listener that asks IsStaffUnlocked should hear true.
    entry->isUnlocked = true;
    if (const auto game = GameManager::Existing())
        game->ReduceCurrency(MoneyType::Kp, entry->staffNPC->unlockPrice);
    if (!bypassUnlockReqCheck) PlaySFX("Buy");
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true});
    OnStaffUnlocked.Raise(staffID);
}

// The paid days and the level stay on the staff object, so a later UnlockStaff without a reset
// carries on with them.
void StaffManager::LockStaff(const std::string& staffID) {
    StaffContainer* entry = Find(staffID);
    if (!entry || !entry->isUnlocked) return;
    if (entry->staffNPC) entry->staffNPC->GetObject().SetActive(false);
    entry->isUnlocked = false;
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true});
}

// An unknown ID ends up as a null pointer, which the overload below ignores.
void StaffManager::BasicUpgradeStaff(const std::string& staffID) {
    BasicUpgradeStaff(GetStaff(staffID).Get());
}

void StaffManager::BasicUpgradeStaff(StaffBaseClass* staff) {
    if (staff) staff->BuyUpgrade();
}

void StaffManager::SpecialUpgradeStaff(const std::string& staffID) {
    SpeicalUpgradeStaff(GetStaff(staffID).Get());
}

void StaffManager::SpeicalUpgradeStaff(StaffBaseClass* staff) {
    if (staff) staff->BuySpecialUpgrade();
}

bool StaffManager::IsStaffUnlocked(const std::string& staffID) const {
    const StaffContainer* entry = GetStaffContainer(staffID);
    return entry && entry->isUnlocked;
}

// Answers for the first entry of that type in list order.
bool StaffManager::IsStaffUnlocked(StaffTypeEnum type) const {
    const auto found = std::ranges::find(staffList, type, &StaffContainer::staffType);
    return found != staffList.end() && found->isUnlocked;
}

// The test of staff inside the lambda keeps a null argument from matching an entry whose staff
// object is missing.
bool StaffManager::IsStaffUnlocked(const StaffBaseClass* staff) const {
    const auto found = std::ranges::find_if(
        staffList, [staff](const StaffContainer& entry) { return staff && entry.staffNPC.Get() == staff; });
    return found != staffList.end() && found->isUnlocked;
}

bool StaffManager::IsAnyStaffUnlocked() const {
    return std::ranges::any_of(staffList, &StaffContainer::isUnlocked);
}

void StaffManager::StartShiftAllStaff() {
    for (const StaffContainer& entry : std::vector(staffList))
        if (entry.isUnlocked && entry.staffNPC) entry.staffNPC->StartShift();
}

void StaffManager::EndShiftAllStaff() {
    // Cleared before the calls, so that anything EndShift computes already runs without the buff.
    // The animator's pace follows at the next StartShift.
    isStaffBuffActive = false;
    for (const StaffContainer& entry : std::vector(staffList))
        if (entry.isUnlocked && entry.staffNPC) entry.staffNPC->EndShift();
}

// A second call during the same shift changes nothing, as the buff does not stack. The flag is set
// before the loop because RecalculateBasicUpgradeStat reads it.
void StaffManager::ActivateStafBuff() {
    if (isStaffBuffActive) return;
    isStaffBuffActive = true;
    for (const StaffContainer& entry : std::vector(staffList))
        if (entry.isUnlocked && entry.staffNPC) entry.staffNPC->RecalculateBasicUpgradeStat();
}

}  // namespace varuk
