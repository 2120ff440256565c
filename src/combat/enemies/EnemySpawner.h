#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "player/tools/TargetInteractablePickableBaseClass.h"

namespace varuk {

class Collider;
class EnemyPreman;
class Template;

/// Puts enemies at a post. Its state: -1 ready, 1 one is out, 0 done for the day. The state is not saved.
class EnemySpawner : public Component {
public:
    using ImpliedBase = EnemySpawner;

    static void Describe(Type<EnemySpawner>& type);

    virtual void SpawnEnemy() {}
    virtual void OnPlayerSighted() {}
    virtual void DespawnEnemy() {}
    void SetSpawnerState(int state);

    int SpawnState() const { return spawnState; }
    Handle<Object> SpawnedUnit() const { return spawnedUnit; }
    Handle<Object> SpawnPos() const { return spawnPos; }
    Handle<Object> DespawnPos() const { return despawnPos; }
    void SetGuardingArea(bool enabled);

protected:
    std::vector<const Template*> enemyToSpawn;
    Handle<Object> spawnPos;
    Handle<Object> despawnPos;
    Handle<Collider> guardingArea;
    Handle<Object> spawnedUnit;
    int spawnState = -1;
};

/// One thug a day at its post, who comes up to the player that walks into the guarded area.
class SpawnerPreman : public EnemySpawner {
public:
    static void Describe(Type<SpawnerPreman>& type);

    void SpawnEnemy() override;
    void OnPlayerSighted() override;
    void DespawnEnemy() override;
    void ResetSpawnState() { SetSpawnerState(-1); }
    Handle<EnemyPreman> SpawnedEnemy() const { return spawnedEnemy; }

private:
    void OnStart() override;
    Routine SpawnAfterFrames();

    Handle<EnemyPreman> spawnedEnemy;
};

/// Where the bat meets an enemy: passes the blow's damage on.
class EnemyTargetInteractable : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<EnemyTargetInteractable>& type);

    void Interacted(std::optional<int> amount) override;

    Event<int> OnInteract;
};

}  // namespace varuk
