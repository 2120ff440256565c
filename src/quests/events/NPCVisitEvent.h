#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "quests/events/GameEvent.h"

namespace varuk {

class Template;

/// An incident that brings one character to the stall a random while after it fires, and tells it how long
/// it stays to take what it came for. The stall's open hours and the time of day decide whether it may fire.
class NPCVisitEvent : public GameEvent {
public:
    static void Describe(Type<NPCVisitEvent>& type);

    void InitializeEvent() override;
    void EventCleared() override;
    bool IsEventAvailable() override { return IsAvailableByRestaurantAndTime(); }
    void ExecuteEvent() override { InitializeEvent(); }

    float StealingDuration() const { return npcStealingDur; }

protected:
    explicit NPCVisitEvent(float stealingDuration) : npcStealingDur(stealingDuration) {}
    /// True in the frame in which the delay after firing runs out.
    bool IsTimeToCome();
    /// Makes the character at the spawn point in a later frame, so that a scene that goes first takes the
    /// request with it, and hands it to `arrived`.
    void SpawnLater(std::function<void(Object& made)> arrived);

    Handle<Object> spawnPoint;
    const Template* npcTemplate = nullptr;
    float npcStealingDur;
    Vec2 randomSpawnDelay{10, 30};
    float _spawnCountdown = 0;
};

}  // namespace varuk
