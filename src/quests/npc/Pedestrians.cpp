/*
 * Walkers are taken from pools, sent along linked waypoints, and put back when an area is left or
 * a spawner volume loses them. The manager picks the place and first target, then calls SetTarget
 * before Spawned; from there a walker drives itself, asking each waypoint it reaches for the next
 * one. A stop is claimed when it is chosen as a target, not on arrival, so each way of giving up a
 * target or a wait has to release that claim. The manager also keeps a list of fights, refreshed
 * twice a second, which bends routes and blocks spawning nearby. Walkers with a NavAgent are
 * steered by it; the others are moved in OnFrame.
 */
#include "quests/npc/Pedestrians.h"

#include "combat/enemies/EnemyBaseClass.h"
#include "core/game/GameManager.h"
#include "core/pools/ObjectPoolManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/Player.h"

namespace varuk {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kSnapSeconds = 0.25f;
constexpr float kGroundCheckSeconds = 0.5f;
constexpr int kPoolSize = 5;
// A fixed world height for both ends of the sight ray, not a height above the ground at either
// end.
constexpr float kSightHeight = 1;
constexpr float kNewWaypointStep = 5;
/// Avoidance priorities up to 98; 99 is for those who make way for all.
constexpr int kPriorities = 99;
/// How far beyond a fight's own ground walkers keep.
constexpr float kFightClearance = 8;
constexpr float kFightCheckSeconds = 0.5f;
constexpr const char* kWaypointTag = "Waypoint";
constexpr const char* kPedestrianTag = "Pedestrian";

// Passed to the animator as a float under "MoveState", so the numbers have to agree with what the
// animator expects there.
enum MoveState { kStanding = 0, kWalking = 1, kRunning = 2 };

// May be null, so callers check it; only Initialize uses Instance() instead.
Handle<ObjectPoolManager> Pools() {
    return ObjectPoolManager::Existing();
}

}  // namespace

// Waypoints

void Waypoint::Describe(Type<Waypoint>& type) {
    using Self = Waypoint;
    type.Field("manager", &Self::manager);
    type.Field("nextWaypoint", &Self::nextWaypoint);
    type.Field("IsTeleport", &Self::IsTeleport);
    type.Field("isSpawnPoint", &Self::isSpawnPoint);
    type.Field("isInitialSpawnPoint", &Self::isInitialSpawnPoint);
    type.Field("canPedestrianStopHere", &Self::canPedestrianStopHere);
    type.Field("pedestrianStopChance", &Self::pedestrianStopChance);
    type.Field("pedestrianStopRandomDur", &Self::pedestrianStopRandomDur);
    type.State("currStoppedPedestrian", &Self::currStoppedPedestrian);
}
VARUK_REGISTER(Waypoint);

// Asking has effects: a teleport point moves the walker at once, and a stop that is chosen becomes
// claimed. Call it only for a walker that is really leaving. The teleport goes to the direct
// successor, while the returned target may lie further on if that successor is a stop that was
// passed over.
Handle<Object> Waypoint::GetNextWaypoint(Object& pedestrian) {
    if (IsTeleport && nextWaypoint)
        if (const auto walker = pedestrian.Get<Pedestrian>())
            walker->TeleportToPos(nextWaypoint->GetObject());
    if (!nextWaypoint) return nullptr;
    return nextWaypoint->GetNextWaypointOrStop(pedestrian);
}

Handle<Object> Waypoint::GetNextWaypointOrStop(Object& pedestrian) {
    Waypoint* at = this;
    // A chain needs one ordinary point; the walk round ends after a whole turn all the same.
    for (std::size_t steps = 0; at && at->canPedestrianStopHere && steps < 1000; ++steps) {
        // A free stop is rolled for separately by each walker, and a chance of 100 always takes
        // it. An occupied one is passed without counting the roll.
        if (!at->currStoppedPedestrian && Random::Range(0, 100) <= at->pedestrianStopChance) {
            // The claim is made here, while the walker is still on its way, so that a second
            // walker does not choose the same stop in the meantime.
            at->currStoppedPedestrian = &pedestrian;
            break;
        }
        at = at->nextWaypoint.Get();
    }
    return at ? Handle<Object>(at->GetObject()) : nullptr;
}

// A waypoint without a manager spawns nothing; the limits and other conditions are checked in
// SpawnAt.
void Waypoint::Instatiate_Pedestrian() {
    if (manager) manager->SpawnAt(*this);
}

float Waypoint::PedestrianStopDur() const {
    return Random::Range(pedestrianStopRandomDur.x, pedestrianStopRandomDur.y);
}

// Passers-by

void Pedestrian::Describe(Type<Pedestrian>& type) {
    using Self = Pedestrian;
    type.Field("movementType", &Self::movementType);
    type.Field("_randomMovementType", &Self::_randomMovementType);
    type.Field("walkSpeed", &Self::walkSpeed);
    type.Field("runSpeed", &Self::runSpeed);
    type.Field("rotationSpeed", &Self::rotationSpeed);
    type.Field("onPedestrianSpawned", &Self::onPedestrianSpawned);
    type.Field("layerForGroundCheck", &Self::layerForGroundCheck);
    type.Field("feetPos", &Self::feetPos);
    type.State("target", &Self::target);
    type.State("isMoving", &Self::isMoving);
    type.State("isDestroyed", &Self::isDestroyed);
}
VARUK_REGISTER(Pedestrian);

void Pedestrian::OnCreate() {
    // Either 0 or 1. It is kept in a field because Anim() may switch to another body later, and
    // that one has to be given the same idle.
    idleType = static_cast<float>(Random::Range(0, 2));
    if (Animator* anim = Anim()) anim->SetFloat("IdleType", idleType);
    _nmAgent = Get<NavAgent>();
    if (_nmAgent) {
        _nmAgent->SetAvoidancePriority(Random::Range(0, kPriorities));
        _nmAgent->SetAvoidance(Avoidance::High);
    }
}

Animator* Pedestrian::Anim() {
    // The body is the look that a randomiser showed, which may have been chosen after this was made.
    if (!_anim || !_anim->GetObject().IsActive()) {
        _anim = GetInChildren<Animator>();
        if (_anim) _anim->SetFloat("IdleType", idleType);
    }
    return _anim.Get();
}

void Pedestrian::SetMoveState(int state) {
    if (Animator* anim = Anim()) anim->SetFloat("MoveState", static_cast<float>(state));
}

// The random movement type has to be settled before the speed and animation are taken from it. The
// ground check runs only without an agent, as it sets the height directly and would compete with
// one.
void Pedestrian::OnStart() {
    if (_randomMovementType) movementType = Random::Range(0, 2) == 0 ? MovementType::WALK : MovementType::RUN;
    if (!_nmAgent && feetPos) StartRoutine(KeepOnGround());
    const bool running = movementType == MovementType::RUN;
    SetMoveState(running ? kRunning : kWalking);
    if (_nmAgent) _nmAgent->SetSpeed(running ? runSpeed : walkSpeed);
}

Routine Pedestrian::KeepOnGround() {
    while (true) {
        // The ray starts half a unit above the walker, so ground that has risen slightly over its
        // origin is still found. Without a hit the height stays as it was until the next check.
        hit = Physics::Raycast({Position() + Vec3(0, 0.5f, 0), -kUp}, 10,
                               {layerForGroundCheck, Triggers::Ignore});
        if (hit) {
            Vec3 at = Position();
            // The walker's origin is lifted by the distance to its feet: with ground at 2 and the
            // feet at a local height of -0.9, it is placed at 2.9.
            at.y = hit.point.y + std::abs(feetPos->LocalPosition().y);
            GetObject().SetPosition(at);
        }
        co_await Seconds(kGroundCheckSeconds);
    }
}

// Pooled walkers carry over state from their last use. With isDestroyed still set,
// DestroyPedestrian would return at once and the walker could not go back; with isMoving still
// false, one without an agent would stand still. The target has to be set beforehand, since an
// agent is sent to it here.
void Pedestrian::Spawned() {
    isDestroyed = false;
    isMoving = true;
    if (_nmAgent) SetDestinationToTarget(target, false);
    onPedestrianSpawned.Raise();
}

void Pedestrian::SetDestinationToTarget(Handle<Object> destination, bool isRunning) {
    target = destination;
    if (_nmAgent) _nmAgent->SetEnabled(true);
    // The earlier refresh is stopped first, so that only one runs for this walker.
    StopRoutine(setDestinationCoroutine);
    setDestinationCoroutine = StartRoutine(RefreshDestination());
    SetMoveState(isRunning ? kRunning : kWalking);
    // For an agent the gait comes from isRunning and not from movementType, which OnFrame uses for
    // walkers without one.
    if (_nmAgent) _nmAgent->SetSpeed(isRunning ? runSpeed : walkSpeed);
}

// Runs until it is stopped through setDestinationCoroutine. It reads `target` afresh each second,
// so a target that moves is followed, and an empty one is skipped without ending the loop.
Routine Pedestrian::RefreshDestination() {
    while (true) {
        if (_nmAgent && target) _nmAgent->SetDestination(target->Position());
        co_await Seconds(kRefreshSeconds);
    }
}

// False means that there is no agent or that it refused the path. The target has changed even
// then, but animation and speed change only on success.
bool Pedestrian::SetNavPath(Handle<Object> destination, const NavPath& path, bool isRunning) {
    target = destination;
    if (!_nmAgent) return false;
    _nmAgent->SetEnabled(true);
    if (!_nmAgent->SetPath(path)) return false;
    SetMoveState(isRunning ? kRunning : kWalking);
    _nmAgent->SetSpeed(isRunning ? runSpeed : walkSpeed);
    return true;
}

// The refresh ends along with the agent, or it would go on giving destinations to a disabled one.
// SetDestinationToTarget starts both again.
void Pedestrian::StopMoving() {
    StopRoutine(setDestinationCoroutine);
    if (_nmAgent) _nmAgent->SetEnabled(false);
    SetMoveState(kStanding);
}

void Pedestrian::SnapToPosition(const Object& position, Vec3 posOffset) {
    // The offset is in the point's own axes: (0, 0, 1) ends one unit along the point's z axis,
    // whichever way it is turned.
    Tween::Move(GetObject(), position.Position() + position.Rotation() * posOffset, kSnapSeconds);
    Tween::Rotate(GetObject(), position.Rotation(), kSnapSeconds);
}

void Pedestrian::TeleportToPos(const Object& position) {
    // An enabled agent keeps its own idea of where it is, so it has to be warped; setting only the
    // object's position would leave the two at odds.
    if (_nmAgent && _nmAgent->IsEnabled()) {
        _nmAgent->Warp(position.Position());
    } else {
        GetObject().SetPosition(position.Position());
    }
    GetObject().SetRotation(position.Rotation());
}

void Pedestrian::RotateToFaceDirection(const Object& point) {
    Vec3 toward = point.Position() - Position();
    // Only the heading counts: a point higher or lower must not tilt the body. What remains can be
    // almost zero when the point is straight above or below, and then there is no direction to
    // turn to.
    toward.y = 0;
    if (glm::length(toward) < 1e-4f) return;
    Tween::Rotate(GetObject(), LookRotation(toward), kSnapSeconds);
}

// Undoes DisableNavAgentAvoidance, though with a newly drawn priority and not the one held before.
void Pedestrian::EnableNavAgentAvoidance() {
    if (!_nmAgent) return;
    _nmAgent->SetAvoidancePriority(Random::Range(0, kPriorities));
    _nmAgent->SetAvoidance(Avoidance::High);
}

void Pedestrian::DisableNavAgentAvoidance() {
    if (!_nmAgent) return;
    _nmAgent->SetAvoidancePriority(kPriorities);
    _nmAgent->SetAvoidance(Avoidance::None);
}

void Pedestrian::OnFrame() {
    if (_nmAgent || !isMoving) return;
    const float speed = movementType == MovementType::RUN ? runSpeed : walkSpeed;
    // The step goes along the current facing and the turn follows after it, so the walker curves
    // toward its target. With no target it keeps walking straight ahead.
    GetObject().SetPosition(Position() + GetObject().Forward() * speed * Time::Delta());
    if (!target) return;
    Vec3 toward = target->Position() - Position();
    toward.y = 0;
    if (glm::length(toward) < 1e-4f) return;
    // Turns by a share of the angle still left: at a rotationSpeed of 1 and a frame of 0.02
    // seconds, 2 percent of it. The cap at 1 keeps a long frame from turning past the target.
    GetObject().SetRotation(
        glm::slerp(Rotation(), LookRotation(toward), std::min(1.0f, rotationSpeed * Time::Delta())));
}

void Pedestrian::OnTriggerEnter(Collider& other) {
    // Only the waypoint it is headed for counts; others whose triggers it crosses on the way are
    // ignored.
    if (other.GetObject().Tag() != kWaypointTag || !target || &other.GetObject() != target.Get()) return;
    if (const auto waypoint = other.GetObject().Get<Waypoint>()) ReachedWaypoint(*waypoint);
}

Handle<Object> Pedestrian::NextAfter(Waypoint& waypoint) {
    const Handle<Object> next = waypoint.GetNextWaypoint(GetObject());
    return waypoint.manager ? waypoint.manager->ClearOfFights(next, GetObject()) : next;
}

// An ordinary point passes the walker on at once. A stop place makes it stand, aligned with the
// point, until the wait ends or LeaveStop cuts it short.
void Pedestrian::ReachedWaypoint(Waypoint& waypoint) {
    if (!waypoint.IsStopPlace()) {
        target = NextAfter(waypoint);
        if (_nmAgent) SetDestinationToTarget(target, false);
        return;
    }
    if (_nmAgent) {
        // The agent is switched off before the snap, so that it does not steer against the tween.
        StopMoving();
        SnapToPosition(waypoint.GetObject());
    } else {
        isMoving = false;
        SetMoveState(kStanding);
        Tween::Move(GetObject(), waypoint.Position(), kSnapSeconds).Easing(Ease::InOutSine);
        Tween::Rotate(GetObject(), waypoint.Rotation(), kSnapSeconds).Easing(Ease::InOutSine);
    }
    // Set before the wait starts, because LeaveStop needs it to free the stop if the walker is
    // removed or sent off early.
    heldStop = &waypoint;
    stopWait = Tween::After(this, waypoint.PedestrianStopDur(), [this] {
        // heldStop is emptied before anything else, so a later LeaveStop cannot free this stop
        // again after another walker has claimed it.
        const auto stop = std::exchange(heldStop, nullptr);
        stopWait = {};
        if (!stop) return;
        stop->RemoveStoppedPed();
        target = NextAfter(*stop);
        isMoving = true;
        if (_nmAgent) {
            SetDestinationToTarget(target, false);
        } else {
            SetMoveState(movementType == MovementType::RUN ? kRunning : kWalking);
        }
    });
}

// Repeated calls do nothing until Spawned clears the flag; otherwise the manager's count would
// drop twice for one walker. Waits, tweens and the refresh are ended before the object returns to
// the pool, so that none of them acts on its next use.
void Pedestrian::DestroyPedestrian(PedestrianSystemManager& owner) {
    if (isDestroyed) return;
    isDestroyed = true;
    owner.DespawnPedestrian(*this);
    // What it waited for, or walked to, is let go with it.
    LeaveStop();
    // A stop that was claimed but not yet reached is not in heldStop, so it is released through
    // the target. The comparison leaves the stop alone when another walker holds it.
    if (target)
        if (const auto next = target->Get<Waypoint>();
            next && next->StoppedPedestrian().Get() == &GetObject())
            next->RemoveStoppedPed();
    StopRoutine(setDestinationCoroutine);
    Tween::CancelAll(GetObject());
    if (const auto pools = Pools()) {
        pools->BackToPool(&GetObject());
    } else {
        GetObject().SetActive(false);
    }
}

// Cancelling comes first, so the end of the wait cannot send the walker on as well. Without a held
// stop this changes nothing.
void Pedestrian::LeaveStop() {
    stopWait.Cancel();
    stopWait = {};
    if (const auto stop = std::exchange(heldStop, nullptr)) stop->RemoveStoppedPed();
}

// An agent is made to run. A walker without one keeps the gait of its movementType, because
// OnFrame takes its speed from that and the animation has to match.
void Pedestrian::MakeWay(Handle<Object> destination) {
    LeaveStop();
    target = destination;
    isMoving = true;
    if (_nmAgent) {
        SetDestinationToTarget(target, true);
    } else {
        SetMoveState(movementType == MovementType::RUN ? kRunning : kWalking);
    }
}

// The chain's manager

void PedestrianSystemManager::Describe(Type<PedestrianSystemManager>& type) {
    using Self = PedestrianSystemManager;
    type.Field("spawnType", &Self::spawnType);
    type.Field("timeDelayMin", &Self::timeDelayMin);
    type.Field("timeDelayMax", &Self::timeDelayMax);
    type.Field("waypoint", &Self::waypoint);
    type.Field("pedestrianTemplatePath", &Self::pedestrianTemplatePath).Names(AssetIds<Template>());
    type.Field("maxSpawnLimit", &Self::maxSpawnLimit);
    type.Field("waypointObjects", &Self::waypointObjects);
    type.Field("PedestrianParent", &Self::PedestrianParent);
    type.Field("layerMaskForRaycast", &Self::layerMaskForRaycast);
    type.State("time", &Self::time);
    type.State("curPedestiansSpawnedAmount", &Self::curPedestiansSpawnedAmount);
    type.State("hasInitialized", &Self::hasInitialized);
    type.State("canSpawn", &Self::canSpawn);
    type.Operation("PlayerEnterArea", &Self::PlayerEnterArea);
    type.Operation("PlayerExitArea", &Self::PlayerExitArea);
}
VARUK_REGISTER(PedestrianSystemManager);

// Read anew on each call, so a changed setting takes effect at the next check.
bool PedestrianSystemManager::IsOff() {
    return OfflineDataManager::Instance()->npcComplexity == 0;
}

void PedestrianSystemManager::OnStart() {
    // Holds back the timed spawning in OnFrame until Initialize has run.
    canSpawn = false;
    GameManager::WaitUntilInitialize(this, [this] { Initialize(); });
}

void PedestrianSystemManager::Initialize() {
    if (IsOff()) {
        canSpawn = false;
        return;
    }
    canSpawn = true;
    const auto pools = ObjectPoolManager::Instance();
    for (const std::string& path : pedestrianTemplatePath) {
        const Template* source = GetWorld().GetContent().Find<Template>(path);
        // A pool is named by its template path, so managers that list the same template share one
        // pool.
        if (source && !pools->IsPoolExists(path)) pools->RegisterPool(path, *source, kPoolSize, false);
    }
    // Has to be set before SpawnInitialPedestriant below, since SpawnAt refuses without it.
    hasPools = true;
    time = Random::Range(timeDelayMin, timeDelayMax);
    spawnPointWaypoints.clear();
    initialSpawnWaypoints.clear();
    for (const auto& object : waypointObjects) {
        const auto point = object ? object->Get<Waypoint>() : nullptr;
        // Stop places are left out of both lists, even when they are marked as spawn points.
        if (!point || point->IsStopPlace()) continue;
        if (point->IsSpawnPoint()) spawnPointWaypoints.push_back(object);
        if (point->IsInitialSpawnPoint()) initialSpawnWaypoints.push_back(object);
    }
    if (const auto rig = PlayerScript::Existing()) player = rig->playerMovementScript->GetObject();
    SpawnInitialPedestriant();
}

// Runs once until DespawnAllPeds clears the flag, so entering the area again after leaving it
// fills the chain anew. The spawn limit applies here too.
void PedestrianSystemManager::SpawnInitialPedestriant() {
    if (hasInitialized) return;
    hasInitialized = true;
    if (IsOff()) return;
    for (const auto& object : initialSpawnWaypoints)
        if (object)
            if (const auto point = object->Get<Waypoint>()) point->Instatiate_Pedestrian();
}

void PedestrianSystemManager::OnFrame() {
    // Comes before the early returns below, so walkers are kept out of fights even when timed
    // spawning is off.
    fightCheck -= Time::Delta();
    if (fightCheck <= 0) {
        fightCheck = kFightCheckSeconds;
        KeepClearOfFights();
    }
    if (spawnType != SpawnType::AUTO || !canSpawn) return;
    time -= Time::Delta();
    if (time > 0) return;
    time = Random::Range(timeDelayMin, timeDelayMax);
    InstantiateAutoPedestrian();
}

// Measured on the ground plane, so a fight on a floor above or below counts as near too.
bool PedestrianSystemManager::IsNearFight(Vec3 place) const {
    return std::ranges::any_of(fights, [place](const KeptClear& fight) {
        return glm::length(Vec2(place.x - fight.center.x, place.z - fight.center.z)) < fight.radius;
    });
}

// The number of waypoints bounds the search, so a chain that lies wholly within fights still ends
// it. Claims on passed stops are released on the way. It calls GetNextWaypointOrStop and not
// GetNextWaypoint, so looking ahead does not trigger a teleport.
Handle<Object> PedestrianSystemManager::ClearOfFights(Handle<Object> point, Object& pedestrian) const {
    Handle<Object> at = point;
    for (std::size_t step = 0; at && IsNearFight(at->Position()) && step < waypointObjects.size(); ++step) {
        const auto waypoint = at->Get<Waypoint>();
        if (!waypoint || !waypoint->nextWaypoint) break;
        if (waypoint->StoppedPedestrian().Get() == &pedestrian) waypoint->RemoveStoppedPed();
        at = waypoint->nextWaypoint->GetNextWaypointOrStop(pedestrian);
    }
    // `at` is empty when an open chain ran out; the walker then gets the point it started with,
    // near a fight or not.
    return at ? at : point;
}

void PedestrianSystemManager::KeepClearOfFights() {
    fights.clear();
    for (const FightPlace& fight : EnemyBaseClass::FightPlaces())
        fights.push_back({.center = fight.center, .radius = fight.reach + kFightClearance});
    if (fights.empty()) return;
    for (const auto& walker : std::vector(currSpawnedPedestrians)) {
        if (!walker) continue;
        const Handle<Object> target = walker->Target();
        // A walker standing in a fight is hurried along even if its target is clear; ClearOfFights
        // then returns that same target.
        if (!IsNearFight(walker->Position()) && !(target && IsNearFight(target->Position()))) continue;
        walker->MakeWay(ClearOfFights(target, walker->GetObject()));
    }
}

// Anything in the mask between the point and the player hides it. Without a known player each
// point counts as hidden. When the two almost coincide it is visible, which also avoids dividing
// by a distance near zero.
bool PedestrianSystemManager::IsHiddenFromPlayer(const Object& point) const {
    if (!player) return true;
    const Vec3 from{point.Position().x, kSightHeight, point.Position().z};
    const Vec3 to{player->Position().x, kSightHeight, player->Position().z};
    const float distance = glm::distance(from, to);
    if (distance < 1e-3f) return false;
    return static_cast<bool>(
        Physics::Raycast({from, (to - from) / distance}, distance, {layerMaskForRaycast, Triggers::Ignore}));
}

void PedestrianSystemManager::InstantiateAutoPedestrian() {
    if (spawnPointWaypoints.empty()) return;
    std::vector<Handle<Object>> untried = spawnPointWaypoints;
    Handle<Object> chosen;
    while (!untried.empty() && !chosen) {
        const std::size_t pick = Random::Index(untried.size());
        if (untried[pick] && IsHiddenFromPlayer(*untried[pick])) chosen = untried[pick];
        // Each candidate is drawn once and then dropped, so the search ends after at most as many
        // tries as there are spawn points.
        untried.erase(untried.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // With all points in view the first is used, so the timer still brings someone in.
    if (!chosen) chosen = spawnPointWaypoints.front();
    if (const auto point = chosen ? chosen->Get<Waypoint>() : nullptr) point->Instatiate_Pedestrian();
}

std::string PedestrianSystemManager::GetRandomPedestrianStringPath() const {
    if (pedestrianTemplatePath.empty()) return {};
    return pedestrianTemplatePath[Random::Index(pedestrianTemplatePath.size())];
}

void PedestrianSystemManager::SpawnAt(Waypoint& point) {
    // Before the set-up, or with few people chosen, there is no pool to take from.
    const auto pools = Pools();
    // With a limit of 3, a third walker is made while two are out, and a fourth is refused.
    // canSpawn is not asked here, as it governs only the timed spawning, so spawner volumes can
    // call this regardless of it.
    if (!hasPools || IsOff() || !pools || !CanSpawnPedi() || IsNearFight(point.Position())) return;
    const std::string path = GetRandomPedestrianStringPath();
    if (!pools->IsPoolExists(path)) return;
    const Handle<Object> made = pools->SpawnFromPool(
        path,
        {.setActive = true, .localPos = point.Position(), .localEulerAngle = point.GetObject().Euler()});
    if (!made) return;
    if (PedestrianParent) made->SetParent(PedestrianParent.Get());
    const auto walker = made->Get<Pedestrian>();
    if (!walker) return;
    // The walker is already placed by now, so a teleport at the first point can move it. The
    // target has to be in before Spawned sends an agent there.
    walker->SetTarget(ClearOfFights(point.GetNextWaypoint(*made), *made));
    walker->Spawned();
    // Counted only after all the checks above, so a refused spawn does not use up the limit.
    PedestrianSpawned(*walker);
}

void PedestrianSystemManager::PedestrianSpawned(Pedestrian& pedestrian) {
    ++curPedestiansSpawnedAmount;
    currSpawnedPedestrians.emplace_back(pedestrian);
}

// The count and the list change together, here and in PedestrianSpawned; CanSpawnPedi relies on
// the count.
void PedestrianSystemManager::DespawnPedestrian(Pedestrian& pedestrian) {
    --curPedestiansSpawnedAmount;
    std::erase(currSpawnedPedestrians, Handle<Pedestrian>(pedestrian));
}

void PedestrianSystemManager::DespawnAllPeds() {
    hasInitialized = false;
    // A copy, because DestroyPedestrian calls back into DespawnPedestrian, which erases from the
    // list.
    const auto alive = currSpawnedPedestrians;
    for (const auto& walker : alive)
        if (walker) walker->DestroyPedestrian(*this);
    for (const auto& object : waypointObjects)
        if (object)
            if (const auto point = object->Get<Waypoint>()) point->RemoveStoppedPed();
}

void PedestrianSystemManager::PlayerEnterArea() {
    // The player may enter before the game is ready, so both steps wait for that.
    GameManager::WaitUntilInitialize(this, [this] {
        SpawnInitialPedestriant();
        canSpawn = !IsOff();
    });
}

void PedestrianSystemManager::PlayerExitArea() {
    DespawnAllPeds();
    canSpawn = false;
}

// The order of the children becomes the order of the list; their nextWaypoint links are not
// touched. Children without a Waypoint are taken in too, and Initialize skips them.
void PedestrianSystemManager::GetWaypoints() {
    waypointObjects.clear();
    for (Object* child : GetObject().Children()) waypointObjects.emplace_back(*child);
}

// Keeps the chain closed: the old last point leads to the new one, and the new one to the first. A
// very first point gets no successor until a second is added. With two points present, the new one
// is named "3" and stands 5 units further along z, turned like the last.
void PedestrianSystemManager::AddWaypoint() {
    if (!waypoint) return;
    const Handle<Object> last = waypointObjects.empty() ? nullptr : waypointObjects.back();
    const Vec3 at = last ? last->Position() + Vec3(0, 0, kNewWaypointStep) : Position();
    Object& made = waypoint->Spawn({.parent = &GetObject(), .position = at});
    if (last) made.SetRotation(last->Rotation());
    made.SetName(std::to_string(waypointObjects.size() + 1));
    const auto point = made.Get<Waypoint>();
    if (!point) return;
    point->manager = this;
    if (last)
        if (const auto before = last->Get<Waypoint>()) before->nextWaypoint = point;
    if (!waypointObjects.empty()) point->nextWaypoint = waypointObjects.front()->Get<Waypoint>();
    waypointObjects.emplace_back(made);
}

void PedestrianSystemManager::RemoveLastWaypoint() {
    if (waypointObjects.size() <= 2) return Log::Error("Not allowed to destroy first two waypoints.");
    const Handle<Object> last = waypointObjects.back();
    waypointObjects.pop_back();
    if (last) last->Destroy();
    // The point that is now last still led to the removed one, so it is joined to the first again.
    if (const auto point = waypointObjects.back()->Get<Waypoint>())
        point->nextWaypoint = waypointObjects.front()->Get<Waypoint>();
}

// Spawner volumes

void PedestrianSpawner::Describe(Type<PedestrianSpawner>& type) {
    type.KeptUnplaced(
        "both streets bring their walkers in on a timer, out of the player's sight, where a volume that "
        "fills each waypoint it meets would make them appear in view");
    using Self = PedestrianSpawner;
    type.Field("instantiatePediOnEnter", &Self::instantiatePediOnEnter);
    type.Field("destroyPediOnExit", &Self::destroyPediOnExit);
    type.Field("afterKillSpawnPedi", &Self::afterKillSpawnPedi);
    type.Field("pediSystemManager", &Self::pediSystemManager).Required();
}
VARUK_REGISTER(PedestrianSpawner);

void PedestrianSpawner::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() != kWaypointTag) return;
    const auto point = other.GetObject().Get<Waypoint>();
    if (!point) return;
    if (instantiatePediOnEnter && pediSystemManager) pediSystemManager->SpawnAt(*point);
    // Remembered even when no walker was made, so that it can serve for a replacement later.
    inTriggerWaypoints.push_back(point);
}

void PedestrianSpawner::OnTriggerExit(Collider& other) {
    const std::string& tag = other.GetObject().Tag();
    if (tag == kWaypointTag) {
        std::erase(inTriggerWaypoints, other.GetObject().Get<Waypoint>());
    } else if (tag == kPedestrianTag && destroyPediOnExit && pediSystemManager) {
        // The collider may sit on a child of the walker, so the component is looked for upward
        // from it.
        const auto walker = other.GetObject().GetInParent<Pedestrian>();
        if (!walker) return;
        walker->DestroyPedestrian(*pediSystemManager);
        // The waypoint is picked when the second is over, from those inside the volume at that
        // moment.
        if (afterKillSpawnPedi) Tween::After(this, 1, [this] { InstantiatePediOnRandomInTriggerWaypoint(); });
    }
}

void PedestrianSpawner::InstantiatePediOnRandomInTriggerWaypoint() {
    // Handles that have become empty are dropped first, since the chosen one is dereferenced
    // below.
    std::erase(inTriggerWaypoints, Handle<Waypoint>());
    if (inTriggerWaypoints.empty() || !pediSystemManager) return;
    const int count = static_cast<int>(inTriggerWaypoints.size());
    // The last one inside is never picked, unless it is the only one.
    const int pick = count == 1 ? 0 : Random::Range(0, count - 1);
    pediSystemManager->SpawnAt(*inTriggerWaypoints[static_cast<std::size_t>(pick)]);
}

}  // namespace varuk
