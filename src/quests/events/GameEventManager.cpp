/*
 * Keeps the list of subscribed events and drives those that are idle. Each frame it runs the
 * countdown of time-interval events, and at a slower beat it tests the day-interval and condition
 * events; day changes feed the day counts. All of this stands still during the tutorial or while
 * the manager is inactive, and firing also stops while events are disabled for some days. Saving
 * writes one record per live event, and loading matches records by ID and replays the step that
 * leads to the saved state.
 */
#include "quests/events/GameEventManager.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "quests/manager/QuestManager.h"

namespace varuk {

void GameEventData::Describe(Type<GameEventData>& type) {
    type.Field("eventID", &GameEventData::eventID);
    type.Field("eventTimer", &GameEventData::eventTimer);
    type.Field("eventDayCounter", &GameEventData::eventDayCounter);
    // The state is stored as the number of its `EventState` value, so reordering that enum would
    // change the meaning of existing records.
    type.Field("eventState", &GameEventData::eventState);
}

void GameEventManager::Describe(Type<GameEventManager>& type) {
    using Self = GameEventManager;
    type.Base<SceneRestrictedManager>();
    type.Field("triggeredEventCheckInterval", &Self::triggeredEventCheckInterval);
    type.Field("AlwaysActive", &Self::AlwaysActive);
    type.State("IsManagerActive", &Self::IsManagerActive);
    type.State("_checkEventTimer", &Self::_checkEventTimer);
    type.State("_isEventCurrentlyDisable", &Self::_isEventCurrentlyDisable);
    type.State("_disableDayCount", &Self::_disableDayCount);
    type.Operation("DisableAllEventForTheDay", &Self::DisableAllEventForTheDay);
    type.Operation("ClearAllEvent", &Self::ClearAllEvent);
}
VARUK_REGISTER(GameEventManager);

void GameEventManager::InitializeAwake() {
    GameManager::WaitUntilInitialize(this, [this] {
        // The flag is only ever raised here; without `AlwaysActive`, `IsManagerActive` keeps the
        // value it had.
        if (AlwaysActive) IsManagerActive = true;
        _checkEventTimer = triggeredEventCheckInterval;
    });
}

void GameEventManager::Subscribe(GameEvent& event) {
    // There is no test for a double entry; an event listed twice would be counted down twice a
    // frame, so each must subscribe once.
    listOfEvents.push_back(&event);
}

void GameEventManager::Unsubscribe(GameEvent& event) {
    std::erase(listOfEvents, Handle<GameEvent>(&event));
}

Handle<GameEvent> GameEventManager::GetEvent(const std::string& eventID) const {
    // The first match wins, and handles whose event is gone are passed over.
    for (const auto& event : listOfEvents)
        if (event && event->eventID == eventID) return event;
    return nullptr;
}

bool GameEventManager::IsEventCurrentlyActive(const std::string& eventID) const {
    const auto event = GetEvent(eventID);
    // A finished event still counts as active until it is cleared; an unknown ID does not.
    return event && event->State() != EventState::Inacative;
}

void GameEventManager::FinishEvent(const std::string& eventID) {
    if (const auto event = GetEvent(eventID)) event->EventFinish();
}

void GameEventManager::ClearEvent(const std::string& eventID) {
    if (const auto event = GetEvent(eventID)) event->EventCleared();
}

void GameEventManager::FinishAllEvent() {
    // By index: a step may make another event subscribe.
    for (std::size_t i = 0; i < listOfEvents.size(); ++i)
        if (const auto event = listOfEvents[i]) event->EventFinish();
}

void GameEventManager::ClearAllEvent() {
    for (std::size_t i = 0; i < listOfEvents.size(); ++i)
        if (const auto event = listOfEvents[i]) event->EventCleared();
}

void GameEventManager::DisableAllEventForTheDay(int dayCount) {
    // A new call replaces the days left instead of adding to them. Incidents already under way are
    // not stopped.
    _disableDayCount = dayCount;
    _isEventCurrentlyDisable = true;
}

void GameEventManager::UpdateEventsDisableStatus() {
    // Disabled for 2 days, the events stay off at the first day change (1 left) and come back at
    // the second. A count of 0 or less also ends at the next change.
    if (--_disableDayCount > 0) return;
    _disableDayCount = 0;
    _isEventCurrentlyDisable = false;
}

bool GameEventManager::IsStandingStill() const {
    const auto quests = QuestManager::Existing();
    return (quests && quests->IsInTutorial()) || !IsManagerActive;
}

void GameEventManager::OnDayChange() {
    if (IsStandingStill()) return;
    // Only the firing is disabled: the day counts below go on, so a day-interval event may be due
    // as soon as the ban ends.
    if (_isEventCurrentlyDisable) UpdateEventsDisableStatus();
    for (std::size_t i = 0; i < listOfEvents.size(); ++i) {
        const auto event = listOfEvents[i];
        if (event && event->State() == EventState::Inacative &&
            event->GetTriggerType() == TriggerType::DayInterval)
            event->UpdateOnDayChange();
    }
}

void GameEventManager::OnFrame() {
    if (IsStandingStill() || _isEventCurrentlyDisable) return;
    for (std::size_t i = 0; i < listOfEvents.size(); ++i) {
        const auto event = listOfEvents[i];
        if (event && event->State() == EventState::Inacative &&
            event->GetTriggerType() == TriggerType::TimeInterval)
            event->UpdateEventContinuesly();
    }
    // A check interval of zero or less leaves the timer here for good, and day-interval and
    // condition events are then not tested in this loop.
    if (_checkEventTimer <= 0) return;
    _checkEventTimer -= Time::Delta();
    if (_checkEventTimer > 0) return;
    UpdateEvent();
    // The timer starts from the full interval; the bit by which the last frame overshot is
    // dropped.
    _checkEventTimer = triggeredEventCheckInterval;
}

void GameEventManager::UpdateEvent() {
    for (std::size_t i = 0; i < listOfEvents.size(); ++i) {
        const auto event = listOfEvents[i];
        if (event && event->State() == EventState::Inacative &&
            event->GetTriggerType() != TriggerType::TimeInterval)
            event->UpdateEvent();
    }
}

std::vector<GameEventData> GameEventManager::Save() const {
    std::vector<GameEventData> records;
    for (const auto& event : listOfEvents)
        if (event)
            records.push_back({event->eventID, event->CurrentTriggerTimer(), event->CurrentDayCounter(),
                               static_cast<int>(event->State())});
    return records;
}

void GameEventManager::Load(const std::vector<GameEventData>& records) {
    // The walk goes over the live events, so a record without its event is ignored, and an event
    // without a record keeps its fresh timer and count.
    for (std::size_t i = 0; i < listOfEvents.size(); ++i) {
        const auto event = listOfEvents[i];
        if (!event) continue;
        const auto record = std::ranges::find(records, event->eventID, &GameEventData::eventID);
        if (record == records.end()) continue;
        event->LoadEventData(record->eventTimer, record->eventDayCounter);
        switch (static_cast<EventState>(record->eventState)) {
            case EventState::Inacative:
                // An idle condition event is tested at once and does not wait for the next pass;
                // the usual chance roll applies.
                if (event->GetTriggerType() == TriggerType::Condition) event->UpdateEvent();
                break;
            case EventState::Active:
                event->InitializeEvent();
                break;
            case EventState::Ongoing:
                // The step is replayed in full: a visit under way when saved shows its notice
                // again and spawns its character anew.
                event->EventStart();
                break;
            case EventState::Finish:
                event->EventFinish();
                break;
        }
    }
}

}  // namespace varuk
