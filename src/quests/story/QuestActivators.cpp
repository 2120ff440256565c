/*
 * Switches scene objects on and off by which quests are claimed or which interactables are used
 * up. The answers come from QuestManager, or from the data that OfflineDataManager has loaded, so
 * the evaluations made at start or on enabling wait until the game is initialized or the save is
 * read. Two of the components then follow the manager's events and take themselves off again when
 * destroyed. The other two look at the state just when they are called, and keep what they showed
 * until the next call.
 */
#include "quests/story/QuestActivators.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "quests/manager/QuestManager.h"

namespace varuk {

void QuestCompleteObjectActivator::Describe(Type<QuestCompleteObjectActivator>& type) {
    using Self = QuestCompleteObjectActivator;
    type.Field("checkMultipleQuests", &Self::checkMultipleQuests);
    type.Field("questID", &Self::questID);
    type.Field("checkMultipleUsingAnd", &Self::checkMultipleUsingAnd);
    type.Field("multipleQuestID", &Self::multipleQuestID);
    type.Field("objects", &Self::objects);
}
VARUK_REGISTER(QuestCompleteObjectActivator);

// The answer comes only after a wait, so the objects are put away until Evaluate picks which of
// them to show.
void QuestCompleteObjectActivator::OnCreate() {
    objects.DeactivateAllObjects();
}

void QuestCompleteObjectActivator::OnStart() {
    if (GameManager::HasInstance()) {
        GameManager::WaitUntilInitialize(this, [this] { Evaluate(); });
    } else {
        // A scene without a GameManager has no initialization to wait for, so the save itself is
        // polled, once a frame.
        StartRoutine(WaitForSave());
    }
}

Routine QuestCompleteObjectActivator::WaitForSave() {
    while (!OfflineDataManager::Instance()->HasFinishedLoadSaveFile()) co_await NextFrame();
    Evaluate();
}

// The listener captures this component, so it must not outlive it. Existing may give nothing here,
// in which case there is no list to leave.
void QuestCompleteObjectActivator::OnDestroy() {
    if (const auto quests = QuestManager::Existing()) quests->OnQuestClaimed.Remove(this);
}

// With quests A and B listed and only A claimed, the "and" mode gives false and the "any" mode
// true. An empty list gives true for "and" and false for "any".
bool QuestCompleteObjectActivator::Holds(const std::function<bool(const std::string&)>& isClaimed) const {
    if (!checkMultipleQuests) return isClaimed(questID);
    if (checkMultipleUsingAnd) return std::ranges::all_of(multipleQuestID, isClaimed);
    return std::ranges::any_of(multipleQuestID, isClaimed);
}

void QuestCompleteObjectActivator::Evaluate() {
    const auto quests = QuestManager::Existing();
    bool result = false;
    if (quests) {
        result = Holds([&](const std::string& id) { return quests->IsCompletedQuestClaimed(id); });
    } else {
        // Without a quest manager the saved records are searched instead; a quest that has no
        // record counts as not claimed.
        const std::vector<Quest_Data>& saved = OfflineDataManager::Instance()->questDataList;
        result = Holds([&](const std::string& id) {
            const auto found = std::ranges::find(saved, id, &Quest_Data::questID);
            return found != saved.end() && found->isClaimed;
        });
    }
    objects.ActivateDeactivateObjects(result);
    // A true result is final, so there is nothing more to listen for. After a false one,
    // OnQuestClaimed makes the switch later; without a manager the first answer stands.
    if (quests && !result) {
        quests->OnQuestClaimed.Add(this, [this](const std::string& id) { OnQuestClaimed(id); });
    }
}

void QuestCompleteObjectActivator::OnQuestClaimed(const std::string& claimedID) {
    const auto quests = QuestManager::Existing();
    if (!checkMultipleQuests && claimedID != questID) return;
    // A claim outside the list cannot change the answer. In the "any" mode a listed one settles it
    // by itself; in the "and" mode the others are still asked below.
    if (checkMultipleQuests && std::ranges::count(multipleQuestID, claimedID) == 0) return;
    if (checkMultipleQuests && checkMultipleUsingAnd &&
        !std::ranges::all_of(multipleQuestID,
                             [&](const std::string& id) { return quests->IsCompletedQuestClaimed(id); })) {
        return;
    }
    objects.ActivateDeactivateObjects(true);
    // Leaving the event makes the switch happen once; later claims no longer reach this component.
    quests->OnQuestClaimed.Remove(this);
}

void QuestOngoingObjectActivator::Describe(Type<QuestOngoingObjectActivator>& type) {
    type.Field("questID", &QuestOngoingObjectActivator::questID).Required();
    type.Field("objects", &QuestOngoingObjectActivator::objects);
}
VARUK_REGISTER(QuestOngoingObjectActivator);

void QuestOngoingObjectActivator::OnStart() {
    // Hidden first, so the objects stay hidden in a scene without a quest manager and until the
    // first evaluation.
    SetAllActive(objects, false);
    const auto quests = QuestManager::Existing();
    if (!quests) return;
    // Start and claim lead to the same evaluation, which reads the quest's present state rather
    // than trusting which event came.
    const auto follow = [this](const std::string& id) {
        if (id == questID) Evaluate();
    };
    quests->OnQuestStart.Add(this, follow);
    quests->OnQuestClaimed.Add(this, follow);
    GameManager::WaitUntilInitialize(this, [this] { Evaluate(); });
}

void QuestOngoingObjectActivator::OnDestroy() {
    if (const auto quests = QuestManager::Existing()) {
        quests->OnQuestStart.Remove(this);
        quests->OnQuestClaimed.Remove(this);
    }
}

void QuestOngoingObjectActivator::Evaluate() {
    const auto quests = QuestManager::Existing();
    // Not started gives false, started and unclaimed gives true, and a claim turns it false again
    // even if the quest still counts as started.
    SetAllActive(objects, quests->IsQuestStarted(questID) && !quests->IsCompletedQuestClaimed(questID));
}

void QuestDoneChecker::Describe(Type<QuestDoneChecker>& type) {
    type.Field("checkOnStart", &QuestDoneChecker::checkOnStart);
    type.Field("questToCheckIsCompleted", &QuestDoneChecker::questToCheckIsCompleted);
    type.Field("objectsToActivate", &QuestDoneChecker::objectsToActivate);
    type.Operation("CheckQuestsCompleted", &QuestDoneChecker::CheckQuestsCompleted);
}
VARUK_REGISTER(QuestDoneChecker);

void QuestDoneChecker::OnStart() {
    if (checkOnStart) GameManager::WaitUntilInitialize(this, [this] { CheckQuestsCompleted(); });
}

// Nothing listens for later claims, so content must call this again to have a new claim seen. An
// empty list counts as fulfilled and shows the objects.
void QuestDoneChecker::CheckQuestsCompleted() {
    const auto quests = QuestManager::Existing();
    const bool allClaimed = std::ranges::all_of(questToCheckIsCompleted, [&](const std::string& id) {
        // A missing manager or an ID without quest data counts as not claimed, so one such entry
        // keeps the objects hidden.
        return quests && quests->GetQuestData(id) && quests->IsCompletedQuestClaimed(id);
    });
    SetAllActive(objectsToActivate, allClaimed);
}

void QuestUniqueInteractableChecker::Describe(Type<QuestUniqueInteractableChecker>& type) {
    using Self = QuestUniqueInteractableChecker;
    type.Field("interactableID", &Self::interactableID).Required();
    type.Field("objectsToActivate", &Self::objectsToActivate);
    type.Operation("Init", &Self::Init);
    type.Operation("InteractAndDisableObjects", &Self::InteractAndDisableObjects);
}
VARUK_REGISTER(QuestUniqueInteractableChecker);

// Runs at every enabling, so a component that was switched off catches up with a use recorded
// meanwhile.
void QuestUniqueInteractableChecker::OnEnable() {
    GameManager::WaitUntilInitialize(this, [this] { Init(); });
}

void QuestUniqueInteractableChecker::Init() {
    const auto& used = OfflineDataManager::Instance()->uniqueQuestInteractableList;
    SetAllActive(objectsToActivate, std::ranges::count(used, interactableID) == 0);
}

// The objects go at once, without waiting for another Init. The recorded ID is what keeps them
// hidden at later calls of Init, which tests for zero entries, so an ID recorded twice has the
// same effect as one recorded once.
void QuestUniqueInteractableChecker::InteractAndDisableObjects() {
    SetAllActive(objectsToActivate, false);
    OfflineDataManager::Instance()->uniqueQuestInteractableList.push_back(interactableID);
}

}  // namespace varuk
