#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace varuk {

class NavAgent;
class ParticleEmitter;
class QuestMarkableScript;
struct QuestNPC;

/// Stands for "no point of the navigation mesh near there".
inline constexpr Vec3 kNoNavPoint{-10, -10, -10};

/// The glowing guide that runs along the navigation mesh from just ahead of the player toward the target, and
/// starts again from the player every few seconds.
class MapMarkerPathAgentScript : public Component {
public:
    static void Describe(Type<MapMarkerPathAgentScript>& type);

    /// Toward a quest's marker target; forgets the quest when no path leads there.
    void StartShowingDirection(const QuestNPC& questNPC, QuestMarkableScript& markable, bool isTargetMoving);
    /// Toward an object in the world.
    void StartShowingDirection(Object& targetedTransform, bool isTargetMoving);
    void StopShowingDirection();
    void SetDestination(Vec3 pos);
    /// Puts the guide ahead of the player, short of any wall there.
    void WarpToPlayer();
    /// The navigation point under the quest's marker target when a path leads there from the player, else
    /// `kNoMarkerTarget`.
    Vec3 GetQuestTargetMarkable() const;
    /// The mesh's point within 10 m of just above `pos`, else `kNoNavPoint`.
    static Vec3 GetPosOnNavMesh(Vec3 pos);
    bool GetPath(NavPath& out, Vec3 fromPos, Vec3 toPos) const;
    static float GetPathLength(const NavPath& out);
    void SetParticles(bool isEmitting);
    /// True without a targeted quest.
    bool IsQuestAvailableTime() const;

    bool IsShowing() const;
    bool IsEmitting() const { return emitting; }
    const QuestNPC* TargetedQuest() const { return targetedQuest; }
    Vec3 Target() const { return target; }

    float continousSetDestinationDelay = 0.5f;
    float restartFromPlayerDelay = 4;
    float restartInFrontOfPlayerDistance = 3;
    float restartInFrontOfPlayerMinDistance = 0.5f;
    float minDistToTargetToShowMarker = 5;

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine KeepSettingDestination();
    /// The particles play while the quest is available now and the target is not close by path.
    void ApplyEmissionRule();
    Vec3 PlayerPosition() const;
    Object* PlayerObject() const;

    Vec3 target;
    bool isTargetMoving = false;
    Handle<NavAgent> nmAgent;
    Handle<Object> particleParent;
    RoutineId setDestinationCoroutine;
    float timer = 0;
    std::vector<Handle<ParticleEmitter>> particles;
    mutable NavPath path;
    Handle<Object> targetedTransform;
    const QuestNPC* targetedQuest = nullptr;
    Handle<QuestMarkableScript> targetMarkable;
    bool emitting = false;
};

}  // namespace varuk
