/*
 * Times the arrival of a single visitor: InitializeEvent draws a random delay, IsTimeToCome spends
 * it, and SpawnLater makes the character. A subclass has to call IsTimeToCome once per frame,
 * since each call takes off a whole frame's time.
 */
#include "quests/events/NPCVisitEvent.h"

#include "engine/Engine.h"

namespace varuk {

void NPCVisitEvent::Describe(Type<NPCVisitEvent>& type) {
    using Self = NPCVisitEvent;
    type.Base<GameEvent>();
    type.Field("spawnPoint", &Self::spawnPoint).Required();
    type.Field("npcTemplate", &Self::npcTemplate).Required();
    type.Field("npcStealingDur", &Self::npcStealingDur);
    type.Field("randomSpawnDelay", &Self::randomSpawnDelay);
    type.State("_spawnCountdown", &Self::_spawnCountdown);
}

void NPCVisitEvent::InitializeEvent() {
    GameEvent::InitializeEvent();
    _spawnCountdown = Random::Range(randomSpawnDelay.x, randomSpawnDelay.y);
}

void NPCVisitEvent::EventCleared() {
    GameEvent::EventCleared();
    _spawnCountdown = 0;
}

bool NPCVisitEvent::IsTimeToCome() {
    // Zero means that nothing is pending, either because the delay has run out or because
    // EventCleared called it off. True is therefore returned once per firing.
    if (_spawnCountdown <= 0) return false;
    _spawnCountdown -= Time::Delta();
    if (_spawnCountdown > 0) return false;
    _spawnCountdown = 0;
    return true;
}

void NPCVisitEvent::SpawnLater(std::function<void(Object& made)> arrived) {
    World::Current().Later(this, [this, arrived = std::move(arrived)] {
        arrived(npcTemplate->Spawn({.position = spawnPoint->Position(), .rotation = spawnPoint->Rotation()}));
    });
}

}  // namespace varuk
