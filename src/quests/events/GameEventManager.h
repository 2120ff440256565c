#pragma once

#include <string>
#include <vector>

#include "core/foundation/Singleton.h"
#include "quests/events/GameEvent.h"

namespace varuk {

/// One event's place in a snapshot of the incidents.
struct GameEventData {
    static void Describe(Type<GameEventData>& type);

    std::string eventID;
    float eventTimer = 0;
    int eventDayCounter = 0;
    int eventState = 0;
};

/// Lists the scene's incidents in the order in which they started and fires them by their rules: the
/// countdowns every frame, the other kinds every few seconds. It stands still during the tutorial and until
/// the saved state has loaded, and can be silenced for a number of day changes.
class GameEventManager : public SingletonSceneSpecific<GameEventManager> {
public:
    static void Describe(Type<GameEventManager>& type);

    void Subscribe(GameEvent& event);
    void Unsubscribe(GameEvent& event);
    /// The first listed of that ID, or null.
    Handle<GameEvent> GetEvent(const std::string& eventID) const;
    /// The first listed of that kind, or null.
    template <class T>
    Handle<T> GetEvent() const {
        for (const auto& event : listOfEvents)
            if (const auto found = dynamic_cast<T*>(event.Get())) return found;
        return nullptr;
    }
    /// False for an ID that no event has.
    bool IsEventCurrentlyActive(const std::string& eventID) const;
    void FinishEvent(const std::string& eventID);
    void ClearEvent(const std::string& eventID);
    template <class T>
    void FinishEvent() {
        if (const auto event = GetEvent<T>()) event->EventFinish();
    }
    template <class T>
    void ClearEvent() {
        if (const auto event = GetEvent<T>()) event->EventCleared();
    }
    void FinishAllEvent();
    void ClearAllEvent();
    /// Silences every event for that many day changes.
    void DisableAllEventForTheDay(int dayCount);
    /// One step of the silence's countdown.
    void UpdateEventsDisableStatus();
    /// Counts the day for the idle day-interval events and shortens the silence.
    void OnDayChange();
    void SetActiveManager(bool value) { IsManagerActive = value; }

    std::vector<GameEventData> Save() const;
    void Load(const std::vector<GameEventData>& records);

    const std::vector<Handle<GameEvent>>& Events() const { return listOfEvents; }
    bool IsEventCurrentlyDisable() const { return _isEventCurrentlyDisable; }

    bool IsManagerActive = false;

private:
    void InitializeAwake() override;
    void OnFrame() override;
    /// The pass over the day-interval and condition events.
    void UpdateEvent();
    bool IsStandingStill() const;

    std::vector<Handle<GameEvent>> listOfEvents;
    float triggeredEventCheckInterval = 5;
    bool AlwaysActive = true;
    float _checkEventTimer = 0;
    bool _isEventCurrentlyDisable = false;
    int _disableDayCount = 0;
};

}  // namespace varuk
