#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace varuk {

class AudioSource;
class NavAgent;
class NPCAnimatorControllerScript;
class NPCQuestScript;
class NPCQuestUtility;
class NPCRigSystem;
struct DialogueData;

enum class NPCQuestControllerState { Idle = 0, Walk = 1 };

/// Walks a story character on the navigation mesh to a new standing place, glides it onto the exact spot and
/// then gives back what the caller asked for: its talk, its hand-over and payment, and its look at the
/// player. Cutscenes also teleport characters with it and hide their quest parts meanwhile.
class NPCControllerScript : public Component {
public:
    static void Describe(Type<NPCControllerScript>& type);

    NPCQuestControllerState State() const { return _state; }
    /// Walking switches the agent on and plays a walk; standing switches it off and plays an idle.
    void SetState(NPCQuestControllerState state);

    /// Walks to `target` and stands there as it stands; meanwhile it offers nothing. On arrival the flags say
    /// what comes back, and `reactivateLookAtPlayerDetector` true switches the look at the player off, as the
    /// rig's flag does.
    void MoveToTarget(Object* target, bool reactivateInteractionTrigger, bool reactivateGiveItemInteraction,
                      bool reactivatePayMoneyInteraction, bool reactivateLookAtPlayerDetector,
                      std::function<void()> toDoAfterArrive = {});
    void StopMoving() { SetState(NPCQuestControllerState::Idle); }
    /// `activateLookAtDetector` true switches the look at the player off.
    void TeleportNPC(const Object* trans, bool activateQuest, bool activateGiveItemInteraction,
                     bool activatePayMoneyInteraction, bool activateLookAtDetector);

    /// The talk, the canvas and the map icon together.
    void SetInteractionTriggerAndCanvas(bool isActive);
    /// Showing either hides the talk.
    void ChangeGiveItemInteractible(bool isActive);
    void ChangePayMoneyInteractible(bool isActive);
    void SetDialogueText(const DialogueData& dialogues);

    void SetRotInPlaceDur(float seconds) { rotInPlaceDur = seconds; }
    void RotateInPlace(const Object* trans) { RotateInPlace(trans, rotInPlaceDur); }
    void RotateInPlace(const Object* trans, float dur);

    /// The look rig of its quest parts; null without them.
    NPCRigSystem* Rig() const;

    Handle<NavAgent> nmAgent;
    Handle<NPCAnimatorControllerScript> anim;
    Handle<AudioSource> sfx;
    Handle<Object> idlePos;
    float tweenToIdlePosDur = 0.5f;
    float targetMinDist = 0.3f;
    Handle<NPCQuestUtility> questUtility;
    Handle<NPCQuestScript> questScript;
    float rotInPlaceDur = 0.5f;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Arrive();
    /// In progress for its current quest once that has started, else available.
    void ShowQuestLooks();

    NPCQuestControllerState _state = NPCQuestControllerState::Idle;
    bool reactivateInteractionTrigger = false;
    bool reactivateGiveItemInteraction = false;
    bool reactivatePayMoneyInteraction = false;
    bool reactivateLookAtPlayerDetector = false;
    std::function<void()> toDoAfterArrive;
    Tween glide;
};

}  // namespace varuk
