#pragma once

#include <string>
#include <vector>

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "engine/scene/Event.h"
#include "restaurant/staff/StaffBaseClass.h"

namespace varuk {

/// The stall's roster: who can be hired, who is, and the day's staff buff. Kitchen objects that make work
/// find the hired staff of a kind through it.
class StaffManager : public SceneInstance<StaffManager> {
public:
    /// One member of the roster, in the order of the staff screen and of the save.
    struct StaffContainer {
        static void Describe(Type<StaffContainer>& type);

        std::string staffID;
        StaffTypeEnum staffType = StaffTypeEnum::Cook;
        Handle<StaffBaseClass> staffNPC;
        bool isUnlocked = false;
        /// Claiming this quest hires without the requirements.
        std::string questIDToUnlock;
        bool showInUi = true;
    };

    static void Describe(Type<StaffManager>& type);

    std::vector<StaffSaveData> SaveStaff() const;
    void LoadStaff(const std::vector<StaffSaveData>& records);

    void UnlockStaff(const std::string& staffID, bool resetStaffDuration, bool bypassUnlockReqCheck);
    void LockStaff(const std::string& staffID);
    void BasicUpgradeStaff(const std::string& staffID);
    void BasicUpgradeStaff(StaffBaseClass* staff);
    void SpecialUpgradeStaff(const std::string& staffID);
    void SpeicalUpgradeStaff(StaffBaseClass* staff);

    bool IsStaffUnlocked(const std::string& staffID) const;
    bool IsStaffUnlocked(StaffTypeEnum type) const;
    bool IsStaffUnlocked(const StaffBaseClass* staff) const;
    bool IsAnyStaffUnlocked() const;
    void CheckAchievementUnlockAllStaff() {}

    Handle<StaffBaseClass> GetStaff(const std::string& staffID) const;
    const StaffContainer* GetStaffContainer(const std::string& staffID) const;
    const std::vector<StaffContainer>& StaffList() const { return staffList; }

    /// The first of that kind and type, hired or not.
    template <class T>
    Handle<T> GetStaff(StaffTypeEnum type) const {
        for (const StaffContainer& entry : staffList)
            if (const auto staff = As<T>(entry); staff && entry.staffType == type) return staff;
        return nullptr;
    }
    template <class T>
    Handle<T> GetStaff(const std::string& staffID) const {
        for (const StaffContainer& entry : staffList)
            if (const auto staff = As<T>(entry); staff && entry.staffID == staffID) return staff;
        return nullptr;
    }
    template <class T>
    std::vector<Handle<T>> GetStaffList(StaffTypeEnum type) const {
        std::vector<Handle<T>> found;
        for (const StaffContainer& entry : staffList)
            if (const auto staff = As<T>(entry); staff && entry.staffType == type) found.push_back(staff);
        return found;
    }
    /// The first of that kind and type decides: it when hired, else none.
    template <class T>
    Handle<T> GetUnlockedStaff(StaffTypeEnum type) const {
        for (const StaffContainer& entry : staffList)
            if (const auto staff = As<T>(entry); staff && entry.staffType == type)
                return entry.isUnlocked ? staff : nullptr;
        return nullptr;
    }
    template <class T>
    Handle<T> GetUnlockedStaff(const std::string& staffID) const {
        for (const StaffContainer& entry : staffList)
            if (const auto staff = As<T>(entry); staff && entry.staffID == staffID)
                return entry.isUnlocked ? staff : nullptr;
        return nullptr;
    }
    template <class T>
    std::vector<Handle<T>> GetUnlockedStaffList(StaffTypeEnum type) const {
        std::vector<Handle<T>> found;
        for (const StaffContainer& entry : staffList)
            if (const auto staff = As<T>(entry); staff && entry.isUnlocked && entry.staffType == type)
                found.push_back(staff);
        return found;
    }

    /// The day's settlement of every hired staff member.
    void StartShiftAllStaff();
    /// Ends the buff and takes every hired staff member off its work.
    void EndShiftAllStaff();
    /// Twice the pace until the next day.
    void ActivateStafBuff();

    Event<const std::string&> OnStaffUnlocked;
    bool isStaffBuffActive = false;

private:
    void Validate(Validation& validation) const override;

    template <class T>
    static Handle<T> As(const StaffContainer& entry) {
        return entry.staffNPC ? Handle<T>(dynamic_cast<T*>(entry.staffNPC.Get())) : nullptr;
    }
    StaffContainer* Find(const std::string& staffID);

    std::vector<StaffContainer> staffList;
};

/// Hands a piece of work to the hired staff of a kind, in roster order, until one takes it.
template <class T, class Check>
bool AskHiredStaff(StaffTypeEnum type, Check check) {
    const auto manager = StaffManager::Existing();
    if (!manager) return false;
    for (const Handle<T>& staff : manager->template GetUnlockedStaffList<T>(type))
        if (staff && check(*staff)) return true;
    return false;
}

/// The first hired staff member of a kind, as the roster decides; none without a roster.
template <class T>
Handle<T> FirstHiredStaff(StaffTypeEnum type) {
    const auto manager = StaffManager::Existing();
    return manager ? manager->template GetUnlockedStaff<T>(type) : nullptr;
}

}  // namespace varuk
