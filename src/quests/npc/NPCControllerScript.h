#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace varuk {

class AudioSource;
class NavAgent;
class NPCAnimatorControllerScript;

enum class NPCQuestControllerState { Idle = 0, Walk = 1 };

/// Walks a story character on the navigation mesh to a new standing place, glides it onto the exact spot and
/// then gives back what the caller asked for. Cutscenes also teleport characters with it.
class NPCControllerScript : public Component {
public:
    static void Describe(Type<NPCControllerScript>& type);

    NPCQuestControllerState State() const { return _state; }
    /// Walking switches the agent on and plays a walk; standing switches it off and plays an idle.
    void SetState(NPCQuestControllerState state);

    /// Walks to `target` and stands there as it stands. On arrival the flags say what comes back, and
    /// `reactivateLookAtPlayerDetector` true switches the look at the player off, as the rig's flag does.
    void MoveToTarget(Object* target, bool reactivateInteractionTrigger, bool reactivateGiveItemInteraction,
                      bool reactivatePayMoneyInteraction, bool reactivateLookAtPlayerDetector,
                      std::function<void()> toDoAfterArrive = {});
    void StopMoving() { SetState(NPCQuestControllerState::Idle); }
    void TeleportNPC(const Object* trans, bool activateQuest, bool activateGiveItemInteraction,
                     bool activatePayMoneyInteraction, bool activateLookAtDetector);

    void SetRotInPlaceDur(float seconds) { rotInPlaceDur = seconds; }
    void RotateInPlace(const Object* trans) { RotateInPlace(trans, rotInPlaceDur); }
    void RotateInPlace(const Object* trans, float dur);

    Handle<NavAgent> nmAgent;
    Handle<NPCAnimatorControllerScript> anim;
    Handle<AudioSource> sfx;
    Handle<Object> idlePos;
    float tweenToIdlePosDur = 0.5f;
    float targetMinDist = 0.3f;
    float rotInPlaceDur = 0.5f;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Arrive();

    NPCQuestControllerState _state = NPCQuestControllerState::Idle;
    bool reactivateInteractionTrigger = false;
    bool reactivateGiveItemInteraction = false;
    bool reactivatePayMoneyInteraction = false;
    bool reactivateLookAtPlayerDetector = false;
    std::function<void()> toDoAfterArrive;
    Tween glide;
};

}  // namespace varuk
