/*
 * Opens and closes a door by counting who stands in its trigger volumes. `Init` subscribes to the
 * volumes; their events change `peopleList`, and the first arrival or last departure leads to
 * `Move`. That sets `isOpen`, sends the leaves their triggers, lifts the colliders and restarts
 * the fail-safe routine. The routine later repeats the leaf and collider steps from `isOpen`, in
 * case they did not take effect.
 */
#include "player/doors/DoorScript.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/utilities/EntityEnumFlag.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "player/doors/OnAutomaticDoor.h"

namespace varuk {
namespace {

// Seconds that the colliders stay off when the fail-safe corrects an open door, in place of
// `delayToEnableCollider`.
constexpr float kFailSafeColliderDelay = 1.05f;

// The role's holder answers if there is one, otherwise the offline quest list does. There, an ID
// that is not listed counts as unclaimed.
bool IsClaimed(const std::string& questID) {
    if (const auto progress = ProgressRole::Holder()) return progress->IsCompletedQuestClaimed(questID);
    return std::ranges::any_of(OfflineDataManager::Instance()->questDataList, [&](const Quest_Data& quest) {
        return quest.questID == questID && quest.isClaimed;
    });
}

}  // namespace

void DoorScript::Describe(Type<DoorScript>& type) {
    type.Field("onAutomaticDoor", &DoorScript::onAutomaticDoor);
    type.Field("additionalDoorCollider", &DoorScript::additionalDoorCollider);
    type.Field("leaves", &DoorScript::leaves);
    type.Field("openAnimationName", &DoorScript::openAnimationName);
    type.Field("closeAnimationName", &DoorScript::closeAnimationName);
    type.Field("colliders", &DoorScript::colliders);
    type.Field("isUsingCollider", &DoorScript::isUsingCollider);
    type.Field("delayToEnableCollider", &DoorScript::delayToEnableCollider);
    type.Field("questIDToUnlockDoor", &DoorScript::questIDToUnlockDoor);
    type.Field("questIDToLockDoor", &DoorScript::questIDToLockDoor);
    type.Field("sfxName", &DoorScript::sfxName).Names(AssetIds<Sound>());
    type.Field("useFailSafe", &DoorScript::useFailSafe);
    type.Field("timerFailSafe", &DoorScript::timerFailSafe);
    type.State("isOpen", &DoorScript::isOpen);
    type.State("peopleList", &DoorScript::peopleList);
    type.Operation("OpenDoor", &DoorScript::OpenDoor);
    type.Operation("CloseDoor", &DoorScript::CloseDoor);
    type.Operation("CloseAndDisableDoor", &DoorScript::CloseAndDisableDoor);
    type.Operation("EnableDoor", &DoorScript::EnableDoor);
    type.Operation("PlaySFX", &DoorScript::PlaySFX);
}
VARUK_REGISTER(DoorScript);

void DoorScript::OnCreate() {
    if (GameManager::HasInstance()) GameManager::WaitUntilInitialize(this, [this] { Init(); });
}

void DoorScript::Init() {
    for (const auto& volume : Volumes()) {
        volume->TriggerEnterEvent.Add(this, &DoorScript::TriggerEnter);
        volume->TriggerExitEvent.Add(this, &DoorScript::TriggerExit);
    }
    // Not followed during play, so that it cannot shut the player in.
    isLockedByQuest = !questIDToLockDoor.empty() && IsClaimed(questIDToLockDoor);
}

// The lock quest was sampled in `Init`, but the unlock quest is looked up on each call, so
// claiming it frees the door during play. With both IDs empty the door is not locked.
bool DoorScript::IsLocked() const {
    return isLockedByQuest || (!questIDToUnlockDoor.empty() && !IsClaimed(questIDToUnlockDoor));
}

void DoorScript::PlaySFX() {
    // Qualified, because the member of the same name hides the free function here.
    if (!sfxName.empty()) varuk::PlaySFX(sfxName);
}

// Who is near

std::vector<Handle<OnAutomaticDoor>> DoorScript::Volumes() const {
    auto volumes = additionalDoorCollider;
    volumes.push_back(onAutomaticDoor);
    // Callers dereference each entry, so unassigned volumes are dropped from this copy.
    std::erase(volumes, nullptr);
    return volumes;
}

void DoorScript::TriggerEnter(Object& visitor) {
    if (!EntityEnumFlag::IsOn(visitor, EntityEnum::CanOpenDoor) || IsLocked()) return;
    // Added before the door opens, so that `OnChanged` already finds the visitor inside. The call
    // below is still needed: `Move` returns early, without notice, if the door is open.
    peopleList.emplace_back(visitor);
    OpenDoor();
    OnChanged();
}

void DoorScript::TriggerExit(Object& visitor) {
    const auto entry = std::ranges::find(peopleList, &visitor, &Handle<Object>::Get);
    if (entry == peopleList.end()) return;
    // Removes one entry, not all of the visitor's. Somebody in two overlapping volumes is listed
    // twice; leaving one volume leaves one entry, and the door stays open. Null handles go as
    // well, or they would count as people.
    peopleList.erase(entry);
    std::erase(peopleList, nullptr);
    if (peopleList.empty()) CloseDoor();
    OnChanged();
}

void DoorScript::SetVolumesActive(bool active) {
    if (!onAutomaticDoor) return;
    for (const auto& volume : Volumes()) volume->GetObject().SetActive(active);
}

void DoorScript::CloseAndDisableDoor() {
    if (!onAutomaticDoor) return;
    SetVolumesActive(false);
    // A hidden volume reports no exits.
    peopleList.clear();
    CloseDoor();
}

// Moving

void DoorScript::Move(bool open) {
    if (isOpen == open) return;
    // Set before the steps below, since `SendLeaves` and the fail-safe read the direction from it.
    isOpen = open;
    SendLeaves();
    LiftColliders(delayToEnableCollider);
    StopRoutine(failSafe);
    if (useFailSafe) failSafe = StartRoutine(FailSafe());
    OnChanged();
}

void DoorScript::SendLeaves() {
    for (const auto& leaf : leaves) {
        // The opposite trigger is cleared so that one still waiting cannot turn the leaf back. A
        // leaf already in the wanted state gets no new trigger, which lets the fail-safe call this
        // again.
        leaf->ResetTrigger(isOpen ? "close" : "open");
        if (!leaf->IsInState(isOpen ? openAnimationName : closeAnimationName))
            leaf->SetTrigger(isOpen ? "open" : "close");
    }
}

void DoorScript::ToggleColliders(bool on) {
    for (const auto& collider : colliders) collider->SetEnabled(on);
}

void DoorScript::LiftColliders(float seconds) {
    ToggleColliders(false);
    // A timer left from an earlier move would otherwise switch the colliders on in the middle of
    // this one.
    collidersBack.Cancel();
    if (isUsingCollider) collidersBack = After(seconds, [this] { ToggleColliders(true); });
}

Routine DoorScript::FailSafe() {
    // Only frames with nobody inside count, and the sum is kept when somebody returns. With a
    // limit of 3, two seconds alone, a visit of any length and one more second alone complete it.
    for (float alone = 0; alone < timerFailSafe;) {
        co_await NextFrame();
        if (peopleList.empty()) alone += Time::Delta();
    }
    SendLeaves();
    if (isOpen) {
        LiftColliders(kFailSafeColliderDelay);
    } else {
        // A closed door gets its colliders back even if `isUsingCollider` is off, in which case
        // `LiftColliders` has left them disabled.
        ToggleColliders(true);
    }
}

}  // namespace varuk
