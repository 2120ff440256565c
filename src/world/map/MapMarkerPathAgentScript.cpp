/*
 * Leads a particle guide from the player toward a quest's marker target or an object in the world.
 * Both ways of starting it find the target's point on the navigation mesh, warp the agent to the
 * player, hand the point to SetDestination and then decide whether the particles play. From there
 * a routine keeps feeding `target` to the agent, while OnFrame refreshes `target` and starts the
 * run again from the player. `target` is the shared state between them, so a new value reaches the
 * agent without restarting the routine.
 */
#include "world/map/MapMarkerPathAgentScript.h"

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEmitter.h"
#include "player/hub/PlayerScript.h"
#include "quests/manager/QuestData.h"
#include "quests/markers/QuestMarkableListScript.h"
#include "world/map/MapScreenScript.h"

namespace varuk {
namespace {

// Targets and the player are compared on the ground plane. As GetPosOnNavMesh adds 1 to the
// height, a levelled point is searched for around height 1, whatever height its object stands at.
Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void MapMarkerPathAgentScript::Describe(Type<MapMarkerPathAgentScript>& type) {
    using Self = MapMarkerPathAgentScript;
    // Required because the methods use the agent without a null check, whereas particleParent may
    // be empty and then leaves `particles` empty.
    type.Field("nmAgent", &Self::nmAgent).Required();
    type.Field("continousSetDestinationDelay", &Self::continousSetDestinationDelay);
    type.Field("restartFromPlayerDelay", &Self::restartFromPlayerDelay);
    type.Field("restartInFrontOfPlayerDistance", &Self::restartInFrontOfPlayerDistance);
    type.Field("restartInFrontOfPlayerMinDistance", &Self::restartInFrontOfPlayerMinDistance);
    type.Field("minDistToTargetToShowMarker", &Self::minDistToTargetToShowMarker);
    type.Field("particleParent", &Self::particleParent);
    type.State("target", &Self::target);
    type.State("isTargetMoving", &Self::isTargetMoving);
    type.State("timer", &Self::timer);
    type.State("emitting", &Self::emitting);
    type.Operation("StopShowingDirection", &Self::StopShowingDirection);
    type.Operation("WarpToPlayer", &Self::WarpToPlayer);
}
VARUK_REGISTER(MapMarkerPathAgentScript);

void MapMarkerPathAgentScript::OnCreate() {
    if (particleParent)
        particles = particleParent->GetAllInChildren<ParticleEmitter>(Search::IncludeInactive);
    path = {};
}

// Prefers the player that the map screen bound in its Init, and falls back on the PlayerScript
// itself before that has happened.
Object* MapMarkerPathAgentScript::PlayerObject() const {
    if (const auto map = MapScreenScript::Existing(); map && map->player) return map->player.Get();
    if (const auto body = PlayerScript::Existing()) return &body->GetObject();
    return nullptr;
}

Vec3 MapMarkerPathAgentScript::PlayerPosition() const {
    const Object* player = PlayerObject();
    // Without a player, paths are measured from the guide's own position.
    return player ? player->Position() : Position();
}

Vec3 MapMarkerPathAgentScript::GetPosOnNavMesh(Vec3 pos) {
    const std::optional<Vec3> hit = Navigation::Sample({pos.x, pos.y + 1, pos.z}, 10);
    return hit ? *hit : kNoNavPoint;
}

bool MapMarkerPathAgentScript::GetPath(NavPath& out, Vec3 fromPos, Vec3 toPos) const {
    out = Navigation::FindPath(fromPos, toPos);
    return static_cast<bool>(out);
}

// Adds up the straight pieces between corners: (0,0,0), (3,0,0), (3,0,4) gives 3 + 4 = 7. A
// missing path also gives 0, so a caller that must tell the two apart has to look at GetPath's
// result.
float MapMarkerPathAgentScript::GetPathLength(const NavPath& out) {
    if (!out || out.corners.size() < 2) return 0;
    float length = 0;
    for (std::size_t i = 1; i < out.corners.size(); ++i)
        length += glm::distance(out.corners[i - 1], out.corners[i]);
    return length;
}

Vec3 MapMarkerPathAgentScript::GetQuestTargetMarkable() const {
    if (!targetedQuest || !targetMarkable) return kNoMarkerTarget;
    const Vec3 p = GetPosOnNavMesh(Level(targetMarkable->Position()));
    if (p == kNoNavPoint) return kNoMarkerTarget;
    // Overwrites the mutable `path` even though the method is const, so `path` holds the latest
    // query and not a lasting route.
    return GetPath(path, GetPosOnNavMesh(Level(PlayerPosition())), p) ? p : kNoMarkerTarget;
}

void MapMarkerPathAgentScript::WarpToPlayer() {
    const Object* player = PlayerObject();
    if (!player) return;
    const Vec3 from = player->Position();
    const Vec3 forward = player->Forward();
    RayHit hit;
    // The player's own raycast serves only when PlayerObject returned that same body; another
    // object gets a plain ray from its position.
    if (const auto body = PlayerScript::Existing(); body && &body->GetObject() == player) {
        hit = body->GetRaycastHitInFrontOfPlayer(restartInFrontOfPlayerDistance, Triggers::Ignore);
    } else {
        hit = Physics::Raycast({from, forward}, restartInFrontOfPlayerDistance,
                               {kQueryLayers, Triggers::Ignore});
    }
    Vec3 start = from + forward * restartInFrontOfPlayerDistance;
    if (hit) {
        // The distance to the obstacle is taken without height. With the default 3 and 0.5, an
        // obstacle 2 away puts the start 1.5 ahead, one 0.4 away puts it at the player, and no hit
        // puts it 3 ahead.
        const float d = glm::length(Level(hit.point - from));
        start = d > restartInFrontOfPlayerMinDistance
                    ? from + forward * (d - restartInFrontOfPlayerMinDistance)
                    : from;
    }
    nmAgent->Warp(start);
}

void MapMarkerPathAgentScript::SetDestination(Vec3 pos) {
    target = pos;
    nmAgent->SetEnabled(true);
    // The old routine must go first, or two of them would feed the same agent.
    StopRoutine(setDestinationCoroutine);
    setDestinationCoroutine = StartRoutine(KeepSettingDestination());
}

Routine MapMarkerPathAgentScript::KeepSettingDestination() {
    for (;;) {
        nmAgent->SetDestination(target);
        co_await Seconds(continousSetDestinationDelay);
    }
}

bool MapMarkerPathAgentScript::IsQuestAvailableTime() const {
    return !targetedQuest || targetedQuest->IsQuestAvailableTime();
}

// Measures from the player, not from the guide, to `target`, so `target` must be set before the
// call. With the default 5, a path of 4 stops the particles and one of 5 plays them; a missing
// path counts as far away and plays them too.
void MapMarkerPathAgentScript::ApplyEmissionRule() {
    const bool noPath = !GetPath(path, GetPosOnNavMesh(Level(PlayerPosition())), target);
    SetParticles(IsQuestAvailableTime() && (noPath || GetPathLength(path) >= minDistToTargetToShowMarker));
}

void MapMarkerPathAgentScript::SetParticles(bool isEmitting) {
    emitting = isEmitting;
    for (const auto& emitter : particles) {
        if (!emitter) continue;
        isEmitting ? emitter->Play() : emitter->Stop();
    }
}

void MapMarkerPathAgentScript::StartShowingDirection(const QuestNPC& questNPC, QuestMarkableScript& markable,
                                                     bool moving) {
    targetedTransform = {};
    // GetQuestTargetMarkable reads these two fields, so they are set before the target is known to
    // be reachable and taken back if it is not. The quest is held by plain pointer and must
    // outlive its use here.
    targetedQuest = &questNPC;
    targetMarkable = &markable;
    const Vec3 t = GetQuestTargetMarkable();
    if (t == kNoMarkerTarget) {
        targetedQuest = nullptr;
        targetMarkable = {};
        return;
    }
    GetObject().SetActive(true);
    isTargetMoving = moving;
    timer = 0;
    SetParticles(false);
    WarpToPlayer();
    SetDestination(t);
    // Comes last because it measures the path to the `target` that SetDestination has just stored.
    ApplyEmissionRule();
}

void MapMarkerPathAgentScript::StartShowingDirection(Object& transform, bool moving) {
    targetedQuest = nullptr;
    targetMarkable = {};
    targetedTransform = &transform;
    const Vec3 p = GetPosOnNavMesh(Level(transform.Position()));
    if (p == kNoNavPoint) return;
    GetObject().SetActive(true);
    isTargetMoving = moving;
    timer = 0;
    WarpToPlayer();
    SetDestination(p);
    ApplyEmissionRule();
}

void MapMarkerPathAgentScript::OnFrame() {
    if (!nmAgent->IsEnabled()) return;
    timer += Time::Delta();
    if (timer < restartFromPlayerDelay) return;
    timer = 0;
    // A quest's target is looked up again at each restart, whatever isTargetMoving says.
    if (targetedQuest) {
        const Vec3 t = GetQuestTargetMarkable();
        if (t == kNoMarkerTarget) {
            targetedQuest = nullptr;
            targetMarkable = {};
            return;
        }
        target = t;
    } else {
        // An object that doesn't move ends here, so the restart from the player happens for quests
        // and moving objects.
        if (!isTargetMoving || !targetedTransform) return;
        const Vec3 p = GetPosOnNavMesh(Level(targetedTransform->Position()));
        if (p == kNoNavPoint) return;
        target = p;
    }
    // The particles stop before the jump and are decided anew after it, from the refreshed target.
    SetParticles(false);
    WarpToPlayer();
    ApplyEmissionRule();
}

bool MapMarkerPathAgentScript::IsShowing() const {
    return GetObject().IsActive() && nmAgent->IsEnabled();
}

// Ends the routine before it disables the agent, so no further destination is sent to it. The
// quest and target fields stay as they were, so TargetedQuest() still answers after a stop.
void MapMarkerPathAgentScript::StopShowingDirection() {
    SetParticles(false);
    StopRoutine(setDestinationCoroutine);
    nmAgent->SetEnabled(false);
    GetObject().SetActive(false);
}

}  // namespace varuk
