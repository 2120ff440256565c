#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace varuk {

enum class TriggerType { TimeInterval, DayInterval, Condition };
enum class EventAvailability { AlwaysAvailable, OnlyOnOpen, OnlyOnClose };
enum class EventAvailableTime { AllTheTime, DayOnly, NightOnly, Undefined };
/// `Inacative` is idle and may fire; the name is spelled so in the content.
enum class EventState { Inacative, Active, Ongoing, Finish };

/// An incident that fires by itself: a countdown, a count of day changes or a test of its own, each followed
/// by a chance roll. It moves from idle to `Active` (fired), `Ongoing` (its incident runs), `Finish` (dealt
/// with) and back to idle once its character has left. `GameEventManager` drives the rules; a concrete event
/// decides what happens and calls the state steps at the right moments.
class GameEvent : public Component {
public:
    using ImpliedBase = GameEvent;

    static void Describe(Type<GameEvent>& type);

    // The state steps, and what a concrete event may answer. Overrides call the base first.

    virtual void InitializeEvent() { state = EventState::Active; }
    virtual void EventStart() { state = EventState::Ongoing; }
    /// Both take down the notices of the incident as it ran.
    virtual void EventFinish();
    virtual void EventCleared();
    virtual bool CheckForTriggerCondition() { return true; }
    virtual bool IsEventAvailable() { return true; }
    /// From the stall's day `fromDay` on.
    virtual bool CanExecuteEvent();
    virtual void ExecuteEvent() {}
    virtual float GetEventChances() { return chances; }
    virtual float GetEventTimeInterval() { return timeInterval; }
    virtual void ResetEvent() { _eventActiveCount = 0; }

    /// Applies the trigger rule; a countdown or a day count that has run out starts again, roll or no roll.
    bool IsEventTriggered();
    /// A draw from 1 to 100 against the chance, which 100 always passes and below 1 never does.
    bool RollChances();
    void UpdateOnDayChange() { ++_dayCounter; }
    /// The countdown of a time-interval event, each frame that it is idle.
    void UpdateEventContinuesly();
    /// The test of a day-interval or condition event, at each of the manager's passes.
    void UpdateEvent();
    void LoadEventData(float timer, int dayCounter);
    void SubscribeToManager();
    void UnsubscribeToManager();

    /// The rule of the stall's incidents: open or closed, day or night, as the event is set.
    bool IsAvailableByRestaurantAndTime() const;

    EventState State() const { return state; }
    bool IsEventEnable() const { return enable && chances > 0; }
    int EventActiveCount() const { return _eventActiveCount; }
    float CurrentTriggerTimer() const { return _triggerTimer; }
    int CurrentDayCounter() const { return _dayCounter; }
    TriggerType GetTriggerType() const { return triggerType; }
    const std::string& EventID() const { return eventID; }

    std::string eventID;
    bool enable = true;
    TriggerType triggerType = TriggerType::TimeInterval;
    EventAvailability availability = EventAvailability::AlwaysAvailable;
    EventAvailableTime availableTime = EventAvailableTime::AllTheTime;
    float timeInterval = 10;
    int dayInterval = 1;
    float chances = 50;
    /// The first of the stall's days on which it may fire; 0 is every day.
    int fromDay = 0;

    /// A notice about the incident while it runs: that it has come, or what it is doing. It goes, queued or
    /// shown, once the incident finishes or clears; notices of the outcome are shown as ever.
    void ShowRunningNotice(std::string_view textID);

protected:
    void OnCreate() override;

private:
    void WithdrawRunningNotices();

    std::vector<std::string> runningNotices;
    EventState state = EventState::Inacative;
    float _triggerTimer = 0;
    int _dayCounter = 0;
    int _eventActiveCount = 0;
};

}  // namespace varuk
