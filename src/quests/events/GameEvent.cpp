/*
 * Holds the rules by which an incident fires and the state it is in. The manager calls one of two
 * update paths: a countdown each frame for time-interval events, or a test at intervals for the
 * others. Both end in the same chain of trigger rule, chance roll and first allowed day, and then
 * `ExecuteEvent`, which a concrete event fills in. Finishing and clearing move the state on and
 * take down the notices shown while the incident ran.
 */
#include "quests/events/GameEvent.h"

#include <algorithm>

#include "engine/Engine.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/events/GameEventManager.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "ui/notices/Notices.h"
#include "world/clock/DayNightManager.h"

namespace varuk {

void GameEvent::Describe(Type<GameEvent>& type) {
    using Self = GameEvent;
    type.Field("eventID", &Self::eventID);
    type.Field("enable", &Self::enable);
    type.Field("triggerType", &Self::triggerType);
    type.Field("availability", &Self::availability);
    type.Field("availableTime", &Self::availableTime);
    type.Field("timeInterval", &Self::timeInterval);
    type.Field("dayInterval", &Self::dayInterval);
    type.Field("chances", &Self::chances);
    type.Field("fromDay", &Self::fromDay);
    type.State("State", &Self::state);
    type.State("_triggerTimer", &Self::_triggerTimer);
    type.State("_dayCounter", &Self::_dayCounter);
}

void GameEvent::OnCreate() {
    // The countdown starts full, so a time-interval event cannot fire before one whole interval
    // has passed.
    _triggerTimer = GetEventTimeInterval();
    _dayCounter = 0;
    _eventActiveCount = 0;
}

void GameEvent::EventFinish() {
    state = EventState::Finish;
    WithdrawRunningNotices();
}

void GameEvent::EventCleared() {
    state = EventState::Inacative;
    WithdrawRunningNotices();
}

void GameEvent::ShowRunningNotice(std::string_view textID) {
    // A text shown twice is noted once, so it is withdrawn once.
    if (std::ranges::find(runningNotices, textID) == runningNotices.end())
        runningNotices.emplace_back(textID);
    ShowNotice(textID);
}

void GameEvent::WithdrawRunningNotices() {
    // The exchange empties the list first, so clearing after finishing finds nothing left to
    // withdraw.
    for (const std::string& textID : std::exchange(runningNotices, {})) WithdrawNotice(textID);
}

bool GameEvent::CanExecuteEvent() {
    if (fromDay <= 0) return true;
    const auto stats = StatTrackingSystem::Existing();
    // With `fromDay` at 3, day 2 is refused and day 3 allowed. Without statistics the day is
    // unknown, and the event is refused.
    return stats && stats->GetTotalStatValue(StatTypeEnum::CurrentDay) >= static_cast<float>(fromDay);
}

bool GameEvent::RollChances() {
    return Random::Range(1.0f, 100.0f) <= GetEventChances();
}

bool GameEvent::IsEventTriggered() {
    switch (triggerType) {
        case TriggerType::Condition:
            if (!CheckForTriggerCondition()) return false;
            break;
        case TriggerType::DayInterval:
            // With an interval of 3, the third day change brings the count to 3; it drops to 0 and
            // the chance is rolled. A failed roll means three more days.
            if (_dayCounter < dayInterval) return false;
            _dayCounter = 0;
            break;
        case TriggerType::TimeInterval:
            if (_triggerTimer > 0) return false;
            _triggerTimer = GetEventTimeInterval();
            break;
    }
    return RollChances();
}

void GameEvent::UpdateEventContinuesly() {
    // While the event is unavailable the countdown pauses and keeps its value.
    if (!IsEventAvailable() || !enable || chances <= 0 || _triggerTimer <= 0) return;
    _triggerTimer -= Time::Delta();
    // With 0.01 s left and a frame of 0.016 s, the timer falls to -0.006 and the rule refills it.
    // The day is tested after that, so a day too early also costs the interval.
    if (_triggerTimer <= 0 && IsEventTriggered() && CanExecuteEvent()) ExecuteEvent();
}

void GameEvent::UpdateEvent() {
    // The trigger rule comes after the plain tests, because it uses up the day count; an
    // unavailable event keeps its count.
    if (IsEventAvailable() && enable && chances > 0 && IsEventTriggered() && CanExecuteEvent())
        ExecuteEvent();
}

void GameEvent::LoadEventData(float timer, int dayCounter) {
    _triggerTimer = timer;
    _dayCounter = dayCounter;
}

void GameEvent::SubscribeToManager() {
    if (const auto manager = GameEventManager::Existing()) manager->Subscribe(*this);
}

void GameEvent::UnsubscribeToManager() {
    if (const auto manager = GameEventManager::Existing()) manager->Unsubscribe(*this);
}

bool GameEvent::IsAvailableByRestaurantAndTime() const {
    const auto stall = RestoVarukTombiManager::Existing();
    // A missing stall counts as closed, and a missing clock further down as day. `Undefined`
    // matches neither time test and so restricts nothing.
    const bool open = stall && stall->IsRestoOpen();
    if (availability == EventAvailability::OnlyOnOpen && !open) return false;
    if (availability == EventAvailability::OnlyOnClose && open) return false;
    const auto clock = DayNightManager::Existing();
    const bool night = clock && clock->IsNight();
    if (availableTime == EventAvailableTime::DayOnly && night) return false;
    if (availableTime == EventAvailableTime::NightOnly && !night) return false;
    return true;
}

}  // namespace varuk
