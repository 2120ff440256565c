/*
 * Takes a hired helper from hiring to its daily work: loading or hiring switches the object on and
 * runs Init, each day's start settles the wage, and purchases raise the upgrade level. Walking
 * speed follows the manager's buff flag, while work durations and the animator's pace follow both
 * that flag and the upgrade level. Subclasses build their states from the small steps for walking,
 * arriving, working and carrying, which leave the movement itself to NPCMover. A second component
 * shows or hides scene objects depending on whether one given helper is hired.
 */
#include "restaurant/staff/StaffBaseClass.h"

#include <algorithm>

#include "business/rank/BusinessTierSystem.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/widgets/Sprite.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/staff/StaffManager.h"
#include "ui/notices/Notices.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

/// Avoidance priorities run from 0 to 98, so that someone always makes way.
constexpr int kPriorities = 99;
/// What staff carry: no look ray hits it, and nothing pushes it.
constexpr Layer kStaffHeldLayer{23};

// Reads the flag afresh on each call, so speeds and durations change as soon as it does. Without a
// manager there is no buff.
bool BuffOn() {
    const auto manager = StaffManager::Existing();
    return manager && manager->isStaffBuffActive;
}

// Without a game manager the payment counts as failed, so callers treat it like a lack of money.
bool PayKp(float amount) {
    const auto game = GameManager::Existing();
    return game && game->ReduceCurrency(MoneyType::Kp, amount);
}

void Notify(std::string_view textID) {
    ShowNotice(textID, {.bypassStopNotify = true});
}

}  // namespace

void StaffIconData::Describe(Type<StaffIconData>& type) {
    type.Field("nameStringId", &StaffIconData::nameStringId);
    type.Field("portrait", &StaffIconData::portrait);
}

void StaffUnlockReqContainer::Describe(Type<StaffUnlockReqContainer>& type) {
    type.Field("type", &StaffUnlockReqContainer::type);
    type.Field("valueNeeded", &StaffUnlockReqContainer::valueNeeded);
    type.Field("descStringId", &StaffUnlockReqContainer::descStringId);
}

// A rank above maxTier cannot be reached, so its own text gives way: with maxTier 10, a need of 11
// yields "coming-soon" and a need of 10 keeps descStringId. Without a rank system the
// requirement's own text is used.
std::string StaffUnlockReqContainer::DescStringId() const {
    const auto rank = BusinessTierSystem::Existing();
    if (type == StaffUnlockRequirementTypeEnum::BusinessRank && rank &&
        valueNeeded > static_cast<float>(rank->maxTier))
        return "coming-soon";
    return descStringId;
}

void StaffBasicUpgradeContainer::Describe(Type<StaffBasicUpgradeContainer>& type) {
    type.Field("statValueMultiplier", &StaffBasicUpgradeContainer::statValueMultiplier);
    type.Field("price", &StaffBasicUpgradeContainer::price);
    type.Field("descStringId", &StaffBasicUpgradeContainer::descStringId);
}

void StaffSpecialUpgradeReqContainer::Describe(Type<StaffSpecialUpgradeReqContainer>& type) {
    type.Field("type", &StaffSpecialUpgradeReqContainer::type);
    type.Field("valueNeeded", &StaffSpecialUpgradeReqContainer::valueNeeded);
    type.Field("descStringId", &StaffSpecialUpgradeReqContainer::descStringId);
}

void StaffBaseClass::Describe(Type<StaffBaseClass>& type) {
    using Self = StaffBaseClass;
    type.Field("npcIcon", &Self::npcIcon);
    type.Field("staffDescStringID", &Self::staffDescStringID);
    type.Field("unlockPrice", &Self::unlockPrice);
    type.Field("unlockRequirements", &Self::unlockRequirements);
    type.Field("staffRemainingDur", &Self::staffRemainingDur);
    type.Field("staffPayPrice", &Self::staffPayPrice);
    type.Field("idlePos", &Self::idlePos).Required();
    type.Field("offMapPos", &Self::offMapPos).Required();
    type.Field("demoPos", &Self::demoPos).Required();
    type.Field("activeDuringDemoState", &Self::activeDuringDemoState);
    type.Field("walkSpeed", &Self::walkSpeed);
    type.Field("runSpeed", &Self::runSpeed);
    type.Field("basicUpgradeDescStringId", &Self::basicUpgradeDescStringId);
    type.Field("basicUpgradeLevels", &Self::basicUpgradeLevels);
    type.Field("currBasicUpgradeLvl", &Self::currBasicUpgradeLvl);
    type.Field("upgradePrice", &Self::upgradePrice);
    type.Field("upgradeDescStringId", &Self::upgradeDescStringId);
    type.Field("upgradeRequirements", &Self::upgradeRequirements);
    type.Field("isUpgraded", &Self::isUpgraded);
    type.Field("isAutoPay", &Self::isAutoPay);
    type.Operation("PlayAudio", &Self::PlayAudio);
    type.Operation("StopAudio", &Self::StopAudio);
}
VARUK_REGISTER(StaffBaseClass);

// Level 0 is the state of a new hire, so the table needs that entry. A multiplier of 0 would reach
// the animator as a pace of 0 and halt the work motions; Duration has its own floor,
// RecalculateBasicUpgradeStat has none.
void StaffBaseClass::Validate(Validation& validation) const {
    validation.Require(!basicUpgradeLevels.empty(), "a staff member needs its level 0 at least");
    for (const StaffBasicUpgradeContainer& level : basicUpgradeLevels)
        validation.Require(level.statValueMultiplier > 0, "a level's multiplier must be above 0");
}

void StaffBaseClass::OnCreate() {
    _anim = Get<NPCAnimatorControllerScript>();
    _nmAgent = Get<NavAgent>();
    _audioSource = Get<AudioSource>();
    _animEvent = Get<NPCAnimationEvent>();
    // The animator script and its events may sit on a child of the body, so the children are
    // searched when the object itself has none. The agent and the audio source are looked for on
    // the object only.
    if (!_anim) _anim = GetInChildren<NPCAnimatorControllerScript>();
    if (!_animEvent) _animEvent = GetInChildren<NPCAnimationEvent>();
    if (_nmAgent) {
        _nmAgent->SetAvoidancePriority(Random::Range(0, kPriorities));
        _nmAgent->SetEnabled(false);
    }
    SetDemoObjects(false);
}

float StaffBaseClass::WalkSpeed() const {
    return BuffOn() ? walkSpeed * 2 : walkSpeed;
}

float StaffBaseClass::RunSpeed() const {
    return BuffOn() ? runSpeed * 2 : runSpeed;
}

void StaffBaseClass::Init() {
    InitFSM();
    RecalculateBasicUpgradeStat();
}

// A helper not yet hired is switched off without Init; UnlockStaff runs it when the hire happens.
void StaffBaseClass::LoadStaff(bool isUnlocked) {
    if (isUnlocked) {
        GetObject().SetActive(true);
        Init();
    } else {
        GetObject().SetActive(false);
    }
}

// With the reset, the helper starts on 3 paid days; without it, the counter goes on from where it
// stood. Init comes after the switch-on, in the same order as in LoadStaff.
void StaffBaseClass::UnlockStaff(bool resetStaffDuration) {
    if (resetStaffDuration) staffRemainingDur = DUR_WHEN_UNLOCKED;
    GetObject().SetActive(true);
    Init();
}

// Only stores values and starts nothing, so it has to run before LoadStaff, whose Init reads the
// level.
void StaffBaseClass::ApplySaved(int remainingDur, int basicUpgradeLvl, bool upgraded, bool autoPay) {
    staffRemainingDur = std::clamp(remainingDur, -NOT_PAID_DAY_DEMO_THRESHOLD, STAFF_MAXIMUM_DURATION);
    // For an empty table size - 1 would be -1; raising it to 0 keeps the clamp's upper bound from
    // falling below its lower one, which std::clamp does not allow.
    const int last = std::max(static_cast<int>(basicUpgradeLevels.size()) - 1, 0);
    currBasicUpgradeLvl = std::clamp(basicUpgradeLvl, 0, last);
    isUpgraded = upgraded;
    isAutoPay = autoPay;
}

// The reduction is in percent: a price of 5 with a reduction of 20 gives 5 * 0.8 = 4. Without a
// stall manager the full price holds.
float StaffBaseClass::DailyWage() const {
    const auto stall = RestoVarukTombiManager::Existing();
    const float reduction = stall ? stall->staffPayReduction : 0;
    return staffPayPrice * (1 - reduction / 100);
}

// Refuses at 30 days before any money moves. usePopupMaxed governs the sounds and the notice about
// the maximum; the notice about missing money appears either way.
void StaffBaseClass::PayStaffAddDuration(int dur, bool usePopupMaxed) {
    if (staffRemainingDur >= STAFF_MAXIMUM_DURATION) {
        if (usePopupMaxed) {
            Notify("popup-staff-duration-maxed");
            PlaySFX("Duck Fail");
        }
        return;
    }
    const float price = DailyWage() * static_cast<float>(dur);
    const auto game = GameManager::Existing();
    // The days are added only once the payment has gone through. The sum is capped: 28 days and 3
    // more give 30.
    if (game && game->GetCurrency(MoneyType::Kp) >= price && PayKp(price)) {
        staffRemainingDur = std::min(staffRemainingDur + dur, STAFF_MAXIMUM_DURATION);
        if (usePopupMaxed) PlaySFX("Buy");
        return;
    }
    Notify("popup-no-money");
    if (usePopupMaxed) PlaySFX("Duck Fail");
}

// A day uses up one paid day unless automatic payment covers its wage, in which case the counter
// stays where it is. When that payment fails, automatic payment switches itself off and the day is
// taken from the counter: with 5 days left and no money, 4 remain. At -3 neither a day nor a wage
// is taken.
void StaffBaseClass::StartShift() {
    if (staffRemainingDur > -NOT_PAID_DAY_DEMO_THRESHOLD) {
        if (!isAutoPay) {
            staffRemainingDur -= 1;
        } else if (!PayKp(DailyWage())) {
            isAutoPay = false;
            staffRemainingDur -= 1;
        }
    }
    // The step above ends at -3 at the lowest; this catches a counter that was already below it.
    staffRemainingDur = std::max(staffRemainingDur, -NOT_PAID_DAY_DEMO_THRESHOLD);
    // Ending a shift clears the buff flag without touching the animator, so this is where a buffed
    // pace drops back to that of the level.
    RecalculateBasicUpgradeStat();
}

// Stops tweens still running on the body, so that none goes on moving it after the shift.
void StaffBaseClass::EndShift() {
    Tween::CancelAll(GetObject());
}

// Gives one answer per requirement, in the order of unlockRequirements, so the two lists can be
// read side by side. A missing rank or sambal manager counts as not met.
std::vector<bool> StaffBaseClass::UnlockRequirementFulfilledList() const {
    std::vector<bool> fulfilled;
    for (const StaffUnlockReqContainer& requirement : unlockRequirements) {
        switch (requirement.type) {
            case StaffUnlockRequirementTypeEnum::BusinessRank: {
                const auto rank = BusinessTierSystem::Existing();
                // Ranks are whole numbers, so a fraction is dropped: 3.7 asks for rank 3.
                fulfilled.push_back(rank && rank->IsBusinessRankAchieved(
                                                static_cast<int>(std::floor(requirement.valueNeeded))));
                break;
            }
            case StaffUnlockRequirementTypeEnum::UnlockMejaUlek: {
                const auto sambal = MejaUlekSambalManager::Existing();
                fulfilled.push_back(sambal && sambal->IsUnlock());
                break;
            }
        }
    }
    return fulfilled;
}

// An empty list counts as fulfilled, so a helper without requirements can be hired at once.
bool StaffBaseClass::IsAllUnlockRequirementFulfilled() const {
    return std::ranges::all_of(UnlockRequirementFulfilledList(), [](bool met) { return met; });
}

std::vector<bool> StaffBaseClass::SpecialUpgradeRequirementFulfilledList() const {
    // Nothing yet meets a special requirement: each is still to come.
    return std::vector<bool>(upgradeRequirements.size(), false);
}

// Unlike the hiring check, an empty list counts as not fulfilled here: without the first test,
// all_of would say true for it.
bool StaffBaseClass::IsAllSpecialUpgradeRequirementFulfilled() const {
    const std::vector<bool> fulfilled = SpecialUpgradeRequirementFulfilledList();
    return !fulfilled.empty() && std::ranges::all_of(fulfilled, [](bool met) { return met; });
}

// The size is cast before the subtraction, since an unsigned 0 - 1 would wrap to a huge number.
// With 4 levels the last index is 3; an empty table counts as fully upgraded.
bool StaffBaseClass::IsMaxUpgraded() const {
    return currBasicUpgradeLvl >= static_cast<int>(basicUpgradeLevels.size()) - 1;
}

// With an empty table the default level stands in, whose 100 percent means normal pace. It is
// static because a reference to it is returned.
const StaffBasicUpgradeContainer& StaffBaseClass::GetCurrUpgrade() const {
    static const StaffBasicUpgradeContainer kNormal;
    if (basicUpgradeLevels.empty()) return kNormal;
    const int last = static_cast<int>(basicUpgradeLevels.size()) - 1;
    return basicUpgradeLevels[static_cast<std::size_t>(std::clamp(currBasicUpgradeLvl, 0, last))];
}

// Null at the last level and for a negative level, so the index + 1 below stays inside the table.
// The pointer leads into basicUpgradeLevels and holds only while that vector is unchanged.
const StaffBasicUpgradeContainer* StaffBaseClass::GetNextUpgrade() const {
    if (currBasicUpgradeLvl < 0 || IsMaxUpgraded()) return nullptr;
    return &basicUpgradeLevels[static_cast<std::size_t>(currBasicUpgradeLvl + 1)];
}

// A higher pace shortens the time: 1.25 s at 125 percent takes 1.25 / 1.25 = 1 s, and 0.5 s under
// the buff. The multiplier counts as at least 1 percent, which rules out a division by 0.
float StaffBaseClass::Duration(float baseSeconds) const {
    const float multiplier = std::max(GetCurrUpgrade().statValueMultiplier, 1.0f) / 100;
    return baseSeconds / multiplier / (BuffOn() ? 2.0f : 1.0f);
}

// The counterpart of Duration for the motions: 125 percent under the buff gives 2 * 125 / 100 =
// 2.5, while durations shrink by the same factor. The animator keeps the number it was given, so
// this must run again whenever the level or the buff changes.
void StaffBaseClass::RecalculateBasicUpgradeStat() {
    if (!_anim || !_anim->animController || basicUpgradeLevels.empty()) return;
    const float pace = (BuffOn() ? 2.0f : 1.0f) * GetCurrUpgrade().statValueMultiplier / 100;
    _anim->animController->SetFloat("InteractingSpeedMultiplier", pace);
}

// The range check also turns away an empty table, and the check for the last level ensures that
// GetNextUpgrade gives a level whose price can be read. The level rises only after payment, and
// the new pace is set last because it is computed from the new level.
bool StaffBaseClass::BuyUpgrade() {
    if (currBasicUpgradeLvl < 0 || currBasicUpgradeLvl >= static_cast<int>(basicUpgradeLevels.size()))
        return false;
    if (IsMaxUpgraded()) {
        Notify("max-level");
        return false;
    }
    if (!PayKp(GetNextUpgrade()->price)) {
        Notify("popup-no-money");
        return false;
    }
    PlaySFX("Buy");
    currBasicUpgradeLvl += 1;
    RecalculateBasicUpgradeStat();
    return true;
}

void StaffBaseClass::BuySpecialUpgrade() {
    if (!IsAllSpecialUpgradeRequirementFulfilled()) return;
    if (!PayKp(static_cast<float>(upgradePrice))) return Notify("popup-no-money");
    isUpgraded = true;
    PlaySFX("Buy");
    OfflineDataManager::Instance()->SaveAllData({.getAllData = false});
}

// Moving

void StaffBaseClass::SetDestinationToTarget(Handle<Object> target, bool isRunning, bool isRandomAnim,
                                            int notRandomAnimType) {
    // The speed is passed as a number taken now, so a buff that starts during the walk counts from
    // the next call.
    mover.WalkTo(*this, _nmAgent.Get(), _anim.Get(), target, isRunning ? RunSpeed() : WalkSpeed(), isRunning,
                 isRandomAnim, notRandomAnimType);
}

void StaffBaseClass::StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType) {
    mover.Stop(*this, _nmAgent.Get(), _anim.Get(), isSitting, isRandomAnim, notRandomAnimType);
}

// A negative duration selects the default of 0.25 s; 0 is passed on as it is.
void StaffBaseClass::SnapToPosition(const Object& position, float customDur) {
    NPCMover::SnapTo(GetObject(), position, customDur < 0 ? TWEEN_TO_IDLE_POS_DUR : customDur);
}

void StaffBaseClass::RotateToFaceDirection(const Object& positionToFace) {
    NPCMover::TurnToFace(GetObject(), positionToFace, TWEEN_TO_IDLE_POS_DUR);
}

void StaffBaseClass::TeleportToPos(const Object& position) {
    NPCMover::TeleportTo(GetObject(), _nmAgent.Get(), position);
}

float StaffBaseClass::FlatDistanceTo(const Object& place) const {
    return NPCMover::LevelDistance(GetObject(), place);
}

void StaffBaseClass::WalkTo(const Handle<Object>& place, int variant) {
    if (place) SetDestinationToTarget(place, false, false, variant);
}

// Gives false until the body is less than 0.5 away, so a state can ask again on each update and
// move on at the first true. A missing place gives false as well, so a caller waiting on one would
// not get past it.
bool StaffBaseClass::ArriveAt(const Handle<Object>& place) {
    if (!place || FlatDistanceTo(*place) >= DIST_TO_TARGET) return false;
    SnapToPosition(*place);
    StopMoving(false, true, 0);
    return true;
}

// Puts the body there by teleport instead of a walk, since it is used where a day begins or a save
// has just been loaded.
void StaffBaseClass::StandAtPost(bool onStrike) {
    // The idle of the body's graph that stands on strike.
    constexpr int kStrikeIdle = 3;
    if (_anim) _anim->PlayIdleStanding(!onStrike, onStrike ? kStrikeIdle : 0);
    if (const Handle<Object>& post = onStrike ? demoPos : idlePos) TeleportToPos(*post);
}

void StaffBaseClass::Work(int motion) {
    if (_anim) _anim->SetInteracting(true, false, motion);
}

void StaffBaseClass::StopWorking() {
    if (_anim) _anim->SetInteracting(false, true, 0);
}

// Asks the kitchen on every call, so callers should not keep the result for long. If there is no
// kitchen, the last known table is returned.
Handle<FoodAssemblingTable> StaffBaseClass::AssemblingTable() {
    if (const auto kitchen = CookingSystem::Existing()) _assemblingTable = kitchen->GetAsemblingTable();
    return _assemblingTable;
}

// A one-shot passes its clip and volume along with the call and ignores isLooping; otherwise the
// sound becomes the source's own clip, which StopAudio can end. An unknown name plays nothing.
void StaffBaseClass::PlayAudio(const std::string& audioName, bool playOneShot, bool isLooping) {
    if (!_audioSource) return;
    const AudioData* sound = AudioManager::Instance()->GetSFXAudioData(audioName);
    if (!sound) return;
    if (playOneShot) {
        _audioSource->pitch = sound->GetPitch();
        _audioSource->PlayOneShot(sound->GetSoundClip(), sound->GetVolume());
        return;
    }
    _audioSource->SetClip(sound->GetSoundClip());
    _audioSource->SetVolume(sound->GetVolume());
    _audioSource->pitch = sound->GetPitch();
    _audioSource->loop = isLooping;
    _audioSource->Play();
}

void StaffBaseClass::StopAudio() {
    if (_audioSource) _audioSource->Stop();
}

// The copy hangs under the anchor and so follows the hand. Layer and colliders are handled for
// each piece of the subtree, because a child can have a collider of its own; the rigid body and
// the pickable script are looked for on the root only.
Handle<Object> StaffBaseClass::MakeHeldCopy(const BuildItem& item, const std::string& properties,
                                            Object& anchor) {
    Object& copy = item.Spawn(properties, {.parent = &anchor});
    for (Object* piece : copy.Subtree()) {
        piece->SetLayer(kStaffHeldLayer);
        // Carried, it touches nothing: a bin's or a crate's trigger on the way must not take it.
        for (const Handle<Collider>& collider : piece->GetAll<Collider>()) collider->SetEnabled(false);
    }
    if (const auto body = copy.Get<RigidBody>()) body->SetKinematic(true);
    if (const auto pickable = copy.Get<PickablesScript>()) {
        pickable->SetFrozen(true);
        pickable->SetEnabled(false);
    }
    return &copy;
}

// Objects that come with a hire

void StaffUnlockedObjectActivator::Describe(Type<StaffUnlockedObjectActivator>& type) {
    type.Field("staffId", &StaffUnlockedObjectActivator::staffId);
    type.Field("objects", &StaffUnlockedObjectActivator::objects);
}
VARUK_REGISTER(StaffUnlockedObjectActivator);

// Everything stays hidden until the save or the manager can tell whether the helper is hired.
void StaffUnlockedObjectActivator::OnCreate() {
    objects.DeactivateAllObjects();
}

// With a game manager, Init waits for it to be initialized; without one, a routine checks frame by
// frame until the save file has been loaded.
void StaffUnlockedObjectActivator::OnStart() {
    if (GameManager::Existing()) {
        GameManager::WaitUntilInitialize(this, [this] { Init(); });
    } else {
        StartRoutine(WaitForSave());
    }
}

Routine StaffUnlockedObjectActivator::WaitForSave() {
    while (!OfflineDataManager::Instance()->HasFinishedLoadSaveFile()) co_await NextFrame();
    Init();
}

void StaffUnlockedObjectActivator::Init() {
    if (const auto manager = StaffManager::Existing()) {
        if (manager->IsStaffUnlocked(staffId)) return objects.ActivateDeactivateObjects(true);
        objects.ActivateDeactivateObjects(false);
        // Removing first keeps a single subscription if Init runs more than once.
        manager->OnStaffUnlocked.Remove(this);
        manager->OnStaffUnlocked.Add(this, &StaffUnlockedObjectActivator::StaffUnlockedListener);
        return;
    }
    // Without a staff manager the saved records decide. If none has this ID, the objects stay
    // hidden as OnCreate left them.
    for (const StaffSaveData& record : OfflineDataManager::Instance()->staffDataList) {
        if (record.staffID != staffId) continue;
        objects.ActivateDeactivateObjects(record.isUnlocked);
        return;
    }
}

// The event is raised for every hire, so other IDs are passed over. After its own hire it has
// nothing more to wait for and unsubscribes.
void StaffUnlockedObjectActivator::StaffUnlockedListener(const std::string& id) {
    if (id != staffId) return;
    objects.ActivateDeactivateObjects(true);
    if (const auto manager = StaffManager::Existing()) manager->OnStaffUnlocked.Remove(this);
}

// The manager may outlive this component, and its event must not call a destroyed listener.
void StaffUnlockedObjectActivator::OnDestroy() {
    if (const auto manager = StaffManager::Existing()) manager->OnStaffUnlocked.Remove(this);
}

}  // namespace varuk
