/*
 * Lets a character be talked to again and again: a talk hides the canvas and the talk interaction,
 * plays a conversation picked at random, and offers both again after a delay. Each way out of a
 * talk has to reach OfferAgainLater, since the talk was switched off at its beginning. The
 * callbacks hold a handle to the component and test it, because it may be destroyed while a
 * conversation or the delay runs.
 */
#include "quests/npc/NPCRepeatableDialogScript.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "quests/dialogue/QuestDialogScript.h"
#include "quests/npc/NPCControllerScript.h"
#include "quests/npc/NPCQuestScript.h"

namespace varuk {

void NPCRepeatableDialogScript::Describe(Type<NPCRepeatableDialogScript>& type) {
    using Self = NPCRepeatableDialogScript;
    type.Field("npcController", &Self::npcController);
    type.Field("dialogScript", &Self::dialogScript);
    type.Field("showCanvas", &Self::showCanvas);
    type.Field("delayInteractableAfterDoneDialogue", &Self::delayInteractableAfterDoneDialogue);
    type.Field("anim", &Self::anim);
    type.Operation("InteractRepeatableDialogueNPC", &Self::InteractRepeatableDialogueNPC);
}
VARUK_REGISTER(NPCRepeatableDialogScript);

void NPCRepeatableDialogScript::OnStart() {
    if (!npcController) npcController = GetObject().Get<NPCControllerScript>();
    if (!dialogScript) dialogScript = GetObject().Get<QuestDialogScript>();
    NPCQuestUtility* parts = Parts();
    if (!parts) return;
    if (showCanvas && parts->canvas) parts->canvas->SetQuestAvailable();
    parts->SetQuestCanvas(showCanvas);
}

// Searches the controller's object, or this one when there is no controller. The result may be
// null and is looked up at each use, not kept.
NPCQuestUtility* NPCRepeatableDialogScript::Parts() const {
    const Object& owner = npcController ? npcController->GetObject() : GetObject();
    return owner.Get<NPCQuestUtility>().Get();
}

void NPCRepeatableDialogScript::InteractRepeatableDialogueNPC() {
    if (anim) anim->SetBool("IsInDialogueState", true);
    if (NPCQuestUtility* parts = Parts()) {
        if (showCanvas) parts->SetQuestCanvas(false);
        parts->SetTalk(false);
    }
    const Handle<NPCRepeatableDialogScript> self = this;
    const auto noCutscene = [self] {
        if (self) self->OfferAgainLater();
    };
    // The empty list has to be ruled out before the random pick, which needs at least one entry.
    if (!dialogScript || dialogScript->startingQuestMultiNPCCutscenes.empty()) return noCutscene();
    const auto& cutscenes = dialogScript->startingQuestMultiNPCCutscenes;
    const std::string id = Random::Pick(cutscenes).questID;
    dialogScript->StartStartingCutscene(id, {}, noCutscene, [self] {
        if (!self) return;
        if (self->anim) self->anim->SetBool("IsInDialogueState", false);
        self->OfferAgainLater();
    });
}

void NPCRepeatableDialogScript::OfferAgainLater() {
    const Handle<NPCRepeatableDialogScript> self = this;
    Tween::After(this, delayInteractableAfterDoneDialogue, [self] {
        // Looked up after the delay, as the parts may have gone in the meantime.
        NPCQuestUtility* parts = self ? self->Parts() : nullptr;
        if (!parts) return;
        if (self->showCanvas) parts->SetQuestCanvas(true);
        parts->SetTalk(true);
    });
}

}  // namespace varuk
