#pragma once

#include <string>
#include <vector>

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/scene/Component.h"
#include "quests/npc/NPCMover.h"

namespace varuk {

class AudioSource;
class BuildItem;
class FoodAssemblingTable;
class NavAgent;
class NPCAnimationEvent;
class NPCAnimatorControllerScript;
class Sprite;

enum class StaffTypeEnum { Cook, Platter, Server, Sambal };
enum class StaffUnlockRequirementTypeEnum { BusinessRank, UnlockMejaUlek };
enum class StaffSpecialUpgradeRequirementTypeEnum { ComingSoon };

/// Who a staff member is on the staff screen: a name and a portrait.
struct StaffIconData {
    static void Describe(Type<StaffIconData>& type);

    std::string nameStringId;
    const Sprite* portrait = nullptr;
};

/// One condition of hiring.
struct StaffUnlockReqContainer {
    static void Describe(Type<StaffUnlockReqContainer>& type);

    /// "coming-soon" for a rank above the highest there is.
    std::string DescStringId() const;

    StaffUnlockRequirementTypeEnum type = StaffUnlockRequirementTypeEnum::BusinessRank;
    float valueNeeded = 0;
    std::string descStringId;
};

/// One level of the basic upgrade: how fast the staff member works, in percent of the normal pace.
struct StaffBasicUpgradeContainer {
    static void Describe(Type<StaffBasicUpgradeContainer>& type);

    float statValueMultiplier = 100;
    /// What reaching this level costs, in Kp.
    float price = 0;
    /// Its "{value}" shows the multiplier.
    std::string descStringId;
};

struct StaffSpecialUpgradeReqContainer {
    static void Describe(Type<StaffSpecialUpgradeReqContainer>& type);

    StaffSpecialUpgradeRequirementTypeEnum type = StaffSpecialUpgradeRequirementTypeEnum::ComingSoon;
    float valueNeeded = 0;
    std::string descStringId;
};

/// What every kind of hired help shares: hiring, the paid days and their daily settlement, automatic payment,
/// the basic and special upgrades, walking over the navigation mesh, and the copies of what it carries.
///
/// The paid-days counter runs from 30 down to -3: at 0 or more the staff member works, below 0 it stands at
/// its strike spot, and at -3 the counter stops.
class StaffBaseClass : public Component {
public:
    using ImpliedBase = StaffBaseClass;

    static void Describe(Type<StaffBaseClass>& type);

    static constexpr int DUR_WHEN_UNLOCKED = 3;
    static constexpr int STAFF_MAXIMUM_DURATION = 30;
    static constexpr int NOT_PAID_DAY_DEMO_THRESHOLD = 3;
    static constexpr float CONTINOUS_SET_DEST_DELAY = 0.5f;
    static constexpr float DIST_TO_TARGET = 0.5f;
    static constexpr float TWEEN_TO_IDLE_POS_DUR = 0.25f;

    const StaffIconData& NpcIcon() const { return npcIcon; }
    /// Doubled under the staff buff.
    float WalkSpeed() const;
    float RunSpeed() const;

    virtual void Init();
    virtual void InitFSM() {}
    /// The copy of an item in its hands; none when they are empty.
    virtual Handle<Object> CarriedObject() const { return nullptr; }
    bool IsCarrying() const { return static_cast<bool>(CarriedObject()); }
    void LoadStaff(bool isUnlocked);
    void UnlockStaff(bool resetStaffDuration);
    /// Buys days of work at the daily wage, up to 30 in all.
    virtual void PayStaffAddDuration(int dur, bool usePopupMaxed);
    /// The day's settlement, at each next day.
    virtual void StartShift();
    virtual void EndShift();
    bool IsAllUnlockRequirementFulfilled() const;
    std::vector<bool> UnlockRequirementFulfilledList() const;
    /// The pace of the work motions, and each kind's durations.
    virtual void RecalculateBasicUpgradeStat();
    bool BuyUpgrade();
    bool IsAllSpecialUpgradeRequirementFulfilled() const;
    std::vector<bool> SpecialUpgradeRequirementFulfilledList() const;
    void BuySpecialUpgrade();

    bool IsDemo() const { return staffRemainingDur <= -NOT_PAID_DAY_DEMO_THRESHOLD; }
    bool IsMaxUpgraded() const;
    /// The level now; a level beyond the table counts as the last one.
    const StaffBasicUpgradeContainer& GetCurrUpgrade() const;
    const StaffBasicUpgradeContainer* GetNextUpgrade() const;
    /// What one day costs after the skill tree's cut.
    float DailyWage() const;
    /// A base duration at the current level's pace and the buff.
    float Duration(float baseSeconds) const;

    void SetDestinationToTarget(Handle<Object> target, bool isRunning, bool isRandomAnim,
                                int notRandomAnimType);
    void SnapToPosition(const Object& position, float customDur = -1);
    void RotateToFaceDirection(const Object& positionToFace);
    void TeleportToPos(const Object& position);
    void StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType);
    void PlayAudio(const std::string& audioName, bool playOneShot, bool isLooping);
    void StopAudio();

    /// The saved values; a level outside the table is taken to its nearest end.
    void ApplySaved(int remainingDur, int basicUpgradeLvl, bool upgraded, bool autoPay);

    std::string staffDescStringID;
    float unlockPrice = 0;
    std::vector<StaffUnlockReqContainer> unlockRequirements;
    int staffRemainingDur = 0;
    float staffPayPrice = 5;
    std::string basicUpgradeDescStringId;
    std::vector<StaffBasicUpgradeContainer> basicUpgradeLevels;
    int currBasicUpgradeLvl = 0;
    int upgradePrice = 0;
    std::string upgradeDescStringId;
    std::vector<StaffSpecialUpgradeReqContainer> upgradeRequirements;
    bool isUpgraded = false;
    bool isAutoPay = false;

protected:
    void OnCreate() override;
    void Validate(Validation& validation) const override;

    /// Horizontal distance to a place.
    float FlatDistanceTo(const Object& place) const;
    /// Walks to a place, with the arms of a walk variant of the body's graph (0: swinging free).
    void WalkTo(const Handle<Object>& place, int variant = 0);
    /// Within reach of the place, horizontally: snaps onto it, stands, and tells true.
    bool ArriveAt(const Handle<Object>& place);
    /// Stands at the day's first place: the strike spot while unpaid, else the idle place.
    void StandAtPost(bool onStrike);
    /// Plays a work motion of the body's graph, or ends it.
    void Work(int motion);
    void StopWorking();
    /// The kitchen's table now: an upgrade puts another in place of the old.
    Handle<FoodAssemblingTable> AssemblingTable();
    /// Shows a copy of the item in a hand: on the staff layer, frozen, not to be picked up.
    Handle<Object> MakeHeldCopy(const BuildItem& item, const std::string& properties, Object& anchor);
    /// The two ways in which every kind stands still at a day's start or after loading: on strike below 0.
    bool ShouldStrike() const { return staffRemainingDur < 0; }
    void SetDemoObjects(bool on) const { activeDuringDemoState.ActivateDeactivateObjects(on); }

    StaffIconData npcIcon;
    Handle<Object> idlePos;
    Handle<Object> offMapPos;
    Handle<Object> demoPos;
    ObjectsToActivateDeactivate activeDuringDemoState;
    float walkSpeed = 1.75f;
    float runSpeed = 3;

    Handle<NPCAnimatorControllerScript> _anim;
    Handle<AudioSource> _audioSource;
    Handle<NavAgent> _nmAgent;
    NPCMover mover;
    Handle<NPCAnimationEvent> _animEvent;

private:
    Handle<FoodAssemblingTable> _assemblingTable;
};

/// Shows objects once a given staff member has been hired.
class StaffUnlockedObjectActivator : public Component {
public:
    static void Describe(Type<StaffUnlockedObjectActivator>& type);

    void Init();
    void StaffUnlockedListener(const std::string& id);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine WaitForSave();

    std::string staffId;
    ObjectsToActivateDeactivate objects;
};

}  // namespace varuk
