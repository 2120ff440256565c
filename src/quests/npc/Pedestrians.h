#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Tween.h"

namespace varuk {

class Animator;
class NavAgent;
class Pedestrian;
class PedestrianSystemManager;
class Template;

/// One point of a closed chain that passers-by walk along. Some are places where one of them may stop for
/// a while, some move them straight on to the next point, some are where new ones appear.
class Waypoint : public Component {
public:
    static void Describe(Type<Waypoint>& type);

    /// The point after this one for a passer-by leaving it; none at the end of an open chain.
    Handle<Object> GetNextWaypoint(Object& pedestrian);
    /// From this point on, the first free stop that the passer-by's roll keeps it at, or the first ordinary
    /// point.
    Handle<Object> GetNextWaypointOrStop(Object& pedestrian);
    void Instatiate_Pedestrian();
    /// A random time between the two stop durations.
    float PedestrianStopDur() const;
    void RemoveStoppedPed() { currStoppedPedestrian = nullptr; }

    bool IsStopPlace() const { return canPedestrianStopHere; }
    bool IsSpawnPoint() const { return isSpawnPoint; }
    bool IsInitialSpawnPoint() const { return isInitialSpawnPoint; }
    Handle<Object> StoppedPedestrian() const { return currStoppedPedestrian; }

    Handle<PedestrianSystemManager> manager;
    Handle<Waypoint> nextWaypoint;
    bool IsTeleport = false;

private:
    bool isSpawnPoint = false;
    bool isInitialSpawnPoint = false;
    bool canPedestrianStopHere = false;
    float pedestrianStopChance = 50;
    Vec2 pedestrianStopRandomDur{3, 6};
    Handle<Object> currStoppedPedestrian;
};

enum class MovementType { WALK, RUN };

/// A passer-by: walks from waypoint to waypoint of its chain, stops at a free stop place when its roll says
/// so, and keeps its feet on the ground. It comes from a pool and goes back to it.
class Pedestrian : public Component, public TriggerListener {
public:
    static void Describe(Type<Pedestrian>& type);

    /// Placed in the world, it sets out for its first point.
    void Spawned();
    void SetDestinationToTarget(Handle<Object> destination, bool isRunning);
    bool SetNavPath(Handle<Object> destination, const NavPath& path, bool isRunning);
    void StopMoving();
    void SnapToPosition(const Object& position, Vec3 posOffset = Vec3(0));
    void TeleportToPos(const Object& position);
    void RotateToFaceDirection(const Object& point);
    void EnableNavAgentAvoidance();
    void DisableNavAgentAvoidance();
    /// Back to its pool, once; a stop it holds is freed and its wait there ends.
    void DestroyPedestrian(PedestrianSystemManager& owner);
    /// Hurries on to `destination`, out of a fight's way, leaving a stop it waits at.
    void MakeWay(Handle<Object> destination);

    Handle<Object> Target() const { return target; }
    bool IsMoving() const { return isMoving; }
    bool HasAgent() const { return _nmAgent != nullptr; }
    void SetTarget(Handle<Object> value) { target = value; }

    MovementType movementType = MovementType::WALK;
    float walkSpeed = 0.2f;
    float runSpeed = 0.2f;
    Event<> onPedestrianSpawned;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Animator* Anim();
    void SetMoveState(int state);
    Routine RefreshDestination();
    Routine KeepOnGround();
    void ReachedWaypoint(Waypoint& waypoint);
    /// The point after `waypoint` for it, past any fight.
    Handle<Object> NextAfter(Waypoint& waypoint);
    /// Lets go of the stop it waits at, if any.
    void LeaveStop();

    bool _randomMovementType = false;
    Handle<Object> target;
    float rotationSpeed = 1;
    bool isDestroyed = false;
    bool isMoving = true;
    LayerMask layerForGroundCheck = kQueryLayers;
    Handle<Object> feetPos;
    Handle<NavAgent> _nmAgent;
    RoutineId setDestinationCoroutine;
    Handle<Animator> _anim;
    RayHit hit;
    float idleType = 0;
    /// The wait at a stop place, and the stop that it holds.
    Tween stopWait;
    Handle<Waypoint> heldStop;
};

enum class SpawnType { SPAWNER, AUTO };

/// The passers-by of one chain: it makes them from pools, a few at the start and then, in automatic mode,
/// every few seconds at a spawn point that the player cannot see; at most a few at once. Nothing at all
/// when the player has chosen few people.
class PedestrianSystemManager : public Component {
public:
    static void Describe(Type<PedestrianSystemManager>& type);

    void Initialize();
    void SpawnInitialPedestriant();
    void InstantiateAutoPedestrian();
    std::string GetRandomPedestrianStringPath() const;
    bool CanSpawnPedi() const { return curPedestiansSpawnedAmount < maxSpawnLimit; }
    /// Makes one at the waypoint, within the limit; only once the pools are there.
    void SpawnAt(Waypoint& waypoint);
    void PedestrianSpawned(Pedestrian& pedestrian);
    void DespawnPedestrian(Pedestrian& pedestrian);
    void DespawnAllPeds();
    void PlayerEnterArea();
    void PlayerExitArea();

    // For building a chain.
    void GetWaypoints();
    void AddWaypoint();
    void RemoveLastWaypoint();

    bool HasInitialized() const { return hasInitialized; }
    bool CanSpawn() const { return canSpawn; }
    /// Whether its pools are there to spawn from.
    bool HasPools() const { return hasPools; }
    int SpawnedAmount() const { return curPedestiansSpawnedAmount; }
    const std::vector<Handle<Pedestrian>>& Spawned() const { return currSpawnedPedestrians; }
    const std::vector<Handle<Object>>& Waypoints() const { return waypointObjects; }

    /// Whether a fight, as last looked at, goes on near this place.
    bool IsNearFight(Vec3 place) const;
    /// `point`, or the first point after it along the chain that lies clear of the fights, with the stops
    /// passed over let go by `pedestrian`; the last one tried when all are near one.
    Handle<Object> ClearOfFights(Handle<Object> point, Object& pedestrian) const;

private:
    /// Round a fight that walkers keep out of.
    struct KeptClear {
        Vec3 center;
        float radius = 0;
    };

    void OnStart() override;
    void OnFrame() override;
    /// Sends those who are in a fight's way, or are headed into one, on past it.
    void KeepClearOfFights();
    bool IsHiddenFromPlayer(const Object& point) const;
    static bool IsOff();

    SpawnType spawnType = SpawnType::AUTO;
    float timeDelayMin = 3;
    float timeDelayMax = 5;
    float time = 0;
    const Template* waypoint = nullptr;
    std::vector<std::string> pedestrianTemplatePath;
    int maxSpawnLimit = 3;
    int curPedestiansSpawnedAmount = 0;
    std::vector<Handle<Pedestrian>> currSpawnedPedestrians;
    std::vector<Handle<Object>> waypointObjects;
    std::vector<Handle<Object>> spawnPointWaypoints;
    std::vector<Handle<Object>> initialSpawnWaypoints;
    Handle<Object> PedestrianParent;
    LayerMask layerMaskForRaycast = kQueryLayers;
    Handle<Object> player;
    bool hasInitialized = false;
    bool canSpawn = false;
    bool hasPools = false;
    std::vector<KeptClear> fights;
    float fightCheck = 0;
};

/// A trigger volume that makes passers-by where it meets waypoints and returns those who leave it.
class PedestrianSpawner : public Component, public TriggerListener {
public:
    static void Describe(Type<PedestrianSpawner>& type);

    void InstantiatePediOnRandomInTriggerWaypoint();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool instantiatePediOnEnter = true;
    bool destroyPediOnExit = true;
    bool afterKillSpawnPedi = true;
    Handle<PedestrianSystemManager> pediSystemManager;
    std::vector<Handle<Waypoint>> inTriggerWaypoints;
};

}  // namespace varuk
