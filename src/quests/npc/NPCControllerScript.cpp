/*
 * Moves a story character to a new place, on foot or at once, and hides and restores what it
 * offers the player around the move. MoveToTarget stores the target, the flags and a callback and
 * switches to Walk; OnFrame then steers the agent until the target is near, switches to Idle and
 * starts a short glide, whose end calls Arrive to apply the flags. TeleportNPC does the placing
 * and the restoring in a single call. The walking state, the navigation agent and the animation
 * change together in SetState.
 */
#include "quests/npc/NPCControllerScript.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "quests/dialogue/DialogueSceneInstance.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "quests/npc/NPCQuestScript.h"
#include "quests/npc/NPCRigSystem.h"

namespace varuk {

void NPCControllerScript::Describe(Type<NPCControllerScript>& type) {
    type.Field("nmAgent", &NPCControllerScript::nmAgent);
    type.Field("anim", &NPCControllerScript::anim);
    type.Field("sfx", &NPCControllerScript::sfx);
    type.Field("idlePos", &NPCControllerScript::idlePos);
    type.Field("tweenToIdlePosDur", &NPCControllerScript::tweenToIdlePosDur);
    type.Field("targetMinDist", &NPCControllerScript::targetMinDist);
    type.Field("questUtility", &NPCControllerScript::questUtility);
    type.Field("questScript", &NPCControllerScript::questScript);
    type.Field("rotInPlaceDur", &NPCControllerScript::rotInPlaceDur);
    type.State("_state", &NPCControllerScript::_state);
    type.Operation("StopMoving", &NPCControllerScript::StopMoving);
    type.Operation("SetInteractionTriggerAndCanvas", &NPCControllerScript::SetInteractionTriggerAndCanvas);
    type.Operation("ChangeGiveItemInteractible", &NPCControllerScript::ChangeGiveItemInteractible);
    type.Operation("ChangePayMoneyInteractible", &NPCControllerScript::ChangePayMoneyInteractible);
    type.Operation("SetRotInPlaceDur", &NPCControllerScript::SetRotInPlaceDur);
}
VARUK_REGISTER(NPCControllerScript);

// Parts already assigned are kept, and empty ones are filled through Get. questUtility is not
// looked up, so the methods that use it test it first.
void NPCControllerScript::OnCreate() {
    if (!nmAgent) nmAgent = Get<NavAgent>();
    if (nmAgent) {
        nmAgent->SetAvoidancePriority(99);
        nmAgent->SetAvoidance(Avoidance::None);
        // It stands until it is sent somewhere, and the agent walks only then.
        nmAgent->SetEnabled(_state == NPCQuestControllerState::Walk);
    }
    if (!anim) anim = Get<NPCAnimatorControllerScript>();
    if (!sfx) sfx = Get<AudioSource>();
    if (!questScript) questScript = Get<NPCQuestScript>();
    toDoAfterArrive = {};
}

NPCRigSystem* NPCControllerScript::Rig() const {
    return questUtility ? questUtility->npcLookRigScript.Get() : nullptr;
}

void NPCControllerScript::SetState(NPCQuestControllerState state) {
    _state = state;
    const bool walking = state == NPCQuestControllerState::Walk;
    // The agent is switched before the check for an animator, so a character without one still
    // walks. Nothing compares the old state with the new, so setting Idle again also plays the
    // idle again.
    if (nmAgent) nmAgent->SetEnabled(walking);
    if (!anim) return;
    if (walking) {
        anim->PlayWalking(true);
    } else {
        anim->PlayIdleStanding(true);
    }
}

void NPCControllerScript::SetInteractionTriggerAndCanvas(bool isActive) {
    if (!questUtility) return;
    questUtility->SetQuestCanvas(isActive);
    questUtility->SetTalk(isActive);
    questUtility->SetMapIcon(isActive);
}

void NPCControllerScript::ChangeGiveItemInteractible(bool isActive) {
    if (!questUtility) return;
    questUtility->SetActiveGiveItemInteraction(isActive);
    // Only switching on touches the talk. Switching off does not bring it back; that takes
    // SetInteractionTriggerAndCanvas(true).
    if (isActive) questUtility->SetTalk(false);
}

void NPCControllerScript::ChangePayMoneyInteractible(bool isActive) {
    if (!questUtility) return;
    questUtility->SetActivePayMoneyInteraction(isActive);
    if (isActive) questUtility->SetTalk(false);
}

void NPCControllerScript::SetDialogueText(const DialogueData& dialogues) {
    // The instance is used without a test, so a DialogueSceneInstance must exist when this is
    // called.
    DialogueSceneInstance::Instance()->AddQueueDialogue(dialogues);
}

void NPCControllerScript::ShowQuestLooks() {
    if (!questUtility || !questScript) return;
    if (questScript->IsQuestStarted()) {
        questScript->SetLooksInProgress(questScript->GetCurrQuestID());
    } else {
        questScript->SetLooksAvailable();
    }
}

void NPCControllerScript::MoveToTarget(Object* target, bool reactivateInteraction, bool reactivateGiveItem,
                                       bool reactivatePayMoney, bool reactivateLookAtDetector,
                                       std::function<void()> afterArrive) {
    // A glide left from an earlier walk would otherwise end during this one and call Arrive with
    // the new flags and callback.
    glide.Cancel();
    idlePos = target;
    SetState(NPCQuestControllerState::Walk);
    // Everything on offer is hidden for the walk: talk, canvas and map icon here, hand-over and
    // payment just below. Arrive brings back what the flags ask for.
    SetInteractionTriggerAndCanvas(false);
    if (questUtility) {
        questUtility->SetActiveGiveItemInteraction(false);
        questUtility->SetActivePayMoneyInteraction(false);
    }
    if (NPCRigSystem* rig = Rig()) rig->SetPlayerDetection(false);
    reactivateInteractionTrigger = reactivateInteraction;
    reactivateGiveItemInteraction = reactivateGiveItem;
    reactivatePayMoneyInteraction = reactivatePayMoney;
    reactivateLookAtPlayerDetector = reactivateLookAtDetector;
    // Replaces the callback of a walk that has not arrived yet; that earlier one is then never
    // called.
    toDoAfterArrive = std::move(afterArrive);
}

void NPCControllerScript::OnFrame() {
    if (_state != NPCQuestControllerState::Walk || !idlePos) return;
    // The target's position is read anew on each frame, so a target that moves is followed.
    const Vec3 goal = idlePos->Position();
    if (nmAgent) nmAgent->SetDestination(goal);
    const Vec3 offset = goal - Position();
    // Only the distance on the ground counts, so a target set higher or lower than the character
    // can still be reached. With the default targetMinDist of 0.3, an offset of (0.1, 1.5, 0.2)
    // measures about 0.22 and counts as arrived.
    if (glm::length(Vec2(offset.x, offset.z)) >= targetMinDist) return;

    // Comes before the tweens: it switches the agent off, so that it does not steer while they
    // move the character, and it keeps the next frame from getting here again and starting a
    // second glide.
    SetState(NPCQuestControllerState::Idle);
    Tween::Move(GetObject(), goal, tweenToIdlePosDur).Easing(Ease::InOutSine);
    // The move and the turn take the same time, so Arrive, called at the end of the turn, finds
    // the character on its spot.
    glide = Tween::Rotate(GetObject(), idlePos->Rotation(), tweenToIdlePosDur)
                .Easing(Ease::InOutSine)
                .OnComplete([this] { Arrive(); });
}

void NPCControllerScript::Arrive() {
    // The talk comes back only if neither hand-over nor payment was asked for. With the flags
    // true, true and false it stays hidden and only the hand-over is refreshed.
    if (reactivateInteractionTrigger && !reactivateGiveItemInteraction && !reactivatePayMoneyInteraction) {
        SetInteractionTriggerAndCanvas(true);
        ShowQuestLooks();
    }
    if (questScript && reactivateGiveItemInteraction) questScript->RefreshCurrOngoingQuestGiveItem();
    if (questScript && reactivatePayMoneyInteraction) questScript->RefreshCurrOngoingQuestPayMoney();
    if (NPCRigSystem* rig = Rig()) rig->SetPlayerDetection(reactivateLookAtPlayerDetector);
    // The callback is taken out of the member before it runs, so it may itself call MoveToTarget
    // and store a new one without losing it. An empty callback is passed over.
    if (const auto call = std::exchange(toDoAfterArrive, {})) call();
}

// With `trans` null the character stays where it is, but the flags are still applied and it still
// ends up idle.
void NPCControllerScript::TeleportNPC(const Object* trans, bool activateQuest,
                                      bool activateGiveItemInteraction, bool activatePayMoneyInteraction,
                                      bool activateLookAtDetector) {
    glide.Cancel();
    if (trans) {
        // The agent is warped only while it is enabled, which in practice means during a walk.
        // SetState(Idle) switches it off, so that call has to stay below this one.
        if (nmAgent && nmAgent->IsEnabled()) nmAgent->Warp(trans->Position());
        GetObject().SetPose(trans->Position(), trans->Rotation());
    }
    if (activateQuest) {
        // Refreshing needs both quest parts; if either is absent, nothing is shown or hidden here.
        if (questScript && questUtility) {
            questScript->RefreshCurrQuest();
            ShowQuestLooks();
        }
    } else {
        SetInteractionTriggerAndCanvas(false);
    }
    // These two come after the quest block so that an active hand-over or payment hides a talk
    // that the block may have shown.
    ChangeGiveItemInteractible(activateGiveItemInteraction);
    ChangePayMoneyInteractible(activatePayMoneyInteraction);
    if (NPCRigSystem* rig = Rig()) rig->SetPlayerDetection(activateLookAtDetector);
    // Ends any walk in progress: OnFrame no longer heads for idlePos, so that walk does not reach
    // Arrive and its callback is not called.
    SetState(NPCQuestControllerState::Idle);
}

void NPCControllerScript::RotateInPlace(const Object* trans, float dur) {
    if (!trans) return;
    // Starts the turn and returns at once. The position and the walking state are left alone.
    Tween::Rotate(GetObject(), trans->Rotation(), dur).Easing(Ease::InOutCubic);
}

}  // namespace varuk
