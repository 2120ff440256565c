/*
 * Keeps one enemy at a post through the day cycle. SpawnerPreman starts its delayed spawn routine
 * when the scene starts and at each day start, and the routine decides after its wait whether an
 * enemy may appear. Spawning moves the state from -1 to 1, despawning to 0, and nightfall back to
 * -1, which opens the post for the next morning. Sightings are handed to the living enemy, and a
 * bat's blow reaches its listeners through the event in EnemyTargetInteractable.
 */
#include "combat/enemies/EnemySpawner.h"

#include "combat/enemies/EnemyPreman.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "quests/manager/QuestManager.h"
#include "world/clock/DayNightManager.h"

namespace varuk {

void EnemySpawner::Describe(Type<EnemySpawner>& type) {
    using Self = EnemySpawner;
    type.Field("enemyToSpawn", &Self::enemyToSpawn).Required();
    type.Field("spawnPos", &Self::spawnPos).Required();
    type.Field("despawnPos", &Self::despawnPos).Required();
    type.Field("guardingArea", &Self::guardingArea);
    type.State("spawnedUnit", &Self::spawnedUnit);
    type.State("spawnState", &Self::spawnState);
    type.Operation("OnPlayerSighted", &Self::OnPlayerSighted);
}

void EnemySpawner::SetSpawnerState(int state) {
    spawnState = state;
    if (const auto saves = OfflineDataManager::Existing()) saves->MarkSaveIsRequired();
}

void EnemySpawner::SetGuardingArea(bool enabled) {
    if (guardingArea) guardingArea->SetEnabled(enabled);
}

void SpawnerPreman::Describe(Type<SpawnerPreman>& type) {
    type.Base<EnemySpawner>();
    type.State("spawnedEnemy", &SpawnerPreman::spawnedEnemy);
}
VARUK_REGISTER(SpawnerPreman);

void SpawnerPreman::OnStart() {
    SetSpawnerState(-1);
    SpawnEnemy();
    if (const auto clock = DayNightManager::Existing()) {
        clock->OnDayStartEvent.Add(this, &SpawnerPreman::SpawnEnemy);
        clock->OnNightStartEvent.Add(this, &SpawnerPreman::ResetSpawnState);
    }
}

void SpawnerPreman::SpawnEnemy() {
    StartRoutine(SpawnAfterFrames());
}

Routine SpawnerPreman::SpawnAfterFrames() {
    for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
    const auto quests = QuestManager::Existing();
    if (quests && quests->IsInTutorial()) co_return;
    // These checks run after the wait, so of two routines started close together, by OnStart and
    // by the day event, the second finds spawnedUnit set and stops. State 0 holds until
    // ResetSpawnState runs at nightfall.
    if (spawnState == 0 || spawnedUnit || enemyToSpawn.empty() || !spawnPos) co_return;
    if (const auto clock = DayNightManager::Existing(); clock && clock->IsNight()) co_return;
    const Template* chosen = enemyToSpawn[Random::Range(0, static_cast<int>(enemyToSpawn.size()))];
    if (!chosen) co_return;
    Object& made = chosen->Spawn({.parent = spawnPos.Get()});
    // A template without an EnemyPreman leaves this handle empty. The object is still tracked as
    // spawnedUnit, so it blocks a second spawn and can be despawned.
    spawnedEnemy = made.Get<EnemyPreman>();
    spawnedUnit = &made;
    if (spawnedEnemy) spawnedEnemy->Spawn(*spawnPos, this);
    SetGuardingArea(true);
    SetSpawnerState(1);
}

void SpawnerPreman::OnPlayerSighted() {
    if (spawnedEnemy) spawnedEnemy->onPlayerSighted();
}

void SpawnerPreman::DespawnEnemy() {
    if (spawnedUnit) spawnedUnit->Destroy();
    spawnedEnemy = nullptr;
    spawnedUnit = nullptr;
    SetSpawnerState(0);
}

void EnemyTargetInteractable::Describe(Type<EnemyTargetInteractable>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("OnInteract", &EnemyTargetInteractable::OnInteract);
}
VARUK_REGISTER(EnemyTargetInteractable);

void EnemyTargetInteractable::Interacted(std::optional<int> amount) {
    if (amount) OnInteract.Raise(*amount);
}

}  // namespace varuk
